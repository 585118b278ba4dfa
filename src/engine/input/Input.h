#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer and touch input of the running engine. What the platform (or a test, or automated play) reports
// takes effect at the next frame's input phase, so that "pressed this frame" and "released this frame" hold
// for exactly one frame.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // The primary pointer (the first touch, or the left mouse button) was let go this frame.
    static bool PrimaryPointerReleased();

    // Reports from the platform.
    static void ReportMouseButton(int button, bool down);
    static void ReportMousePosition(Vector2 position);
    static void ReportTouches(std::vector<Touch> touches);
};

}  // namespace engine
