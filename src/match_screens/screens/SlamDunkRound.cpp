// The slam-dunk round: the step machine the match driver runs every frame in the slam-dunk scene, the timed
// press of each dunk, and leaving for the menu.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "collection/CharacterManager.h"
#include "debug/Autoplay.h"
#include "debug/DebugHUD.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineLocalization.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/SlamDunk.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using Step = SlamDunk::SlamDunkStep;
using engine::Vector3;

// InitSlamDunk asks for this key and StepTutor completes it, so both must use the same text or the
// tutorial would come back on every visit.
constexpr const char* kSlamDunkTutorial = "SlamDunkTutorial";
// The marker's last value: a dunk not pressed by then is released by itself.
constexpr float kMarkerEnd = 0.81f;
// Below this the marker waits off the meter and moves at the plain clock.
constexpr float kMarkerStart = -1.05f;

// Null when the game has no HUD or one of another type, so callers test the result before using
// it.
HUD* TheHud(const Game& game) {
    return dynamic_cast<HUD*>(game.hud.Get());
}

void Hide(engine::SceneObject* object) {
    if (object) object->SetActive(false);
}

template <typename T>
void Hide(const engine::Ref<T>& component) {
    if (component) component->Owner().SetActive(false);
}

// The joystick and the buttons hidden, the pad's presses cleared.
void HideControls(Joypad& joypad) {
    joypad.showJoyLeft = joypad.showButton1 = joypad.showButtons2and3 = false;
    joypad.ButtonReset(0);
}

// Drops the height, so that a point taken from the ball puts the dunker on the floor.
Vector3 Flat(Vector3 point) {
    return {point.x, 0, point.z};
}

// What the debug overlay tells the tester about a dunk's meter: the difficulty, the range the green zone
// was drawn from, the zone drawn and the marker's speed.
std::string MeterInfo(SlamDunk::SlamDunkDifficulty difficulty, const SlamDunkRules::MeterValues& meter,
                      float greenZone) {
    const auto N2 = [](float value) { return engine::ToString(value, "N2"); };
    // A difficulty without a name in the enum is shown as its number.
    const std::string name(
        engine::EnumToName(difficulty).value_or(std::to_string(static_cast<int32_t>(difficulty))));
    return "Difficulty: " + name + "\nGreen range: " + N2(meter.greenZonePercentFrom) + " - " +
           N2(meter.greenZonePercentTo) + "\nGreen zone: " + N2(greenZone) +
           "\nMarker speed: " + N2(meter.shotMeterSpeed);
}

// A screen's spinner or the scene's global one: the game waits under either (a purchase, leaving).
bool AnySpinnerShown() {
    const MenuManager* menus = MenuManager::Current();
    return GameEngineMenu::anySpinnerActive() || (menus && menus->IsSpinnerCanvasShown());
}

}  // namespace

// Remembers the local pose the prop has on waking. ResetToStart goes back to exactly this pose, so
// nothing may move the prop before then.
void SlamDunkProp::Awake() {
    startPosition_ = GetTransform().LocalPosition();
    startRotation_ = GetTransform().LocalEulerAngles();
}

void SlamDunkProp::ResetToStart() {
    GetTransform().SetLocalPosition(startPosition_);
    GetTransform().SetLocalEulerAngles(startRotation_);
}

// Puts the props below this object back in place; StepEnd calls it before another attempt starts.
void SlamDunk::ResetObjects() {
    for (SlamDunkProp* prop : Owner().GetComponentsInChildren<SlamDunkProp>(true))
        prop->ResetToStart();
}

// Prepares the scene once: hides the HUD parts of a normal match, resizes the shot meter, sets up
// the round and points the camera's look-at target at the dunker, who is the stick at index 0.
void SlamDunk::InitSlamDunk(Game& game) {
    Hide(game.hudLineUp.Get());
    if (HUD* h = TheHud(game)) {
        if (h->labelPlayerRight) h->labelPlayerRight->SetText("");
        Hide(h->hudPenalties.Get());
        Hide(h->panelOverlay);
        Hide(h->playerInfoLeft);
        Hide(h->playerInfoRight);
        Hide(h->topHeader.Get());
        Hide(h->topHeaderPlayerInfo.Get());
        h->ShowPanelTopBar(true);
        h->ShowPauseButton(false);
        if (ShotMeterHorizontal* meter = h->shotMeterHorizontal.Get()) {
            meter->GetTransform().SetLocalScale({1.8f, 1.2f, 1.2f});
            if (meter->shotMeterBar) meter->shotMeterBar->SetLocalScale({0.7f, 1.1f, 1.1f});
            Hide(meter->shotMeterYellow);
        }
    }
    if (game.fakeUser) game.fakeUser->SetSkillWinValue(0);
    Init();
    // Read once here. StepTutor checks this stored answer and does not ask the tutorial manager
    // again.
    showTutor = !TutorialManager::Instance()->DidCompleteStep(kSlamDunkTutorial);
    if (Stick* dunker = game.StickAt(0)) {
        CheckDunker(*dunker);
        game.SetSlamDunkLookAtTarget(dunker);
    }
}

// Runs every frame. While a spinner is shown nothing moves on, so a step cannot advance behind a
// purchase or the leaving screen.
void SlamDunk::UpdateSlamDunk(Game& game) {
    if (AnySpinnerShown()) return;
    Stick* dunker = game.StickAt(0);
    Joypad* joypad = game.joypad.Get();
    if (!dunker || !joypad) return;
    HUD* h = TheHud(game);
    if (h) {
        h->ShowPauseButton(false);
        h->SetButton(1, HUD::JoyButtonStates::Hide);
        h->SetButton(2, HUD::JoyButtonStates::Shoot);
        h->SetButton(3, HUD::JoyButtonStates::Hide);
    }
    // The joystick is zeroed because the player does not steer: the dunker runs to the targets the
    // steps give him.
    joypad->joy = {0, 0};
    joypad->ButtonReset(1);
    joypad->ButtonReset(3);
    // The shoot press is dropped in all steps but Dunking. Otherwise a tap made during the
    // countdown could release the dunk as soon as it begins.
    if (currentStep != Step::Dunking) joypad->ButtonReset(2);

    RunStep(game, *dunker);
}

// Runs the current step once. Steps wait by simply not calling NextStep, and many measure their
// wait with game.timer, which the step before sets to zero. The joypad is used unchecked because
// UpdateSlamDunk has tested it.
void SlamDunk::RunStep(Game& game, Stick& dunker) {
    Joypad& joypad = *game.joypad;
    const bool firstAttempt = attempts == 1;
    switch (currentStep) {
        case Step::InitOnce:
            game.InitSlamDunk();
            PlaceCamera(game, cameraGameStart.Get());
            NextStep();
            break;
        case Step::PrepareAttempt:
            PrepareAttempt(game, dunker);
            NextStep();
            break;
        case Step::PrepareSubDunk:
            PrepareSubDunk(game, dunker);
            NextStep();
            break;
        case Step::Intro:
            // The intro belongs to the first dunk of the first attempt; later dunks pass straight
            // through.
            if (subDunk >= 2 || !firstAttempt) {
                NextStep();
                return;
            }
            if (game.timer > 1) NextStep();
            break;
        case Step::Tutor:
            if (subDunk >= 2) {
                NextStep();
                return;
            }
            StepTutor();
            break;
        case Step::Prizes:
            if (subDunk >= 2) {
                NextStep();
                // The countdown measures its delay with this timer, so a later dunk that skips the
                // prize table must restart it here as StepPrizes does.
                game.timer = 0;
                return;
            }
            StepPrizes(game);
            break;
        case Step::Countdown:
            StepCountdown(game, dunker);
            break;
        case Step::DunkStart:
            StepDunkStart(game, dunker);
            break;
        case Step::Dunking:
            StepDunking(game, dunker);
            break;
        case Step::DunkDone:
            StepDunkDone(game, dunker);
            break;
        case Step::NextSubDunk:
            // Dunks count from 1. With GetSubDunksAmount at 3, going to 2 or 3 returns to
            // PrepareSubDunk, and going to 4 ends the attempt.
            ++subDunk;
            if (HUD* h = TheHud(game); h && h->shotMeterHorizontal) h->shotMeterHorizontal->HideShotMeter();
            if (subDunk > GetSubDunksAmount())
                NextStep();
            else
                SetStep(Step::PrepareSubDunk);
            // The result popup waits for the timer to pass 2, so it must count from here and not
            // from the last dunk.
            game.timer = 0;
            break;
        case Step::Result:
            StepResult(game, dunker);
            break;
        case Step::ShowPack:
            joypad.ButtonReset(0);
            if (!DidWinPrize()) {
                NextStep();
                break;
            }
            if (!packShown) {
                // Set before the call so the packs are opened once, although this step runs every
                // frame until the animation is finished.
                packShown = true;
                ShowCardPack();
            }
            if (IsCardPackAnimationFinished()) NextStep();
            break;
        case Step::PrizesAgain:
            joypad.ButtonReset(0);
            // The table comes back only after a win with the last free attempt. After a loss, in a
            // golden round or with free attempts left the step is skipped.
            if (!DidWinPrize() || isGolden || attemptsSD() > 0) {
                NextStep();
                break;
            }
            if (!popupShown) {
                popupShown = true;
                ShowPrizes(false);
            }
            if (popupClosed) NextStep();
            break;
        case Step::Golden:
            StepGolden(game, dunker);
            break;
        case Step::End:
            StepEnd();
            break;
        case Step::BackToMenu:
            // The final step: nothing runs any more while the scene waits to be left.
            return;
    }
    // Autoplay sets its own speed over the slow motion each frame, but not once leaving has begun,
    // because BackToMenu has put the scale back to 1.
    if (!backToMenuStarted && !(game.hud && game.hud->backToMenuStarted) && Game::AutoplayActive())
        engine::Time::SetTimeScale(Autoplay::Instance()->timeScaleIngame);
}

void SlamDunk::PrepareAttempt(Game& game, Stick& dunker) {
    game.start = 1;
    game.period = 2;
    game.timer = 0;
    game.kickoff = 0;
    game.side = -1;
    HideControls(*game.joypad);
    for (const auto& character : game.stick) {
        // Everyone whose KI is not 0 is taken off the court, which leaves the dunker alone with
        // the companion.
        if (!character || character->KI == 0) continue;
        character->active = false;
        character->Owner().SetActive(false);
    }
    if (!game.mascots.empty() && game.mascots[0]) {
        Stick& companion = *game.mascots[0];
        companion.Owner().SetActive(true);
        // Position and run target are set to the same point, so the companion stays there and does
        // not walk back to an earlier target.
        companion.pos3d = companion.runTo = {Game::HALFX + Game::BLOCKX, 0, 1.5f * Game::BLOCKZ};
        companion.GetTransform().SetPosition(companion.pos3d);
        companion.doWaitIdle();
    }
    if (game.mascots.size() > 1) Hide(game.mascots[1]);
    Hide(game.referee);
    for (const auto& cheerleader : game.cheerleaders)
        Hide(cheerleader);
    CreateSetup(dunker);
    // Counted at the end of the preparation, so the following steps see 1 throughout the first
    // attempt.
    ++attempts;
}

void SlamDunk::PrepareSubDunk(Game& game, Stick& dunker) {
    const float r1 = engine::Random::Range(5.0f, 5.5f);
    const float r2 = engine::Random::Range(1.0f, 1.5f);
    // The start lies 5 to 5.5 blocks in from HALFX and 1 to 1.5 blocks to the side. With r1 at 5
    // and r2 at 1 the ball is at HALFX - 5 * BLOCKX and z = BLOCKZ.
    const Vector3 ballAt{Game::HALFX - r1 * Game::BLOCKX, 0, r2 * Game::BLOCKZ};
    if (game.ball) game.ball->Reset(ballAt.x, ballAt.y, ballAt.z);
    if (dunker.player) {
        // Speed and jumping are fixed at 100, so the run-up does not depend on the chosen player's
        // own values.
        dunker.player->attributesBoosted.Speed = 100;
        dunker.player->attributesBoosted.Jumping = 100;
    }
    // The run target equals the position, so the dunker stands still until StepCountdown gives him
    // a new one.
    dunker.pos3d = dunker.runTo = Flat(ballAt);
    dunker.GetTransform().SetPosition(dunker.pos3d);
    dunker.rot3d = dunker.rot3dnow = 0;
    dunker.doStandInstant();
    game.hadBall = 0;
    game.hasCtrl = -1;
    game.hasBall = 0;
    // Clears the last dunk's release, without which StepDunking would take the new dunk as already
    // pressed.
    game.dunkReleased = false;
    UpdateSubDunkText(true);
    resultChecked = false;
    StopCameraTween();
    // The camera takes 3 seconds to its place during the first attempt and 1 second in later ones.
    // The old tween is stopped first so that two do not pull at the same camera.
    MoveCamera(game, cameraDunkPrepare.Get(), attempts == 1 ? 3.0f : 1.0f, true);
    const SlamDunkDifficulty difficulty = dunkDifficulty.at(static_cast<size_t>(subDunk));
    const auto meter = GetDifficultyValues(difficulty);
    shotMeterSpeed = meter.shotMeterSpeed;
    // Drawn once for each dunk and kept, because StepDunking uses the same value both to draw the
    // green zone and to judge the press.
    shotMeterGreenPercent = engine::Random::Range(meter.greenZonePercentFrom, meter.greenZonePercentTo);
    if (HUD* h = TheHud(game); h && h->debugHUD && h->debugHUD->labelInfo)
        h->debugHUD->labelInfo->SetText(MeterInfo(difficulty, meter, shotMeterGreenPercent));
}

void SlamDunk::StepTutor() {
    if (attempts != 1 || !showTutor) return NextStep();
    const GameEngineMenuManager* menus = GameEngineMenuManager::menuManager.Get();
    // An open menu, the dialog included, holds the step. Getting past this line with popupShown
    // set means the dialog has been closed, and only then is the tutorial marked complete.
    if (menus && menus->CurrentMenu) return;
    if (popupShown) {
        TutorialManager::Instance()->CompleteStep(kSlamDunkTutorial);
        return NextStep();
    }
    if (HUD* h = dynamic_cast<HUD*>(hud.Get())) {
        const auto T = [](const char* text) { return GameEngineLocalization::Translate(text); };
        h->ShowTutorDialog(T("WELCOME TO SLAM DUNK!") + "\n\n" + T("YOU CAN WIN AWESOME PRIZES!") + "\n\n" +
                               T("PUSH THE SHOOT BUTTON WHEN THE INDICATOR IS WITHIN THE GREEN AREA!"),
                           false);
    }
    // Set even when there is no HUD to show the dialog, so the step completes on a later frame
    // instead of waiting forever.
    popupShown = true;
}

void SlamDunk::StepPrizes(Game& game) {
    const bool firstAttempt = attempts == 1;
    // With nothing to play on entering, the prize table is skipped and the round goes straight to
    // the golden offer. As isGolden is already set, ShowGoldenPopup opens without its turn.
    if (firstAttempt && attemptsLeft() == 0) {
        isGolden = true;
        return SetStep(Step::Golden);
    }
    // The table is shown on the first attempt and whenever the kind of attempt has changed.
    // Between attempts of the same kind the round goes straight on.
    if (firstAttempt || SwitchedToGold() || SwitchedToFree()) {
        if (!popupShown) {
            popupShown = true;
            ShowPrizes(true);
        }
        if (!popupClosed) return;
    }
    NextStep();
    game.timer = 0;
}

void SlamDunk::StepCountdown(Game& game, Stick& dunker) {
    HideControls(*game.joypad);
    UpdateGetReadyAndDunkName(dunker);
    // The first dunk of an attempt has its own delay, and all later ones share another.
    const float delay = subDunk == 1 ? Rules().DelayFirstDunk() : Rules().DelayNextDunks();
    if (game.timer <= delay) return;
    // This new target starts the run-up. StepDunkStart waits for the dunker to come close to it.
    dunker.runTo = {Game::HALFX - 2.5f * Game::BLOCKX, 0, 0.75f * Game::BLOCKZ};
    Hide(getReadyText);
    NextStep();
}

void SlamDunk::StepDunkStart(Game& game, Stick& dunker) {
    HideControls(*game.joypad);
    dunker.sprint = 1;
    // The take-off starts once the dunker is within 0.15 of a block of the run-up point. Until
    // then the step returns and is tried again on the next frame.
    if (Game::distToRunTo(dunker) >= 0.15f * Game::BLOCKX) return;
    dunker.runTo = {Game::BASKETX, 0, 0};
    dunker.doDunk(dunkAnimations.at(static_cast<size_t>(subDunk)));
    // A dunk counts as missed until a press inside the green zone says otherwise.
    dunker.missed = true;
    // The marker starts below -1 by a random delay, so the player cannot learn the moment by
    // heart. A delay of 0.5 gives -1.5.
    shotMeterValue = -1 - engine::Random::Range(Rules().DelayShotmeterFrom(), Rules().DelayShotmeterTo());
    StopCameraTween();
    // The camera jumps to the path's start and then glides at an even speed to its end. Without a
    // path it stays where it is.
    if (const SlamDunkCameraSteps* path = GetCameraStep()) {
        PlaceCamera(game, path->cameraDunkStart.Get());
        MoveCamera(game, path->cameraDunkEnd.Get(), 1.25f, false);
    }
    engine::Time::SetTimeScale(0.7f);
    // Comes after the slow motion is set, because the length is scaled by it: 0.1 * 0.7 gives
    // 0.07.
    if (HUD* h = TheHud(game)) h->FlashWhite(0.1f * engine::Time::TimeScale());
    game.PlayRecordableAudioClip(game.audioClipSlowmo, dunker.pos3d, 0.75f);
    NextStep();
    game.timer = 0;
}

void SlamDunk::StepDunking(Game& game, Stick& dunker) {
    Joypad& joypad = *game.joypad;
    joypad.showJoyLeft = joypad.showButton1 = false;
    joypad.showButtons2and3 = !game.dunkReleased;
    joypad.showButtonsTransparent = shotMeterValue < -1;
    // Presses before the marker is on the meter do not count.
    if (shotMeterValue < -1) joypad.ButtonReset(0);
    if (game.TimerReached(0.1f)) dunker.dunkFreeze = true;

    // A release needs the dunker frozen in the air, then either a press or the marker reaching its
    // end. Once released, later presses change nothing.
    if (!game.dunkReleased && dunker.dunkFreeze && (joypad.ButtonPush(2) || shotMeterValue >= kMarkerEnd)) {
        game.dunkReleased = true;
        // The zone lies evenly around 0. With a green percent of 0.2 the limit is 0.198: a press
        // at -0.15 scores and one at 0.25 misses, as does the release at 0.81.
        dunker.missed = std::abs(shotMeterValue) > 0.99f * shotMeterGreenPercent;
        if (!dunker.missed && game.stadium)
            game.PlayRecordableAudioClip(game.stadium->audioClipCrowdExcite, Vector3::Zero(), 1);
    }
    if (!game.dunkReleased) {
        const float dt = engine::Time::DeltaTime();
        // From -1.5 the marker first moves by plain time, 0.45 seconds up to -1.05. From there it
        // covers 1.86 up to the end at 2.5 times the drawn speed, about 0.74 seconds at speed 1.
        // Both are counted in slowed game time.
        shotMeterValue += shotMeterValue >= kMarkerStart ? dt * shotMeterSpeed * 2.5f : dt;
        // The meter gets twice the percent because the zone reaches that far to either side of 0.
        // After the release this is no longer called with new values.
        if (HUD* h = TheHud(game); h && h->shotMeterHorizontal)
            h->shotMeterHorizontal->ShowShotMeter(true, shotMeterGreenPercent * 2,
                                                  std::clamp(shotMeterValue, kMarkerStart, kMarkerEnd), 1, 0,
                                                  0.85f, true, false);
    } else if (!cameraMoved) {
        cameraMoved = true;
        StopCameraTween();
        MoveCamera(game, cameraDunkFinish.Get(), 0.6f, true);
        // Lifts the freeze in the same frame as the release, so the dunk goes on while the camera
        // moves to the finish.
        dunker.dunkFreeze = false;
    }
    // The dunk is over when the ball's fixedPos is back at practically zero. Normal speed returns
    // only then, so the finish still plays in slow motion.
    if (game.dunkReleased && game.ball && game.ball->fixedPos.SqrMagnitude() < 1e-10f) {
        engine::Time::SetTimeScale(1);
        NextStep();
    }
}

void SlamDunk::StepDunkDone(Game& game, Stick& dunker) {
    HideControls(*game.joypad);
    if (!resultChecked) {
        // The result is not judged before the dunk animation has ended, when the dunker's dunk
        // value is 0 again.
        if (dunker.dunk != 0 || !game.ball) return;
        const bool landed = CheckResultSubDunk(*game.ball);
        UpdateSubDunkText(false);
        Stick* companion = game.mascots.empty() ? nullptr : game.mascots[0].Get();
        if (landed) {
            if (companion) companion->doDance(true);
            dunker.doEmotion(true, -1);
            // Counts over the whole visit and not for one attempt; BackToMenu reports the sum.
            ++totalSuccessfulDunks;
        } else {
            if (companion) companion->doEmotion(false, -1);
            dunker.runDir = {1, 0};
            dunker.doTrip(true);
            if (game.stadium)
                game.PlayRecordableAudioClip(game.stadium->audioClipCrowdShotOnTargetBar, Vector3::Zero(), 1);
        }
        if (!updateUserDataDone) UpdateSlamDunkSetup(true);
        // Restarted after the judging, so the delay below gives the celebration or the trip its
        // full time.
        game.timer = 0;
        return;
    }
    const bool scored = GetResultSubDunk(*game.ball);
    const float wait = scored ? Rules().DelayAfterDunkSuccess() : Rules().DelayAfterDunkFail();
    if (game.timer <= wait) return;
    NextStep();
    game.timer = 0;
}

void SlamDunk::StepResult(Game& game, Stick& dunker) {
    game.joypad->ButtonReset(0);
    Stick* companion = game.mascots.empty() ? nullptr : game.mascots[0].Get();
    if (DidWinPrize()) {
        if (companion) companion->doDance(false);
        dunker.doEmotion(true, -1);
    } else {
        dunker.doEmotion(false, -1);
        if (companion) companion->doEmotion(false, -1);
    }
    // The reactions get two seconds before the popup covers them, and popupShown keeps it from
    // opening again on every frame.
    if (game.timer > 2 && !popupShown) {
        popupShown = true;
        ShowResult();
    }
    if (popupClosed) NextStep();
}

void SlamDunk::StepGolden(Game& game, Stick& dunker) {
    game.joypad->ButtonReset(0);
    // With no attempts left and no way to buy one there is nothing to offer, so the step is
    // skipped and StepEnd leaves for the menu.
    if (attemptsLeft() == 0 && !IsIAPavailable()) {
        NextStep();
        game.timer = 0;
        return;
    }
    if (!popupShown) {
        popupShown = true;
        CreateSetup(dunker);
        // Remaining free attempts come first and show the prize table again; the golden offer is
        // made only without them.
        if (attemptsSD() > 0)
            ShowPrizes(false);
        else
            ShowGoldenPopup();
        // Must follow the popups, because ShowGoldenPopup is what may turn isGolden on. The golden
        // outfit is then put on while the popup is still open.
        const CharacterManager* characters = CharacterManager::Instance();
        if (isGolden && dunker.animatedCharacter && characters && !characters->slamDunkerDefinitions.empty())
            dunker.ApplySlamDunkerOutfit(characters->slamDunkerDefinitions.front().get(),
                                         *dunker.animatedCharacter, true);
    }
    if (!popupClosed) return;
    NextStep();
    game.timer = 0;
}

void SlamDunk::StepEnd() {
    // Without attempts the visit ends. Otherwise the props are reset and the machine starts over
    // at PrepareAttempt, leaving InitOnce out.
    if (attemptsLeft() < 1) {
        BackToMenu();
        return NextStep();
    }
    if (backToMenuStarted) return NextStep();
    ResetObjects();
    SetStep(Step::PrepareAttempt);
}

void SlamDunk::BackToMenu() {
    // Leaving can be asked for more than once, but only the first call does the work, so the visit
    // is reported a single time.
    if (backToMenuStarted) return;
    // Leaving in the middle of a dunk would otherwise take the slow motion along into the menu.
    engine::Time::SetTimeScale(1);
    backToMenuStarted = true;
    Global* root = Global::global();
    if (root && root->menuManager && root->menuManager->CurrentMenu)
        root->menuManager->CurrentMenu->PopMenu();
    StopRewardWait();
    engine::Ref<Global> leaving(root);
    // A visit without a successful dunk has nothing to report and leaves at once.
    if (totalSuccessfulDunks == 0) {
        if (root) root->BackToMenu();
        return;
    }
    // The visit's report holds the scene until it is answered; the spinner shows if that takes a while.
    engine::Ref<MenuManager> menus(MenuManager::Current());
    if (menus) menus->ShowSpinnerCanvas(std::nullopt, 2, 0);
    // The callback holds references to the scene root and the menus instead of pointers, as either
    // may be gone when the answer comes.
    SlamDunkManager::Instance()->SlamDunkFinished(totalSuccessfulDunks, [leaving, menus] {
        if (menus) menus->HideSpinnerCanvas();
        if (leaving) leaving->BackToMenu();
    });
}

// Jumps the slam-dunk camera to the marker camera's position and leaves its rotation alone. A
// missing camera or marker means no move.
void SlamDunk::PlaceCamera(Game& game, const engine::Camera* at) {
    engine::Camera* camera = game.cameras ? game.cameras->cameraSlamDunk.Get() : nullptr;
    if (camera && at) camera->GetTransform().SetPosition(at->GetTransform().Position());
}

// Glides instead of jumping and stores the tween. Callers stop the previous one first, since this
// call only overwrites the handle.
void SlamDunk::MoveCamera(Game& game, const engine::Camera* to, float duration, bool easeOut) {
    engine::Camera* camera = game.cameras ? game.cameras->cameraSlamDunk.Get() : nullptr;
    if (!camera || !to) return;
    cameraTween_ = engine::Tween::Move(camera->GetTransform(), to->GetTransform().Position(), duration);
    cameraTween_->SetEase(easeOut ? engine::Ease::OutExpo : engine::Ease::Linear);
}

// Ends a running tween where it is and drops the handle; calling it without a tween does nothing.
void SlamDunk::StopCameraTween() {
    if (cameraTween_ && cameraTween_->IsActive()) cameraTween_->Kill();
    cameraTween_.reset();
}

}  // namespace courtrover
