#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/PresentationViews.h"

namespace engine {
class AudioClip;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class Game;
class HUD;
class Joypad;
class Stick;

// The markers of one drill: where the ball and up to five players start. The ball's may be absent.
class TutorialStep : public engine::Component {
public:
    engine::Ref<engine::Transform> startPositionBall;
    std::array<engine::Ref<engine::Transform>, 5> startPositionPlayer;
};

// One drill of the list: which it is, its markers and the successful attempts it takes (the progress bar
// shows up to three).
struct TutorialStepDefinition {
    TutorialView::TutorStep step = TutorialView::TutorStep::None;
    engine::Ref<TutorialStep> stepData;
    int32_t attemptsToComplete = 1;
};

// The tutorial match: no match is played, the player goes through a fixed list of drills, each needing a
// number of successful attempts, and ends on the line-up of his new team. Every frame of the tutorial the
// driver runs UpdateTutor before the players' update and PostUpdateTutor after it.
//
// A drill is prepared with the controls hidden, shows its dialog once (not again on retries), then runs
// its attempts with pauses between them; a completed drill waits 3 s and moves to the next one the title data
// does not switch off, a failed attempt waits 2 s (3 s in Steal) and prepares the drill again as a retry.
class Tutorial : public TutorialView {
public:
    // Its overlay on the HUD (TutorialLayout.cpp): the progress bar and the hint rings, with the tutorial on
    // the overlay's root, whose fields they fill.
    static const layout::Node& Layout();

    // How a running frame of a drill ended.
    enum class Outcome { None, Failed, Completed, Pause };

    static constexpr float kCompletedPause = 3.0f;
    static constexpr float kFailedPause = 2.0f;
    static constexpr float kStealFailedPause = 3.0f;
    static constexpr float kLastAttemptPause = 0.2f;

    engine::Ref<Game> game;
    engine::Ref<HUD> matchHud;

    // The drills: the active list and the one made active at start.
    std::vector<TutorialStepDefinition> steps;
    std::vector<TutorialStepDefinition> stepsA;
    std::vector<TutorialStepDefinition> stepsB;
    // -1 before the first drill.
    int32_t currentStep = -1;
    // Successful attempts in the current drill.
    int32_t completed = 0;
    bool failedStep = false;
    // Seconds before the drill (re)starts; -1 prepares it now.
    float timerPrepare = -1;
    // Seconds between attempts; -1 places the next attempt now.
    float timerNextStep = -1;
    bool dialogShown = false;
    bool dialogVisible = false;
    int32_t lastProgressStep = 0;

    // The scripted players, indexes into the driver's characters.
    int32_t runningStick = 0;
    int32_t runningStickAI = 5;
    // The partner is passingStick + 1.
    int32_t passingStick = 1;
    int32_t shootingStick = 0;
    int32_t defenderStick = 3;
    int32_t defenderStick2 = 4;
    int32_t attackerStick = 6;
    int32_t runnerAIcheckpoint = 0;
    // The checkpoint markers of the race, in order.
    std::vector<engine::Ref<engine::Transform>> checkpoints;
    engine::Ref<engine::Transform> checkpointRoot;

    bool didStartRunning = false;
    engine::Vector3 runToPosition;
    bool passToPassDone = false;
    bool userSwitchDone = false;

    // Hints: seconds each control (joystick, buttons 1 to 3) was not used, and whether it was used since the
    // drill or the last progress began.
    std::array<float, 5> idleTimes{};
    std::array<bool, 5> usedJoyPart{};

    engine::Ref<engine::SceneObject> decoration;
    std::shared_ptr<engine::AudioClip> audioClipFail;
    std::shared_ptr<engine::AudioClip> audioClipStepCompleted;
    // The progress bar: its group, the moving bubble with its text, the info line and the segments.
    engine::Ref<engine::SceneObject> hud;
    engine::Ref<engine::RectTransform> bubble;
    engine::Ref<engine::Text> bubbleText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::RectTransform> bar1, bar2, bar3, barWide;
    // The hint fingers over the joystick and buttons 1 to 3.
    engine::Ref<engine::SceneObject> animationTutorFingerLeft;
    std::array<engine::Ref<engine::SceneObject>, 3> animationTutorFingerButton;
    // The stadium preview of the end, and the frame of each segment.
    engine::Ref<engine::SceneObject> stadiumPreview;
    std::array<engine::Ref<engine::SceneObject>, 3> barFrames;
    engine::Ref<engine::SceneObject> barWideFrame;

    // Whether the controls and the progress bar show (between the step machine's hides).
    bool controlsShown = false;
    // Whether the current drill shows the joystick.
    bool stepShowsJoystick = true;
    // Leaving for the menus has begun.
    bool leaving = false;
    bool statsLineUpSet = false;

    TutorStep CurrentStepEnum() const override;
    const TutorialStepDefinition* CurrentStepDefinition() const;
    TutorialStep* CurrentStep() const;
    TutorialStep* FirstStep() const;

    void Init();
    void ActivateFirstStep();
    void ActivateStep();
    void SetProgress(int32_t step, const std::string& text, const std::string& textOneStep);
    void SetInfo(const std::string& info);
    void ShowProgressBar(bool show) override;
    bool IsCompleted() const;
    // The nearest checkpoint but the last two, and the one after it for the computer runner.
    engine::Vector3 GetNearestCheckpoint(engine::Vector3 position, int32_t& checkpointAI) const;
    engine::Vector3 GetRunnerAICheckpoint(engine::Vector3 position);

    // The driver's calls.
    void PrepareTutorForIntro() override;
    void UpdateTutor() override;
    void PostUpdateTutor() override;

    void InitTutor();
    void PrepareTutorStep();
    bool DialogShownAndClosed();
    void ActivateTutorStick(Stick& stick);
    void SetStatsLineUp();
    void TutorCompleted();
    // The step's dialog text, on a PC in its keyboard form; empty for a step without a dialog.
    static std::string DialogText(TutorStep step, bool keyboard, bool tutorialExplicit);

    void Awake() override;

private:
    // The step machine (Tutorial.cpp).
    void CompleteCurrentStep();
    void FailAttempt();
    void UpdateFingers();
    void ShowControls(bool show);
    void ReleaseButtons(bool button1, bool button2, bool button3);
    void JoystickAtRest();
    void HoldStill();
    void ClearHints();
    bool AnyScreenOpen() const;
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;
    bool AutomatedPlay() const;
    bool OnPC() const;
    void SkipDisabledSteps();

    // The drills (TutorialSteps.cpp).
    void PrepareStep(bool retry);
    Outcome RunStep();
    std::array<bool, 4> FingersAllowed() const;
    void PreparePlayer(Stick& stick, bool idle);
    // The runner's first and second zones of the course fill the bar's first two segments.
    void CountRaceProgress(const std::vector<int32_t>& counters);
    Outcome RunRun();
    Outcome RunSprint();
    Outcome RunPass();
    Outcome RunShoot();
    Outcome RunDefend();
    Outcome RunSwitch();
    Outcome RunDribble();
    Outcome RunEnd();
    // Who passes and who receives in an attempt: the partner passes back in the second.
    Stick* PasserOf(int32_t attempt) const;
    Stick* ReceiverOf(int32_t attempt) const;
    void PlacePass();
    void PlaceShoot();
    void PlaceDefend();
    void PlaceSwitch();
    void PlaceDribble();
    void PrepareEnd();
    // The pause after a success, or nothing decided: counts down and places the next attempt.
    bool AttemptPaused(void (Tutorial::*place)());
    void Succeed(float pause);
    void StandingPause(Stick* actor);
    void StopRace();

    Stick* At(int32_t index) const;
    engine::Vector3 Marker(int32_t number) const;
    engine::Vector3 BallMarker() const;
    bool HasBallMarker() const;
    void Place(Stick& stick, engine::Vector3 at) const;
    void GiveBall(const Stick& stick) const;
    void NobodyHoldsBall() const;
    void Control(const Stick& stick) const;
    void ResetBallAt(engine::Vector3 at) const;
    void FaceTowards(Stick& stick, engine::Vector3 target) const;
    engine::Vector3 RingOf(int32_t basket) const;
    void ShowOverlay(const std::string& text, float seconds) const;
};

}  // namespace courtrover
