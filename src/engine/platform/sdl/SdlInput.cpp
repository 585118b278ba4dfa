/*
 * Translates SDL's keyboard, mouse and controller events into reports to Input and InputManager.
 * Handle takes one event at a time and says whether it was input's, so that the caller can treat
 * the rest itself. Controllers live in a map by SDL's instance id, which ties each open handle to
 * the joystick id the engine gave it; button and axis events of an id not in the map are
 * swallowed. The left mouse button doubles as a touch whose moves are only noted in Handle and
 * sent by EndOfEvents, which therefore has to follow the last event of the frame.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/KeyCode.h"

namespace engine::sdl {

namespace {

constexpr int kPadButtons = 20;
constexpr int kPadAxes = 8;

// Buttons without a number here give -1 and the caller drops them. The pad's four have to stay 10
// to 13 in the order up, down, left, right, because Handle subtracts 10 to index Pad::padHeld.
int ButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return 11;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return 13;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 14;
        default:
            return -1;
    }
}

// SDL counts left, middle, right, while the engine counts left, right, middle, so subtracting one
// from SDL's number would swap the right and middle buttons.
int MouseButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

KeyCode SdlInput::KeyOf(int key) {
    // SDL's letter keys carry the lower-case character code and KeyCode the upper-case one: SDLK_c
    // lies 2 after SDLK_a, which makes 'A' + 2, the code of 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // SDL places the keypad's 0 after its 9, so the 0 is outside this run and has a case of its
    // own below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // The back key of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        default:
            return KeyCode::None;
    }
}

// Closing controllers needs SDL still running, so this object has to be destroyed before SDL_Quit.
SdlInput::~SdlInput() {
    for (auto& [instance, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
}

Vector2 SdlInput::PointerPosition(int x, int y) const {
    // Window points to drawable pixels (they differ on dense displays), counted from the bottom.
    int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
    // Without a window all four sizes stay 1, which makes both scales 1.
    if (window_) {
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window_, &pixelWidth, &pixelHeight);
    }
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
    // The half aims at the middle of the window point, and y is turned over. In an 800 x 600
    // window with 1600 x 1200 drawable pixels the scales are 2, so the point (0, 0) at the top
    // left becomes (1, 1199).
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(pixelHeight) - (static_cast<float>(y) + 0.5f) * scaleY};
}

std::optional<int> SdlInput::JoystickOf(int instanceId) const {
    const auto found = pads_.find(instanceId);
    if (found == pads_.end()) return std::nullopt;
    return found->second.joystick;
}

void SdlInput::ControllerAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    // The added event names a device index, which can shift as devices come and go; the events
    // that follow name the instance id, so that is the map's key.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts how often a controller is opened, so closing the second handle leaves the stored
    // one open.
    if (pads_.contains(instance)) {
        // Already known (SDL reports controllers present at start-up as added too).
        SDL_GameControllerClose(controller);
        return;
    }
    char guid[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid,
                              sizeof guid);
    const char* name = SDL_GameControllerName(controller);
    const int joystick =
        InputManager::Current().ConnectJoystick(name ? name : "Controller", kPadButtons, kPadAxes, guid);
    // The pad starts with none of its four directions held.
    pads_[instance] = {controller, joystick, {}};
}

void SdlInput::ControllerRemoved(int instanceId) {
    const auto found = pads_.find(instanceId);
    if (found == pads_.end()) return;
    // The entry is read for both the joystick id and the handle, so it is erased last.
    InputManager::Current().DisconnectJoystick(found->second.joystick);
    SDL_GameControllerClose(found->second.controller);
    pads_.erase(found);
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends further key-down events; dropping them reports one press per hold,
            // yet they still count as handled.
            if (event.key.repeat) return true;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key != KeyCode::None) Input::ReportKey(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION: {
            const Vector2 position = PointerPosition(event.motion.x, event.motion.y);
            Input::ReportMousePosition(position);
            // Only the latest position is kept: ten motions in one frame end as a single Moved
            // touch, sent by EndOfEvents.
            if (touching_) {
                touchMoved_ = true;
                touchPosition_ = position;
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 position = PointerPosition(event.button.x, event.button.y);
            Input::ReportMousePosition(position);
            const int button = MouseButtonOf(event.button.button);
            if (button >= 0) Input::ReportMouseButton(button, down);
            // Only the left button makes a touch, and only when its state changes, so a second
            // press or release in a row cannot begin or end the touch twice.
            if (button == 0 && down != touching_) {
                touching_ = down;
                // Began and Ended carry the position themselves. A move noted earlier in the frame
                // is dropped, or EndOfEvents would send Moved for a touch that had already ended.
                touchMoved_ = false;
                Input::ReportTouch(Touch(0, position, down ? TouchPhase::Began : TouchPhase::Ended));
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            Input::ReportMouseScroll({event.wheel.preciseX, event.wheel.preciseY});
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            ControllerAdded(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto found = pads_.find(event.cbutton.which);
            const int button = ButtonOf(event.cbutton.button);
            if (found == pads_.end() || button < 0) return true;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            Pad& pad = found->second;
            InputManager::Current().ReportJoystickButton(pad.joystick, button, down);
            // The pad's buttons also move the pad's axes: right and up are positive.
            if (button >= 10 && button <= 13) {
                // Remembering all four directions lets opposite ones cancel: right alone gives 1 -
                // 0 = 1, right with left gives 1 - 1 = 0, and letting go of right then leaves 0 -
                // 1 = -1.
                pad.padHeld[static_cast<size_t>(button - 10)] = down;
                const auto& held = pad.padHeld;
                InputManager::Current().ReportJoystickAxis(pad.joystick, Input::kPadHorizontalAxis,
                                                           static_cast<float>(held[3] - held[2]));
                InputManager::Current().ReportJoystickAxis(pad.joystick, Input::kPadVerticalAxis,
                                                           static_cast<float>(held[0] - held[1]));
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = pads_.find(event.caxis.which);
            // SDL's axis numbers, 0 to 5, are passed on unchanged, which leaves 6 and 7 for the
            // pad.
            if (found == pads_.end() || event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return true;
            // The raw value runs from -32768 to 32767, so full deflection to the negative side
            // would come to slightly less than -1 without the limit.
            float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
            // SDL counts the sticks' y downwards.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                value = -value;
            InputManager::Current().ReportJoystickAxis(found->second.joystick, event.caxis.axis, value);
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::EndOfEvents() {
    // A mouse that stayed still, or a touch that began or ended after its last motion, has nothing
    // to send.
    if (!touchMoved_) return;
    touchMoved_ = false;
    Input::ReportTouch(Touch(0, touchPosition_, TouchPhase::Moved));
}

}  // namespace engine::sdl
