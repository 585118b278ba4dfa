#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Ends its object a while after it was created: deactivates it, or destroys it (first letting its children
// go, at their places, when asked).
class GameEngineDestroyTimed : public engine::Component {
public:
    float timeOut = 1.0f;
    bool detachChildren = false;
    bool deactivateOnly = false;

    // Starts the wait again from now.
    void Reset();

    void Awake() override;

private:
    void End();
};

}  // namespace courtrover
