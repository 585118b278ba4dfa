#include "engine/input/Input.h"

#include <array>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr int kMouseButtons = 3;

struct InputState {
    InputState() {
        Engine::Current().InputPhase().Subscribe([this] { BeginFrame(); });
    }

    void BeginFrame() {
        for (int b = 0; b < kMouseButtons; ++b) {
            down[b] = !held[b] && reportedHeld[b];
            up[b] = held[b] && !reportedHeld[b];
            held[b] = reportedHeld[b];
        }
        mousePosition = reportedMousePosition;
        touches = reportedTouches;
        // A touch reported once as began or moved carries on as stationary until it is reported again;
        // ended and cancelled touches are gone after their frame.
        std::vector<Touch> carried;
        for (Touch touch : reportedTouches) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
            touch.phase = TouchPhase::Stationary;
            carried.push_back(touch);
        }
        reportedTouches = std::move(carried);
    }

    std::array<bool, kMouseButtons> reportedHeld{}, held{}, down{}, up{};
    Vector2 reportedMousePosition, mousePosition;
    std::vector<Touch> reportedTouches, touches;
    bool multiTouch = true;
};

InputState& State() {
    return Engine::Current().Service<InputState>();
}
bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().up[button];
}
Vector2 Input::MousePosition() {
    return State().mousePosition;
}

int Input::TouchCount() {
    const auto& touches = State().touches;
    return State().multiTouch ? static_cast<int>(touches.size())
                              : std::min<int>(1, static_cast<int>(touches.size()));
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= TouchCount()) return {};
    return touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool Input::PrimaryPointerReleased() {
    if (TouchCount() > 0) {
        const TouchPhase phase = GetTouch(0).phase;
        return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }
    return GetMouseButtonUp(0);
}

void Input::ReportMouseButton(int button, bool down) {
    if (ValidButton(button)) State().reportedHeld[button] = down;
}

void Input::ReportMousePosition(Vector2 position) {
    State().reportedMousePosition = position;
}
void Input::ReportTouches(std::vector<Touch> touches) {
    State().reportedTouches = std::move(touches);
}

}  // namespace engine
