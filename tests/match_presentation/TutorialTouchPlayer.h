#pragma once

// A phone player going through the tutorial with his fingers only: what he does each frame is the drill
// player's decision, answered with touches on the joystick, the three buttons and a dialog's button.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransformUtility.h"
#include "match/Joypad.h"
#include "match_presentation/TutorialDrillPlayer.h"

namespace courtrover {

class TutorialTouchPlayer {
public:
    TutorialTouchPlayer(Tutorial& tutorial, HUD& hud, const GameEngineMenuManager* menus)
        : drills_(tutorial, hud, menus) {}

    // Looks at this frame and reports the fingers for the next one.
    void Touch() {
        const TutorialControls controls = drills_.Decide();
        dialogTaps = drills_.dialogPresses;
        wanted_.clear();
        if (controls.pressDialog)
            wanted_[kDialogFinger] = Center(*controls.pressDialog->panelButtonLeft->GetRectTransform());
        for (int32_t number = 1; number <= 3; ++number) {
            const engine::RectTransform* area = Button(number);
            if (controls.Holds(number) && area) wanted_[kButtonFinger + number] = Center(*area);
        }
        if (controls.stick) wanted_[kJoystickFinger] = OnTheRing(*controls.stick);
        Report();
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

    static engine::Rect ScreenRect(const engine::RectTransform& rect) {
        return engine::RectTransformUtility::ScreenBounds(rect);
    }
    static engine::Vector2 Center(const engine::RectTransform& rect) { return ScreenRect(rect).Center(); }
    engine::RectTransform* Button(int32_t number) const {
        const Joypad& pad = drills_.Pad();
        const engine::Ref<engine::RectTransform>& area = number == 1   ? pad.touchArea1
                                                         : number == 2 ? pad.touchArea2
                                                                       : pad.touchArea3;
        return area.Get();
    }
    // Where the finger holds the joystick to push it that way: a full push reaches the ring's edge.
    engine::Vector2 OnTheRing(engine::Vector2 direction) const {
        const engine::Rect ring = ScreenRect(*drills_.Pad().joyBack);
        return {ring.Center().x + direction.x * ring.width, ring.Center().y + direction.y * ring.height};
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

    TutorialDrillPlayer drills_;
    std::map<int, engine::Vector2> wanted_;
    std::map<int, engine::Vector2> down_;
};

}  // namespace courtrover
