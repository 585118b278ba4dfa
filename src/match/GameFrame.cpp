// The match driver's life in its scene: what it sets up when its object is created and at its first frame,
// and the order in which every frame runs the match.

#include <cmath>
#include <string>

#include "competition/StadiumManager.h"
#include "debug/Autoplay.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameModes.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TrophyAward.h"

namespace courtrover {

namespace {

constexpr const char* kLocationGame = "Game";
constexpr float kShadowDistance = 120;
constexpr int32_t kLogLines = 20;

// The debug log of the match, for the run.
struct MatchLog {
    // Holds one entry per newline; Log appends here and drops the oldest lines from the front.
    std::string text;
};

// The log hangs on the running engine, not on a Game object, so static callers can reach it
// without a match at hand. That is also why Game::OnDestroy has to empty it.
MatchLog& TheLog() {
    return engine::Engine::Current().Service<MatchLog>();
}

// Without an awake profile or a mode record the result is empty, which compares unequal to each
// mode, so Awake leaves all three mode flags false.
std::optional<GameModeType> CurrentMode() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile || !profile->gameMode) return std::nullopt;
    return profile->gameMode->gameModeType;
}

template <class T>
bool SceneHas() {
    return engine::Engine::Current().FindObjectOfType<T>(true) != nullptr;
}

// Switches the whole scene object that owns the component, not just the component; an unset
// reference is passed over.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

}  // namespace

// A production build answers false before Autoplay is touched, and IsAwake is asked before
// Instance. InMatchTimeScale relies on a true result here to dereference the instance without a
// test of its own.
bool Game::AutoplayActive() {
    return !GameEngine::IsProductionBuild() && Autoplay::IsAwake() && Autoplay::Instance() &&
           Autoplay::Instance()->IsAutoplayActive;
}

float Game::InMatchTimeScale() {
    return AutoplayActive() ? Autoplay::Instance()->timeScaleIngame : 1.0f;
}

// Any value but Team1 yields Team1, so NotSet does too; callers that may hold NotSet must test for
// it first.
Game::TeamSide Game::Other(TeamSide side) {
    return side == TeamSide::Team1 ? TeamSide::Team2 : TeamSide::Team1;
}

// Settles what the later steps read: the time scale, the shared scene objects, the tuning record
// and the mode flags. FirstFrameSetUp and Update branch on those flags, so they must be known
// before the first frame.
void Game::Awake() {
    engine::Time::SetTimeScale(InMatchTimeScale());
    sceneName = engine::SceneManager::ActiveScene().Name();
    global = Global::global();
    if (global) {
        cameras = global->cameras;
        global->Resume();
    }
    gamePlay = GamePlay::FromTitleData();
    // A 0 in the tuning record counts as "not given" and is replaced here, so the title data
    // cannot switch one of these limits off by sending 0. The same defaults stand in GamePlay's
    // InUse readers; change both together.
    if (gamePlay.StealBlockMaxProbability == 0) gamePlay.StealBlockMaxProbability = 0.1f;
    if (gamePlay.StealBlockMaxProbabilityNear3PointLine == 0)
        gamePlay.StealBlockMaxProbabilityNear3PointLine = 0.15f;
    if (gamePlay.PreventAccidentalShotSeconds == 0) gamePlay.PreventAccidentalShotSeconds = 0.5f;
    if (gamePlay.StealSuccessLimitWhenLosingFrom == 0) gamePlay.StealSuccessLimitWhenLosingFrom = 1;
    if (gamePlay.StealSuccessLimitWhenLosingTo == 0) gamePlay.StealSuccessLimitWhenLosingTo = 2;
    if (gamePlay.StealSuccessLimitWhenLeadingFrom == 0) gamePlay.StealSuccessLimitWhenLeadingFrom = 1;
    if (gamePlay.StealSuccessLimitWhenLeadingTo == 0) gamePlay.StealSuccessLimitWhenLeadingTo = 2;
    intro = 1;
    gp = GameProfile::Instance();
    const std::optional<GameModeType> mode = CurrentMode();
    // The three flags exclude one another. Slam dunk and tutorial also need their view in the
    // scene: with the mode set but the view absent, the flag stays false and the scene runs as an
    // ordinary match.
    isSlamDunk = mode == GameModeType::SlamDunk && SceneHas<SlamDunkView>();
    isTutor = mode == GameModeType::Tutorial && !isSlamDunk && SceneHas<TutorialView>();
    spectateMode = mode == GameModeType::Spectate && !isSlamDunk && !isTutor;
}

void Game::Start() {
    FirstFrameSetUp();
}

void Game::OnDestroy() {
    TheLog().text.clear();
}

// Builds the match in a fixed order: profile and teams, mode views, weather, then players,
// recording, cameras and HUD. Spectating leaves halfway, so whatever it needs too must stand above
// that branch.
void Game::FirstFrameSetUp() {
    isGameReady = true;
    GameEngine::Instance();
    engine::QualitySettings::SetShadowDistance(kShadowDistance);
    if (GameEngine* root = GameEngine::Instance()) root->setLocation(kLocationGame);

    // -1 means that no player has control yet.
    hasCtrl = -1;
    intro = 1;
    // Cleared first, so that a demo flag from an earlier match does not linger; it is set again
    // below only under autoplay outside the tutorial and slam dunk. NeedsHelpScoreDifference reads
    // it.
    if (gp) gp->demo = false;
    TeamManager* teams = TeamManager::Instance();
    Team* own = teams->teamOwn.get();
    Team* opponent = teams->teamOpponent.get();
    if (own && !own->formationDefinition) teams->SetDebugFormations();
    if (own) own->ResetResults();
    if (opponent) opponent->ResetResults();
    isRecording = true;

    SetActive(tutorial, isTutor);
    SetActive(slamDunk, isSlamDunk);
    if (!isTutor && !isSlamDunk && AutoplayActive() && gp) gp->demo = true;

    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->audioListener = GetComponent<engine::AudioListener>();
    ApplyWeather();

    // Spectating creates no players, recording, clock steps or kickoff. Update has a matching
    // early return, so none of those are touched later by its frame either.
    if (spectateMode) {
        if (cameras) cameras->InitCameras();
        if (stadiumSpectate && global) stadiumSpectate->Prepare(*this, *global);
        if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->SetupIntroAtmosphere(true);
        if (gp && static_cast<bool>(gp->debugSceneLoad) && global) global->BackToMenu();
        return;
    }

    CreateStickmen(own, opponent);
    CreateAnimatedCharacters(own, opponent);
    PreparePeriod();
    ResetPlayerResults();
    ApplyBehaviour();
    // The recording is initialised before the routine that records each frame is started.
    InitRecording();
    StartRoutine(RecordEveryFrame());

    // The crowd starts, and the screens and boards show the match from its first frame.
    if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->SetupIntroAtmosphere(false);
    if (cameras) cameras->InitCameras();
    cameraMain = mainCamera;
    if (mainCamera) mainCamera->SetEnabled(true);
    if (stadium) stadium->ShowHiddenParts(true);
    // Each basket is given the ball object itself, so this has to come after the ball for the
    // match is in place.
    if (stadium && ball) {
        for (const auto& basket : stadium->baskets) {
            if (basket) basket->AssignBall(*ball);
        }
    }
    if (stadium && stadium->tropyhAward) stadium->tropyhAward->ShowTrophyAward(false, nullptr, nullptr);

    // The selected stadium's durations; a duration it does not give (0) leaves the default, which a division
    // by it would turn into an endless clock step.
    const auto& selected = StadiumManager::Instance()->selectedStadium;
    // Null when no stadium is selected or the selected one carries no configuration; both time
    // steps then take their defaults.
    const StadiumConfiguration* configuration =
        selected && selected->stadiumConfiguration ? &*selected->stadiumConfiguration : nullptr;
    timeStep = configuration && configuration->Duration > 0
                   ? CalculateTimeStep(configuration->Duration, false)
                   : 19.199999f;
    timeStepOvertime = configuration && configuration->DurationOvertime > 0
                           ? CalculateTimeStep(configuration->DurationOvertime, true)
                           : 10.0f;

    if (hud) {
        // The panels start hidden in each mode; the tutorial branch below brings the top bar back
        // in builds that are not production builds.
        hud->HidePlayerInfo(true, true);
        hud->ShowPanelPenaltyScore(false);
        hud->ShowPanelTopBar(false);
    }
    if (!isTutor) {
        // Slam dunk skips the intro and prepares no kickoff, the tutorial does neither, and the
        // other modes get a kickoff.
        if (isSlamDunk) {
            skipIntro = true;
        } else {
            PrepareKickoff();
        }
    } else if (!GameEngine::IsProductionBuild() && hud) {
        hud->ShowPanelTopBar(true);
    }
    if (hud) {
        hud->Owner().SetActive(true);
        hud->InitInfo();
    }
    ActivateCameraSetting(CameraValues::Ingame);
}

// The coming match's weather shows from the first frame on, under its sky.
void Game::ApplyWeather() {
    // Runs before the spectator branch, so spectators get the weather as well. Ball and court
    // renderer are passed as null when the scene has none.
    WeatherView* weather = global ? global->weather.Get() : nullptr;
    if (!weather) return;
    weather->WeatherChanged(ball.Get(), stadium ? stadium->courtRenderer.Get() : nullptr);
    weather->LoadSkyBox();
}

// True while at least one restart or set piece is pending. For example, a throw-in alone makes
// this true and thereby isGameRunning false, even with every other state clear.
bool Game::isSpecial() const {
    return kickoff != 0 || throwin != Out::NotSet || foul != TeamSide::NotSet ||
           penalty != TeamSide::NotSet || shootout != 0;
}

// Open play only: no set piece, nothing out, no goal, no end sequence and no playback. Update
// compares the result with a cached copy to notice the change.
bool Game::isGameRunning() const {
    return !isSpecial() && out == Out::NotSet && goal == TeamSide::NotSet && end == 0 && !playbackModeActive;
}

bool Game::hideControls() const {
    return playbackModeActive || intro > 0;
}

// Without a HUD the controls count, since only a HUD can disallow them.
bool Game::ignoreControls() const {
    return hud && !hud->isGameControlAllowed;
}

bool Game::isButton1WholeScreen() const {
    return canSkipSequence && !spectateMode;
}

bool Game::isButton2WholeScreen() const {
    return isSlamDunk;
}

// Only a time scale of exactly 0 is a pause; a slowed or speeded-up match is still running.
bool Game::IsPause() {
    return engine::Time::TimeScale() == 0;
}

// With nobody holding the ball the answer is false, so a dunk no longer counts once the ball has
// left the hands. IsShooting works the same way.
bool Game::IsDunking() const {
    const Stick* holder = HasBall();
    return holder && holder->dunk != 0;
}

bool Game::IsShooting() const {
    const Stick* holder = HasBall();
    return holder && holder->shot != 0;
}

// Works on whichever phase counter the caller passes. Setting the timer to 0 also makes the next
// AdvanceTimers forget the checked times, so time checks can fire again in the new step.
void Game::NextStep(int32_t& state) {
    ++state;
    timer = 0;
}

void Game::ResetCheckedTimes() {
    timeChecked.clear();
}

// Does nothing unless the profile has its player debug option on. It can be called from any place,
// as it needs no Game object.
void Game::Log(const std::string& txt, bool addTime) {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile || !profile->enablePlayerDebugGizmo) return;
    std::string& text = TheLog().text;
    if (addTime) text += std::to_string(engine::Time::TimeSinceLevelLoad());
    text += ": " + txt + "\n";
    for (;;) {
        // The first character is left out of the count, so a leading newline does not count as a
        // line. Trimming starts at 21 breaks: with 20 lines kept, one more entry of a single line
        // pushes out the oldest.
        const auto breaks = std::count(text.begin() + (text.empty() ? 0 : 1), text.end(), '\n');
        if (breaks < kLogLines + 1) break;
        text.erase(0, text.find('\n') + 1);
    }
}

const std::string& Game::LogText() {
    return TheLog().text;
}

void Game::DebugTestXPos() const {
    for (const auto& character : stick) {
        if (!character || HasCtrl(character.Get())) continue;
        // The 1 percent margin keeps targets right on the boundary quiet: were HALFX 10, a target
        // of 10.05 would pass and 10.2 would be reported. The player under control is left out.
        if (std::abs(character->runTo.x) > 1.01f * HALFX) {
            const std::string line =
                std::to_string(character->KI) + " >>> " + std::to_string(character->runTo.x);
            Log(line, true);
            engine::Log::Error("Game: " + line);
        }
    }
}

bool Game::SkipPressed() const {
    return (joypad && joypad->ButtonPushStart(0)) || engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

// Works in layers, and later ones win: first the match state, then the PC rule, then a penalty. A
// new rule must go in at the place that matches its priority.
void Game::UpdateJoystickVisibility() {
    if (!joypad) return;
    const bool overlay = hud && hud->panelOverlay && hud->panelOverlay->Visible();
    // The tutorial and the slam-dunk game set the controls themselves.
    if (!isTutor && !isSlamDunk) {
        // The left stick needs one of these restarts. With kickoff at 1 the stick shows but
        // buttons 2 and 3 stay hidden; with only start at 1 all of them show.
        const bool restart = start != 0 || shootout != 0 || kickoff != 0;
        joypad->showJoyLeft = !playbackModeActive && intro <= 0 && goal == TeamSide::NotSet &&
                              foul == TeamSide::NotSet && end == 0 && restart && !overlay;
        joypad->showButton1 = endMatch < 6;
        joypad->showButtons2and3 = joypad->showJoyLeft && kickoff == 0;
    }
    // The PC edition plays with mouse and keyboard: only the skip button shows, while there is something to
    // skip.
    if (GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC()) {
        joypad->showJoyLeft = joypad->showButtons2and3 = false;
        joypad->showButton1 = (overlay || intro != 0) && !isTutor;
    }
    if (penalty != TeamSide::NotSet) {
        joypad->showJoyLeft = false;
        joypad->showButtons2and3 = false;
        // Button 1 is only ever switched off here. During a Team1 penalty up to step 10 it keeps
        // what the layers above decided.
        if (penalty == TeamSide::Team2 || penaltyStep > 10) joypad->showButton1 = false;
    }
}

// One frame: timers, control visibility and presentation come first, then either the match step or
// the intro. Spectating handles only its way out to the pause menu.
void Game::Update() {
    if (spectateMode) {
        if (hud && hud->backToMenuStarted && joypad) {
            joypad->showJoyLeft = joypad->showButton1 = joypad->showButtons2and3 = false;
        }
        const bool released = joypad && joypad->button1 == -1;
        if ((released || engine::Input::GetKeyDown(engine::KeyCode::Escape)) && hud) hud->OnPauseClicked();
        return;
    }
    // During playback the timers stand still, so the match resumes with the values it had when the
    // recorded frames began.
    if (!playbackModeActive) {
        AdvanceTimers();
        engine::Physics::SetAutoSyncTransforms(false);
        suppressApplicationPauseDialog = intro != 0 || isTutor || isSlamDunk;
    }
    UpdateJoystickVisibility();
    UpdatePresentationMode();
    // The HUD is told only in the frame where play starts or stops, not in each frame.
    if (isGameRunning() != isGameRunningCached) {
        isGameRunningCached = isGameRunning();
        if (hud) hud->TopPanelUpdateState();
    }
    // An open debug HUD holds back the intro and the match step; the timers and the control
    // visibility above have already run for this frame.
    if (global && global->IsDebugHudOpen()) return;
    if (intro == 0) {
        CheckIsOnline();
        // Tested again because the online check runs in between: if it puts the match back into an
        // intro state, this frame goes on with DoIntro instead of the rules.
        if (intro == 0) {
            MatchStep();
            return;
        }
    }
    DoIntro();
    UpdateSticks();
    UpdateMascotAndCheerleaders();
}

void Game::AdvanceTimers() {
    // Must come before the addition below: a timer at 0 marks a new step, and after adding the
    // frame time that mark would be gone.
    if (timer == 0) ResetCheckedTimes();
    const float dt = deltaTime();
    timer += dt;
    timerSound += dt;
    life += dt;
    timerPreventShot += dt;
}

// The order matters: ball and control are settled before the players move, the clock runs after
// them, and the end of a period is judged last, on this frame's clock and score.
void Game::MatchStep() {
    if (isTutor) {
        // The drills run instead of the match rules; the players move as in a match.
        if (tutorial) tutorial->UpdateTutor();
        ShowPlayerInfo();
        UpdateSticks();
        if (tutorial) tutorial->PostUpdateTutor();
        return;
    }
    if (isSlamDunk) return UpdateSlamDunk();
    // While an effects animation plays, the whole step is held, clock and rules included.
    if (IsEffectsAnimationPlaying()) return;
    GameStarters();
    // Asked after GameStarters, so a playback that begins there already stops the live rules in
    // the same frame.
    if (playbackModeActive) {
        // The small screen's clocks would contradict the recorded frames; the big screen keeps them.
        if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->SwitchOffSmallScreen();
        if (stadium) stadium->ShowHiddenParts(replay != TeamSide::NotSet);
        if (hud) hud->DebugShowPlayerInfo(nullptr);
        return;
    }
    CheckBall();
    ChangeControl();
    ShowPlayerInfo();
    HandleFoul();
    UpdateSticks();
    UpdateReferee();
    UpdateMascotAndCheerleaders();
    UpdateTime();
    UpdateTeam();
    EndPeriodAndGame();
}

}  // namespace courtrover
