#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/math/Vector2.h"

union SDL_Event;
struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
enum class KeyCode : int;
}

namespace engine::sdl {

// Feeds SDL's input events to the engine as the platform's reports, the same calls that injected input
// makes: keys, the mouse as the pointer (pixels from the window's bottom left) and as one touch (finger 0
// while the left button is held), the wheel, and game controllers as joysticks (connect and disconnect
// included). Buttons: A 0, B 1, X 2, Y 3, left and right shoulder 4 and 5, back 6, start 7, left and right
// stick 8 and 9, the pad up, down, left, right 10 to 13, guide 14. Axes: left stick 0 (right +) and 1
// (up +), right stick 2 and 3, the triggers 4 and 5 (0..1), the pad 6 and 7.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles one event; false when it is none of input's.
    bool Handle(const SDL_Event& event);
    // After the events of a frame: the held mouse's touch moves once per frame, to where it is now.
    void EndOfEvents();

    // The engine's joystick id of a controller, by SDL's instance id.
    std::optional<int> JoystickOf(int instanceId) const;

    static KeyCode KeyOf(int sdlKey);

private:
    Vector2 PointerPosition(int x, int y) const;
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(int instanceId);

    SDL_Window* window_;
    struct Pad {
        SDL_GameController* controller;
        int joystick;
        // Up, down, left, right.
        std::array<bool, 4> padHeld;
    };
    std::map<int, Pad> pads_;
    bool touching_ = false;
    bool touchMoved_ = false;
    Vector2 touchPosition_;
};

}  // namespace engine::sdl
