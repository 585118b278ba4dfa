// The ball check and the user's control: who scored and what the banner says, the ball out of bounds and
// the shot clock with their inbounds, the next play after a stoppage, the ring touch, the ball stuck on the
// ring; the switch button's taps and holds, control after a knock-down; the chase of a loose ball and the
// landing spot.

#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "kit/CaseNames.h"
#include "match/FakeUser.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using Out = Game::Out;
using TeamSide = Game::TeamSide;
constexpr float BLOCKX = Game::BLOCKX;

// Both helpers set the state by hand and then run the ball check once, so a test sees what a
// single frame decides. Nothing is reset between two calls within a test, so the tests that loop
// over cases clear the stoppage and the banner themselves.
class Possession : public PlayFixture {
protected:
    // The ball goes through a ring at court x, last released by the shooter.
    void Score(float x, int shooter, int points) {
        // The ball lies below the ring with the goal flag already set, so the result depends on x
        // alone and no flight has to be simulated.
        ball().Reset(x, Game::BASKETY - 1, 0);
        ball().isGoal = true;
        game().hadBall = game().lastShot = shooter;
        game().shotPoints = points;
        game().CheckBall();
    }
    // The ball leaves the court at a point, last touched by a player (-1: nobody yet).
    void OutOfBounds(Vector3 at, int toucher) {
        ball().Reset(at.x, at.y, at.z);
        // Nobody may hold the ball here. The last toucher is not set either: the check has to take
        // it from hadBall.
        game().hasBall = -1;
        game().hadBall = toucher;
        game().CheckBall();
    }
};

struct ScoringCase {
    int side;
    float ballX;
    TeamSide goal;
};

class ScoringSide : public Possession, public ::testing::WithParamInterface<ScoringCase> {};

// Team 1 is credited when side times ballX is negative: -1 * BASKETX gives Team1, -1 * -BASKETX
// gives Team2. Player 0 of team 1 shoots in every row, so the rows for Team2 also show that the
// basket decides and not the shooter's team.
TEST_P(ScoringSide, FollowsTheDirectionOfPlayAndTheBasketsSide) {
    const ScoringCase& c = GetParam();
    game().side = c.side;
    Score(c.ballX, 0, 2);
    EXPECT_EQ(game().goal, c.goal);
}

// The two rows at x 0 fix the tie: with a product of zero the basket goes to Team2, whichever way
// the teams play.
INSTANTIATE_TEST_SUITE_P(Baskets, ScoringSide,
                         ::testing::Values(ScoringCase{-1, Game::BASKETX, TeamSide::Team1},
                                           ScoringCase{-1, -Game::BASKETX, TeamSide::Team2},
                                           ScoringCase{1, -Game::BASKETX, TeamSide::Team1},
                                           ScoringCase{1, Game::BASKETX, TeamSide::Team2},
                                           ScoringCase{-1, 0, TeamSide::Team2},
                                           ScoringCase{1, 0, TeamSide::Team2}),
                         testkit::CaseIndex());

struct BannerCase {
    int pointsBefore;
    int shotPoints;
    bool freeThrow;
    const char* text;
};

class ScoreBanner : public Possession, public ::testing::WithParamInterface<BannerCase> {};

// The banner shows the total after the basket: 1 point before and a shot for 2 read "3 POINTS", 5
// and 3 read "8 POINTS". Only a shooter who had nothing before gets the "FIRST" wording, which
// then names the value of the shot.
TEST_P(ScoreBanner, CountsTheShootersPointsAndNamesHisTotal) {
    const BannerCase& c = GetParam();
    Stick& shooter = At(2);
    shooter.player->playerName = "Ray";
    shooter.player->playerResult.points = c.pointsBefore;
    // The penalty state is what marks the shot as a free throw. It is counted under freethrows
    // and, as the first row shows, under shots as well.
    if (c.freeThrow) game().penalty = TeamSide::Team1;
    Score(Game::BASKETX, 2, c.shotPoints);

    EXPECT_TRUE(Banner().Visible());
    EXPECT_EQ(BannerText(), c.text);
    EXPECT_EQ(BannerSubText(), "Ray");
    const PlayerResult& result = shooter.player->playerResult;
    EXPECT_EQ(result.points, c.pointsBefore + c.shotPoints);
    EXPECT_EQ(result.shots, 1);
    EXPECT_EQ(result.threepointers, c.shotPoints == 3 ? 1 : 0);
    EXPECT_EQ(result.freethrows, c.freeThrow ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Totals, ScoreBanner,
                         ::testing::Values(BannerCase{0, 1, true, "FIRST POINT THIS GAME"},
                                           BannerCase{0, 3, false, "FIRST 3 POINTS THIS GAME"},
                                           BannerCase{0, 2, false, "FIRST 2 POINTS THIS GAME"},
                                           BannerCase{1, 2, false, "3 POINTS THIS GAME"},
                                           BannerCase{5, 3, false, "8 POINTS THIS GAME"}),
                         testkit::CaseIndex());

TEST_F(Possession, ABasketIsBookedSavedAndCheeredAndTheNextPlayIsSetUp) {
    // The match has to exist before its configuration can be given an ID, and that ID is how the
    // saved state is recognised below.
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    MatchManager::Instance()->GetMatchConfiguration()->MatchID = "M-7";
    own->teamResult.SetScore(7);
    opponent->teamResult.SetScore(5);
    game().sceneName = "StadiumTheBlock";
    // 45000 divided by 3600 is 12.5, and the saved state carries the whole number 12.
    game().time = 12.5f * 3600;
    // A value other than zero, so that the restart of the timer by the basket can be seen.
    game().timer = 3;
    // 88200 samples at 44100 a second last two seconds, so the clip is still playing when it is
    // checked right after the basket.
    auto crowd = engine::AudioClip::Create("CrowdGoldenGoal", 88200, 1, 44100);
    game().stadium->audioClipCrowdGoldenGoal = crowd;
    engine::AudioSource& source = game().stadium->Owner().AddComponent<engine::AudioSource>();
    game().stadium->audioSourceCrowdGoal = &source;
    At(3).runDir = {1, 0};

    Score(Game::BASKETX, 2, 2);

    // Reading with true also takes the saved state away. The read at the end of the test can
    // therefore find something only if the second ball check saved again.
    const std::optional<GameState> saved = MatchManager::Instance()->GetLocalGameState(true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MatchID, "M-7");
    EXPECT_EQ(saved->Score, own->teamResult.Score());
    EXPECT_EQ(saved->Score, 9) << "the basket is counted before the state is saved";
    EXPECT_EQ(saved->ScoreOpponent, 5);
    EXPECT_EQ(saved->GameTime, 12);
    EXPECT_EQ(saved->Scene, "StadiumTheBlock");
    EXPECT_FALSE(saved->MatchEnded);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), crowd);

    EXPECT_EQ(game().timer, 0);
    // The spot is the ball's position put down on the floor, with y at 0.
    EXPECT_EQ(game().outPos, (Vector3{ball().x(), 0, ball().z()}));
    // Every player heads on along his running direction (unless he stays put by chance).
    const Stick& runner = At(3);
    // The direction {1, 0} leads two blocks along x and leaves z alone. The height is compared
    // with itself and so left open.
    EXPECT_TRUE(runner.runTo == runner.pos3d ||
                runner.runTo == (Vector3{runner.pos3d.x + 2 * BLOCKX, runner.runTo.y, runner.pos3d.z}));
    // A basket is checked once: the next frame changes nothing more.
    game().CheckBall();
    EXPECT_EQ(At(2).player->playerResult.shots, 1);
    EXPECT_FALSE(MatchManager::Instance()->GetLocalGameState(false)) << "saved once";
}

TEST_F(Possession, TheOtherSideOfTheLastToucherInboundsWithWhistleAndBanner) {
    struct Case {
        int toucher;
        Out out;
        bool userTeamInbounds;
    };
    // Touchers 0 to 4 belong to team 1 and 5 to 9 to team 2, so player 2 gives Throwin2 and player
    // 7 gives Throwin1.
    for (const Case c :
         {Case{2, Out::Throwin2, false}, Case{7, Out::Throwin1, true}, Case{-1, Out::Throwin2, false}}) {
        game().out = Out::NotSet;
        // Without this the last case, where nobody touched the ball, would start with player 7
        // from the case before as the last toucher.
        game().lastTouch = -1;
        Banner().Hide();
        Team& inbounding = c.userTeamInbounds ? *own : *opponent;
        // The banner numbers the throw-in after counting it, so 3 becomes "4.". The count goes
        // back to 0 after each case, so that in the next one the wrong team's count cannot produce
        // the same text.
        inbounding.teamResult.ThrowinCount = 3;
        OutOfBounds({5, Game::BALL_R, Game::HALFZ + 1}, c.toucher);
        EXPECT_EQ(game().out, c.out) << c.toucher;
        EXPECT_TRUE(Whistled()) << c.toucher;
        EXPECT_EQ(BannerText(), "4. THROW-IN") << c.toucher;
        EXPECT_EQ(BannerSubText(), " ");
        EXPECT_EQ(Banner().transformPlayerCardRoot->ChildCount(), 0) << "no player card";
        inbounding.teamResult.ThrowinCount = 0;
    }
    EXPECT_EQ(game().lastTouch, 0) << "nobody touched it: player 0 counts";
}

TEST_F(Possession, OutOfBoundsWithNoTimeLeftIsSilent) {
    game().time = 24 * 3600;
    OutOfBounds({Game::HALFX + 1, Game::BALL_R, 0}, 7);
    // The inbound is still decided when the time has run out; only the whistle and the banner are
    // held back.
    EXPECT_EQ(game().out, Out::Throwin1);
    EXPECT_FALSE(Whistled());
    EXPECT_FALSE(Banner().Visible());
}

TEST_F(Possession, ABallOnTheLinesStaysIn) {
    // The ball counts as out only when its centre is past the line by its own radius. Here it is
    // 0.01 short of that on both axes at once.
    OutOfBounds({Game::HALFX + Game::BALL_R - 0.01f, Game::BALL_R, Game::HALFZ + Game::BALL_R - 0.01f}, 7);
    EXPECT_EQ(game().out, Out::NotSet);
}

// The inbound spot keeps the holder's x, limited to the free throw lines, and takes the sideline
// on his side of the court. From {20, 0, 3} it becomes {ft, 0, HALFZ}, and from {-5, 0, -2} it
// becomes {-5, 0, -HALFZ}. A holder at z 0 gets the sideline at +z.
TEST_F(Possession, TheShotClockGivesTheOtherSideAnInboundAtTheNearSidelineWithinTheFreeThrowLines) {
    struct Case {
        int holder;
        Vector3 at;
        bool shooting;
        Out out;
        Vector3 outPos;
    };
    const float ft = Game::FREETHROWLINEX;
    for (const Case c : {Case{1, {20, 0, 3}, false, Out::Throwin2, {ft, 0, Game::HALFZ}},
                         Case{6, {-5, 0, -2}, false, Out::Throwin1, {-5, 0, -Game::HALFZ}},
                         Case{1, {-19, 0, 0}, false, Out::Throwin2, {-ft, 0, Game::HALFZ}},
                         Case{1, {3, 0, 3}, true, Out::NotSet, {}}}) {
        game().out = Out::NotSet;
        Banner().Hide();
        Stick& holder = At(c.holder);
        Place(holder, c.at);
        GiveBall(holder);
        // A shot under way suspends the violation: the last case has the same clock as the others
        // and yet gets no stoppage.
        holder.shot = c.shooting ? 1 : 0;
        // A small rest on the clock already counts as run out; it need not reach zero.
        game().timeShot = 0.09f;
        game().CheckBall();
        EXPECT_EQ(game().out, c.out) << c.at.x;
        holder.shot = 0;
        if (c.out == Out::NotSet) {
            EXPECT_FALSE(Whistled());
            continue;
        }
        EXPECT_EQ(game().outPos, c.outPos) << c.at.x;
        EXPECT_TRUE(Whistled());
        EXPECT_EQ(BannerText(), "SHOT CLOCK VIOLATION");
    }
}

// The check passes hadBall on to lastTouch and clears it afterwards. In the other order the
// shooter would be lost, and a ball that later goes out could not be charged to his side.
TEST_F(Possession, AShotOnTheRingFreesTheBall) {
    ball().Reset(Game::BASKETX, Game::BASKETY, 0);
    ball().hitRing = true;
    game().hadBall = 3;
    // A different player than the shooter, so that the 3 expected below can only come from
    // hadBall.
    game().lastTouch = 1;
    game().CheckBall();
    EXPECT_EQ(game().lastTouch, 3);
    EXPECT_EQ(game().hadBall, -1);
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_EQ(game().getBall, -1);
}

TEST_F(Possession, ABallHangingAboveTheRingIsPushedOff) {
    struct Case {
        float z, flyTime, pushZ;
    };
    for (const Case c : {Case{0.2f, 3.5f, 10}, Case{-0.2f, 3.5f, -10}, Case{0.2f, 2.5f, 0}}) {
        ball().Reset(Game::BASKETX, Game::BASKETY + 0.5f, c.z);
        ball().SetAcceleration(0, 0, 0);
        ball().flyTime = c.flyTime;
        game().CheckBall();
        EXPECT_EQ(ball().accZ(), c.pushZ) << c.z << " " << c.flyTime;
    }
}

TEST_F(Possession, ABallWedgedAboveTheRingIsPushedOffThoughItReportsASpeed) {
    // Between the ring and the board the solver keeps the ball in place while its velocity reads downward.
    ball().Reset(-Game::BASKETX - 0.95f, Game::BASKETY + 0.27f, 0.43f);
    ball().SetAcceleration(0, -1.3f, 2.9f);
    // Far beyond the flight time a push needs, so that only the ball's standing still decides.
    ball().flyTime = 40;
    game().CheckBall();
    EXPECT_EQ(ball().accZ(), 2.9f) << "first seen here";
    // The check compares the position with the one it saw last time. After this shift of 0.05 the
    // spot is new again, and only the third check finds the ball where the second one left it.
    ball().SetX(ball().x() + 0.05f);
    game().CheckBall();
    EXPECT_EQ(ball().accZ(), 2.9f) << "moved since the last check";
    game().CheckBall();
    // The push replaces the acceleration along z and is not added to the 2.9.
    EXPECT_EQ(ball().accZ(), 10) << "still since the last check";
}

// The switch button: the user's player 0 away from the ball; team-mate 1 nearest to the ball but on its far
// side from the user's own basket (at -x), team-mate 2 farther but between the ball and that basket.
class SwitchButton : public Possession {
protected:
    void SetUp() override {
        Possession::SetUp();
        // From the ball, player 1 is 1.5 m away, player 2 is 4 m and player 0 about 14.4 m, so the
        // nearest player and the one between ball and basket are different men.
        ball().Reset(0, 1, 0);
        Place(At(0), {-12, 0, 8});
        Place(At(1), {1.5f, 0, 0});
        Place(At(2), {-4, 0, 0});
        game().SetCtrl(0, false);
    }
    // A press of the switch button held for the seconds, then let go; ChangeControl runs every frame.
    void Press(float seconds) {
        Joypad& pad = *game().joypad;
        pad.button1 = 1;
        pad.buttonPressTime = 0;
        game().ChangeControl();
        harness.Step();
        // The small tolerance makes up for rounding in the summed frame times; without it the last
        // frame of a press could be dropped.
        for (float held = Game::deltaTime(); held <= seconds + 1e-4f; held += Game::deltaTime()) {
            // The button value counts the frames held, starting at 1. It turns to -1 on release
            // and is 0 at rest.
            ++pad.button1;
            pad.buttonPressTime = held;
            game().ChangeControl();
            harness.Step();
        }
        // The press time has to stay at its full length in the frame of the release, since that is
        // when a tap is told from a press too short to count.
        pad.button1 = -1;
        pad.buttonPressTime = seconds;
        game().ChangeControl();
    }
};

TEST_F(SwitchButton, APressOfAFrameOrTwoSwitchesNothing) {
    Press(0.0333f);
    EXPECT_EQ(game().hasCtrl, 0);
}

// Player 1 is nearer to the ball but stands at x 1.5, beyond it as seen from the basket at -x, so
// the tap passes him over for player 2.
TEST_F(SwitchButton, ATapGoesToTheNextDefenderBetweenBallAndBasket) {
    Press(0.1f);
    EXPECT_EQ(game().hasCtrl, 2);
    EXPECT_EQ(game().joypad->button1, 0) << "the tap is used up";
}

TEST_F(SwitchButton, AHoldGoesToThePlayerNearestTheBallOnceItIsAHold) {
    Joypad& pad = *game().joypad;
    pad.ignoreInput = true;  // the test sets the buttons by hand
    pad.button1 = 1;
    game().ChangeControl();
    EXPECT_EQ(game().evalCtrl, 0.999f);
    pad.button1 = 10;
    // Just below the limit nothing happens; at exactly 0.25 s the press is a hold. The switch then
    // comes while the button is still down, without waiting for the release.
    pad.buttonPressTime = 0.24f;
    harness.Step();
    game().ChangeControl();
    EXPECT_EQ(game().hasCtrl, 0) << "not a hold yet";
    pad.buttonPressTime = 0.25f;
    game().ChangeControl();
    EXPECT_EQ(game().hasCtrl, 1);
}

TEST_F(SwitchButton, NoSwitchWhileTheUsersPlayerHoldsTheBallOrDuringFreeThrows) {
    GiveBall(At(0));
    Press(0.1f);
    EXPECT_EQ(game().hasCtrl, 0);
    // Takes away the first reason for refusing, so that the second press is stopped by the free
    // throws alone.
    game().hasBall = -1;
    game().penalty = TeamSide::Team1;
    Press(0.1f);
    EXPECT_EQ(game().hasCtrl, 0);
}

TEST_F(SwitchButton, AKnockedDownPlayerHandsControlOnAtTheNextCheckWithoutInput) {
    game().ChangeControl();
    EXPECT_EQ(game().hasCtrl, 0);
    At(0).doFaint(false);
    game().ChangeControl();
    // The choice is the one a tap would make: player 2 and not the nearer player 1.
    EXPECT_EQ(game().hasCtrl, 2);
    EXPECT_EQ(game().evalCtrl, 0);
}

TEST_F(Possession, TheNearestDefenderIsTheLowerIndexOnATieAndNobodyWhenAllAreDown) {
    ball().Reset(0, 1, 0);
    // Both stand 2 m from the ball. The higher index is placed first, so the order of placing
    // cannot explain the result.
    Place(At(3), {2, 0, 0});
    Place(At(1), {-2, 0, 0});
    EXPECT_EQ(game().GetNearestDefender(), 1);
    // Only team 1 goes down. The five of team 2 still stand, yet neither search may return one of
    // them.
    for (int i = 0; i < 5; ++i)
        At(i).faint = 1;
    EXPECT_EQ(game().GetNearestDefender(), -1);
    EXPECT_EQ(game().GetNextDefender(false), -1);
}

TEST_F(Possession, TheLandingSpotIsTheHoldersBallOrTheFirstFarFallingPoint) {
    GiveBall(At(0));
    ball().fixedPos = {1, 1, 1};
    EXPECT_EQ(game().GetBallLandSpot(), ball().Position());

    ball().fixedPos = Vector3::Zero();
    ball().Reset(0, 3, 0);
    // A first landing spot 10 m away is far enough to be taken as it is, without a look at the
    // preview points.
    ball().previewFirstLandSpot = {10, 0, 0};
    EXPECT_EQ(game().GetBallLandSpot(), (Vector3{10, 0, 0}));

    // A first landing near the ball: every fifth point is looked at for the first falling one far away.
    ball().previewFirstLandSpot = {1, 0, 0};
    // Point i lies at x 0.2 * i and sinks steadily. Point 30 is at 6 m and not beyond it, point 35
    // at 7 m is made to rise, so point 40 at 8 m is the first that fits.
    for (size_t i = 0; i < ball().preview.size(); ++i)
        ball().preview[i] = {0.2f * static_cast<float>(i), 5 - 0.05f * static_cast<float>(i), 0};
    ball().preview[35].y = 10;  // rising there
    EXPECT_EQ(game().GetBallLandSpot(), ball().preview[40]) << "the first falling point beyond 6 m";
    for (auto& point : ball().preview)
        point.x = 1;
    EXPECT_EQ(game().GetBallLandSpot(), ball().preview[55]) << "all near: the last falling point";
}

TEST_F(Possession, ALooseBallDrawsAChaserOfASideOnlyOnceItHasFlownLongEnoughForIt) {
    // Team 1's factor 0.5 (chase after 1 s), team 2's 0 (after 2 s).
    court.fakeUser->skillWin = 0.2f;
    ball().Reset(0, 2, 0);
    // The chaser runs to the first preview point, put down on the floor: {0.5, 2, 0.5} becomes
    // {0.5, 0, 0.5}.
    ball().preview[0] = {0.5f, 2, 0.5f};
    Place(At(3), {-3, 0, 0});
    Place(At(7), {3, 0, 0});
    struct Case {
        float flyTime;
        bool team1Chases, team2Chases;
    };
    for (const Case c : {Case{0.99f, false, false}, Case{1.01f, true, false}, Case{2, true, true}}) {
        for (int i : {3, 7}) {
            // dontWalk is how a chaser is recognised, so it is cleared before each case, or the
            // chaser of the case before would still count.
            At(i).dontWalk = false;
            At(i).runTo = At(i).pos3d;
        }
        ball().flyTime = c.flyTime;
        game().GoForBall();
        EXPECT_EQ(At(3).dontWalk, c.team1Chases) << c.flyTime;
        EXPECT_EQ(At(7).dontWalk, c.team2Chases) << c.flyTime;
        if (c.team1Chases) {
            EXPECT_EQ(At(3).runTo, (Vector3{0.5f, 0, 0.5f}));
        }
    }
    // The controlled player chases only from within a block of the ball, the pass receiver never: the
    // next nearest of each side goes.
    for (int i = 0; i < 10; ++i)
        At(i).dontWalk = false;
    // The flight time is still 2 from the last case, so both sides are free to send a chaser.
    game().SetCtrl(3, false);
    game().getBall = 7;
    game().GoForBall();
    EXPECT_FALSE(At(3).dontWalk);
    EXPECT_FALSE(At(7).dontWalk);
    EXPECT_TRUE(At(4).dontWalk) << "the next nearest of team 1";
    EXPECT_TRUE(At(5).dontWalk) << "the next nearest of team 2";
}

TEST_F(Possession, ControlGoesToTheRunnerNearestTheLandingSpot) {
    ball().Reset(0, 3, 0);
    ball().previewFirstLandSpot = {12, 0, 0};
    Place(At(4), {11, 0, 1});
    Place(At(2), {11, 0, -1});
    // Players 2 and 4 are equally far from the landing spot, about 1.4 m. With the lower index
    // knocked down, control can only go to 4 if fallen players are left out.
    At(2).faint = 1;
    game().ChangeControlNearLandSpot();
    EXPECT_EQ(game().hasCtrl, 4);
}

}  // namespace
}  // namespace courtrover::testing
