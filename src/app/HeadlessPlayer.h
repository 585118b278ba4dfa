#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {
class Button;
}

namespace courtrover::app {

// Plays the start of the game where nobody can: on a headless run it taps, through the interface's event
// system, the buttons a person would press (the guest sign-in of a new device, the privacy policy's accept),
// and once the loading screen has routed the player it ends the run, as there is nothing more to do yet.
class HeadlessPlayer : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The object, made once and kept across scene loads.
    static HeadlessPlayer& Create();

private:
    // Taps the middle of the button when it is shown and can be pressed, saying why; true when it took the
    // tap.
    static bool Tap(engine::Button& button, const std::string& why);

    engine::Connection routed_;
    bool quitting_ = false;
};

}  // namespace courtrover::app
