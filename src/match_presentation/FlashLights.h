#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace courtrover {

// A camera flash in the stands: it jumps to a random point of its box every 0.03 to 0.05 s of unscaled
// time.
class FlashLights : public engine::Component {
public:
    static constexpr float kJumpAfter = 0.05f;
    static constexpr float kTimerJitter = 0.02f;

    engine::Vector3 startPosition;
    float timer = 0;
    // The box of flash positions, relative to the start.
    engine::Vector3 leftTop;
    engine::Vector3 bottomRight;

    void Start() override;
    void Update() override;
};

}  // namespace courtrover
