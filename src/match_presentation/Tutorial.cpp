// The tutorial's step machine: the frame skeleton, the common preparation of a drill, the dialogs, the
// progress bar, the hint fingers, completion, failure and the end. What each drill sets up and checks is in
// TutorialSteps.cpp.

#include "match_presentation/Tutorial.h"

#include <algorithm>
#include <limits>

#include "analytics/GameEngineAnalytics.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/TutorialManager.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

constexpr size_t kJoystick = 0;
constexpr float kBubbleSeconds = 0.5f;
constexpr float kBubbleSecondsOneStep = 0.55f;
constexpr float kBarSeconds = 0.8f;
constexpr float kHintIdleSeconds = 1.0f;

std::string T(const std::string& key) {
    return GameEngineLocalization::Translate(key);
}

// Texts of several keys are translated piece by piece and joined by two line breaks.
std::string Lines(std::initializer_list<const char*> keys) {
    std::string text;
    for (const char* key : keys) {
        if (!text.empty()) text += "\n\n";
        text += T(key);
    }
    return text;
}

bool TutorialExplicit() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile && profile->gameMode && profile->gameMode->tutorialExplicit;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ScaleWidth(const engine::Ref<engine::RectTransform>& bar, bool full) {
    if (!bar) return;
    engine::Tween::KillTweensOf(*bar);
    if (full) {
        engine::Tween::Scale(*bar, engine::Vector3{1, 1, 1}, kBarSeconds);
    } else {
        bar->SetLocalScale({0, 1, 1});
    }
}

}  // namespace

void Tutorial::Awake() {
    BindInvoke("SetStatsLineUp", [this] { SetStatsLineUp(); });
    Init();
}

TutorialView::TutorStep Tutorial::CurrentStepEnum() const {
    const TutorialStepDefinition* definition = CurrentStepDefinition();
    return definition ? definition->step : TutorStep::None;
}

const TutorialStepDefinition* Tutorial::CurrentStepDefinition() const {
    if (currentStep < 0 || currentStep >= static_cast<int32_t>(steps.size())) return nullptr;
    return &steps[static_cast<size_t>(currentStep)];
}

TutorialStep* Tutorial::CurrentStep() const {
    const TutorialStepDefinition* definition = CurrentStepDefinition();
    return definition ? definition->stepData.Get() : nullptr;
}

TutorialStep* Tutorial::FirstStep() const {
    return steps.empty() ? nullptr : steps.front().stepData.Get();
}

void Tutorial::Init() {
    ShowProgressBar(false);
    if (game) SetActive(game->hudLineUp, false);
    steps = stepsA;
}

void Tutorial::ActivateFirstStep() {
    for (const TutorialStepDefinition& definition : steps)
        if (definition.stepData) definition.stepData->Owner().SetActive(false);
    if (TutorialStep* first = FirstStep()) first->Owner().SetActive(true);
}

void Tutorial::ActivateStep() {
    for (const TutorialStepDefinition& definition : steps)
        if (definition.stepData) definition.stepData->Owner().SetActive(false);
    if (TutorialStep* current = CurrentStep()) current->Owner().SetActive(true);
    const TutorStep step = CurrentStepEnum();
    if ((step == TutorStep::Run || step == TutorStep::Sprint) && checkpointRoot) {
        checkpoints.clear();
        for (engine::Transform* child : checkpointRoot->Children())
            checkpoints.emplace_back(child);
    }
    ClearHints();
}

bool Tutorial::IsCompleted() const {
    const TutorialStepDefinition* definition = CurrentStepDefinition();
    return definition && completed >= definition->attemptsToComplete;
}

void Tutorial::ShowProgressBar(bool show) {
    SetActive(hud, show);
}

void Tutorial::SetInfo(const std::string& info) {
    if (infoText) infoText->SetText(info);
}

void Tutorial::SetProgress(int32_t step, const std::string& text, const std::string& textOneStep) {
    bool animated = true;
    if (step < 0) {
        step = 0;
        animated = false;
    } else if (step >= 1 && step <= 3 && step == lastProgressStep) {
        return;
    } else if (step >= 4) {
        step = 3;
        if (lastProgressStep == 3) return;
    }
    lastProgressStep = step;
    const TutorialStepDefinition* definition = CurrentStepDefinition();
    const int32_t attempts = definition ? definition->attemptsToComplete : 1;
    const bool one = attempts == 1;
    if (bubble) {
        engine::Tween::KillTweensOf(*bubble);
        const engine::Vector2 to{(one ? 1200.0f : 400.0f) * static_cast<float>(step) - 600.0f,
                                 bubble->AnchoredPosition().y};
        if (animated)
            engine::Tween::AnchorPos(*bubble, to, one ? kBubbleSecondsOneStep : kBubbleSeconds);
        else
            bubble->SetAnchoredPosition(to);
    }
    ScaleWidth(bar1, step > 0);
    ScaleWidth(barWide, step > 0);
    ScaleWidth(bar2, step >= 2);
    ScaleWidth(bar3, step >= 3);
    if (!text.empty() && bubbleText) bubbleText->SetText(one && !textOneStep.empty() ? textOneStep : text);
    // A step of 0 starts the bar over, as a negative one does, only animated.
    if (animated && step > 0) {
        PlayClip(audioClipStepCompleted);
    } else {
        for (const auto& frame : barFrames)
            SetActive(frame, !one);
        SetActive(barWideFrame, one);
    }
    failedStep = false;
    ClearHints();
}

engine::Vector3 Tutorial::GetNearestCheckpoint(engine::Vector3 position, int32_t& checkpointAI) const {
    float best = std::numeric_limits<float>::max();
    engine::Vector3 nearest = position;
    checkpointAI = 0;
    for (size_t i = 0; i + 2 < checkpoints.size(); ++i) {
        if (!checkpoints[i]) continue;
        const float distance = (checkpoints[i]->Position() - position).Magnitude();
        if (distance < best) {
            best = distance;
            nearest = checkpoints[i]->Position();
            checkpointAI = static_cast<int32_t>(i) + 1;
        }
    }
    return nearest;
}

engine::Vector3 Tutorial::GetRunnerAICheckpoint(engine::Vector3 position) {
    if (checkpoints.empty()) return position;
    const int32_t last = static_cast<int32_t>(checkpoints.size()) - 1;
    runnerAIcheckpoint = std::clamp(runnerAIcheckpoint, 0, last);
    const engine::Transform* target = checkpoints[static_cast<size_t>(runnerAIcheckpoint)].Get();
    if (!target) return position;
    engine::Vector3 apart = target->Position() - position;
    apart.y = 0;
    if (apart.Magnitude() < 0.3f * Game::BLOCKX && runnerAIcheckpoint < last) {
        ++runnerAIcheckpoint;
        if (const engine::Transform* next = checkpoints[static_cast<size_t>(runnerAIcheckpoint)].Get())
            return next->Position();
    }
    return target->Position();
}

// ---- the driver's calls ----

void Tutorial::PrepareTutorForIntro() {
    ActivateFirstStep();
    Stick* runner = At(runningStick);
    const TutorialStep* first = FirstStep();
    if (runner) {
        ActivateTutorStick(*runner);
        if (first && first->startPositionPlayer[0]) Place(*runner, first->startPositionPlayer[0]->Position());
        runner->doWaitIdle();
    }
    if (first && first->startPositionBall) ResetBallAt(first->startPositionBall->Position());
    NobodyHoldsBall();
    if (runner) Control(*runner);
    if (game) game->kickoff = 0;
}

void Tutorial::InitTutor() {
    if (game) SetActive(game->hudLineUp, false);
    if (HUD* h = matchHud.Get()) {
        if (h->labelPlayerRight) h->labelPlayerRight->SetText("");
        h->ShowPanelPenaltyScore(false);
        if (h->panelOverlay) h->panelOverlay->Hide();
        h->ShowPanelTopBar(true);
        if (h->playerInfoLeft) h->playerInfoLeft->Owner().SetActive(false);
        if (h->playerInfoRight) h->playerInfoRight->Owner().SetActive(false);
        SetActive(h->topHeader, false);
        SetActive(h->topHeaderPlayerInfo, false);
        h->ShowPauseButton(false);
    }
    if (game) {
        if (game->fakeUser) game->fakeUser->SetSkillWinValue(0);
        game->kickoff = 0;
        game->start = 1;
    }
    timerPrepare = -1;
    currentStep = 0;
    ActivateStep();
}

void Tutorial::UpdateTutor() {
    if (!game) return;
    if (currentStep < 0) {
        InitTutor();
        return;
    }
    if (timerPrepare > 0) {
        timerPrepare -= engine::Time::DeltaTime();
        // A pause that ends on 0 exactly prepares the drill as one that ends below it.
        if (timerPrepare <= 0) timerPrepare = -1;
        ReleaseButtons(true, true, true);
        JoystickAtRest();
        return;
    }
    if (timerPrepare < 0) {
        timerPrepare = 0;
        ShowControls(false);
        PrepareTutorStep();
    } else if (!DialogShownAndClosed()) {
        ShowControls(false);
        ReleaseButtons(true, true, true);
        JoystickAtRest();
        game->timer = 0;
        return;
    } else {
        ShowControls(CurrentStepEnum() != TutorStep::End);
    }
    if (game->timer < 0.1f) {
        ReleaseButtons(true, true, true);
        JoystickAtRest();
    }
    Outcome outcome = RunStep();
    if (AutomatedPlay() && outcome != Outcome::Failed && CurrentStepEnum() != TutorStep::End)
        outcome = Outcome::Completed;
    if (outcome == Outcome::Completed) CompleteCurrentStep();
    if (outcome == Outcome::Failed) FailAttempt();
    UpdateFingers();
}

void Tutorial::CompleteCurrentStep() {
    const TutorialStepDefinition* definition = CurrentStepDefinition();
    if (!definition) return;
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->GameplayTutorialStepCompleted(TutorialManager::StepName(definition->step),
                                                 TutorialExplicit());
    SetProgress(definition->attemptsToComplete, "", "");
    if (game->stadium) PlayClip(game->stadium->audioClipCrowdExcite);
    dialogShown = false;
    timerPrepare = kCompletedPause;
    failedStep = false;
    ++currentStep;
    if (Stick* user = At(game->hasCtrl)) user->doEmotion(true, 0);
    NobodyHoldsBall();
    SkipDisabledSteps();
}

void Tutorial::SkipDisabledSteps() {
    const TutorialManager* manager = TutorialManager::Instance();
    const int32_t last = static_cast<int32_t>(steps.size()) - 1;
    while (manager && currentStep < last &&
           manager->IsGameplayStepDisabled(steps[static_cast<size_t>(currentStep)].step))
        ++currentStep;
}

void Tutorial::FailAttempt() {
    PlayClip(audioClipFail);
    failedStep = true;
    const TutorStep step = CurrentStepEnum();
    timerPrepare = step == TutorStep::Steal ? kStealFailedPause : kFailedPause;
    Stick* user = At(game->hasCtrl);
    if (user) user->doEmotion(false, 0);
    if (step == TutorStep::Sprint) {
        // The race starts over from the beginning.
        failedStep = false;
        completed = 0;
        runnerAIcheckpoint = 0;
    }
    if (user && game->hasBall == user->KI) NobodyHoldsBall();
}

void Tutorial::PrepareTutorStep() {
    for (const auto& handle : game->stick) {
        Stick* character = handle.Get();
        if (!character) continue;
        character->tutorTrigger.assign(5, 0);
        character->dontMove = false;
        character->rotationFixed = false;
        if (character->player) {
            PlayerAttributes& boosted = character->player->attributesBoosted;
            boosted.Speed = boosted.Agility = boosted.Jumping = 10;
            boosted.Passing = boosted.ShootingInside = boosted.ShootingOutside = 100;
        }
        if (!failedStep) character->active = false;
    }
    if (game->ball) game->ball->tutorTrigger.assign(5, 0);
    if (!failedStep) completed = 0;
    timerNextStep = -1;
    game->timer = 0;
    ActivateStep();
    stepShowsJoystick = true;
    if (matchHud) SetActive(matchHud->topHeaderPlayerInfo, false);
    if (HasBallMarker()) ResetBallAt(BallMarker());
    PrepareStep(failedStep);
    for (const auto& handle : game->stick) {
        Stick* character = handle.Get();
        if (character && !character->active) character->Owner().SetActive(false);
    }
}

bool Tutorial::DialogShownAndClosed() {
    if (dialogShown) {
        const bool screenOpen = AnyScreenOpen();
        if (screenOpen && dialogVisible) return false;
        if (screenOpen) return true;
        if (dialogVisible) {
            dialogVisible = false;
            if (game->ball) game->ball->tutorTrigger.assign(5, 0);
            game->timer = 0;
        }
        return true;
    }
    const TutorStep step = CurrentStepEnum();
    const std::string text = DialogText(step, OnPC(), TutorialExplicit());
    dialogShown = true;
    dialogVisible = !text.empty();
    if (!text.empty() && matchHud) matchHud->ShowTutorDialog(text, step == TutorStep::End);
    return false;
}

std::string Tutorial::DialogText(TutorStep step, bool keyboard, bool tutorialExplicit) {
    switch (step) {
        case TutorStep::Run:
            return Lines({"WELCOME TO COURTROVER!",
                          keyboard ? "USE THE KEYBOARD ARROW-KEYS OR [ W ] [ A ] [ S ] [ D ] KEYS TO RUN!"
                                   : "USE THE VIRTUAL JOYSTICK TO RUN!"});
        case TutorStep::Sprint:
            return T(keyboard ? "HOLD THE KEYBOARD [SPACE-BAR] TO RUN FASTER!"
                              : "HOLD THE SPRINT BUTTON TO RUN FASTER!");
        case TutorStep::Pass:
            if (keyboard) return T("PRESS THE KEYBOARD [ , ] KEY TO PASS THE BALL TO YOUR TEAMMATE!");
            return T("TAP") + " \"" + T("PASS") + "\" " + T("TO PASS THE BALL TO YOUR TEAMMATE!");
        case TutorStep::Shoot:
            return T(keyboard ? "HOLD THE KEYBOARD [ . ] KEY AND HIT THE GREEN AREA TO SCORE!"
                              : "HOLD THE SHOOT BUTTON AND HIT THE GREEN AREA TO SCORE!");
        case TutorStep::Dunk:
            return T(keyboard ? "HOLD THE KEYBOARD [ . ] KEY AND HIT THE GREEN AREA TO DUNK!"
                              : "HOLD THE SHOOT BUTTON AND HIT THE GREEN AREA TO DUNK!");
        case TutorStep::Steal:
            if (keyboard) return T("PRESS THE [ . ] KEY TO STEAL THE BALL!");
            return T("TAP") + " \"" + T("DEFEND") + "\" " + T("TO STEAL THE BALL!");
        case TutorStep::Block:
            if (keyboard) return T("PRESS THE [ . ] KEY TO BLOCK YOUR OPPONENT FROM SHOOTING!");
            return T("TAP") + " \"" + T("DEFEND") + "\" " + T("TO BLOCK YOUR OPPONENT FROM SHOOTING!");
        case TutorStep::Switch:
            if (keyboard)
                return T(
                    "PRESS THE [ , ] KEY TO CONTROL OTHER PLAYERS, AND STEAL THE BALL FROM THE OPPONENT!");
            return T("TAP") + " \"" + T("SWITCH") + "\" " +
                   T("TO CONTROL OTHER PLAYERS, AND STEAL THE BALL FROM THE OPPONENT!");
        case TutorStep::Dribble:
            return T(keyboard
                         ? "RUN TO THE OPPONENT AND PRESS THE [SPACE-BAR] KEY SHORT TO DRIBBLE THE OPPONENT!"
                         : "RUN TO THE OPPONENT AND TAP THE SPRINT BUTTON SHORT TO DRIBBLE THE OPPONENT!");
        case TutorStep::End:
            if (tutorialExplicit) return Lines({"WELL DONE!", "YOU ARE READY FOR YOUR NEXT MATCHES!"});
            return Lines({"WELL DONE!", "THIS IS YOUR NEW TEAM!", "LET\u2019S START YOUR FIRST MATCH!"});
        default:
            return "";
    }
}

void Tutorial::ActivateTutorStick(Stick& stick) {
    stick.active = true;
    if (!stick.Owner().ActiveSelf()) {
        stick.Owner().SetActive(true);
        if (stick.animator) stick.animator->Rebind();
    }
}

void Tutorial::SetStatsLineUp() {
    statsLineUpSet = true;
    const Team* team = TeamManager::Instance()->teamOwn.get();
    LineUpConfiguration* lineUp =
        game && game->hudLineUp ? game->hudLineUp->GetComponent<LineUpConfiguration>() : nullptr;
    if (!team || !lineUp) return;
    if (lineUp->countingValueTeamStrength)
        lineUp->countingValueTeamStrength->SetValue(team->GetOverallSkillAverage(true), true);
    if (lineUp->panelStars) lineUp->panelStars->SetFromTeam(*team, 0, true);
}

void Tutorial::TutorCompleted() {
    leaving = true;
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->TutorialCompleted(TutorialExplicit());
    engine::Time::SetTimeScale(1);
    if (Global* root = Global::global()) root->BackToMenu();
}

// ---- controls and hints ----

void Tutorial::ShowControls(bool show) {
    controlsShown = show;
    ShowProgressBar(show);
    if (!game->joypad) return;
    game->joypad->showJoyLeft = show && stepShowsJoystick;
    game->joypad->showButton1 = show;
    game->joypad->showButtons2and3 = show;
}

void Tutorial::ReleaseButtons(bool button1, bool button2, bool button3) {
    Joypad* joypad = game->joypad.Get();
    if (!joypad) return;
    if (button1) joypad->ButtonReset(1);
    if (button2) joypad->ButtonReset(2);
    if (button3) joypad->ButtonReset(3);
}

void Tutorial::JoystickAtRest() {
    if (game->joypad) game->joypad->joy = engine::Vector2::Zero();
}

void Tutorial::HoldStill() {
    ReleaseButtons(true, true, true);
    JoystickAtRest();
}

void Tutorial::ClearHints() {
    idleTimes.fill(0);
    usedJoyPart.fill(false);
}

void Tutorial::UpdateFingers() {
    const Joypad* joypad = game->joypad.Get();
    if (OnPC() || !joypad) return;
    const float dt = engine::Time::DeltaTime();
    if (joypad->joy == engine::Vector2::Zero())
        idleTimes[kJoystick] += dt;
    else
        usedJoyPart[kJoystick] = true;
    const int32_t counters[3] = {joypad->button1, joypad->button2, joypad->button3};
    for (size_t button = 1; button <= 3; ++button) {
        if (counters[button - 1] > 0)
            usedJoyPart[button] = true;
        else
            idleTimes[button] += dt;
    }
    const std::array<bool, 4> allowed = FingersAllowed();
    const auto due = [&](size_t control) {
        return allowed[control] && idleTimes[control] > kHintIdleSeconds && !usedJoyPart[control];
    };
    SetActive(animationTutorFingerLeft, due(kJoystick) && joypad->showJoyLeft);
    for (size_t button = 1; button <= 3; ++button) {
        const HUD::JoyButtonStates state =
            matchHud ? matchHud->ButtonState(static_cast<int32_t>(button)) : HUD::JoyButtonStates::NotSet;
        const bool picture = state != HUD::JoyButtonStates::NotSet && state != HUD::JoyButtonStates::Hide;
        SetActive(animationTutorFingerButton[button - 1], due(button) && picture);
    }
}

bool Tutorial::AnyScreenOpen() const {
    const Global* root = game ? game->global.Get() : nullptr;
    const GameEngineMenuManager* menus = root ? root->menuManager.Get() : nullptr;
    return menus && menus->CurrentMenu;
}

void Tutorial::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!clip) return;
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayOneShot(clip, true, 1);
}

bool Tutorial::AutomatedPlay() const {
    return !GameEngine::IsProductionBuild() && GameEngineAutoplayBase::Running();
}

bool Tutorial::OnPC() const {
    return GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC();
}

}  // namespace courtrover
