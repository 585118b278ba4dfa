#pragma once

// What a player going through the tutorial means to do, frame by frame: he looks at the screen (where the
// players stand, the shot meter, which controls show, an open dialog) and decides where to push the stick,
// which of the three buttons to hold and when to press a dialog's button. How his hands do it (fingers on a
// phone, keys at a window) is the business of the one who uses him; he never sets anything in the game.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransformUtility.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Joypad.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/Tutorial.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

// The controls one frame asks for.
struct TutorialControls {
    // The open dialog's button, pressed this frame and let go of the next.
    Dialog* pressDialog = nullptr;
    // The stick pushed in a direction of the court (x along it, y across it), at most 1 long.
    std::optional<engine::Vector2> stick;
    // Buttons 1 to 3 held.
    std::array<bool, 3> buttons{};

    bool Holds(int32_t number) const { return buttons[static_cast<size_t>(number - 1)]; }
};

class TutorialDrillPlayer {
public:
    using Step = TutorialView::TutorStep;

    TutorialDrillPlayer(Tutorial& tutorial, HUD& hud, const GameEngineMenuManager* menus)
        : tutorial_(tutorial),
          game_(*tutorial.game),
          joypad_(*tutorial.game->joypad),
          hud_(hud),
          menus_(menus) {}

    // Looks at this frame and decides the controls for the next one.
    TutorialControls Decide() {
        wanted_ = {};
        if (Dialog* dialog = OpenDialog()) {
            // A press lasts one frame: the next lets go before the button can be pressed again.
            if (dialog->menuState == GameEngineMenu::MenuState::Opened && !pressedDialog_) {
                wanted_.pressDialog = dialog;
                ++dialogPresses;
            }
        } else {
            Play(tutorial_.CurrentStepEnum());
        }
        pressedDialog_ = wanted_.pressDialog != nullptr;
        ++frame_;
        return wanted_;
    }

    const Joypad& Pad() const { return joypad_; }

    int32_t dialogPresses = 0;

private:
    void Play(Step step) {
        switch (step) {
            case Step::Run:
                Push({1, 0});
                break;
            case Step::Sprint:
                Push({1, 0});
                Hold(3);
                break;
            case Step::Pass:
                // A short press each second.
                if (frame_ % 60 == 0) Hold(1);
                break;
            case Step::Shoot:
            case Step::Dunk:
                Shoot();
                break;
            case Step::Steal:
                Steal(*At(tutorial_.attackerStick));
                break;
            case Step::Block:
                Block();
                break;
            case Step::Switch:
                Switch();
                break;
            case Step::Dribble:
                Dribble();
                break;
            default:
                break;
        }
    }

    // Holds the shoot button while the player has the ball and lets go once the meter's marker lies in the
    // green zone.
    void Shoot() {
        const Stick* user = Controlled();
        if (!user || game_.hasBall != user->KI) return;
        const ShotMeterHorizontal& meter = *hud_.shotMeterHorizontal;
        if (shooting_) {
            const bool inGreen =
                meter.isShowing && Inside(ScreenRect(*meter.shotMeterBar),
                                          ScreenRect(*meter.shotMeterGreen->GetRectTransform()));
            // A press the game did not take (the controls had just come back) starts no shot: lift and
            // press again.
            const bool ignored = user->shot == 0 && user->dunk == 0 && frame_ - shotStart_ > 10;
            if (inGreen || ignored) {
                shooting_ = false;
                return;
            }
            Hold(2);
            return;
        }
        if (user->shot == 0 && user->dunk == 0 && !meter.isShowing && Hold(2)) {
            shooting_ = true;
            shotStart_ = frame_;
        }
    }

    // Runs to the front of the ball holder, around him when he stands facing away, and taps defend there.
    void Steal(const Stick& holder) {
        const Stick* user = Controlled();
        if (!user) return;
        const engine::Vector3 facing = Facing(holder);
        const engine::Vector3 fromHolder = Flat(user->pos3d - holder.pos3d);
        const float ahead = engine::Vector3::Dot(fromHolder, facing);
        engine::Vector3 target = holder.pos3d + facing * (0.6f * Game::BLOCKX);
        if (ahead < 0.3f * Game::BLOCKX) {
            // Round his side, never through his back.
            const engine::Vector3 side{-facing.z, 0, facing.x};
            const float sign = engine::Vector3::Dot(fromHolder, side) >= 0 ? 1.0f : -1.0f;
            target = holder.pos3d + side * (sign * 1.2f * Game::BLOCKX) + facing * (0.8f * Game::BLOCKX);
        }
        Toward(*user, target);
        if (ahead > 0.2f * Game::BLOCKX && fromHolder.Magnitude() < 1.2f * Game::BLOCKX && frame_ % 20 == 0)
            Hold(2);
    }

    // Taps defend as the shooter leaves the floor.
    void Block() {
        const Stick* shooter = At(tutorial_.attackerStick);
        if (shooter && shooter->pos3d.y > 0.1f && frame_ % 10 == 0) Hold(2);
    }

    // Switches to the defender on the ball's side of the court, then steals from the ball holder.
    void Switch() {
        const Stick* user = Controlled();
        const Stick* holder = game_.hasBall >= 0 ? At(game_.hasBall) : nullptr;
        if (!user || !holder || holder->teamSide == user->teamSide) return;
        if ((user->pos3d.z >= 0) != (holder->pos3d.z >= 0)) {
            if (frame_ % 20 == 0) Hold(1);
            return;
        }
        Steal(*holder);
    }

    // Runs at the opponent and taps sprint short once close to him.
    void Dribble() {
        const Stick* user = Controlled();
        const Stick* opponent = At(tutorial_.runningStickAI);
        if (!user || !opponent || game_.hasBall != user->KI) return;
        Toward(*user, opponent->pos3d);
        if (Flat(opponent->pos3d - user->pos3d).Magnitude() < 1.5f * Game::BLOCKX && frame_ % 20 == 0)
            Hold(3);
    }

    // ---- what the player sees ----

    Dialog* OpenDialog() const { return menus_ ? dynamic_cast<Dialog*>(menus_->CurrentMenu.Get()) : nullptr; }
    Stick* At(int32_t index) const { return game_.StickAt(index); }
    Stick* Controlled() const { return game_.StickAt(game_.hasCtrl); }
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
    static engine::Vector3 Facing(const Stick& stick) {
        const float angle = -stick.rot3d * engine::Mathf::Deg2Rad;
        return {std::cos(angle), 0, std::sin(angle)};
    }
    static engine::Rect ScreenRect(const engine::RectTransform& rect) {
        return engine::RectTransformUtility::ScreenBounds(rect);
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width;
    }
    bool Shown(int32_t number) const {
        const HUD::JoyButtonStates state = hud_.ButtonState(number);
        return state != HUD::JoyButtonStates::Hide && state != HUD::JoyButtonStates::NotSet &&
               (number == 1 ? joypad_.showButton1 : joypad_.showButtons2and3);
    }

    // ---- the decisions ----

    // Holds a shown button this frame; answers whether it could.
    bool Hold(int32_t number) {
        if (!Shown(number)) return false;
        wanted_.buttons[static_cast<size_t>(number - 1)] = true;
        return true;
    }
    // The stick pushed in a direction of the court, while it shows.
    void Push(engine::Vector2 direction) {
        if (joypad_.showJoyLeft && joypad_.joyBack) wanted_.stick = direction;
    }
    void Toward(const Stick& user, engine::Vector3 target) {
        const engine::Vector3 way = Flat(target - user.pos3d);
        const float distance = way.Magnitude();
        if (distance < 0.15f * Game::BLOCKX) return;
        // Slower close to the target, so as not to run past it.
        const float push = std::min(1.0f, distance / Game::BLOCKX);
        Push({way.x / distance * push, way.z / distance * push});
    }

    Tutorial& tutorial_;
    Game& game_;
    Joypad& joypad_;
    HUD& hud_;
    const GameEngineMenuManager* menus_;
    TutorialControls wanted_;
    bool pressedDialog_ = false;
    bool shooting_ = false;
    int64_t shotStart_ = 0;
    int64_t frame_ = 0;
};

}  // namespace courtrover
