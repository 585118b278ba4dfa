#pragma once

#include <string_view>

namespace engine {

// Keys of the keyboard, the mouse buttons and the buttons of any joystick, by one number. Printable keys
// carry their ASCII code (letters in upper case). On a phone the system back button arrives as Escape.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Back = Escape,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'A',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 256,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    F1 = 272,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 288,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Menu,
    Keypad0 = 304,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    // The mouse buttons, as keys: Mouse0 is the left button.
    Mouse0 = 320,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    // Button n of any connected joystick.
    JoystickButton0 = 336,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
    JoystickButton10,
    JoystickButton11,
    JoystickButton12,
    JoystickButton13,
    JoystickButton14,
    JoystickButton15,
    JoystickButton16,
    JoystickButton17,
    JoystickButton18,
    JoystickButton19,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;
inline constexpr int kMouseButtonCount = 7;
inline constexpr int kJoystickButtonKeys = 20;

constexpr bool IsMouseKey(KeyCode key) {
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6;
}
constexpr bool IsJoystickKey(KeyCode key) {
    return key >= KeyCode::JoystickButton0 && key <= KeyCode::JoystickButton19;
}

// "Escape", "A", "UpArrow", "JoystickButton3"…; empty for a number that is no key.
std::string_view ToString(KeyCode key);

}  // namespace engine
