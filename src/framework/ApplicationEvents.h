#pragma once

#include "engine/core/Event.h"
#include "framework/SingletonComponent.h"

namespace Tallpine::Core {

// Relays the application's focus, pause and quit notifications as events.
class ApplicationEvents : public SingletonComponent<ApplicationEvents> {
public:
    engine::Event<ApplicationEvents, bool> Focused;
    engine::Event<ApplicationEvents, bool> Paused;
    engine::Event<ApplicationEvents> Quitting;

    // Set once the engine reports that the application quits; cleared when the instance is made.
    static bool IsQuitting() { return isQuitting; }

    void Awake() override { isQuitting = false; }
    void OnApplicationFocus(bool focused) override { Focused.Raise(focused); }
    void OnApplicationPause(bool paused) override { Paused.Raise(paused); }
    void OnApplicationQuit() override {
        isQuitting = true;
        Quitting.Raise();
    }

private:
    static inline bool isQuitting = false;
};

}  // namespace Tallpine::Core
