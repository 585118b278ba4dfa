// The tutorial's drills: what each one sets up when it is prepared, what it checks every running frame, what
// counts as a success or a failure, how the scene is placed between attempts, which hint fingers it allows,
// and how the scripted players turn after each frame.

#include <cmath>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Stick.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/StadiumPreview.h"
#include "match_presentation/Tutorial.h"
#include "match_presentation/TutorialManager.h"

namespace courtrover {

namespace {

using Button = HUD::JoyButtonStates;

// An empty key stays empty and is not looked up; drills without a single-step wording pass one.
std::string T(const std::string& key) {
    return key.empty() ? key : GameEngineLocalization::Translate(key);
}

// The sign of z, 0 counting as positive: which side of the centre line a point is on.
bool AcrossFromPositive(float z) {
    return z >= 0;
}

// Gives the list five zeroes, one for each counter from 0 to 4, whatever length it had before.
void ClearCounters(std::vector<int32_t>& counters) {
    counters.assign(5, 0);
}

// An index past the end reads as 0, so a list that was never sized means no contacts.
int32_t Counter(const std::vector<int32_t>& counters, size_t index) {
    return index < counters.size() ? counters[index] : 0;
}

}  // namespace

// ---- helpers ----

Stick* Tutorial::At(int32_t index) const {
    // Null without a game or, as the callers allow for, without such a stick. A stick obtained
    // here therefore also proves that game is set, which the helpers below that use game unchecked
    // depend on.
    return game ? game->StickAt(index) : nullptr;
}

// Numbers 1 to 5 map to slots 0 to 4. A number outside that range, a missing step or an empty slot
// gives the origin, so a marker left out of the data puts a character at the centre of the court
// and raises no error.
engine::Vector3 Tutorial::Marker(int32_t number) const {
    const TutorialStep* current = CurrentStep();
    if (!current || number < 1 || number > 5) return {};
    const engine::Transform* marker = current->startPositionPlayer[static_cast<size_t>(number - 1)].Get();
    return marker ? marker->Position() : engine::Vector3{};
}

bool Tutorial::HasBallMarker() const {
    const TutorialStep* current = CurrentStep();
    return current && current->startPositionBall;
}

engine::Vector3 Tutorial::BallMarker() const {
    return HasBallMarker() ? CurrentStep()->startPositionBall->Position() : engine::Vector3{};
}

// The run target is set along with the position; an old target left in place would still point to
// where the stick was heading before. The height is forced to 0, so a marker's y does not count
// for characters.
void Tutorial::Place(Stick& stick, engine::Vector3 at) const {
    at.y = 0;
    stick.pos3d = stick.runTo = at;
    stick.GetTransform().SetPosition(at);
}

// Ownership is stored as the stick's KI, with -1 for nobody. This changes the owner but does not
// move the ball; where its position matters, the drills call ResetBallAt as well.
void Tutorial::GiveBall(const Stick& stick) const {
    game->hasBall = game->hadBall = stick.KI;
    game->getBall = -1;
}

void Tutorial::NobodyHoldsBall() const {
    if (game) game->hasBall = game->hadBall = game->getBall = -1;
}

void Tutorial::Control(const Stick& stick) const {
    game->SetCtrl(stick.KI, true);
}

void Tutorial::ResetBallAt(engine::Vector3 at) const {
    if (game && game->ball) game->ball->Reset(at.x, at.y, at.z);
}

// Works on the flat direction and ignores height. A target straight along positive x gives 0
// degrees, one along positive z gives -90. When both points coincide there is no direction, and
// the old rotation stays.
void Tutorial::FaceTowards(Stick& stick, engine::Vector3 target) const {
    const float dx = target.x - stick.pos3d.x;
    const float dz = target.z - stick.pos3d.z;
    if (dx == 0 && dz == 0) return;
    stick.rot3d = -engine::Mathf::Atan2(dz, dx) * engine::Mathf::Rad2Deg;
}

// The stadium's own basket wins. Without it the fixed spot is used: -BASKETX for basket 0 and
// +BASKETX otherwise, at height 0, which is enough for FaceTowards. The index is used directly, so
// pass 0 or 1.
engine::Vector3 Tutorial::RingOf(int32_t basket) const {
    if (game->stadium) {
        if (const Basket* found = game->stadium->baskets[static_cast<size_t>(basket)].Get())
            return found->GetTransform().Position();
    }
    return {basket == 0 ? -Game::BASKETX : Game::BASKETX, 0, 0};
}

void Tutorial::ShowOverlay(const std::string& text, float seconds) const {
    if (matchHud && matchHud->panelOverlay)
        matchHud->panelOverlay->Show(nullptr, nullptr, T(text), std::nullopt, seconds);
}

void Tutorial::PreparePlayer(Stick& stick, bool idle) {
    ActivateTutorStick(stick);
    if (idle)
        stick.doWaitIdle();
    else
        stick.doStand();
}

// The sign of timerNextStep is the state: above 0 a pause is counting down, below 0 it has run out
// and the placement is due, 0 means an attempt is running. The frame that ends the countdown
// stores -1 and still returns true. The next call places the attempt once, sets 0 and returns
// false, so the drill's checks run in that same frame on the new setup. The placement also runs
// after the last attempt, which is why the Place methods ask IsCompleted.
bool Tutorial::AttemptPaused(void (Tutorial::*place)()) {
    if (timerNextStep > 0) {
        timerNextStep -= engine::Time::DeltaTime();
        // A pause that ends on 0 exactly places the next attempt as one that ends below it.
        if (timerNextStep <= 0) timerNextStep = -1;
        return true;
    }
    if (timerNextStep < 0) {
        timerNextStep = 0;
        (this->*place)();
    }
    return false;
}

// The count is raised before IsCompleted is asked, so the final success gets kLastAttemptPause and
// not the caller's pause. The placement after the pause already sees the new count: after the
// first success it prepares attempt 1, counted from 0.
void Tutorial::Succeed(float pause) {
    ++completed;
    SetProgress(completed, "", "");
    timerNextStep = IsCompleted() ? kLastAttemptPause : pause;
}

// Making the present position the run target ends the actor's run. Without an actor only HoldStill
// takes effect.
void Tutorial::StandingPause(Stick* actor) {
    if (actor) {
        actor->runTo = actor->pos3d;
        actor->doStand();
    }
    HoldStill();
}

// ---- preparation ----

void Tutorial::PrepareStep(bool retry) {
    // Sets all three slots together, so a drill that uses it leaves no button state of the drill
    // before it.
    const auto buttons = [this](Button one, Button two, Button three) {
        if (!matchHud) return;
        matchHud->SetButton(1, one);
        matchHud->SetButton(2, two);
        matchHud->SetButton(3, three);
    };
    const auto progress = [this](const char* text, const char* textOneStep) {
        SetProgress(completed, T(text), T(textOneStep));
    };
    const TutorStep step = CurrentStepEnum();
    // A drill that lacks one of its characters breaks off after its buttons are set and before its
    // info and progress texts.
    switch (step) {
        case TutorStep::Run: {
            buttons(Button::Hide, Button::Hide, Button::Hide);
            Stick* runner = At(runningStick);
            if (!runner) break;
            PreparePlayer(*runner, true);
            // Run is the one drill that looks at retry: the runner resumes from a checkpoint near
            // him and not from marker 1. The checkpoint is worked out from his position before
            // Place overwrites it.
            Place(*runner, retry ? GetNearestCheckpoint(runner->pos3d, runnerAIcheckpoint) : Marker(1));
            NobodyHoldsBall();
            Control(*runner);
            SetInfo(T("OFFENSE TUTORIAL"));
            progress("RUN DISTANCE", "");
            break;
        }
        case TutorStep::Sprint: {
            buttons(Button::Hide, Button::Hide, Button::Sprint);
            Stick* runner = At(runningStick);
            Stick* computer = At(runningStickAI);
            if (!runner || !computer) break;
            PreparePlayer(*runner, true);
            PreparePlayer(*computer, true);
            Place(*runner, Marker(1));
            Place(*computer, Marker(2));
            NobodyHoldsBall();
            Control(*runner);
            // While this is false, PostUpdateTutor keeps the computer runner on his spot, so the
            // race waits for the player's first joystick movement.
            didStartRunning = false;
            runnerAIcheckpoint = 0;
            SetInfo(T("OFFENSE TUTORIAL"));
            progress("SPRINT DISTANCE", "");
            break;
        }
        case TutorStep::Pass: {
            buttons(Button::Pass, Button::Hide, Button::Hide);
            Stick* passer = At(passingStick);
            Stick* partner = At(passingStick + 1);
            if (!passer || !partner) break;
            PreparePlayer(*passer, true);
            PreparePlayer(*partner, true);
            Place(*passer, Marker(1));
            Place(*partner, Marker(2));
            // PostUpdateTutor turns the passer toward his partner only while his life is below
            // 0.5; starting from 0 lets that happen.
            passer->life = 0;
            GiveBall(*passer);
            Control(*passer);
            SetInfo(T("OFFENSE TUTORIAL"));
            progress("PASSES", "PASS");
            break;
        }
        case TutorStep::Shoot:
        case TutorStep::Dunk: {
            buttons(Button::Hide, Button::Shoot, Button::Hide);
            // Aiming and running are not part of these two drills, so the joystick is hidden here
            // and RunShoot holds it at rest each frame.
            stepShowsJoystick = false;
            JoystickAtRest();
            Stick* shooter = At(shootingStick);
            if (!shooter) break;
            // The shooter is not placed here; PlaceShoot does that once AttemptPaused finds the
            // placement due.
            PreparePlayer(*shooter, false);
            shooter->life = 0;
            GiveBall(*shooter);
            Control(*shooter);
            SetInfo(T("OFFENSE TUTORIAL"));
            progress(step == TutorStep::Shoot ? "FIELD GOALS" : "DUNKS", "");
            break;
        }
        case TutorStep::Steal:
        case TutorStep::Block: {
            buttons(Button::Hide, Button::Block, Button::Hide);
            // Both drills share this setup, but only the steal needs the player to run. For the
            // block RunDefend holds the joystick at rest.
            stepShowsJoystick = step == TutorStep::Steal;
            JoystickAtRest();
            Stick* defender = At(defenderStick);
            Stick* attacker = At(attackerStick);
            if (!defender || !attacker) break;
            PreparePlayer(*defender, true);
            PreparePlayer(*attacker, true);
            // Holds the attacker until PlaceDefend starts an attempt and clears the flag for both
            // characters.
            attacker->dontMove = true;
            attacker->life = 0;
            GiveBall(*attacker);
            Control(*defender);
            ResetBallAt(attacker->pos3d);
            SetInfo(T("DEFENSE TUTORIAL"));
            if (step == TutorStep::Steal)
                progress("STEALS", "STEAL");
            else
                progress("BLOCKS", "BLOCK");
            break;
        }
        case TutorStep::Switch: {
            buttons(Button::Switch, Button::Block, Button::Hide);
            JoystickAtRest();
            Stick* defender = At(defenderStick);
            Stick* second = At(defenderStick2);
            Stick* attacker = At(attackerStick);
            if (!defender || !second || !attacker) break;
            PreparePlayer(*defender, true);
            PreparePlayer(*second, true);
            PreparePlayer(*attacker, true);
            Place(*defender, Marker(1));
            Place(*second, Marker(2));
            // PlaceSwitch clears this again when the attempt starts.
            attacker->dontMove = true;
            GiveBall(*attacker);
            Control(*defender);
            ResetBallAt(attacker->pos3d);
            SetInfo(T("DEFENSE TUTORIAL"));
            progress("SWITCHES", "SWITCH");
            break;
        }
        case TutorStep::Dribble: {
            buttons(Button::Hide, Button::Hide, Button::Sprint);
            // This drill borrows the characters of others: the passer dribbles, and the computer
            // runner is the opponent he has to beat.
            Stick* dribbler = At(passingStick);
            Stick* computer = At(runningStickAI);
            if (!dribbler || !computer) break;
            PreparePlayer(*dribbler, true);
            PreparePlayer(*computer, true);
            Place(*dribbler, Marker(1));
            Place(*computer, Marker(2));
            dribbler->life = 0;
            GiveBall(*dribbler);
            Control(*dribbler);
            SetInfo(T("OFFENSE TUTORIAL"));
            progress("DRIBBLES", "DRIBBLE");
            break;
        }
        case TutorStep::End:
            PrepareEnd();
            break;
        default:
            break;
    }
}

// Closes the tutorial: the stadium preview takes over from the match camera, the line-up panel
// opens and the tutorial as a whole is recorded as completed. RunEnd then waits for the closing
// dialog.
void Tutorial::PrepareEnd() {
    stepShowsJoystick = false;
    ShowControls(false);
    if (stadiumPreview) {
        stadiumPreview->SetActive(true);
        if (auto* preview = stadiumPreview->GetComponent<StadiumSpectate>()) {
            preview->SetCamerasArray();
            preview->PlayAfterTutorial();
        }
    }
    if (game->cameraMove) game->cameraMove->SetEnabled(false);
    if (game->hudLineUp) {
        game->hudLineUp->SetActive(true);
        const Team* team = TeamManager::Instance()->teamOwn.get();
        // Without an own team the panel is still shown, but not filled.
        if (auto* lineUp = game->hudLineUp->GetComponent<LineUpConfiguration>(); lineUp && team)
            lineUp->SetTeam(*team, false);
    }
    // A repeat is harmless: CompleteStep neither reports nor saves a step that is already on the
    // list.
    TutorialManager::Instance()->CompleteStep(TutorialManager::kGameTutorial);
    statsLineUpSet = false;
    // The method is addressed by its name as text, so renaming it means changing this string too.
    Invoke("SetStatsLineUp", 1.5f);
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayBackgroundMusic(true);
}

// ---- the running frame ----

Tutorial::Outcome Tutorial::RunStep() {
    // None lets the attempt go on, Pause covers the time between attempts, Completed ends the
    // drill and Failed ends the attempt. Drills that share a check ask for the current step where
    // their rules differ.
    switch (CurrentStepEnum()) {
        case TutorStep::Run:
            return RunRun();
        case TutorStep::Sprint:
            return RunSprint();
        case TutorStep::Pass:
            return RunPass();
        case TutorStep::Shoot:
        case TutorStep::Dunk:
            return RunShoot();
        case TutorStep::Steal:
        case TutorStep::Block:
            return RunDefend();
        case TutorStep::Switch:
            return RunSwitch();
        case TutorStep::Dribble:
            return RunDribble();
        case TutorStep::End:
            return RunEnd();
        default:
            return Outcome::None;
    }
}

// Zones 2 and 3 are the waypoints of both races and count in that order only. Touching zone 3
// first gives nothing until zone 2 is reached; if both are set in one frame, the count goes from 0
// through 1 to 2 at once.
void Tutorial::CountRaceProgress(const std::vector<int32_t>& counters) {
    if (Counter(counters, 2) > 0 && completed == 0) {
        completed = 1;
        SetProgress(1, "", "");
    }
    if (Counter(counters, 3) > 0 && completed == 1) {
        completed = 2;
        SetProgress(2, "", "");
    }
}

Tutorial::Outcome Tutorial::RunRun() {
    ReleaseButtons(true, true, true);
    const Stick* runner = At(runningStick);
    if (!runner) return Outcome::None;
    const auto& counters = runner->tutorTrigger;
    CountRaceProgress(counters);
    // Zone 0 marks the cones and zone 1 the finish. The cones are checked first, so a frame that
    // touches both fails. The finish alone completes the run, whatever the waypoint count says.
    if (Counter(counters, 0) >= 1) {
        ShowOverlay("STAY WITHIN THE CONES !!!", 2);
        return Outcome::Failed;
    }
    return Counter(counters, 1) >= 1 ? Outcome::Completed : Outcome::None;
}

void Tutorial::StopRace() {
    if (Stick* runner = At(runningStick)) runner->curSpeed = 0;
    Stick* computer = At(runningStickAI);
    if (!computer) return;
    computer->runTo = computer->pos3d;
    // The velocity is cleared while physics still drives the body; as a kinematic body it is then
    // no longer pushed by collisions.
    if (computer->basicRigidbody) {
        computer->basicRigidbody->SetVelocity(engine::Vector3::Zero());
        computer->basicRigidbody->SetIsKinematic(true);
    }
    computer->doWaitIdle();
}

Tutorial::Outcome Tutorial::RunSprint() {
    ReleaseButtons(true, true, false);
    const Stick* runner = At(runningStick);
    Stick* computer = At(runningStickAI);
    if (!runner || !computer) return Outcome::None;
    // Set anew every frame, but PostUpdateTutor replaces it with the computer's own position while
    // he has to wait.
    computer->runTo = GetRunnerAICheckpoint(computer->pos3d);
    // Latched: letting go of the joystick does not stop the computer runner again.
    if (game->joypad && game->joypad->joy != engine::Vector2::Zero()) didStartRunning = true;
    const auto& counters = runner->tutorTrigger;
    CountRaceProgress(counters);
    Outcome outcome = Outcome::None;
    // The order decides ties. Leaving the cones beats everything, and the computer's finish is
    // checked before the player's, so reaching zone 1 in the same frame counts as a loss.
    if (Counter(counters, 0) > 0) {
        ShowOverlay("STAY WITHIN THE CONES !!!", 2);
        outcome = Outcome::Failed;
    } else if (Counter(computer->tutorTrigger, 1) > 0) {
        ShowOverlay("REACH THE GOAL FIRST !!!", 2);
        outcome = Outcome::Failed;
    } else if (Counter(counters, 1) > 0) {
        outcome = Outcome::Completed;
    }
    if (outcome != Outcome::None) StopRace();
    return outcome;
}

// The ball travels back and forth. With passingStick 1 the passes go from 1 to 2, from 2 to 1 and
// from 1 to 2 again. Any attempt number other than 1 uses the first direction.
Stick* Tutorial::PasserOf(int32_t attempt) const {
    return At(attempt == 1 ? passingStick + 1 : passingStick);
}

Stick* Tutorial::ReceiverOf(int32_t attempt) const {
    return At(attempt == 1 ? passingStick : passingStick + 1);
}

// Just the first attempt places the pair and hands out the ball. Later ones continue from where
// the last pass ended: its receiver already holds the ball and becomes the passer, while the other
// is sent to marker 3 or 4.
void Tutorial::PlacePass() {
    Stick* passer = PasserOf(completed);
    Stick* receiver = ReceiverOf(completed);
    if (!passer || !receiver) return;
    if (completed == 0) {
        GiveBall(*passer);
        if (HasBallMarker()) ResetBallAt(BallMarker());
        Place(*passer, Marker(1));
        passer->life = 0;
        Control(*passer);
        Place(*receiver, Marker(2));
    } else if (completed == 1) {
        receiver->runTo = Marker(3);
    } else if (completed == 2) {
        receiver->runTo = Marker(4);
    }
    passToPassDone = false;
    // RunPass makes its checks in the same frame as this placement, so contacts left from the last
    // attempt would fail the new one at once.
    ClearCounters(passer->tutorTrigger);
    if (game->ball) ClearCounters(game->ball->tutorTrigger);
}

Tutorial::Outcome Tutorial::RunPass() {
    ReleaseButtons(false, true, true);
    if (AttemptPaused(&Tutorial::PlacePass)) {
        // The count was already raised by Succeed, so the passer of the attempt just played is one
        // back: after the first success completed is 1 and PasserOf(0) is the one who threw.
        StandingPause(PasserOf(completed - 1));
        return Outcome::Pause;
    }
    if (IsCompleted()) return Outcome::Completed;
    Stick* passer = PasserOf(completed);
    Stick* receiver = ReceiverOf(completed);
    const Ball* ball = game->ball.Get();
    if (!passer || !receiver || !ball) return Outcome::None;
    // Latched, because the checks below must still know that a pass was played when the passer's
    // own pass state is back at 0.
    if (passer->pass != 0) passToPassDone = true;
    // A played pass is lost when the ball has been flying for more than 0.1, has slowed below 0.2
    // and nobody holds it. Without the latch, a loose ball before the pass would count too.
    const bool rolledDead =
        passToPassDone && ball->flyTime > 0.1f && ball->speed < 0.2f && game->hasBall == -1;
    // The ball has reached zone 0 and the receiver does not hold it. If he does, the same contact
    // is ignored.
    const bool untouched = Counter(ball->tutorTrigger, 0) > 0 && game->hasBall != receiver->KI;
    if (Counter(passer->tutorTrigger, 0) > 0 || rolledDead || untouched) {
        if (untouched) {
            passer->doEmotion(false, 0);
            receiver->doEmotion(false, 0);
        }
        return Outcome::Failed;
    }
    if (game->hasBall != receiver->KI) return Outcome::None;
    Succeed(0.1f);
    // The receiver keeps running a little way toward the passer, never past him.
    engine::Vector3 way = passer->pos3d - receiver->pos3d;
    way.y = 0;
    const float apart = way.Magnitude();
    // Scales the way to a length of 0.6 BLOCKX: at a distance of 3 BLOCKX the factor is 0.2.
    // Within 0.6 BLOCKX the passer's own position is the target, which also keeps a distance of 0
    // out of the division.
    const engine::Vector3 to =
        apart <= 0.6f * Game::BLOCKX ? passer->pos3d : receiver->pos3d + way * (0.6f * Game::BLOCKX / apart);
    game->joyRunTo = {to.x, to.z};
    if (IsCompleted()) {
        passer->doEmotion(true, 0);
        receiver->doEmotion(true, 0);
    }
    StandingPause(passer);
    return Outcome::Pause;
}

void Tutorial::PlaceShoot() {
    Stick* shooter = At(shootingStick);
    if (!shooter) return;
    ClearCounters(shooter->tutorTrigger);
    if (game->ball) ClearCounters(game->ball->tutorTrigger);
    GiveBall(*shooter);
    Control(*shooter);
    // After the last attempt the shooter just gets the ball and control back; there is no further
    // spot to move him to.
    if (IsCompleted()) return;
    if (TutorialStep* current = CurrentStep()) {
        // Shows the marker of the coming attempt alone. With completed at 1 that is slot 1, the
        // same one Marker(2) reads below.
        for (int32_t marker = 0; marker < 3; ++marker)
            if (const auto& transform = current->startPositionPlayer[static_cast<size_t>(marker)])
                transform->Owner().SetActive(marker == completed);
    }
    // There are three shooting spots. A step that asks for more attempts plays the rest from where
    // the shooter stands.
    if (completed < 3) {
        Place(*shooter, Marker(1 + completed));
        shooter->life = 0;
    }
    // Has to follow Place, since the ball is set relative to the shooter's new position.
    ResetBallAt({shooter->pos3d.x + 0.1f * Game::BLOCKX, 1.9f, shooter->pos3d.z});
}

Tutorial::Outcome Tutorial::RunShoot() {
    JoystickAtRest();
    ReleaseButtons(true, false, true);
    Stick* shooter = At(shootingStick);
    if (AttemptPaused(&Tutorial::PlaceShoot)) {
        StandingPause(shooter);
        return Outcome::Pause;
    }
    if (IsCompleted()) return Outcome::Completed;
    const Ball* ball = game->ball.Get();
    if (!shooter || !ball) return Outcome::None;
    const bool holds = game->hasBall == shooter->KI;
    // On the first attempt time freezes once the shot timer passes the best moment, and the hint
    // asks for the release. Later attempts run without this help.
    if (completed == 0 && holds && shooter->shot == 1 && shooter->timer > Game::BALLBESTSHOT_TIMER) {
        engine::Time::SetTimeScale(0);
        ShowOverlay("RELEASE THE SHOOT BUTTON NOW!", 0.5f);
    }
    if (shooter->shot == 2 && shooter->timer < 0.4f) ShowOverlay("HOLD THE SHOOT BUTTON LONGER!", 2);
    // Ends the freeze: as soon as the shooter no longer has the ball, time runs at normal speed
    // again.
    if (!holds) engine::Time::SetTimeScale(1);
    const bool dunk = CurrentStepEnum() == TutorStep::Dunk;
    // A goal is checked before the failures, so a ball that goes in and then bounces still counts.
    // In the dunk drill an ordinary goal does not count and falls through to the failure checks.
    if (ball->isGoal && (!dunk || game->dunkReleased)) {
        Succeed(1);
        NobodyHoldsBall();
        StandingPause(shooter);
        return Outcome::Pause;
    }
    const bool bounced = game->hasBall == -1 && ball->bounce > 0;
    // Zone 0 matters only while someone holds the ball; a shooter who lands in it after releasing
    // the shot has not failed.
    const bool leftTheArea = game->hasBall != -1 && Counter(shooter->tutorTrigger, 0) > 0;
    if (bounced || leftTheArea || Counter(ball->tutorTrigger, 1) > 0) return Outcome::Failed;
    return Outcome::None;
}

void Tutorial::PlaceDefend() {
    Stick* defender = At(defenderStick);
    Stick* attacker = At(attackerStick);
    if (!defender || !attacker) return;
    ClearCounters(defender->tutorTrigger);
    if (game->ball) ClearCounters(game->ball->tutorTrigger);
    GiveBall(*attacker);
    Control(*defender);
    if (IsCompleted()) return;
    // Marker 1 belongs to the defender, so the attacker's three attempts use markers 2, 3 and 4.
    if (completed < 3) Place(*attacker, Marker(2 + completed));
    attacker->resetStats(true);
    attacker->life = 0;
    attacker->doStandInstant();
    // A steal starts from the defender's own marker. For a block he stands 1.1 BLOCKX from the
    // attacker toward negative x, so the attacker has to be placed first.
    if (CurrentStepEnum() == TutorStep::Steal)
        Place(*defender, Marker(1));
    else
        Place(*defender, {attacker->pos3d.x - 1.1f * Game::BLOCKX, attacker->pos3d.y, attacker->pos3d.z});
    ResetBallAt(attacker->pos3d);
    // RunDefend lets the attacker shoot when this timer reaches 2, so each attempt has to start it
    // afresh.
    game->timer = 0;
    attacker->dontMove = defender->dontMove = false;
}

Tutorial::Outcome Tutorial::RunDefend() {
    ReleaseButtons(true, false, true);
    Stick* defender = At(defenderStick);
    Stick* attacker = At(attackerStick);
    const Ball* ball = game->ball.Get();
    if (!defender || !attacker || !ball) return Outcome::None;
    // Renewed every frame, so the attacker stays on his spot whatever target he was given in
    // between.
    attacker->runTo = attacker->pos3d;
    const bool block = CurrentStepEnum() == TutorStep::Block;
    if (block) {
        JoystickAtRest();
        // Until the attacker begins his shot the defend button is released as well, so it cannot
        // be held down in advance.
        if (attacker->shot == 0) ReleaseButtons(false, true, false);
    }
    if (AttemptPaused(&Tutorial::PlaceDefend)) {
        HoldStill();
        return Outcome::Pause;
    }
    if (IsCompleted()) return Outcome::Completed;
    const bool attackerHolds = game->hasBall == attacker->KI;
    const bool defenderHolds = game->hasBall == defender->KI;
    if (block) {
        if (game->TimerReached(2) && attackerHolds) {
            // The attacker's shot starts at half speed, which leaves the player more time to
            // react.
            engine::Time::SetTimeScale(0.5f);
            attacker->AIshotDelay = 0;
            game->DoShotPass(attacker->KI, Game::PassOrShot::Shot);
            attacker->AIshotDelay = 0;
        }
        // On the first attempt time stops when the attacker's timer passes 0.5 in his shot and the
        // defender has not jumped yet.
        if (completed == 0 && defender->blockJump == 0 && attacker->shot != 0 && attacker->timer > 0.5f) {
            engine::Time::SetTimeScale(0);
            ShowOverlay("TAP THE DEFEND BUTTON NOW!", 0.5f);
        }
        // Stands after the slow motion and the freeze so that it has the last word: once the
        // defender jumps or the ball leaves the attacker, time runs normally even if a condition
        // above also held in this frame.
        if (defender->blockJump != 0 || !attackerHolds) engine::Time::SetTimeScale(1);
        // After a successful block the defender is led past the attacker, to 0.7 BLOCKX on his
        // positive x side, keeping his own z.
        if (defenderHolds && defender->timer < 1.1f)
            game->joyRunTo = {attacker->pos3d.x + 0.7f * Game::BLOCKX, defender->pos3d.z};
    }
    if (!block && attacker->faint != 0) {
        ShowOverlay("CAREFUL! DON'T STEAL FROM BEHIND!", 2);
        return Outcome::Failed;
    }
    // The zone counts while the attacker has the ball; once it is loose or won, the defender may
    // enter it.
    if (attackerHolds && Counter(defender->tutorTrigger, 0) > 0) return Outcome::Failed;
    // In the block drill a bounce no longer matters once the defender has the ball. A steal has no
    // such exception, so a goal or a bounce fails it even in the frame the attacker trips.
    if ((ball->isGoal || ball->bounce > 0) && !(block && defenderHolds)) return Outcome::Failed;
    const bool success = block ? defenderHolds : attacker->trip != 0;
    if (!success) return Outcome::None;
    // The steal is won when the attacker trips, whoever has the ball then; the block is won when
    // the defender holds it.
    Succeed(block ? 3.0f : 2.0f);
    attacker->dontMove = true;
    return Outcome::Pause;
}

void Tutorial::PlaceSwitch() {
    Stick* defender = At(defenderStick);
    Stick* second = At(defenderStick2);
    Stick* attacker = At(attackerStick);
    if (!defender || !second || !attacker) return;
    userSwitchDone = false;
    ClearCounters(defender->tutorTrigger);
    ClearCounters(second->tutorTrigger);
    if (game->ball) ClearCounters(game->ball->tutorTrigger);
    GiveBall(*attacker);
    // The second attempt starts with the other defender under control, so the player has to switch
    // in the opposite direction.
    Control(completed == 1 ? *second : *defender);
    if (IsCompleted()) return;
    Place(*defender, Marker(1));
    Place(*second, Marker(2));
    if (completed < 3) Place(*attacker, Marker(3 + completed));
    attacker->resetStats(true);
    attacker->doStandInstant();
    // The attacker runs along x to the ball marker and keeps his own z. It is worked out after he
    // is placed, because each attempt starts him elsewhere.
    runToPosition = {BallMarker().x, attacker->pos3d.y, attacker->pos3d.z};
    // Scales the whole position away from the origin: an attacker at (5, 0, 2) gets the ball at
    // (5.5, 0, 2.2).
    ResetBallAt(attacker->pos3d * 1.1f);
    defender->dontMove = second->dontMove = attacker->dontMove = false;
}

Tutorial::Outcome Tutorial::RunSwitch() {
    ReleaseButtons(false, false, true);
    Stick* defender = At(defenderStick);
    Stick* second = At(defenderStick2);
    Stick* attacker = At(attackerStick);
    if (!defender || !second || !attacker) return Outcome::None;
    if (AttemptPaused(&Tutorial::PlaceSwitch)) {
        // Replaces the target that the running attempt renews each frame; otherwise he would run
        // on through the pause.
        attacker->runTo = attacker->pos3d;
        HoldStill();
        return Outcome::Pause;
    }
    if (IsCompleted()) return Outcome::Completed;
    if (game->joypad && game->joypad->ButtonPushStart(1)) {
        Control(game->HasCtrl(defender) ? *second : *defender);
        userSwitchDone = true;
        // Consumes the press, so that one push switches once and not back again in the next frame.
        game->joypad->ButtonReset(1);
    }
    attacker->runTo = runToPosition;
    const bool attackerHolds = game->hasBall == attacker->KI;
    if (attackerHolds && (Counter(defender->tutorTrigger, 0) >= 1 || Counter(second->tutorTrigger, 0) >= 1))
        return Outcome::Failed;
    // Either defender may win the ball; the attempt goes on while neither has it.
    if (game->hasBall != defender->KI && game->hasBall != second->KI) return Outcome::None;
    Succeed(1);
    attacker->dontMove = true;
    if (IsCompleted()) {
        defender->doEmotion(true, 0);
        second->doEmotion(true, 0);
    }
    return Outcome::Pause;
}

void Tutorial::PlaceDribble() {
    Stick* dribbler = At(passingStick);
    Stick* computer = At(runningStickAI);
    if (!dribbler || !computer) return;
    // After the last attempt nothing is placed any more and just the contact counters are cleared.
    if (!IsCompleted()) {
        GiveBall(*dribbler);
        if (HasBallMarker()) ResetBallAt(BallMarker());
        Place(*dribbler, Marker(1));
        dribbler->life = 0;
        Control(*dribbler);
        // Marker 1 is the dribbler's, so the opponent stands at markers 2, 3 and 4 in turn.
        if (completed < 3) Place(*computer, Marker(2 + completed));
        // He starts the run sprinting, as if the sprint button were held.
        dribbler->isSprinting = true;
    }
    ClearCounters(dribbler->tutorTrigger);
    if (game->ball) ClearCounters(game->ball->tutorTrigger);
}

Tutorial::Outcome Tutorial::RunDribble() {
    ReleaseButtons(true, true, false);
    Stick* dribbler = At(passingStick);
    Stick* computer = At(runningStickAI);
    if (AttemptPaused(&Tutorial::PlaceDribble)) {
        StandingPause(dribbler);
        return Outcome::Pause;
    }
    if (IsCompleted()) return Outcome::Completed;
    if (!dribbler || !computer) return Outcome::None;
    dribbler->guardedFrom = computer;
    if (dribbler->spin != 0) {
        // The script trips the opponent as soon as the dribbler spins, without any contact being
        // tested. Asking for trip first keeps the fall from restarting every frame.
        if (computer->trip == 0) computer->doTrip(false);
    } else if (dribbler->isSprinting && dribbler->sprint < 0.8f) {
        ShowOverlay("TAP THE SPRINT BUTTON SHORT!", 2);
    }
    if (Counter(dribbler->tutorTrigger, 0) >= 1) return Outcome::Failed;
    // The spin counts once the dribbler's timer has passed 0.5. Until then he can still fail by
    // touching zone 0, which is checked first.
    if (dribbler->spin == 0 || dribbler->timer <= 0.5f) return Outcome::None;
    Succeed(1);
    StandingPause(dribbler);
    return Outcome::Pause;
}

Tutorial::Outcome Tutorial::RunEnd() {
    const bool backToMenu = matchHud && matchHud->backToMenuStarted;
    // Waits until the closing dialog has been shown and closed again. The last two conditions keep
    // this from running when the way out has already begun.
    if (dialogShown && !dialogVisible && game->timer > 0.2f && !leaving && !backToMenu) TutorCompleted();
    return Outcome::None;
}

// ---- hints and the turns after the frame ----

std::array<bool, 4> Tutorial::FingersAllowed() const {
    // The four flags stand for the joystick and then for buttons 1, 2 and 3, numbered as in
    // PrepareStep. Sprint, for example, allows the joystick and button 3.
    switch (CurrentStepEnum()) {
        case TutorStep::Run:
            return {true, false, false, false};
        case TutorStep::Sprint:
            return {true, false, false, true};
        case TutorStep::Pass:
            // The pass finger disappears while nobody holds the ball, which includes the time it
            // is in flight.
            return {false, game->hasBall != -1, false, false};
        case TutorStep::Shoot:
        case TutorStep::Dunk:
        case TutorStep::Block:
            return {false, false, true, false};
        case TutorStep::Steal:
            return {true, false, true, false};
        case TutorStep::Switch: {
            const Stick* controlled = At(game->hasCtrl);
            if (!controlled || !game->ball) return {};
            // With the controlled defender at z 2 and the ball at z -1 they are on different
            // sides, so just the switch finger is allowed. On the same side it is the joystick and
            // the defend button.
            const bool across = AcrossFromPositive(controlled->pos3d.z) !=
                                AcrossFromPositive(game->ball->GetTransform().Position().z);
            return {!across, across, !across, false};
        }
        case TutorStep::Dribble:
            return {false, false, false, true};
        default:
            return {};
    }
}

void Tutorial::PostUpdateTutor() {
    if (!game || currentStep < 0) return;
    switch (CurrentStepEnum()) {
        case TutorStep::Sprint: {
            Stick* computer = At(runningStickAI);
            // The computer runner waits until the timer reaches 2, no dialog is open and the
            // player has moved the joystick. This overrides the checkpoint target that RunSprint
            // set.
            if (computer && (game->timer < 2 || dialogVisible || !didStartRunning))
                computer->runTo = computer->pos3d;
            break;
        }
        case TutorStep::Pass: {
            Stick* passer = At(passingStick);
            const Stick* partner = At(passingStick + 1);
            // A passer who is running keeps his own direction; he is turned to his partner only
            // while he stands.
            if (passer && partner && passer->life < 0.5f && passer->run == 0)
                FaceTowards(*passer, partner->pos3d);
            // The receiver of the second and third pass keeps heading for his marker until the pass is
            // played: the team's running rules would otherwise take him elsewhere.
            Stick* receiver = ReceiverOf(completed);
            // A timer of exactly 0 means that an attempt is running. The marker agrees with
            // PlacePass: 3 for the second pass, 4 for the third.
            if (receiver && (completed == 1 || completed == 2) && !passToPassDone && timerNextStep == 0 &&
                game->hasBall != receiver->KI)
                receiver->runTo = Marker(2 + completed);
            break;
        }
        case TutorStep::Shoot:
        case TutorStep::Dunk:
            if (Stick* shooter = At(shootingStick); shooter && shooter->life < 0.5f)
                FaceTowards(*shooter, RingOf(1));
            break;
        case TutorStep::Steal:
        case TutorStep::Block: {
            Stick* attacker = At(attackerStick);
            const bool thirdSteal = CurrentStepEnum() == TutorStep::Steal && completed == 2;
            // The attacker faces ring 0, except in the third steal, where he is turned to ring 1
            // and the defender meets him from the other side.
            if (attacker && attacker->life < 0.5f) FaceTowards(*attacker, RingOf(thirdSteal ? 1 : 0));
            break;
        }
        case TutorStep::Switch: {
            const std::pair<int32_t, int32_t> defenders[] = {{defenderStick, 1}, {defenderStick2, 2}};
            // The defender who is not controlled heads back to his own marker, so after a switch
            // the one left behind returns to his place.
            for (const auto& [index, marker] : defenders)
                if (Stick* defender = At(index); defender && !game->HasCtrl(defender))
                    defender->runTo = Marker(marker);
            break;
        }
        case TutorStep::Dribble: {
            Stick* dribbler = At(passingStick);
            const Stick* computer = At(runningStickAI);
            // Keeps the dribbler turned to his opponent at the start, while his life is below 0.5;
            // after that his direction is his own.
            if (dribbler && computer && dribbler->life < 0.5f) FaceTowards(*dribbler, computer->pos3d);
            break;
        }
        default:
            break;
    }
}

}  // namespace courtrover
