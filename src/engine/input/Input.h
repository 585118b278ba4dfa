#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputDeviceKind.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Keys, pointer and touch input of the running engine. What the platform (or a test, or automated play)
// reports takes effect at the next frame's input phase, so that "pressed this frame" and "released this
// frame" hold for exactly one frame. A press and a release reported between the same two frames are not
// lost: the press shows in the next frame, the release in the one after. Named actions of players are the
// business of InputManager.
class Input {
public:
    // Keyboard keys, the mouse buttons (Mouse0 to Mouse6) and JoystickButton0 to 19 of any joystick.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held, or gone down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // Buttons 0 (left) to 6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // How far the pointer moved since the previous frame.
    static Vector2 MousePositionDelta();
    // The wheel's movement reported since the previous frame.
    static Vector2 MouseScrollDelta();

    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // The mouse cursor as the game wants it: free, held at the window's centre, or kept inside the window;
    // shown or hidden. The window's platform reads it; a headless run only keeps it.
    enum class CursorLockMode { None, Locked, Confined };
    static CursorLockMode CursorLockState();
    static void SetCursorLockState(CursorLockMode mode);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);
    // The primary pointer (the first touch, or the left mouse button) was let go this frame.
    static bool PrimaryPointerReleased();

    // The axes a joystick's pad (its four direction buttons) moves, as the platform reports them: right and
    // up are positive.
    static constexpr int kPadHorizontalAxis = 6;
    static constexpr int kPadVerticalAxis = 7;

    // The menus' built-in axes and buttons: "Horizontal" and "Vertical" (arrow keys, WASD, the first two
    // axes of any joystick (the left stick) and the pad's axes, the strongest winning), "Submit" (Return,
    // keypad Enter, Space, joystick button 0) and "Cancel" (Escape, which is also the phone's back button,
    // and joystick button 1). A button is one button however many of its keys are held: it goes down when the
    // first of them does and up when the last is let go. An unknown name is logged once and reads 0.
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    // Which kind of device gave the last input: a key, a controller's button or a stick pushed as far as
    // "axisButtonThreshold" is the keyboard or a controller; the mouse moving, its buttons or wheel, or a
    // finger is the pointer. Letting go of a key or a button changes nothing. Reports count in the order they
    // came, from the next input phase, as the rest of the input does.
    static InputDeviceKind LastDeviceKind();

    // Reports from the platform. Keys given as JoystickButtonN are ignored: joysticks report through
    // InputManager.
    static void ReportKey(KeyCode key, bool down);
    static void ReportMouseButton(int button, bool down);
    static void ReportMousePosition(Vector2 position);
    static void ReportMouseScroll(Vector2 delta);
    // The whole set of touches of the next frame.
    static void ReportTouches(std::vector<Touch> touches);
    // One finger's change (began, moved, ended…); a finger's changes play out one per frame.
    static void ReportTouch(const Touch& touch);
};

}  // namespace engine
