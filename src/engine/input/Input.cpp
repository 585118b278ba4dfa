/*
 * Answers the static input queries from the current InputManager's devices and passes platform
 * reports on to them. A key code is first routed to the mouse, the joysticks or the keyboard, then
 * tested as a button index on that controller. The named axes and buttons are built on those key
 * queries, so they follow the same per-frame state. The set of unknown names already logged lives
 * in an engine service.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"

namespace engine {

namespace {
InputDevices& Devices() {
    return InputManager::Current().Devices();
}

bool ValidMouseButton(int button) {
    return button >= 0 && button < kMouseButtonCount;
}

int MouseButtonOf(KeyCode key) {
    return static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
}

int JoystickButtonOf(KeyCode key) {
    return static_cast<int>(key) - static_cast<int>(KeyCode::JoystickButton0);
}

template <class Test>
bool AnyJoystick(Test test) {
    for (const Controller* joystick : Devices().Connected(ControllerType::Joystick)) {
        if (test(*joystick)) return true;
    }
    return false;
}

// Routes the key to its device and runs the test with the index there: Mouse0 becomes mouse button
// 0, while a keyboard key's code is itself the index. A joystick key passes if one joystick
// passes, so with two pads GetKey and GetKeyUp can both be true in the same frame.
template <class Test>
bool KeyTest(KeyCode key, Test test) {
    if (IsMouseKey(key)) return test(Devices().Mouse(), MouseButtonOf(key));
    if (IsJoystickKey(key))
        return AnyJoystick([&](const Controller& joystick) { return test(joystick, JoystickButtonOf(key)); });
    return test(Devices().Keyboard(), static_cast<int>(key));
}

struct UnknownNames {
    std::unordered_set<std::string> said;
};

// insert reports success just the first time, so a name polled every frame is logged once. Axis
// and button names share the set.
void WarnUnknown(std::string_view name) {
    if (Engine::Current().Service<UnknownNames>().said.insert(std::string(name)).second)
        Log::Warning("Input: no built-in axis or button \"" + std::string(name) + "\"");
}

// Keys pressing one side minus the other; the first two joystick axes.
float KeyAxis(std::initializer_list<KeyCode> positive, std::initializer_list<KeyCode> negative) {
    float value = 0;
    // Several keys on one side count once: D with the right arrow gives 1, and D with A gives 0.
    if (std::any_of(positive.begin(), positive.end(), Input::GetKey)) value += 1;
    if (std::any_of(negative.begin(), negative.end(), Input::GetKey)) value -= 1;
    return value;
}

float StrongestJoystickAxis(int axis) {
    const float deadZone = InputManager::Current().Configuration().joystickDeadZone;
    float strongest = 0;
    for (const Controller* joystick : Devices().Connected(ControllerType::Joystick)) {
        const float value = joystick->GetAxis(axis);
        // Values inside the dead zone are dropped, and the others are not rescaled. With a dead
        // zone of 0.2, sticks at 0.1, -0.7 and 0.5 give -0.7; at equal strength the earlier
        // joystick stays.
        if (std::fabs(value) >= deadZone && std::fabs(value) > std::fabs(strongest)) strongest = value;
    }
    return strongest;
}

float Stronger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

// The keys of a built-in button, or nothing (logged once) for an unknown name.
std::span<const KeyCode> BuiltInButtonKeys(std::string_view name) {
    // Static because the returned span points into the array and is used after this call ends.
    static constexpr KeyCode kSubmit[] = {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space,
                                          KeyCode::JoystickButton0};
    static constexpr KeyCode kCancel[] = {KeyCode::Escape, KeyCode::JoystickButton1};
    if (name == "Submit") return kSubmit;
    if (name == "Cancel") return kCancel;
    WarnUnknown(name);
    return {};
}

// An empty span gives false, which is how an unknown button name reads as not pressed.
bool AnyOf(std::span<const KeyCode> keys, bool (*test)(KeyCode)) {
    return std::any_of(keys.begin(), keys.end(), test);
}

// Held since before this frame.
bool HeldBefore(KeyCode key) {
    return Input::GetKey(key) && !Input::GetKeyDown(key);
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return KeyTest(key, [](const Controller& c, int button) { return c.GetButton(button); });
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyTest(key, [](const Controller& c, int button) { return c.GetButtonDown(button); });
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyTest(key, [](const Controller& c, int button) { return c.GetButtonUp(button); });
}

bool Input::AnyKey() {
    return Devices().Keyboard().GetAnyButton() || Devices().Mouse().GetAnyButton();
}
bool Input::AnyKeyDown() {
    return Devices().Keyboard().GetAnyButtonDown() || Devices().Mouse().GetAnyButtonDown();
}

bool Input::GetMouseButton(int button) {
    return ValidMouseButton(button) && Devices().Mouse().GetButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return ValidMouseButton(button) && Devices().Mouse().GetButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return ValidMouseButton(button) && Devices().Mouse().GetButtonUp(button);
}
Vector2 Input::MousePosition() {
    return Devices().MousePosition();
}
Vector2 Input::MousePositionDelta() {
    return Devices().MousePositionDelta();
}
Vector2 Input::MouseScrollDelta() {
    return Devices().MouseScrollDelta();
}

// With multi-touch off the count stops at 1, and GetTouch checks its index against this count, so
// further fingers are hidden from both.
int Input::TouchCount() {
    const InputDevices& devices = Devices();
    const int count = static_cast<int>(devices.Touches().size());
    return devices.multiTouch ? count : std::min(1, count);
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return {};
    return Devices().Touches()[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() {
    return Devices().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Devices().multiTouch = enabled;
}

Input::CursorLockMode Input::CursorLockState() {
    return Devices().cursorLockState;
}
void Input::SetCursorLockState(CursorLockMode mode) {
    Devices().cursorLockState = mode;
}
bool Input::CursorVisible() {
    return Devices().cursorVisible;
}
void Input::SetCursorVisible(bool visible) {
    Devices().cursorVisible = visible;
}

bool Input::PrimaryPointerReleased() {
    // While there is a touch the mouse isn't consulted, even if its left button goes up in the
    // same frame.
    if (TouchCount() > 0) {
        const TouchPhase phase = GetTouch(0).phase;
        return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }
    return GetMouseButtonUp(0);
}

float Input::GetAxisRaw(std::string_view axisName) {
    float keys = 0;
    float stick = 0;
    if (axisName == "Horizontal") {
        keys = KeyAxis({KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A});
        stick = Stronger(StrongestJoystickAxis(0), StrongestJoystickAxis(kPadHorizontalAxis));
    } else if (axisName == "Vertical") {
        keys = KeyAxis({KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S});
        stick = Stronger(StrongestJoystickAxis(1), StrongestJoystickAxis(kPadVerticalAxis));
    } else {
        WarnUnknown(axisName);
        return 0;
    }
    // A net key push is 1 or -1 and a stick can't exceed that, so keys win: D with a stick at -0.6
    // gives 1. D and A together cancel to 0, and then the stick's -0.6 comes through.
    return std::fabs(keys) >= std::fabs(stick) ? keys : stick;
}

bool Input::GetButton(std::string_view buttonName) {
    return AnyOf(BuiltInButtonKeys(buttonName), Input::GetKey);
}
bool Input::GetButtonDown(std::string_view buttonName) {
    const std::span<const KeyCode> keys = BuiltInButtonKeys(buttonName);
    // Return pressed while Space is already held is not a new press; both going down in the same
    // frame is one.
    return AnyOf(keys, Input::GetKeyDown) && !AnyOf(keys, HeldBefore);
}
bool Input::GetButtonUp(std::string_view buttonName) {
    const std::span<const KeyCode> keys = BuiltInButtonKeys(buttonName);
    // Letting go of Return while Space is still held gives false, because the button is up only
    // when none of its keys remains held.
    return AnyOf(keys, Input::GetKeyUp) && !AnyOf(keys, Input::GetKey);
}

InputDeviceKind Input::LastDeviceKind() {
    return Devices().LastDeviceKind();
}

// Mouse key codes become button numbers and take the mouse path with its range check; None is
// dropped.
void Input::ReportKey(KeyCode key, bool down) {
    if (IsMouseKey(key)) {
        ReportMouseButton(MouseButtonOf(key), down);
    } else if (!IsJoystickKey(key) && key != KeyCode::None) {
        Devices().ReportButton(Devices().Keyboard(), static_cast<int>(key), down);
    }
}

void Input::ReportMouseButton(int button, bool down) {
    if (ValidMouseButton(button)) Devices().ReportButton(Devices().Mouse(), button, down);
}

void Input::ReportMousePosition(Vector2 position) {
    Devices().ReportMousePosition(position);
}
void Input::ReportMouseScroll(Vector2 delta) {
    Devices().ReportMouseScroll(delta);
}
void Input::ReportTouches(std::vector<Touch> touches) {
    Devices().ReportTouches(std::move(touches));
}
void Input::ReportTouch(const Touch& touch) {
    Devices().ReportTouch(touch);
}

}  // namespace engine
