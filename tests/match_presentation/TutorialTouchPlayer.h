#pragma once

// A phone player going through the tutorial with his fingers only: every frame he looks at the screen (where
// the players stand, the shot meter, which controls show, an open dialog) and answers with touches on the
// joystick, the three buttons and a dialog's button. He never sets anything in the game.

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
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

class TutorialTouchPlayer {
public:
    using Step = TutorialView::TutorStep;

    TutorialTouchPlayer(Tutorial& tutorial, HUD& hud, const GameEngineMenuManager* menus)
        : tutorial_(tutorial),
          game_(*tutorial.game),
          joypad_(*tutorial.game->joypad),
          hud_(hud),
          menus_(menus) {}

    // Looks at this frame and reports the fingers for the next one.
    void Touch() {
        wanted_.clear();
        joystick_.reset();
        if (Dialog* dialog = OpenDialog()) {
            // A tap: the finger down one frame, up the next.
            if (dialog->menuState == GameEngineMenu::MenuState::Opened && !fingerOnDialog_) {
                wanted_[kDialogFinger] = Center(*dialog->panelButtonLeft->GetRectTransform());
                ++dialogTaps;
            }
        } else {
            Play(tutorial_.CurrentStepEnum());
        }
        fingerOnDialog_ = wanted_.count(kDialogFinger) > 0;
        if (joystick_) wanted_[kJoystickFinger] = *joystick_;
        Report();
        ++frame_;
    }
    // Every finger off the screen.
    void LetGo() {
        wanted_.clear();
        Report();
    }

    int32_t dialogTaps = 0;

private:
    static constexpr int kJoystickFinger = 1;
    static constexpr int kDialogFinger = 9;
    // Buttons 1 to 3 are touched by fingers 11 to 13.
    static constexpr int kButtonFinger = 10;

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
                // A short tap each second.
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
    static engine::Vector2 Center(const engine::RectTransform& rect) { return ScreenRect(rect).Center(); }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width;
    }
    engine::RectTransform* Button(int32_t number) const {
        const engine::Ref<engine::RectTransform>& area = number == 1   ? joypad_.touchArea1
                                                         : number == 2 ? joypad_.touchArea2
                                                                       : joypad_.touchArea3;
        return area.Get();
    }
    bool Shown(int32_t number) const {
        const HUD::JoyButtonStates state = hud_.ButtonState(number);
        return state != HUD::JoyButtonStates::Hide && state != HUD::JoyButtonStates::NotSet &&
               (number == 1 ? joypad_.showButton1 : joypad_.showButtons2and3);
    }

    // ---- the fingers ----

    // Holds a shown button this frame; answers whether it could.
    bool Hold(int32_t number) {
        engine::RectTransform* area = Button(number);
        if (!area || !Shown(number)) return false;
        wanted_[kButtonFinger + number] = Center(*area);
        return true;
    }
    // The joystick pushed all the way in a direction of the court (x along it, y across it).
    void Push(engine::Vector2 direction) {
        if (!joypad_.showJoyLeft || !joypad_.joyBack) return;
        const engine::Rect ring = ScreenRect(*joypad_.joyBack);
        joystick_ = engine::Vector2{ring.Center().x + direction.x * ring.width,
                                    ring.Center().y + direction.y * ring.height};
    }
    void Toward(const Stick& user, engine::Vector3 target) {
        const engine::Vector3 way = Flat(target - user.pos3d);
        const float distance = way.Magnitude();
        if (distance < 0.15f * Game::BLOCKX) return;
        // Slower close to the target, so as not to run past it.
        const float push = std::min(1.0f, distance / Game::BLOCKX);
        Push({way.x / distance * push, way.z / distance * push});
    }

    void Report() {
        std::vector<engine::Touch> touches;
        for (const auto& [finger, at] : wanted_) {
            const auto before = down_.find(finger);
            const engine::TouchPhase phase = before == down_.end()  ? engine::TouchPhase::Began
                                             : before->second == at ? engine::TouchPhase::Stationary
                                                                    : engine::TouchPhase::Moved;
            touches.emplace_back(finger, at, phase);
        }
        for (const auto& [finger, at] : down_)
            if (!wanted_.count(finger)) touches.emplace_back(finger, at, engine::TouchPhase::Ended);
        down_ = wanted_;
        engine::Input::ReportTouches(std::move(touches));
    }

    Tutorial& tutorial_;
    Game& game_;
    Joypad& joypad_;
    HUD& hud_;
    const GameEngineMenuManager* menus_;
    std::map<int, engine::Vector2> wanted_;
    std::map<int, engine::Vector2> down_;
    std::optional<engine::Vector2> joystick_;
    bool fingerOnDialog_ = false;
    bool shooting_ = false;
    int64_t shotStart_ = 0;
    int64_t frame_ = 0;
};

}  // namespace courtrover
