// User control: the joystick's run point, the pass on release, the shot lock and the pass-line assistance.

#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "match/Joypad.h"
#include "match/StickArrow.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using PassOrShot = Game::PassOrShot;

// Puts character 0 with the ball at the centre of a running game and drives its user-control
// methods by writing button states and joystick values straight into the joypad. The other four of
// the first five stand at x = -20 and the second five at x = 20, so a test that needs a receiver
// places one itself. The tests step no engine frames: they set the timers by hand, and each call
// of a User method stands for one frame. What a call leaves in the joypad, the character and the
// game feeds the next, so the order of calls matters.
class UserControl : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        game().isGameRunningCached = true;
        game().start = 1;
        // Team-mates behind the controlled character, out of reach of any aiming line along +x.
        for (int i = 0; i < 5; ++i)
            Place(At(i), {-20, 0, -12.0f + 6.0f * static_cast<float>(i)});
        for (int i = 5; i < 10; ++i)
            Place(At(i), {20, 0, -12.0f + 6.0f * static_cast<float>(i - 5)});
        // Has to follow the loops, because the first of them places character 0 in the column at x
        // = -20 too.
        Place(user(), {0, 0, 0});
        if (user().arrows) user().arrows->arrowEulerAngleY = 0;
        GiveBall(user());
        game().SetCtrl(0, true);
    }

    Stick& user() { return At(0); }
    Joypad& pad() { return *game().joypad; }
};

TEST_F(UserControl, AShortPressPassesToTheFirstTeamMateOnTheLineALongOneFarther) {
    Place(At(1), {2.6f, 0, 1.4f});  // just beside the line, near
    Place(At(2), {14, 0, 0});       // on the line, far
    // A press of 0.3 s still picks the near team-mate and one of 0.31 s the far one, so the limit
    // lies between the two.
    pad().buttonPressTime = 0.3f;
    EXPECT_EQ(user().UserStickOnPassline(), 1);
    pad().buttonPressTime = 0.31f;
    EXPECT_EQ(user().UserStickOnPassline(), 2);

    // Aiming toward the side line (-z) finds nobody.
    user().arrows->arrowEulerAngleY = 90;
    EXPECT_EQ(user().UserStickOnPassline(), -1);
    pad().buttonPressTime = 0.1f;
    EXPECT_EQ(user().UserStickOnPassline(), -1);
}

TEST_F(UserControl, OnePressAndReleaseOfThePassButtonIsOnePass) {
    int passes = 0;
    const int32_t states[] = {1, 2, 3, 4, -1, 0, 0};
    for (const int32_t state : states) {
        // A zero is written only over a state left standing; after the reset at -1 the last two
        // frames use the pad just as the pass left it.
        if (state != 0 || pad().button1 != 0) pad().button1 = state;
        pad().button2 = 0;
        passes += user().UserRunWithBall() == PassOrShot::Pass;
        if (state == -1) {
            EXPECT_EQ(pad().button1, 0) << "the buttons are reset with the pass";
        }
    }
    EXPECT_EQ(passes, 1);
}

TEST_F(UserControl, AHeldShotWaitsOutTheShotLock) {
    for (const float lock : {0.0f, 0.8f}) {
        game().gamePlay.PreventAccidentalShotSeconds = lock;
        // With no lock set the shot still needs 0.5 s of holding; a lock of 0.8 s takes the place
        // of that time.
        const float expected = lock == 0 ? 0.5f : lock;
        game().timerPreventShot = 0;
        pad().button2 = 1;
        float shotAt = -1;
        for (int frame = 0; frame < 120 && shotAt < 0; ++frame) {
            if (user().UserRunWithBall() == PassOrShot::Shot) shotAt = game().timerPreventShot;
            pad().button2 = 2;
            game().timerPreventShot += 1.0f / 60;
        }
        // The shot can only come on a frame, so it may be up to one frame of 1/60 s later than the
        // expected time.
        EXPECT_GE(shotAt, expected - 1e-4f) << lock;
        EXPECT_LT(shotAt, expected + 1.0f / 60) << lock;
    }
}

TEST_F(UserControl, TheReleasedJoystickKeepsRunningToTheRememberedPoint) {
    pad().joy = {1, 0};
    user().UserRunNoBall();
    EXPECT_EQ(user().runTo, Vector3(7.5f, 0, 0));
    pad().joy = {0, 0};
    user().UserRunNoBall();
    EXPECT_EQ(user().runTo, Vector3(3, 0, 0));
    Place(user(), {2.8f, 0, 0});
    user().runTo = {3, 0, 0};
    user().UserRunNoBall();
    // Standing 0.2 short of the remembered point counts as arrival: this call clears joyRunTo, and
    // the next makes the character's own position the target.
    EXPECT_EQ(game().joyRunTo, engine::Vector2::Zero());
    user().UserRunNoBall();
    EXPECT_EQ(user().runTo, user().pos3d);

    // With the ball a point beyond the running limits is dropped, unless the pass button is held.
    Place(user(), {25, 0, 0});
    pad().joy = {1, 0};
    pad().button1 = 1;  // held: the point goes far
    user().UserRunWithBall();
    pad().joy = {0, 0};
    pad().button1 = 2;
    user().UserRunWithBall();
    EXPECT_NE(game().joyRunTo, engine::Vector2::Zero());
    pad().button1 = 0;
    user().UserRunWithBall();
    EXPECT_EQ(game().joyRunTo, engine::Vector2::Zero());
}

TEST_F(UserControl, AFreeThrowStartsAndReleasesWithEitherButton) {
    game().gamePlay = GamePlay::Built();
    game().timer = 0.4f;
    pad().button1 = 1;
    EXPECT_EQ(user().UserPenaltyStarted(), Game::ActionSelected::None);
    game().timer = 0.6f;
    EXPECT_EQ(user().UserPenaltyStarted(), Game::ActionSelected::Penalty);
    pad().button1 = 0;
    pad().button2 = 0;
    EXPECT_EQ(user().UserPenaltyStarted(), Game::ActionSelected::None);
    // With no button down, 0.6 s was not enough, but by 5.1 s the throw starts by itself.
    game().timer = 5.1f;
    EXPECT_EQ(user().UserPenaltyStarted(), Game::ActionSelected::Penalty);

    user().timer = 0.3f;
    pad().button1 = 2;
    EXPECT_EQ(user().UserPenaltyRelease(), 0);
    pad().button1 = 0;
    pad().button2 = 0;
    EXPECT_EQ(user().UserPenaltyRelease(), 2);
}

TEST_F(UserControl, LettingGoOfTheSprintWhileDribblingFastIsTheSpin) {
    user().curSpeed = 0.1f;
    // The spin needs two calls, one with the button held, which sets isSprinting, and one with it
    // up. A sprint value of 1 is enough for it, 0.7 is not.
    user().sprint = 1;
    pad().button3 = 2;
    EXPECT_FALSE(user().UserDoSprint());
    EXPECT_TRUE(user().isSprinting);
    pad().button3 = 0;
    EXPECT_TRUE(user().UserDoSprint());
    EXPECT_FALSE(user().isSprinting);
    // Without stamina enough the release only ends the sprint.
    pad().button3 = 2;
    user().UserDoSprint();
    user().sprint = 0.7f;
    pad().button3 = 0;
    EXPECT_FALSE(user().UserDoSprint());
    EXPECT_FALSE(user().isSprinting);
}

}  // namespace
}  // namespace courtrover::testing
