#pragma once

// Input as a window reports it: events put on SDL's queue, for the platform's event pump to hand over at the
// start of the next frame.

#include <SDL.h>

namespace e2e {

// A key going down or up; false, with SDL's error, when the queue did not take it.
inline bool PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return SDL_PushEvent(&event) == 1;
}

// The pointer moved to a place of the window (pixels from its top left).
inline bool PushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return SDL_PushEvent(&event) == 1;
}

// The left mouse button going down or up at a place of the window.
inline bool PushLeftButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return SDL_PushEvent(&event) == 1;
}

}  // namespace e2e
