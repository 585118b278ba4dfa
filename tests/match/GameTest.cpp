/*
 * Checks the small rules the match is built on: mapping numbers between ranges, measuring to the
 * basket a side attacks, handing over control and the ball, finding the scene root and reading
 * button states. The static helpers and the joypad are tested without a court, while the other
 * tests use the shared court fixture and create the characters where they need them. The profile
 * is a singleton that the game reads, so its flags are set back within the test that changes them.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "framework/GameProfile.h"
#include "kit/LogCapture.h"
#include "match/Joypad.h"

namespace courtrover::testing {
namespace {

using Driver = CourtFixture;

TEST(GameScaleValue, MapsOntoTheOutputRangeEitherWayRound) {
    struct Case {
        bool clamped;
        float value, from, to, outFrom, outTo, result;
    };
    // The output range may run downwards: 2 of 0..10 onto 1..0 gives 0.8. An empty source range
    // gives the end of the output range, here 7, whereas ScaleExponential gives the start.
    for (const Case& c :
         {Case{true, 5, 0, 10, 0, 1, 0.5f}, Case{true, 20, 0, 10, 0, 1, 1}, Case{false, 20, 0, 10, 0, 1, 2},
          Case{true, 2, 0, 10, 1, 0, 0.8f}, Case{true, -5, 0, 10, 1, 0, 1}, Case{true, 3, 4, 4, 0, 7, 7},
          Case{false, 0.5f, 0, 0.75f, 3, 7, 5.6666665f}}) {
        EXPECT_FLOAT_EQ(Game::ScaleValue(c.clamped, c.value, c.from, c.to, c.outFrom, c.outTo), c.result)
            << c.value << " " << c.from << ".." << c.to << " -> " << c.outFrom << ".." << c.outTo;
    }
    // The third argument is the length of the step, not a limit: the direction (0.8, 0, 0.6) times
    // 10 goes past the target 5 away. Equal points have no direction and return the start.
    EXPECT_EQ(Game::MoveDirection({0, 0, 0}, {4, 0, 3}, 10), (engine::Vector3{8, 0, 6}));
    EXPECT_EQ(Game::MoveDirection({1, 1, 1}, {1, 1, 1}, 10), (engine::Vector3{1, 1, 1}));
}

TEST_F(Driver, DistancesToTheAttackedBasketFollowTheSideOfTheCourt) {
    CreateCharacters();
    Place(At(0), {10, 0, 0});
    Place(At(5), {10, 0, 0});
    // The table reads whole tenths of a metre: 13.65 m as 13.6.
    EXPECT_FLOAT_EQ(game().distToBasket(0), 13.6f) << "team 1 attacks +x with side -1";
    EXPECT_FLOAT_EQ(game().distToBasket(5), 33.6f);
    EXPECT_FALSE(game().IsNear3PointLine(0, 0)) << "13.65 m lies beyond 12.3";
    EXPECT_TRUE(game().IsNear3PointLine(0, 1));
    EXPECT_FALSE(game().IsNear3PointLine(5, 1));
    game().side = 1;
    EXPECT_FLOAT_EQ(game().distToBasket(0), 33.6f);
    EXPECT_FLOAT_EQ(game().dist2Sticks(0, 5), 0);
    EXPECT_FLOAT_EQ(game().UserNeedsHelpToWinSkillWinLimit(), 0.4f);
}

TEST_F(Driver, ControlGoesOnlyToTheUsersTeamAndBringsItsStamina) {
    CreateCharacters();
    At(2).sprintByUser = 0.3f;
    game().joyRunTo = {4, 4};
    game().SetCtrl(2, true);
    EXPECT_EQ(game().hasCtrl, 2);
    EXPECT_EQ(At(2).sprint, 0.3f);
    EXPECT_EQ(game().joyRunTo, engine::Vector2::Zero());
    game().SetCtrl(7, false);
    EXPECT_EQ(game().hasCtrl, 2) << "never an opponent";
    game().SetCtrl(-1, false);
    EXPECT_EQ(game().hasCtrl, 2);
    GameProfile::Instance()->demo = true;
    game().SetCtrl(3, false);
    EXPECT_EQ(game().hasCtrl, 2) << "nor in demo mode";
    GameProfile::Instance()->demo = false;

    game().hasBall = 4;
    // getBall differs from -1 beforehand, so its reset below is a real change.
    game().getBall = 1;
    game().RemoveHasBall();
    EXPECT_EQ(game().hadBall, 4);
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_EQ(game().getBall, -1);

    GameProfile::Instance()->test1vs1 = GameProfile::Instance()->testDontSteal = true;
    game().RemoveDelegates();
    EXPECT_FALSE(GameProfile::Instance()->test1vs1);
    EXPECT_FALSE(GameProfile::Instance()->testDontSteal);
}

TEST_F(Driver, TheSceneRootIsFoundByNameAndMissedOnceDestroyed) {
    EXPECT_EQ(Global::global(), court.global);
    // The capture starts before the lookup that logs the message.
    testkit::LogCapture log;
    engine::DestroyImmediate(court.global->Owner());
    EXPECT_EQ(Global::global(), nullptr);
    EXPECT_TRUE(log.Contains("Global: Request global after it has been destroyed"));
}

TEST(Joypad, ButtonStatesTellPushesStartsAndEnds) {
    testkit::EngineHarness harness;
    Joypad& pad = engine::SceneObject::Create("Joypad").AddComponent<Joypad>();
    // 1 means just pushed, a larger value still held, -1 just released and 0 idle.
    pad.button1 = 1;
    pad.button2 = -1;
    EXPECT_TRUE(pad.ButtonPush(1));
    EXPECT_TRUE(pad.ButtonPushStart(1));
    EXPECT_FALSE(pad.ButtonPushAfterStart(1));
    EXPECT_TRUE(pad.ButtonPushEnd(2));
    EXPECT_FALSE(pad.ButtonPush(2));
    EXPECT_TRUE(pad.ButtonPush(0)) << "pass or shoot";
    pad.button3 = 5;
    EXPECT_TRUE(pad.ButtonPushAfterStart(3));
    pad.ButtonReset(1);
    // Button 3 is still held at 5, so for ButtonPush the 0 covers buttons 1 and 2 only; for
    // ButtonReset it clears button 3 too.
    EXPECT_FALSE(pad.ButtonPush(0));
    EXPECT_EQ(pad.button3, 5);
    pad.ButtonReset(0);
    EXPECT_EQ(pad.button3, 0);
    EXPECT_EQ(pad.button2, 0);
}

}  // namespace
}  // namespace courtrover::testing
