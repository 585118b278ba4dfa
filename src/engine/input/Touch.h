#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. The input phase fills deltaPosition (from the finger's place in
// the previous frame; zero when it began) and deltaTime.
struct Touch {
    Touch() = default;
    Touch(int fingerId, Vector2 position, TouchPhase phase)
        : fingerId(fingerId), position(position), phase(phase) {}

    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
};

}  // namespace engine
