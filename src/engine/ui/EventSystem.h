#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Turns raw input into interface events; the event system runs the current one each frame.
class BaseInputModule : public Component {
public:
    virtual void Process() {}
};

// The scene's hub of interface input: it picks the input module on its object and runs it every frame.
class EventSystem : public Component {
public:
    // The event system most recently enabled.
    static EventSystem* Current();

    BaseInputModule* CurrentInputModule() const { return currentInputModule_.Get(); }
    // Looks again for the input modules on its object and takes the first enabled one.
    void UpdateModules();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<BaseInputModule> currentInputModule_;
};

}  // namespace engine
