// The match controls frame by frame: a button's counter through press, hold and release, from touches, a
// controller and the Return key; the controller stick's dead zones; the touch joystick's dead zone, scaling
// and area; the whole-screen button while the skip picture shows.

#include <gtest/gtest.h>

#include <vector>

#include "CourtFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/GameEngineInput.h"
#include "kit/CaseNames.h"
#include "match/Joypad.h"

namespace courtrover::testing {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Reports touches, controller input and the Return key to the engine's input layer and reads the
// pad's button counters and joystick vector after each frame. A report only takes effect in the
// next step, so the tests report, step and then read. A counter climbs from 1 while its button is
// held, jumps to -1 on release and runs down to -4 before it rests at 0. Touch positions come from
// the pad's own rectangles and the screen size, and the finger number ties a release to its press.
class JoypadFrames : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        // The tests report buttons and axes by action name, such as "Shoot" or "Move Horizontal",
        // so the pad's actions are configured before the first frame.
        engine::InputManager::Current().Configure(Joypad::ControllerActions());
        ASSERT_NE(GameEngineInput::Instance(), nullptr);
        harness.Step();
    }
    Joypad& pad() { return *court.joypad; }
    engine::InputPlayer& controller() { return *engine::InputManager::Current().GetPlayer(0); }
    static Vector2 CentreOf(const engine::RectTransform& rect) {
        return engine::RectTransformUtility::ScreenBounds(rect).Center();
    }
    Vector2 RingCentre() { return CentreOf(*pad().joyBack); }
    float RingRadius() { return pad().joyBack->GetRect().width / 2; }
    // One finger's change, seen in the next frame.
    void Touch(int finger, Vector2 at, TouchPhase phase) {
        engine::Input::ReportTouch(engine::Touch(finger, at, phase));
    }
    // Button 1's counter over the next frames.
    std::vector<int32_t> Button1Over(int frames) {
        // One reading per frame, taken after the step: the first element is the counter in the
        // first frame that sees the new input.
        std::vector<int32_t> seen;
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            seen.push_back(pad().button1);
        }
        return seen;
    }
};

TEST_F(JoypadFrames, ATouchOnButtonOneCountsUpWhileHeldThenDownForFourFramesAfterItsRelease) {
    const Vector2 at = CentreOf(*pad().touchArea1);
    Touch(7, at, TouchPhase::Began);
    EXPECT_EQ(Button1Over(3), (std::vector<int32_t>{1, 2, 3}));
    // The press was seen for three frames but the time is two frame lengths, since the frame of
    // the press itself adds nothing.
    EXPECT_NEAR(pad().buttonPressTime, 2 * Game::deltaTime(), 1e-5f) << "from the frame after the press";
    EXPECT_EQ(pad().button2, 0);
    EXPECT_EQ(pad().button3, 0);
    // Let go anywhere: the finger that pressed it releases it.
    Touch(7, {5, 5}, TouchPhase::Ended);
    EXPECT_EQ(Button1Over(6), (std::vector<int32_t>{-1, -2, -3, -4, 0, 0}));
}

TEST_F(JoypadFrames, TheControllerPressesAndAloneReleasesItsButtons) {
    controller().ReportButton("Shoot", true);
    harness.Step();
    EXPECT_EQ(pad().button2, 1);
    // The button is reported down only once and stays down, so two more frames take the counter
    // from 1 to 3.
    harness.StepFrames(2);
    EXPECT_EQ(pad().button2, 3);
    controller().ReportButton("Shoot", false);
    harness.Step();
    EXPECT_EQ(pad().button2, -1);

    // A touch press is not the controller's to release.
    Touch(2, CentreOf(*pad().touchArea3), TouchPhase::Began);
    harness.StepFrames(2);
    EXPECT_EQ(pad().button3, 2) << "held by the finger while the controller's Speed is up";
}

TEST_F(JoypadFrames, TheReturnKeyPressesButtonOneForOneFrameEvenWhileHeld) {
    // The key is never reported up, yet the counter turns to -1 in the second frame. Six frames
    // are read to show that the held key does not start a new press after the countdown.
    engine::Input::ReportKey(engine::KeyCode::Return, true);
    EXPECT_EQ(Button1Over(6), (std::vector<int32_t>{1, -1, -2, -3, -4, 0}));
}

TEST_F(JoypadFrames, TheControllerStickLosesSmallComponentsAndRestsOnlyAfterSteering) {
    controller().ReportAxis("Move Horizontal", 0.15f);
    controller().ReportAxis("Move Vertical", 0.9f);
    harness.Step();
    // The dead zone works on each component alone: 0.15 is dropped to 0, while 0.9 passes through
    // unscaled.
    EXPECT_EQ(pad().joy, (Vector2{0, 0.9f}));
    controller().ReportAxis("Move Horizontal", 0.005f);
    controller().ReportAxis("Move Vertical", 0.005f);
    harness.Step();
    EXPECT_EQ(pad().joy, Vector2::Zero()) << "the stick at rest stops the run it steered";

    // Resting without having steered, it leaves the joystick to the touches.
    pad().joy = {0.5f, 0.5f};
    harness.Step();
    EXPECT_EQ(pad().joy, (Vector2{0.5f, 0.5f}));
}

// Rows for the dead zone give plain units, so they do not depend on the ring's size; the others
// are multiplied by the ring's radius.
struct StickTouchCase {
    Vector2 offset;  // from the ring's centre, in ring radii (dead: in canvas units)
    bool inRadii;
    Vector2 joy;
};

class TouchJoystick : public JoypadFrames, public ::testing::WithParamInterface<StickTouchCase> {};

TEST_P(TouchJoystick, StillInsideTheDeadZoneFullAtTheRingsEdgeAndBeyond) {
    const StickTouchCase& c = GetParam();
    // The farthest row touches two radii right of the centre. Were that point outside the left
    // half, the touch would be ignored and the row would fail for the wrong reason.
    ASSERT_LT(RingCentre().x + 2 * RingRadius(), static_cast<float>(engine::Screen::Width()) / 2);
    // A value other than zero, so that the rows expecting {0, 0} prove the touch really reset the
    // joystick.
    pad().joy = {0.3f, 0.3f};
    const Vector2 offset = c.inRadii ? c.offset * RingRadius() : c.offset;
    Touch(1, RingCentre() + offset, TouchPhase::Began);
    harness.Step();
    EXPECT_NEAR(pad().joy.x, c.joy.x, 1e-5f);
    EXPECT_NEAR(pad().joy.y, c.joy.y, 1e-5f);
    // The knob follows inside the ring.
    EXPECT_NEAR(pad().joyFront->AnchoredPosition().x, c.joy.x * 0.45f * 2 * RingRadius(), 1e-3f);
}

// An offset of 9.9 units still counts as rest. Two radii are cut to length 1, {0.6, 0.8} has
// length 1 already and stays, and half a radius gives 0.5, so the dead zone takes nothing off
// larger values. For that last row the knob stands at 0.5 * 0.45 * 2 = 0.45 radii.
INSTANTIATE_TEST_SUITE_P(Offsets, TouchJoystick,
                         ::testing::Values(StickTouchCase{{5, 0}, false, {0, 0}},
                                           StickTouchCase{{0, -9.9f}, false, {0, 0}},
                                           StickTouchCase{{2, 0}, true, {1, 0}},
                                           StickTouchCase{{0, 2}, true, {0, 1}},
                                           StickTouchCase{{0.6f, 0.8f}, true, {0.6f, 0.8f}},
                                           StickTouchCase{{0.5f, 0}, true, {0.5f, 0}}),
                         testkit::CaseIndex());

TEST_F(JoypadFrames, OnlyTheLeftPartOfTheScreenSteersAndTheJoystickFingerLetsGo) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Each of the first two fingers breaks one limit only: this one is too far right at the ring's
    // height, the next too high at the ring's own x.
    Touch(1, {0.6f * width, RingCentre().y}, TouchPhase::Began);
    Touch(2, {RingCentre().x, 0.9f * height}, TouchPhase::Began);
    harness.Step();
    EXPECT_EQ(pad().joy, Vector2::Zero()) << "the right half and the top never steer";

    // Anywhere in the left part, measured from the ring's fixed centre.
    Touch(3, {0.45f * width, 0.8f * height}, TouchPhase::Began);
    harness.Step();
    // The touch is more than a radius from the ring's centre, so the vector is cut to length 1.
    // The two ignored fingers are still down and do not disturb it.
    EXPECT_NEAR(pad().joy.Magnitude(), 1, 1e-5f);
    // The finger lifts outside the steering area and still lets go, because the joystick follows
    // the finger that took it and not the place of its release.
    Touch(3, {0.9f * width, 0.9f * height}, TouchPhase::Ended);
    harness.Step();
    EXPECT_EQ(pad().joy, Vector2::Zero());
}

TEST_F(JoypadFrames, WhileTheSkipPictureShowsATouchAnywherePressesButtonOne) {
    const Vector2 topMiddle{static_cast<float>(engine::Screen::Width()) / 2,
                            static_cast<float>(engine::Screen::Height()) - 5};
    Touch(1, topMiddle, TouchPhase::Began);
    harness.Step();
    // The same point is tried without the skip picture first, which shows that it lies on no part
    // of button one.
    EXPECT_EQ(pad().button1, 0);
    Touch(1, topMiddle, TouchPhase::Ended);
    harness.Step();

    // Set only after the first finger is up and a frame has passed, so the press that follows can
    // come from the new touch alone.
    game().canSkipSequence = true;
    Touch(2, topMiddle, TouchPhase::Began);
    harness.Step();
    EXPECT_EQ(pad().button1, 1);
    EXPECT_EQ(pad().button2, 0);
}

}  // namespace
}  // namespace courtrover::testing
