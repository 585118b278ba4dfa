// The tutorial's drills in the tutorial's stadium: what each sets up, what counts as a success and how long
// the pause after it lasts, and each drill's own failures, freezes and placements. Trigger zones are entered
// by setting the counters they would count.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "TutorialTouchPlayer.h"
#include "collection/PlayerCard.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "match/CameraMove.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/StadiumPreview.h"
#include "match_presentation/TutorialManager.h"
#include "ui/CountingValue.h"

namespace courtrover {
namespace {

using S = TutorialView::TutorStep;
using B = HUD::JoyButtonStates;

// Base for tests of a single drill. StartDrill leaves the tutorial running in that drill, and a
// test then writes the state the drill reads (ball holder, trigger counters, shot phase) and steps
// a frame so that the tutorial picks it up. The End step is kept behind the drill so that a
// finished drill has a step to move on to.
class TutorialDrill : public TutorialFixture {
protected:
    // The drill alone before the end, run past its dialog; the dialog's text is kept.
    void StartDrill(S kind) {
        EnterTutorial();
        KeepSteps({kind, S::End});
        // A failed ASSERT leaves only this void helper. The calling test goes on with its next
        // line, with dialogText still empty.
        ASSERT_TRUE(harness.StepUntil([&] { return OpenDialog() != nullptr; }, 60));
        // Read before RunUntilRunning, which goes past the dialog. Once the drill runs there is no
        // title left to ask for.
        dialogText = DialogTitle();
        RunUntilRunning();
    }
    // Collects the KI of the sticks that are on court. A stick counts when its own flag and its
    // object are both active, and empty slots are skipped. The set makes the result independent of
    // slot order, so it compares directly with DrillCase::players.
    std::set<int32_t> ActivePlayers() {
        std::set<int32_t> active;
        for (const auto& stick : game().stick)
            if (stick && stick->active && stick->Owner().ActiveSelf()) active.insert(stick->KI);
        return active;
    }
    // Frames until the pause after a success is over and the next attempt is placed.
    void UntilPlaced() {
        // Meant for right after a success, while timerNextStep is above zero; at zero the
        // condition already holds. The longest pause in the drill table is 3 s, or 180 frames at
        // 60 per second, so 400 frames leave ample room.
        ASSERT_TRUE(harness.StepUntil([&] { return tutorial->timerNextStep == 0; }, 400));
    }
    // Counter 0 is the zone a drill treats as a failure: the cones in the run, the attacker's zone
    // in the switch. The frame after the write is needed because the drill reads the counter in
    // its update.
    void Fail(int32_t player) {
        At(player).tutorTrigger[0] = 1;
        harness.Step();
    }
    std::string dialogText;
};

// One drill's expected state right after its start. The rows fill the fields by position, so a new
// field has to be added at the same place in every row.
struct DrillCase {
    S step;
    B button1, button2, button3;
    bool joystick;
    std::set<int32_t> players;
    // The KI of the player with the ball, or -1 when nobody holds it. It differs from control in
    // the defence drills, where 6 has the ball and the user plays 3.
    int32_t holder;
    int32_t control;
    const char* info;
    const char* progress;
    const char* dialog;
    // The pause after the first success; 0 for a drill without pauses.
    float successPause;
};

// Runs one test body over the rows of kDrills. Succeed fakes the outcome of an attempt by writing
// the game state directly, so no pass, shot or steal has to be played out.
class Drills : public TutorialDrill, public testing::WithParamInterface<DrillCase> {
protected:
    // What a success of the current attempt looks like to the drill.
    void Succeed(S step) {
        switch (step) {
            case S::Pass:
                // The receiver is the player after the passer. In the Pass row players 1 and 2 are
                // on court and 1 starts with the ball, so the catch is made by 2. Both the current
                // and the last holder are set, as after a real catch.
                game().hasBall = game().hadBall = tutorial->passingStick + 1;
                break;
            case S::Dunk:
                // A dunk sets its release flag and then the same state as a made shot: nobody
                // holds the ball and the goal is flagged. That is why the case falls through.
                game().dunkReleased = true;
                [[fallthrough]];
            case S::Shoot:
                game().hasBall = -1;
                game().ball->isGoal = true;
                break;
            case S::Steal:
                At(tutorial->attackerStick).trip = 1;
                break;
            case S::Block:
            case S::Switch:
                // Both drills are won by the defender having the ball, however he got it, so they
                // share one outcome.
                game().hasBall = game().hadBall = tutorial->defenderStick;
                break;
            case S::Dribble:
                // The spin counts once it is half a second old.
                At(tutorial->passingStick).doSpin();
                // The wait stops in the frame that counts the spin, within a limit of 60 frames,
                // twice the half second needed. The return skips the shared step below, which
                // would take a frame off the pause before the test reads it.
                ASSERT_TRUE(harness.StepUntil([&] { return tutorial->completed > 0; }, 60));
                return;
            // Run and Sprint have no outcome here. Their rows carry a pause of 0, and the test
            // returns before it calls Succeed for them.
            default:
                break;
        }
        harness.Step();
    }
};

TEST_P(Drills, SetUpTheirPlayersControlsAndTextsAndPauseAfterASuccess) {
    const DrillCase& c = GetParam();
    StartDrill(c.step);
    // Compared twice: with the lookup for touch controls, which ties the dialog to its source, and
    // with the literal in the row, which pins the wording itself.
    EXPECT_EQ(dialogText, Tutorial::DialogText(c.step, false, false));
    EXPECT_EQ(dialogText, c.dialog);
    EXPECT_EQ(hud().ButtonState(1), c.button1);
    EXPECT_EQ(hud().ButtonState(2), c.button2);
    EXPECT_EQ(hud().ButtonState(3), c.button3);
    EXPECT_EQ(joypad().showJoyLeft, c.joystick);
    EXPECT_EQ(ActivePlayers(), c.players);
    EXPECT_EQ(game().hasBall, c.holder);
    EXPECT_EQ(game().hasCtrl, c.control);
    EXPECT_EQ(tutorial->infoText->GetText(), c.info);
    EXPECT_EQ(tutorial->bubbleText->GetText(), c.progress);
    if (c.successPause == 0) return;
    Succeed(c.step);
    EXPECT_EQ(tutorial->completed, 1);
    // An exact match is possible because the pause is read in the very frame that set it, before
    // any time has been taken off.
    EXPECT_FLOAT_EQ(tutorial->timerNextStep, c.successPause);
    EXPECT_FALSE(tutorial->failedStep);
}

// In the offence rows with a ball, holder and control are the same player. In Run and Sprint the
// holder is -1, as there is no ball to carry. In Steal, Block and Switch the opponent 6 holds it
// and the user controls 3. The last number is the pause: a pass is followed by 0.1 s, a block by 3
// s.
const DrillCase kDrills[] = {
    {S::Run,
     B::Hide,
     B::Hide,
     B::Hide,
     true,
     {0},
     -1,
     0,
     "OFFENSE TUTORIAL",
     "RUN DISTANCE",
     "WELCOME TO COURTROVER!\n\nUSE THE VIRTUAL JOYSTICK TO RUN!",
     0},
    {S::Sprint,
     B::Hide,
     B::Hide,
     B::Sprint,
     true,
     {0, 5},
     -1,
     0,
     "OFFENSE TUTORIAL",
     "SPRINT DISTANCE",
     "HOLD THE SPRINT BUTTON TO RUN FASTER!",
     0},
    {S::Pass,
     B::Pass,
     B::Hide,
     B::Hide,
     true,
     {1, 2},
     1,
     1,
     "OFFENSE TUTORIAL",
     "PASSES",
     "TAP \"PASS\" TO PASS THE BALL TO YOUR TEAMMATE!",
     0.1f},
    {S::Shoot,
     B::Hide,
     B::Shoot,
     B::Hide,
     false,
     {0},
     0,
     0,
     "OFFENSE TUTORIAL",
     "FIELD GOALS",
     "HOLD THE SHOOT BUTTON AND HIT THE GREEN AREA TO SCORE!",
     1},
    {S::Dunk,
     B::Hide,
     B::Shoot,
     B::Hide,
     false,
     {0},
     0,
     0,
     "OFFENSE TUTORIAL",
     "DUNKS",
     "HOLD THE SHOOT BUTTON AND HIT THE GREEN AREA TO DUNK!",
     0.2f},
    {S::Steal,
     B::Hide,
     B::Block,
     B::Hide,
     true,
     {3, 6},
     6,
     3,
     "DEFENSE TUTORIAL",
     "STEALS",
     "TAP \"DEFEND\" TO STEAL THE BALL!",
     2},
    {S::Block,
     B::Hide,
     B::Block,
     B::Hide,
     false,
     {3, 6},
     6,
     3,
     "DEFENSE TUTORIAL",
     "BLOCKS",
     "TAP \"DEFEND\" TO BLOCK YOUR OPPONENT FROM SHOOTING!",
     3},
    {S::Switch,
     B::Switch,
     B::Block,
     B::Hide,
     true,
     {3, 4, 6},
     6,
     3,
     "DEFENSE TUTORIAL",
     "SWITCHES",
     "TAP \"SWITCH\" TO CONTROL OTHER PLAYERS, AND STEAL THE BALL FROM THE OPPONENT!",
     1},
    {S::Dribble,
     B::Hide,
     B::Hide,
     B::Sprint,
     true,
     {1, 5},
     1,
     1,
     "OFFENSE TUTORIAL",
     "DRIBBLES",
     "RUN TO THE OPPONENT AND TAP THE SPRINT BUTTON SHORT TO DRIBBLE THE OPPONENT!",
     1},
};
INSTANTIATE_TEST_SUITE_P(Steps, Drills, testing::ValuesIn(kDrills), testkit::CaseIndex());

TEST_F(TutorialDrill, AFailedRunRetriesFromTheNearestCheckpointWithItsProgressKept) {
    StartDrill(S::Run);
    Stick& runner = At(tutorial->runningStick);
    // Counter 2 belongs to the checkpoint on the way. One entry takes completed from 0 to 1, which
    // gives the failure below some progress to keep.
    runner.tutorTrigger[2] = 1;
    harness.Step();
    ASSERT_EQ(tutorial->completed, 1);
    // Target and position are set together so that he has nowhere left to run, and the transform
    // is moved along so that both positions agree when the failure is handled.
    runner.pos3d = runner.runTo = {-11, 0, -10};
    runner.GetTransform().SetPosition(runner.pos3d);
    Fail(tutorial->runningStick);
    EXPECT_EQ(Overlay(), "STAY WITHIN THE CONES !!!");
    EXPECT_FLOAT_EQ(tutorial->timerPrepare, 2);
    // After a failure timerPrepare counts down from 2, turns to -1 while the attempt is prepared,
    // and is 0 once the drill runs again. Waiting for exactly 0 therefore means the runner has
    // been placed.
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial->timerPrepare == 0; }, 200));
    // He left the lane at x -11, z -10. The checkpoint at x -12, z -9 is about 1.4 units away, so
    // he resumes there.
    EXPECT_FLOAT_EQ(runner.pos3d.x, -12) << "the checkpoint nearest to where he left the cones";
    EXPECT_FLOAT_EQ(runner.pos3d.z, -9);
    EXPECT_EQ(tutorial->completed, 1);
    EXPECT_EQ(tutorial->lastProgressStep, 1);
    EXPECT_EQ(tutorial->runnerAIcheckpoint, 2);
    // A first attempt opens its dialog a frame after it starts waiting for one, so five frames are
    // enough to show that a retry opens none.
    harness.StepFrames(5);
    EXPECT_EQ(OpenDialog(), nullptr) << "a retry shows no dialog";
}

TEST_F(TutorialDrill, TheSprintsComputerRunnerWaitsForTheJoystickAndALostRaceStartsOver) {
    StartDrill(S::Sprint);
    Stick& computer = At(tutorial->runningStickAI);
    const engine::Vector3 start = computer.pos3d;
    harness.Advance(3);
    // Holding his place means that his target is his own position, so he stands still without
    // being switched off.
    EXPECT_EQ(computer.runTo, computer.pos3d) << "he holds his place until the joystick moves";
    EXPECT_LT((computer.pos3d - start).Magnitude(), 0.05f);
    joypad().joy = {1, 0};
    harness.Step();
    EXPECT_TRUE(tutorial->didStartRunning);
    harness.Advance(1);
    EXPECT_GT((computer.pos3d - start).Magnitude(), 0.5f) << "then he runs the course";

    // The checkpoint is taken first so that completed is 1. Otherwise its return to 0 after the
    // lost race would prove nothing.
    At(tutorial->runningStick).tutorTrigger[2] = 1;
    harness.Step();
    ASSERT_EQ(tutorial->completed, 1);
    // Both finish counters are set before one step, so the drill sees both arrivals in the same
    // update and has to choose between them.
    computer.tutorTrigger[1] = 1;
    At(tutorial->runningStick).tutorTrigger[1] = 1;
    harness.Step();
    EXPECT_EQ(Overlay(), "REACH THE GOAL FIRST !!!") << "his finish wins over the runner's in the same frame";
    EXPECT_EQ(tutorial->completed, 0);
    EXPECT_EQ(tutorial->runnerAIcheckpoint, 0);
    // A lost race uses the same 2 s pause as a failure but leaves failedStep false. That is the
    // difference between a retry, which keeps its progress, and a restart from 0.
    EXPECT_FALSE(tutorial->failedStep) << "the race starts over as a fresh one";
    EXPECT_FLOAT_EQ(tutorial->timerPrepare, 2);
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial->timerPrepare == 0; }, 200));
    EXPECT_FLOAT_EQ(At(tutorial->runningStick).pos3d.x, -20) << "back at the start line";
    // Cleared with the restart, so the computer runner waits for the joystick again instead of
    // running off at once.
    EXPECT_FALSE(tutorial->didStartRunning);
}

TEST_F(TutorialDrill, PassesSwapRolesAndAPassThatRollsDeadFails) {
    StartDrill(S::Pass);
    const int32_t first = tutorial->passingStick;
    const int32_t partner = first + 1;
    // The partner catching the first pass is the success. After the short pause he is the holder,
    // and the first passer has become the receiver.
    game().hasBall = game().hadBall = partner;
    harness.Step();
    UntilPlaced();
    EXPECT_EQ(At(first).runTo, tutorial->CurrentStep()->startPositionPlayer[2]->Position())
        << "the first passer runs to receive the pass back";
    EXPECT_EQ(game().hasBall, partner);

    // The pass is under way and the ball drops untouched until it lies still.
    tutorial->passToPassDone = true;
    // With no holder the ball falls and rolls by itself. The drill has to notice that it came to
    // rest, for which the wait allows 600 frames, or 10 s.
    game().hasBall = -1;
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial->failedStep; }, 600))
        << "the ball lies still and nobody has it";
    // Speed and flight time are read in the frame in which failedStep turned true, so they
    // describe the ball as the drill judged it.
    EXPECT_LT(game().ball->speed, 0.2f);
    EXPECT_GT(game().ball->flyTime, 0.1f);
    EXPECT_FLOAT_EQ(tutorial->timerPrepare, 2);
}

TEST_F(TutorialDrill, TheFirstShotFreezesWithTheReleasePromptAndLaterOnesNever) {
    StartDrill(S::Shoot);
    Stick& shooter = At(tutorial->shootingStick);
    shooter.shot = 1;
    // Shot phase 1 is the aim with the button held. The timer is put 0.05 s past the best release
    // moment, so a single frame is enough to bring up the prompt.
    shooter.timer = Game::BALLBESTSHOT_TIMER + 0.05f;
    harness.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(Overlay(), "RELEASE THE SHOOT BUTTON NOW!");
    game().hasBall = -1;
    // Phase 2 together with no holder is a released shot. The freeze has to end here by itself,
    // since a time scale left at 0 would keep the ball from flying.
    shooter.shot = 2;
    harness.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the ball has left his hands";
    game().ball->isGoal = true;
    harness.Step();
    ASSERT_EQ(tutorial->completed, 1);
    // The test raised this flag itself, so it lowers it before the second attempt, which has to
    // start without a goal.
    game().ball->isGoal = false;
    UntilPlaced();
    EXPECT_EQ(shooter.pos3d, tutorial->CurrentStep()->startPositionPlayer[1]->Position())
        << "the second spot";
    // Each spot's marker is shown only for its own attempt: after the first goal the first one is
    // hidden and the second appears.
    EXPECT_FALSE(tutorial->CurrentStep()->startPositionPlayer[0]->Owner().ActiveSelf());
    EXPECT_TRUE(tutorial->CurrentStep()->startPositionPlayer[1]->Owner().ActiveSelf());
    // The same state that froze the game on the first attempt. Only the number of completed
    // attempts differs, so a time scale of 1 shows that the prompt belongs to the first shot.
    shooter.shot = 1;
    shooter.timer = Game::BALLBESTSHOT_TIMER + 0.05f;
    harness.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TutorialDrill, TheBlockersOpponentShootsAtHalfSpeedTwoSecondsInAndABlockWaitsThreeSeconds) {
    StartDrill(S::Block);
    Stick& attacker = At(tutorial->attackerStick);
    const Stick& defender = At(tutorial->defenderStick);
    // The defender is placed a tenth beyond BLOCKX from the attacker, on the side of smaller x.
    EXPECT_NEAR(defender.pos3d.x, attacker.pos3d.x - 1.1f * Game::BLOCKX, 1e-4f);
    ASSERT_TRUE(harness.StepUntil([&] { return attacker.shot != 0; }, 200));
    // The allowance is one and a half frames, 0.025 s, because the shot can start only on a frame
    // boundary.
    EXPECT_NEAR(game().timer, 2, 1.5f / 60);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    game().hasBall = game().hadBall = defender.KI;
    harness.Step();
    EXPECT_EQ(tutorial->completed, 1);
    EXPECT_FLOAT_EQ(tutorial->timerNextStep, 3);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the attacker no longer holds the ball";
    EXPECT_TRUE(attacker.dontMove);
}

// The first block's prompt stops the game until defend is tapped; the jump then runs at full speed, and the
// shot leaves a tenth of a second into it, before the jump's block window (0.3 s to 0.6 s) opens.
TEST_F(TutorialDrill, TheFirstBlockWaitsOnItsPromptForTheDefendTapAndTheShotLeavesEarlyInTheJump) {
    StartDrill(S::Block);
    const Stick& attacker = At(tutorial->attackerStick);
    const Stick& defender = At(tutorial->defenderStick);
    // The attacker shoots 2 s in and then moves at half speed, so the half second of shot time
    // before the prompt takes about 60 frames more. The limit of 300 frames covers both.
    ASSERT_TRUE(harness.StepUntil([&] { return Overlay() == "TAP THE DEFEND BUTTON NOW!"; }, 300));
    EXPECT_GT(attacker.timer, 0.5f);
    const float frozenAt = attacker.timer;
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0) << "frame " << frame;
    }
    // The 30 frames pass with the time scale at 0, so neither the shot's timer nor the ball may
    // have moved on. An unlimited wait for the tap depends on this.
    EXPECT_FLOAT_EQ(attacker.timer, frozenAt) << "the shot waits for the tap";
    EXPECT_EQ(game().hasBall, attacker.KI);
    EXPECT_EQ(defender.blockJump, 0);

    const engine::Vector2 defend = engine::RectTransformUtility::ScreenBounds(*joypad().touchArea2).Center();
    engine::Input::ReportTouch(engine::Touch(2, defend, engine::TouchPhase::Began));
    ASSERT_TRUE(harness.StepUntil([&] { return defender.blockJump != 0; }, 5));
    // The jump starts in one frame, and the speed is read after one more, when the drill has had
    // an update in which to see the jump and lift the freeze.
    harness.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the jump runs at full speed";
    engine::Input::ReportTouch(engine::Touch(2, defend, engine::TouchPhase::Ended));
    ASSERT_TRUE(harness.StepUntil([&] { return attacker.shot == 2; }, 60));
    EXPECT_EQ(game().hasBall, -1) << "the ball is away";
    // The shot stood at about 0.5 s when the jump began and leaves at BALLBESTSHOT_TIMER, so the
    // difference is how long the defender has been in the air.
    EXPECT_NEAR(defender.timer, Game::BALLBESTSHOT_TIMER - 0.5f, 1.5f / 60) << "into the jump";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TutorialDrill, ASwitchFailsWhenADefenderEntersTheZoneWhileTheAttackerHasTheBall) {
    StartDrill(S::Switch);
    harness.Advance(0.2f);
    // The button's state is written directly, without a touch. The zone is then entered by the
    // defender who has just received control, while the attacker still holds the ball.
    joypad().button1 = 1;
    harness.Step();
    EXPECT_EQ(game().hasCtrl, tutorial->defenderStick2) << "button 1 hands control to the other defender";
    EXPECT_TRUE(tutorial->userSwitchDone);
    Fail(tutorial->defenderStick2);
    EXPECT_TRUE(tutorial->failedStep);
    EXPECT_FLOAT_EQ(tutorial->timerPrepare, 2);
}

TEST_F(TutorialDrill, AStealFromBehindFailsWithItsWarningAndAThreeSecondPause) {
    StartDrill(S::Steal);
    // The attacker's faint state is what a steal from behind leads to. This failure pauses for 3 s
    // instead of the 2 s of the others, with its warning on screen.
    At(tutorial->attackerStick).faint = 1;
    harness.Step();
    EXPECT_EQ(Overlay(), "CAREFUL! DON'T STEAL FROM BEHIND!");
    EXPECT_TRUE(tutorial->failedStep);
    EXPECT_FLOAT_EQ(tutorial->timerPrepare, 3);
}

TEST_F(TutorialDrill, TheRunIsPassedByTheJoystickAloneThroughTheCoursesZones) {
    StartDrill(S::Run);
    // A finger holds the joystick pushed along the court, toward the finish.
    const engine::Rect ring = engine::RectTransformUtility::ScreenBounds(*joypad().joyBack);
    // The finger lands a full ring width right of the centre, twice the distance to the ring's
    // edge, and at the same height. That gives a full push straight along the court.
    engine::Input::ReportTouch(
        engine::Touch(1, {ring.Center().x + ring.width, ring.Center().y}, engine::TouchPhase::Began));
    std::vector<int32_t> progress;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The wait's condition doubles as a recorder: it notes completed whenever it changes.
            // The result 0, 1, 2 shows that the zones were counted one at a time.
            if (progress.empty() || progress.back() != tutorial->completed)
                progress.push_back(tutorial->completed);
            // A failure ends the wait as well, so a broken run reports its overlay text at once
            // instead of using up the 1800 frames.
            return tutorial->CurrentStepEnum() != S::Run || tutorial->failedStep;
        },
        1800));
    engine::Input::ReportTouch(engine::Touch(1, ring.Center(), engine::TouchPhase::Ended));
    EXPECT_FALSE(tutorial->failedStep) << Overlay();
    EXPECT_EQ(tutorial->CurrentStepEnum(), S::End) << "the run is done";
    EXPECT_EQ(progress, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Events(), std::vector<std::string>{"GameplayTutorialStepCompleted Run"});
}

TEST_F(TutorialDrill, TheSprintIsWonWithTheJoystickAndTheSprintButtonHeld) {
    StartDrill(S::Sprint);
    const engine::Rect ring = engine::RectTransformUtility::ScreenBounds(*joypad().joyBack);
    const engine::Rect sprint = engine::RectTransformUtility::ScreenBounds(*joypad().touchArea3);
    engine::Input::ReportTouches(
        {engine::Touch(1, {ring.Center().x + ring.width, ring.Center().y}, engine::TouchPhase::Began),
         engine::Touch(2, sprint.Center(), engine::TouchPhase::Began)});
    // A lost race does not set failedStep, so the wait looks for the preparation pause instead. A
    // pause while the step is still Sprint means the race was lost.
    ASSERT_TRUE(harness.StepUntil(
        [&] { return tutorial->CurrentStepEnum() != S::Sprint || tutorial->timerPrepare > 0; }, 1800));
    engine::Input::ReportTouches({});
    EXPECT_EQ(tutorial->CurrentStepEnum(), S::End) << Overlay();
}

TEST_F(TutorialDrill, ARunnerSteeredIntoTheConesFailsTheRun) {
    StartDrill(S::Run);
    const engine::Rect ring = engine::RectTransformUtility::ScreenBounds(*joypad().joyBack);
    // Pushing upwards moves the runner towards larger z, across the lane, whose edge lies at z -7.
    engine::Input::ReportTouch(
        engine::Touch(1, {ring.Center().x, ring.Center().y + ring.height}, engine::TouchPhase::Began));
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial->failedStep; }, 600));
    engine::Input::ReportTouch(engine::Touch(1, ring.Center(), engine::TouchPhase::Ended));
    EXPECT_EQ(Overlay(), "STAY WITHIN THE CONES !!!");
    EXPECT_GT(At(tutorial->runningStick).pos3d.z, -7) << "he ran across the lane's edge";
    EXPECT_EQ(tutorial->completed, 0);
}

// The end leaves the court for the stadium's preview: its camera shows, its labels are emptied for its show,
// and the line-up panel shows the player's new team: his starters' cards, its name and its strength.
TEST_F(TutorialDrill, TheEndShowsTheStadiumPreviewThroughItsOwnCamera) {
    EnterTutorial();
    KeepSteps({S::End});
    auto* preview = dynamic_cast<StadiumSpectate*>(game().stadiumSpectate.Get());
    ASSERT_NE(preview, nullptr);
    // The label gets a text first, so that finding it empty later proves that the end cleared it.
    preview->labelStadium->SetText("THE BLOCK - MAX 20,000 FANS");
    ASSERT_FALSE(preview->Owner().ActiveInHierarchy());
    ASSERT_TRUE(harness.StepUntil([&] { return OpenDialog() != nullptr; }, 60)) << "the end's dialog";
    EXPECT_TRUE(preview->Owner().ActiveInHierarchy());
    // Checked before the comparison, because two null cameras would also be equal.
    ASSERT_NE(preview->GetCameraMain(), nullptr);
    EXPECT_EQ(game().cameraMain.Get(), preview->GetCameraMain()) << "the preview's camera shows the end";
    EXPECT_FALSE(game().cameraMove->Enabled());
    EXPECT_EQ(preview->labelStadium->GetText(), "");
    ASSERT_TRUE(game().hudLineUp->ActiveSelf());

    // The new team's five starters on their cards, its name, and 1.5 s in its strength counting up.
    const Team& team = *TeamManager::Instance()->teamOwn;
    auto& lineUp = *game().hudLineUp->GetComponent<LineUpConfiguration>();
    ASSERT_TRUE(lineUp.formation);
    for (size_t slot = 0; slot < 5; ++slot) {
        const std::vector<PlayerCard*> cards =
            lineUp.formation->rectTransformFieldPlayers[slot]->Owner().GetComponentsInChildren<PlayerCard>(
                true);
        // Exactly one card per slot is required before cards[0] is read; an empty slot stops the
        // test here.
        ASSERT_EQ(cards.size(), 1u) << slot;
        EXPECT_EQ(cards[0]->player, team.players[slot]);
    }
    EXPECT_EQ(lineUp.labelTeamName->GetText(), team.teamName);
    EXPECT_EQ(lineUp.countingValueTeamStrength->targetValue, 0);
    // The strength appears 1.5 s in. It is 0 before that, and 1.6 s leave a tenth of a second to
    // spare.
    harness.Advance(1.6f);
    // The average is cut, not rounded, to a whole number: 71.9 would be shown as 71.
    EXPECT_EQ(lineUp.countingValueTeamStrength->targetValue,
              static_cast<int>(team.GetOverallSkillAverage(true)));
}

// A new phone player's first match: every drill played by touches alone, each dialog closed by one tap, on
// the engine clock without automated play; he leaves for the menus from the last dialog.
TEST_F(TutorialDrill, TheWholeTutorialIsPlayedByTouchesAloneItsDialogsTapped) {
    EnterTutorial();
    TutorialTouchPlayer player(*tutorial, hud(), root->menuManager.Get());
    std::vector<S> seen;
    std::string endDialog;
    int32_t failures = 0;
    bool failed = false;
    // The loop ends when the menu scene is active. The bound of 20000 frames, about five and a
    // half minutes at 60 per second, only stops a run that hangs.
    for (int frame = 0; frame < 20000 && engine::SceneManager::ActiveScene().Name() != "Menu"; ++frame) {
        const S step = tutorial ? tutorial->CurrentStepEnum() : S::None;
        if (step != S::None && (seen.empty() || seen.back() != step)) seen.push_back(step);
        if (step == S::End && endDialog.empty()) endDialog = DialogTitle();
        // Counts the change from not failed to failed. The flag stays set through the whole pause,
        // so without the previous frame's value one failure would be counted on each of its
        // frames.
        if (tutorial && tutorial->failedStep && !failed) ++failures;
        failed = tutorial && tutorial->failedStep;
        if (step == S::End && tutorial->leaving) {
            // The match scene goes; nothing of it is touched any more.
            player.LetGo();
            // Dropped before the step that may unload the match scene. From here on the loop sees
            // a null tutorial, reads the step as None and sends no more touches.
            tutorial = nullptr;
        } else if (tutorial) {
            player.Touch();
        }
        harness.Step();
    }
    engine::Input::ReportTouches({});
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Menu") << "back to the menus";
    EXPECT_EQ(seen, (std::vector<S>{S::Run, S::Sprint, S::Pass, S::Shoot, S::Dunk, S::Steal, S::Block,
                                    S::Switch, S::Dribble, S::End}))
        << "in list order";
    EXPECT_EQ(endDialog, "WELL DONE!\n\nTHIS IS YOUR NEW TEAM!\n\nLET\u2019S START YOUR FIRST MATCH!");
    // Nine drills and the end make ten dialogs. A retry opens none, so a failed block does not
    // change the number.
    EXPECT_EQ(player.dialogTaps, 10) << "one tap closes each drill's dialog and the last one";
    EXPECT_LE(failures, 1) << "the first block may come too late; no other attempt fails";
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "GameplayTutorialStepCompleted Run", "GameplayTutorialStepCompleted Sprint",
                            "GameplayTutorialStepCompleted Pass", "GameplayTutorialStepCompleted Shoot",
                            "GameplayTutorialStepCompleted Dunk", "GameplayTutorialStepCompleted Steal",
                            "GameplayTutorialStepCompleted Block", "GameplayTutorialStepCompleted Switch",
                            "GameplayTutorialStepCompleted Dribble", "TutorialStepCompleted GameTutorial",
                            "TutorialCompleted false"}));
    EXPECT_TRUE(TutorialManager::Instance()->DidCompleteStep(TutorialManager::kGameTutorial));
}

}  // namespace
}  // namespace courtrover
