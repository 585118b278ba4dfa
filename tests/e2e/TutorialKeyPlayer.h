#pragma once

// A player at a window going through the tutorial with the keyboard only: what he does each frame is the
// drill player's decision, answered with key presses through SDL's event queue: the arrows run, Space,
// S and Left Shift are the three buttons, Return presses a dialog's button.

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <set>

#include <gtest/gtest.h>

#include "SdlEvents.h"
#include "engine/math/Vector2.h"
#include "match_presentation/TutorialDrillPlayer.h"

namespace e2e {

class TutorialKeyPlayer {
public:
    TutorialKeyPlayer(courtrover::Tutorial& tutorial, courtrover::HUD& hud,
                      const courtrover::GameEngineMenuManager* menus)
        : drills_(tutorial, hud, menus) {}

    // Looks at this frame and presses or lets go of keys for the next one.
    void Play() {
        const courtrover::TutorialControls controls = drills_.Decide();
        std::set<SDL_Keycode> wanted;
        if (controls.pressDialog) wanted.insert(SDLK_RETURN);
        static constexpr SDL_Keycode kButtonKeys[] = {SDLK_SPACE, SDLK_s, SDLK_LSHIFT};
        for (int32_t number = 1; number <= 3; ++number)
            if (controls.Holds(number)) wanted.insert(kButtonKeys[number - 1]);
        if (controls.stick) AddArrows(*controls.stick, wanted);
        Hold(wanted);
    }
    // Every key up.
    void LetGo() { Hold({}); }

    int32_t DialogPresses() const { return drills_.dialogPresses; }

private:
    // The arrows nearest the direction (of eight); a push short of the whole way holds them in as many
    // frames of each one, as a person taps the keys to go slowly.
    void AddArrows(engine::Vector2 direction, std::set<SDL_Keycode>& wanted) {
        const float length = direction.Magnitude();
        if (length <= 0) return;
        pushed_ += std::min(length, 1.0f);
        if (pushed_ < 1) return;
        pushed_ -= 1;
        // Within 67.5 degrees of an axis its arrow is held: the diagonals hold two.
        const float axis = 0.38f * length;
        if (direction.x > axis) wanted.insert(SDLK_RIGHT);
        if (direction.x < -axis) wanted.insert(SDLK_LEFT);
        if (direction.y > axis) wanted.insert(SDLK_UP);
        if (direction.y < -axis) wanted.insert(SDLK_DOWN);
    }
    void Hold(const std::set<SDL_Keycode>& wanted) {
        for (SDL_Keycode key : down_) {
            if (!wanted.count(key)) {
                EXPECT_TRUE(PushKey(key, false)) << SDL_GetError();
            }
        }
        for (SDL_Keycode key : wanted) {
            if (!down_.count(key)) {
                EXPECT_TRUE(PushKey(key, true)) << SDL_GetError();
            }
        }
        down_ = wanted;
    }

    courtrover::TutorialDrillPlayer drills_;
    std::set<SDL_Keycode> down_;
    float pushed_ = 0;
};

}  // namespace e2e
