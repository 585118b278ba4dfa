// Restarts: the intro line-up, the tip-off on its timings with the tallest players jumping, the inbound
// spots by where the ball went out, the stoppages' waits for the user's press or the bot's readiness, the
// inbound pass, and the whistles.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "DriverFixture.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterDefinition.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/CameraMove.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Recorder.h"

namespace courtrover::testing {
namespace {

using TeamSide = Game::TeamSide;
using Out = Game::Out;
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BLOCKZ = Game::BLOCKZ;

// The stadium's replay cameras, each with the start transform it remembered.
class ReplayCameras : public CamerasView {
public:
    bool IsCloseUpOrFoulCameraEnabled() const override { return false; }
    bool IsFirstPersonCameraEnabled() const override { return false; }
    engine::Vector3 SlamDunkCameraPosition() const override { return {}; }

    // Camera i stands at x = 10 + i under the name "Replay<i>", so a test can tell the cameras
    // apart by name and by place. The transform is set before CameraSetting is added, so the
    // component already finds the final place when it arrives.
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& object = engine::SceneObject::Create("Replay" + std::to_string(i));
            object.GetTransform().SetPosition({10.0f + static_cast<float>(i), 5, -20});
            object.GetTransform().SetEulerAngles({10, 30, 0});
            object.AddComponent<CameraSetting>();
            auto& camera = object.AddComponent<engine::Camera>();
            // Off from the start, so that an enabled camera later in a test can only be the work
            // of the replay.
            camera.SetEnabled(false);
            camerasReplay.push_back(&camera);
        }
    }
};

class Restarts : public DriverFixture {
protected:
    // The base class has to go first, because game() comes from its set-up. Every test here then
    // begins from a prepared period.
    void SetUp() override {
        DriverFixture::SetUp();
        game().PreparePeriod();
    }
    // Gives the player a character of his own of that height.
    void SetHeight(int index, double metres) {
        // Builds a new definition instead of changing the present one, so other holders of the old
        // definition keep its height. Only the item ID and the configuration are carried over; the
        // remaining fields stay at their defaults.
        Player& player = *At(index).player;
        auto definition = std::make_shared<CharacterDefinition>();
        definition->itemID = player.characterDefinition->itemID;
        definition->characterConfiguration = player.characterDefinition->characterConfiguration;
        definition->characterConfiguration.Height = metres;
        // Swapped in last, because the lines above still read from the old definition.
        player.characterDefinition = definition;
    }
};

TEST_F(Restarts, TheIntroLinesTheTeamsUpFacingTheCamera) {
    // Both modes run on the same game, so the second pass also shows that PrepareStartup rebuilds
    // a line-up that already stands.
    for (const bool mascotMode : {false, true}) {
        court.global->easterEggMascotMode = mascotMode;
        game().PrepareStartup();
        for (int i = 0; i < 5; ++i) {
            // The places run -6, -5 to -2 in the normal line-up and -12, -10 to -4 with mascots,
            // which need two places each.
            const int line = mascotMode ? -12 + 2 * i : -6 + i;
            const Stick& player = At(i);
            EXPECT_EQ(player.line, line);
            // Place -6 lies at (-0.75 - 6 * 0.65) = -4.65 blocks. The tolerance leaves room for an
            // offset of about 0.02 block around the exact place.
            EXPECT_NEAR(player.pos3d.x, -0.75f * BLOCKX + static_cast<float>(line) * 0.65f * BLOCKX,
                        0.021f * BLOCKX);
            EXPECT_NEAR(player.pos3d.z, -2 * BLOCKZ, 0.031f * BLOCKZ);
            // The run target equals the position, so nobody walks out of the line once the sticks
            // are updated.
            EXPECT_EQ(player.runTo, player.pos3d);
            EXPECT_EQ(player.rot3d, 90);
            EXPECT_TRUE(player.rotationFixed);
            // Team 2 counts down from 6 to 2 in both modes: the mascot setting spreads only team
            // 1.
            EXPECT_EQ(At(5 + i).line, 6 - i);
        }
    }
    EXPECT_NEAR(game().referee->pos3d.z, 0.4f * BLOCKZ, 1e-5f);
}

TEST_F(Restarts, TheTipOffRunsOnItsTimingsWithTheTallestOnTheJumpersSpot) {
    // The tallest are index 4 in team 1 (2.20 m) and index 1 in team 2 (2.30 m), which is player 5
    // + 1 = 6. Neither is the first of his team, so a default choice would not pass.
    const std::array<double, 5> team1{2.00, 2.05, 1.90, 1.95, 2.20};
    const std::array<double, 5> team2{2.10, 2.30, 1.80, 2.00, 1.99};
    for (int i = 0; i < 5; ++i) {
        SetHeight(i, team1[static_cast<size_t>(i)]);
        SetHeight(5 + i, team2[static_cast<size_t>(i)]);
    }
    // The configuration must exist before its MatchID can be set; the ID comes back in the
    // analytics event at the whistle.
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    MatchManager::Instance()->GetMatchConfiguration()->MatchID = "M-7";
    engine::AudioSource& crowd = court.stadium->Owner().AddComponent<engine::AudioSource>();
    // Full volume before the tip-off, so the silence checked later proves a fade.
    crowd.SetVolume(1);
    court.stadium->audioSourceCrowdGoal = &crowd;
    // The heights have to be in place by now, because the jumpers are chosen in this call.
    game().PrepareKickoff();

    // The tip-off is a chain of stages: 1 is the line-up, 2 the wait before the whistle, 3 the
    // whistle, 4 the referee's throw-up, 5 the ball in the air, and 0 play after the tap.
    EXPECT_EQ(game().kickoff, 1);
    EXPECT_EQ(game().kickoffJumpTeam1, 4);
    EXPECT_EQ(game().kickoffJumpTeam2, 6);
    EXPECT_TRUE(Near(At(4).runTo, {-0.3f * BLOCKX, 0, 0})) << "on spot 3, swapped with its player";
    EXPECT_TRUE(Near(At(3).runTo, {-0.5f * BLOCKX, 0, 1.5f * BLOCKZ}));
    EXPECT_TRUE(Near(At(6).runTo, {0.3f * BLOCKX, 0, 0})) << "team 2 mirrored";
    // The two receivers may come in either order, so both orders are accepted below.
    const std::array<int32_t, 2> team1Receivers{game().kickoffJumpTeam1PassTo1,
                                                game().kickoffJumpTeam1PassTo2};
    EXPECT_TRUE(
        (team1Receivers == std::array<int32_t, 2>{0, 1} || team1Receivers == std::array<int32_t, 2>{1, 0}))
        << "the two farthest out along x";
    EXPECT_EQ(game().hasCtrl, 4) << "the user's jumper";
    EXPECT_EQ(game().referee->holdingBall, Stick::Hands::Both);

    // Summed frame times reach a half second on the 30th or the 31st frame.
    EXPECT_NEAR(DriverFramesUntil([&] { return game().kickoff == 2; }, 100), 30.5f, 0.5f) << "after 0.5 s";
    EXPECT_EQ(Played("Whistle"), 0);
    EXPECT_NEAR(DriverFramesUntil([&] { return game().kickoff == 3; }, 200), 90.5f, 0.5f)
        << "the whistle 1.5 s later";
    EXPECT_EQ(Played("Whistle"), 1);
    EXPECT_EQ(GameEngineAnalytics::Instance()->reportedEvents.back(), "MatchStarted M-7");
    // Counted from the whistle: 1.5 s is 90 frames and the bot adds 60 to 120, so the throw-up
    // falls after frame 150 and no later than frame 211.
    const int throwUp = DriverFramesUntil([&] { return game().kickoff == 4; }, 400);
    EXPECT_GT(throwUp, 90 + 60) << "1.5 s and the bot's 1 to 2 s";
    EXPECT_LE(throwUp, 91 + 120);
    EXPECT_EQ(game().referee->referee, 5) << "throwing up";
    // At least 30 + 90 + 151 = 271 frames have passed since the line-up, about 4.5 s, so a fade of
    // 2 s has had time to end.
    EXPECT_EQ(crowd.Volume(), 0) << "the cheer of the last basket faded out in 2 s";
    const int release = DriverFramesUntil([&] { return game().kickoff == 5; }, 400);
    EXPECT_GT(release, 0);
    EXPECT_EQ(game().referee->holdingBall, Stick::Hands::None);
    EXPECT_GT(ball().accY(), 10) << "the ball goes up";

    ASSERT_GT(DriverFramesUntil([&] { return game().kickoff == 0; }, 600), 0) << "the ball is tapped";
    // The user pressed nothing: his jumper stayed down, and the bot's, up in the air, reached the ball first.
    EXPECT_EQ(At(4).kickoffJump, 0);
    EXPECT_NE(At(6).kickoffJump, 0);
    EXPECT_EQ(game().start, 1);
    // While the tapped ball flies nobody holds it; getBall names the player it is meant for.
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_TRUE(game().getBall == game().kickoffJumpTeam2PassTo1 ||
                game().getBall == game().kickoffJumpTeam2PassTo2)
        << "to one of the bot jumper's receivers";
    // The tap is booked as a pass attempt of the side that won it, and of that side alone.
    EXPECT_EQ(opponent->teamResult.PassAttempts, 1);
    EXPECT_EQ(own->teamResult.PassAttempts, 0);
    EXPECT_EQ(game().hasCtrl, 4) << "no control of an opponent: the user keeps his jumper";
    // Although the tap counts as a pass attempt, it leaves no passer behind.
    EXPECT_EQ(game().lastPass, -1);
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(Restarts, WhenBothJumpersCanTapInTheSameFrameTeam1sJumperTaps) {
    game().PrepareKickoff();
    // Jumps straight to the stage with the ball in the air, so neither the timings nor the
    // referee's throw take part.
    game().kickoff = 5;
    // The ball hangs within reach of both jumpers' hands and rises no more.
    ball().Reset(0, Game::HAND_Y, 0);
    // One direct update of the sticks instead of a driver frame: both jumpers get their chance
    // within this single pass, and the first tap ends the stage for the other.
    game().UpdateSticks();
    EXPECT_EQ(game().kickoff, 0);
    EXPECT_TRUE(game().getBall == game().kickoffJumpTeam1PassTo1 ||
                game().getBall == game().kickoffJumpTeam1PassTo2);
    EXPECT_EQ(own->teamResult.PassAttempts, 1);
    EXPECT_EQ(opponent->teamResult.PassAttempts, 0) << "the bot's jumper comes too late";
    // Here the receiver is on the user's team, so control moves to him. After a tap by the bot's
    // side it stays with the user's jumper.
    EXPECT_EQ(game().hasCtrl, game().getBall) << "the user steers the receiver";
}

struct SpotCase {
    Out out;
    engine::Vector3 where;
    // Marks that a basket came before. The test then sets goal to Team1 whichever side inbounds,
    // since it only needs a value that the set-up has to clear.
    bool afterBasket;
    engine::Vector3 spot;
    // The value expected in throwinFromSide, which is true for the end lines behind the baskets
    // and false for the sidelines.
    bool endLine;
};

class InboundSpot : public Restarts, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(InboundSpot, TheBallIsInboundedFromTheLineItLeftOver) {
    const SpotCase& c = GetParam();
    game().out = c.out;
    game().outPos = c.where;
    game().goal = c.afterBasket ? TeamSide::Team1 : TeamSide::NotSet;
    // Nearly run down, so the full shot clock expected below can only come from the set-up.
    game().timeShot = 3;
    if (c.out == Out::Goalkick1 || c.out == Out::Goalkick2)
        game().PrepareGoalkick();
    else
        game().PrepareThrowin();
    EXPECT_TRUE(Near(game().outPos, c.spot)) << game().outPos.x << ", " << game().outPos.z;
    EXPECT_EQ(game().throwinFromSide, c.endLine);
    // A goal kick turns into an ordinary throw-in of the same side, so Goalkick1 and Throwin1 both
    // have to end as Throwin1.
    const bool team1 = c.out == Out::Throwin1 || c.out == Out::Goalkick1;
    EXPECT_EQ(game().throwin, team1 ? Out::Throwin1 : Out::Throwin2);
    // The request is used up once the inbound stands; left set, it would ask for another set-up.
    EXPECT_EQ(game().out, Out::NotSet);
    EXPECT_EQ(game().goal, TeamSide::NotSet);
    EXPECT_FLOAT_EQ(game().timeShot, 24.999f);
    const Stick* inbounder = game().HasBall();
    // An assertion, because the checks below dereference the pointer.
    ASSERT_NE(inbounder, nullptr);
    EXPECT_EQ(inbounder->teamSide, team1 ? TeamSide::Team1 : TeamSide::Team2);
    EXPECT_TRUE(Near(inbounder->runTo, c.spot));
    EXPECT_TRUE(Near(inbounder->pos3d, c.spot)) << "everybody snapped to his place";
    EXPECT_TRUE(Near(ball().Position(), c.spot));
    // Only an end-line inbound has a fixed player, the second of his side: KI 1 for team 1 and 5 +
    // 1 = 6 for team 2.
    if (c.endLine) {
        EXPECT_EQ(inbounder->KI, team1 ? 1 : 6) << "the side's second player";
    }
}

// Inbounders stand a quarter of a block outside the line.
constexpr float kEndX = Game::HALFX + 0.25f * BLOCKX;
constexpr float kSideZ = Game::HALFZ + 0.25f * BLOCKZ;

INSTANTIATE_TEST_SUITE_P(
    Lines, InboundSpot,
    ::testing::Values(
        SpotCase{Out::Throwin1, {Game::HALFX + 1, 0, 0}, false, {kEndX, 0, -2.6f * BLOCKZ}, true},
        SpotCase{Out::Throwin1, {Game::HALFX + 1, 0, 1}, false, {kEndX, 0, 2.8f * BLOCKZ}, true},
        SpotCase{Out::Throwin2, {-Game::HALFX - 2, 0, 20}, false, {-kEndX, 0, Game::HALFZ}, true},
        SpotCase{Out::Goalkick2, {0, 0, 0}, true, {kEndX, 0, -BLOCKZ}, true},
        SpotCase{Out::Goalkick1, {0, 0, 0}, true, {-kEndX, 0, -BLOCKZ}, true},
        SpotCase{Out::Throwin2, {5, 0, -16}, false, {5, 0, -kSideZ}, false},
        SpotCase{Out::Throwin1, {-20, 0, 0}, false, {-20, 0, kSideZ}, false}),
    testkit::CaseIndex());

TEST_F(Restarts, ASidelineInboundWaitsWhileNobodyOfTheSideCanRun) {
    // Standing up for the inbound ends every action: only the bench cannot take it.
    for (int i = 0; i < 5; ++i)
        At(i).active = false;
    game().out = Out::Throwin1;
    game().outPos = {4, 0, 16};
    game().PrepareThrowin();
    // The request and its place survive the failed attempt, which is why the second call below
    // works without setting them again.
    EXPECT_EQ(game().out, Out::Throwin1) << "set up again next frame";
    EXPECT_EQ(game().throwin, Out::NotSet);
    EXPECT_EQ(game().hasBall, -1);
    // With one player available the choice is forced, so the holder must be player 3.
    At(3).active = true;
    game().PrepareThrowin();
    EXPECT_EQ(game().throwin, Out::Throwin1);
    EXPECT_EQ(game().hasBall, 3);
}

TEST_F(Restarts, AfterABasketTheOtherSideInboundsOnceTheBotIsReadyOrTheUserPresses) {
    court.fakeUser->randomStartReplays = 1;
    game().goal = TeamSide::Team1;
    game().timer = 0;
    // The bot is ready after 1 s, which is 60 frames; the inbound stands on the frame after that.
    EXPECT_EQ(DriverFramesUntil([&] { return game().throwin != Out::NotSet; }, 200), 61);
    EXPECT_EQ(game().throwin, Out::Throwin2);
    EXPECT_EQ(game().hasBall, 6) << "from the end line under the basket team 1 scored on";
    EXPECT_NEAR(ball().x(), kEndX, 1e-4f);

    // Clears the first inbound by hand so that a second basket, now by team 2, starts its own
    // wait.
    game().throwin = Out::NotSet;
    game().goal = TeamSide::Team2;
    game().timer = 0;
    court.joypad->ignoreInput = true;  // the test sets the buttons by hand
    court.joypad->button2 = 1;
    DriverFrame();
    EXPECT_EQ(game().throwin, Out::NotSet) << "no skip in the first half second";
    // The button is released while the half second passes, so the press that follows is a new one
    // and not the early one still held down.
    court.joypad->button2 = 0;
    DriverFramesUntil([&] { return game().timer > 0.5f; }, 60);
    EXPECT_TRUE(game().canSkipSequence);
    court.joypad->button2 = 1;
    DriverFrame();
    // The timer is only just past 0.5 s and the bot's wait is still 1 s, so the press alone
    // explains this inbound.
    EXPECT_EQ(game().throwin, Out::Throwin1) << "skipped";
    EXPECT_LT(game().timer, 0.1f);
}

TEST_F(Restarts, AReplayedBasketFreezesPlayUntilTheReplayEndsThenTheInboundFollows) {
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<ReplayCameras>();
    cameras.Add(2);
    game().cameras = &cameras;
    court.fakeUser->randomStartReplays = 1;
    court.fakeUser->randomEndReplays = 2;
    game().goal = TeamSide::Team2;
    // With this flag a basket leads into its replay first; without it the inbound follows
    // directly.
    game().replayLastScore = true;
    DriverFramesUntil([&] { return game().replay != TeamSide::NotSet; }, 200);
    EXPECT_EQ(game().replay, TeamSide::Team2);
    EXPECT_EQ(game().goal, TeamSide::NotSet);
    EXPECT_TRUE(game().playbackModeActive);
    EXPECT_FALSE(game().isRecording);
    EXPECT_FALSE(game().isGameRunning());
    // Run by hand so that the replay camera has been chosen and placed before the checks. It is
    // the extra frame added to the count further down.
    game().Update();
    ASSERT_NE(game().cameraMain.Get(), nullptr);
    EXPECT_EQ(game().cameraMain->Owner().Name(), "Replay0") << "the run's replay camera shows it";
    EXPECT_TRUE(cameras.camerasReplay[0]->Enabled());
    const engine::Vector3 shown = cameras.camerasReplay[0]->GetTransform().Position();
    // Add put Replay0 at x = 10. Which sign is right depends on the side the teams play on in this
    // court.
    EXPECT_FLOAT_EQ(shown.x, game().side == 1 ? 10 : -10) << "mirrored for a Team 2 score on side -1";
    // The index has already moved on to the camera of the next replay, so only its range is
    // certain here.
    EXPECT_GE(game().replayCam, 0);
    EXPECT_LT(game().replayCam, 2) << "the next camera wraps by the number of cameras";
    const int ended = DriverFramesUntil([&] { return game().replay == TeamSide::NotSet; }, 300);
    EXPECT_NEAR(ended + 1, 120.5f, 0.5f) << "the bot's replay time, with the run's first frame above";
    EXPECT_EQ(game().replayCount, 1);
    EXPECT_FALSE(game().playbackModeActive);
    EXPECT_FALSE(game().replayLastScore);
    EXPECT_EQ(game().throwin, Out::Throwin1);
    // Each camera has to be off again, including any that was never shown.
    for (const auto& camera : cameras.camerasReplay)
        EXPECT_FALSE(camera->Enabled()) << camera->Owner().Name() << " goes on drawing after the replay";

    // Once the period's time is up the replay ends without an inbound: the period ends.
    game().throwin = Out::NotSet;
    // Nobody may hold the ball when the second basket is counted, as after a real one.
    game().hasBall = -1;
    game().goal = TeamSide::Team1;
    game().replayLastScore = true;
    game().timer = 0;
    DriverFramesUntil([&] { return game().replay != TeamSide::NotSet; }, 200);
    // A whole day in seconds, beyond the length of a period. It is set only after the replay has
    // begun, so that the basket still gets its replay.
    game().time = 24 * 3600;
    DriverFramesUntil([&] { return game().replay == TeamSide::NotSet; }, 300);
    EXPECT_TRUE(game().showCenterCamAfterPeriod);
    EXPECT_EQ(game().throwin, Out::NotSet);
    EXPECT_GT(game().end, 0) << "the pending inbound lets the period end";
}

TEST_F(Restarts, AfterTheReplayTheLiveSceneIsAsItWasWhenTheReplayBegan) {
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<ReplayCameras>();
    cameras.Add(1);
    game().cameras = &cameras;
    game().recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
    game().isRecording = true;
    // The recorder has to be assigned before this call, which fills its list of objects.
    game().InitRecording();
    // Ten players and the ball make at least eleven recorded objects.
    ASSERT_GT(game().recorder->objects.size(), 10u);
    court.fakeUser->randomStartReplays = 1;
    court.fakeUser->randomEndReplays = 2;
    game().goal = TeamSide::Team2;
    game().replayLastScore = true;
    engine::Rigidbody* body = ball().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    DriverFramesUntil([&] { return game().replay != TeamSide::NotSet; }, 200);
    // The first recorded object is the ball; its saved state is compared with the ball's own
    // transform and body below.
    const RecordObject& saved = *game().recorder->objects[0];
    // Copies, not references: the expected values must not change with the record when the replay
    // ends.
    const engine::Vector3 ballAt = saved.savedPosition;
    const engine::Vector3 velocity = saved.savedPhysicsVelocity;
    const engine::Vector3 playerAt = At(3).GetTransform().Position();
    // The recorded frames move the scene around while the replay shows them.
    ball().GetTransform().SetPosition({5, 7, 9});
    body->SetVelocity({3, 3, 3});
    At(3).GetTransform().SetPosition({-8, 0, 8});
    // Called directly instead of waiting out the 2 s, so no frame runs in between that could move
    // the ball or the players after the restore.
    game().EndReplay();
    EXPECT_FALSE(game().playbackModeActive);
    EXPECT_EQ(ball().GetTransform().Position(), ballAt);
    EXPECT_EQ(body->Velocity(), velocity) << "velocities included";
    EXPECT_EQ(At(3).GetTransform().Position(), playerAt);
}

TEST_F(Restarts, AStadiumWithoutReplayCamerasGoesStraightToTheInbound) {
    court.fakeUser->randomStartReplays = 1;
    game().goal = TeamSide::Team2;
    game().replayLastScore = true;
    // Stops at whichever comes first, so a replay started by mistake shows up in the next check
    // instead of being passed over.
    DriverFramesUntil([&] { return game().throwin != Out::NotSet || game().replay != TeamSide::NotSet; },
                      200);
    EXPECT_EQ(game().replay, TeamSide::NotSet);
    EXPECT_FALSE(game().playbackModeActive);
    EXPECT_EQ(game().throwin, Out::Throwin1);
}

TEST_F(Restarts, TheReplayCameraStepWrapsByTheNumberOfCameras) {
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<ReplayCameras>();
    cameras.Add(4);
    game().cameras = &cameras;
    game().replayCam = 3;
    // The step is 1, 2 or 3, a third of the draw each; the middle third gives 2.
    NextDrawIn(0.34f, 0.66f);
    game().ShowReplayCamera();
    // The camera at the present index is shown first and the index moves afterwards.
    EXPECT_EQ(game().cameraMain->Owner().Name(), "Replay3");
    EXPECT_EQ(game().replayCam, 1) << "3 + 2 of 4";
    // Fewer cameras than the longest step: 1 + 3 = 4, and taking 2 off once would still leave 2,
    // out of range. Only a true remainder gives 0.
    cameras.camerasReplay.resize(2);
    game().replayCam = 1;
    NextDrawIn(0.67f, 1.0f);
    game().ShowReplayCamera();
    EXPECT_EQ(game().replayCam, 0) << "1 + 3 of 2 stays in range";
}

TEST_F(Restarts, TheInbounderPassesToHisReceiverAndTheInboundEndsWithHisThrow) {
    // Half a second before the throw, hence the more than 30 frames expected below.
    court.fakeUser->randomThrowin = 0.5f;
    game().out = Out::Throwin2;
    game().outPos = {0, 0, -16};
    game().PrepareThrowin();
    const int32_t inbounder = game().hasBall;
    ASSERT_GE(inbounder, 5);
    // The inbound ends in two stages: ThrowinDone when the ball leaves his hands, then NotSet once
    // play is open again.
    ASSERT_GT(DriverFramesUntil([&] { return game().throwin == Out::ThrowinDone; }, 300), 30);
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_EQ(game().hadBall, inbounder);
    EXPECT_GE(game().getBall, 5) << "a team-mate";
    EXPECT_NE(game().getBall, inbounder);
    EXPECT_EQ(opponent->teamResult.PassAttempts, 1);
    EXPECT_EQ(opponent->teamResult.ThrowinCount, 1);
    EXPECT_EQ(game().lastPass, -1) << "no assist from an inbound";
    // A zero fixedPos means that the ball is no longer pinned to a place.
    EXPECT_EQ(ball().fixedPos, engine::Vector3::Zero()) << "the ball flies";
    ASSERT_GT(DriverFramesUntil([&] { return game().throwin == Out::NotSet; }, 300), 0);
    EXPECT_EQ(At(inbounder).throwin, 0);
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(Restarts, EachWhistleHasItsSoundAndTheRefereeSignalsOnlyPlayStops) {
    struct Case {
        Game::Whistle whistle;
        const char* clip;
        bool gesture;
    };
    const Case cases[] = {{Game::Whistle::Kickoff, "Whistle", false},
                          {Game::Whistle::Normal, "Whistle", true},
                          {Game::Whistle::Intervention, "WhistleIntervention", true},
                          {Game::Whistle::PeriodEnd, "Horn", false},
                          {Game::Whistle::GameEnd, "Horn", false}};
    for (const Case& c : cases) {
        // Takes back the signal of the case before, which would otherwise pass for one given by
        // this whistle.
        game().referee->doStand();
        // Counted as a difference, because two of the clips serve more than one whistle.
        const int before = Played(c.clip);
        game().PlayWhistle(c.whistle, 1);
        EXPECT_EQ(Played(c.clip), before + 1) << c.clip;
        // Compares both ways: a whistle without a gesture must leave the referee standing.
        EXPECT_EQ(game().referee->referee == 1, c.gesture) << static_cast<int>(c.whistle);
    }
}

}  // namespace
}  // namespace courtrover::testing
