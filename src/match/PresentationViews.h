#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "match/Game.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Camera;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class Ball;
class Global;
class PanelOverlay;
class Team;
class Stick;

// What the court reads of the match presentation and the match screens. Those layers sit above the match,
// so their components (the cameras, the HUD, the tutorial, the weather, the slam-dunk game) derive from
// these views and the match reaches them only through them.

class CamerasView : public engine::Component {
public:
    // The stadium's fixed cameras: the intro camera, the close-up of a scorer, the centre view at a period's
    // end, the foul view, the two free-throw views (the left basket's and the right's) and the slam-dunk
    // view; the replay and intro cameras; the six fixed views after the set-up.
    engine::Ref<engine::Camera> cameraIntro;
    engine::Ref<engine::Camera> cameraCloseUp;
    engine::Ref<engine::Camera> cameraCenter;
    engine::Ref<engine::Camera> cameraFoul;
    engine::Ref<engine::Camera> cameraPenaltyLeft;
    engine::Ref<engine::Camera> cameraPenaltyRight;
    engine::Ref<engine::Camera> cameraSlamDunk;
    std::vector<engine::Ref<engine::Camera>> camerasReplay;
    std::vector<engine::Ref<engine::Camera>> camerasIntro;
    std::vector<engine::Ref<engine::Camera>> extraCameras;
    float cameraCloseUpZLimit = 0;

    // The close-up or the foul camera is on: the characters skin at full quality then.
    virtual bool IsCloseUpOrFoulCameraEnabled() const = 0;
    // The left or right free-throw camera or the slam-dunk camera is on.
    virtual bool IsFirstPersonCameraEnabled() const = 0;
    // Where the slam-dunk camera stands: a celebrating slam dunker looks at it.
    virtual engine::Vector3 SlamDunkCameraPosition() const = 0;
    // The cameras' set-up at the match start.
    virtual void InitCameras() {}
    // The first enabled intro camera on an active object, else the intro camera.
    virtual engine::Camera* GetIntroCameraMain() const { return cameraIntro.Get(); }
    // The free-throw view of the basket at the ball's side.
    virtual void SetPenaltyCamera(const engine::Vector3& /*ballPosition*/) {}
    // The trophy award's camera takes the centre camera's place.
    virtual void UseTrophyCamera(engine::Camera* /*camera*/) {}
};

// The match scene's pause menu: the pause view, and the statistics at the end of a period and of the match.
// The HUD sets the title and the kind of view before it opens the menu; the driver leaves the match through
// it once the final statistics have been shown long enough.
class PauseMenuView : public Menu {
public:
    engine::Ref<engine::Text> labelTab;
    // The menu shows the statistics at the end of a half or an overtime.
    bool periodEndStats = false;

    virtual void OnResumeClicked() = 0;
    virtual void OnBackToMenuClicked() = 0;
    virtual void OnRestartClicked() = 0;
    // Closes the menu, and first any screen above it.
    virtual void Resume() = 0;
};

// The replay viewer, which the instant replay drives: each run plays the last seconds once by itself.
class RecordMenuView : public Menu {
public:
    // Playback runs by itself.
    bool autoplayBack = false;

    virtual void PlaybackLastSeconds(float seconds, bool slowMo) = 0;
    // Starts or stops playing by itself.
    virtual void Play() = 0;
    // Enters the match's playback mode (the live scene saved, the recording rewound) or leaves it (the live
    // scene put back).
    virtual void OnPlayback(bool playback) = 0;
    // The player controls: shown when a debug entry opens the viewer, hidden for the instant replay.
    virtual void ShowControls(bool show) = 0;
    // The close button, and the end of an instant replay: slow motion off, the viewer closed.
    virtual void OnCloseClicked() = 0;
};

// The line-up shown during the intro, which opens it and closes it again once it is done.
class LineUpMenuView : public GameEngineMenu {
public:
    // The user asked to leave the line-up.
    bool shouldSkip = false;
    // The line-up's end animation has finished.
    bool done = false;
};

class HudView : public engine::Component {
public:
    // Set by the match-scene root when it starts leaving the match.
    bool backToMenuStarted = false;
    engine::Ref<PauseMenuView> menuPause;
    engine::Ref<LineUpMenuView> menuLineUp;
    engine::Ref<RecordMenuView> menuRecord;

    // The HUD has a debug overlay and its options panel is shown.
    virtual bool IsDebugOptionsOpen() const = 0;
    // The shot meter's two greens, which tint the shot mark under the user's ball holder.
    virtual engine::Color ShotMeterLightGreen() const = 0;
    virtual engine::Color ShotMeterDarkGreen() const = 0;
    // Shows or hides the pause button; hiding it also closes the pause menu.
    virtual void ShowPauseButton(bool show) = 0;
    // Resumes the match as the pause menu's resume button would, when the pause menu is open.
    virtual void HidePauseMenu() = 0;
    // The debug overlay, when the HUD has one, runs only once the match content is loaded.
    virtual void SetDebugOverlayEnabled(bool /*enabled*/) {}
    // The match is left: the HUD stops listening to the match and the account.
    virtual void UnregisterCallbacks() {}

    // What the match driver shows through the HUD. Without a HUD of its own (a court without presentation)
    // none of it shows anything.
    // The banner over the court at stoppages.
    engine::Ref<PanelOverlay> panelOverlay;
    // The HUD lets the user steer.
    bool isGameControlAllowed = true;
    // The score bar: filled at the match start, its clock redrawn (at once when forced), expanded outside
    // open play, shown or hidden.
    virtual void InitInfo() {}
    virtual void UpdateTimeDisplay(bool /*force*/) {}
    // The top panel expands while the match does not run, is paused or in its intro, and collapses
    // otherwise.
    virtual void TopPanelUpdateState() {}
    virtual void ShowPanelTopBar(bool /*show*/) {}
    virtual void HideOvertimeLabel() {}
    // The banners between periods, and whether one still plays.
    virtual void PlaySecondHalfAnimation() {}
    virtual void PlayOvertimeAnimation() {}
    virtual bool IsSecondHalfAnimationPlaying() const { return false; }
    virtual bool IsOvertimeAnimationPlaying() const { return false; }
    // The pause menu shows the statistics after a period and after the match; the user closes it, and at
    // the match's end its back-to-menu step leaves the match.
    virtual void ShowStatsAfterPeriod(int32_t /*period*/) {}
    virtual void ShowStatsAfterGame() {}
    virtual bool IsPauseMenuOpen() const { return false; }
    virtual void PauseMenuBackToMenu() {}
    // The free-throw panel: shown for the shooting side's attempts, a mark per result, hidden a second
    // after the last.
    virtual void ShowPanelPenaltyScore(bool /*show*/) {}
    virtual void ShowPanelPenaltyScoreIngame(bool /*show*/, int32_t /*amount*/, Game::TeamSide /*teamSide*/) {
    }
    virtual void SetPenaltyResultIngame(Game::TeamSide /*teamSide*/, bool /*goal*/) {}
    virtual void HidePanelPenaltyScoreDelayed() {}
    // The two player labels.
    virtual void ShowPlayerInfo(const Stick* /*left*/, const Stick* /*right*/) {}
    virtual void HidePlayerInfo(bool /*left*/, bool /*right*/) {}
    // The debug label over a player; nobody empties it.
    virtual void DebugShowPlayerInfo(const Stick* /*stick*/) {}
    // The user's shot on the shot meter, driven every frame the player labels are.
    virtual void ShowShotMeter(Game& /*game*/) {}
    // Asks whether to give the match up.
    virtual void ShowQuitDialog() {}
    // The connection dialog, which freezes the match; the reason is "background" or "disconnect".
    virtual void ShowOfflineDialog(bool /*tryAgain*/, const std::string& /*reason*/) {}
    virtual void FadeToBlack(float /*duration*/) {}
    virtual void FadeFromBlack(float /*duration*/) {}
    // The replay viewer, opened for the instant replay without its controls.
    virtual void StartRecordMenuWithoutControls() {}
    virtual void CloseRecordMenu() {}
    // During an instant replay the top bar and the banners give way to the replay overlay.
    virtual void ShowReplayOverlay(bool /*show*/) {}
    // The HUD carries a debug overlay.
    virtual bool HasDebugOverlay() const { return false; }
    // The pause button's press (and the Escape key in the spectator view).
    virtual void OnPauseClicked() {}
    // The debug overlay shows the bot's behaviour values again.
    virtual void UpdateDebugHUD() {}
    // The score bar's logos of the two teams; the call back follows once the user team's logo is there.
    virtual void LoadTeamLogos(const Team* /*own*/, const Team* /*opponent*/,
                               std::function<void()> /*onOwnLoaded*/) {}
};

class TutorialView : public engine::Component {
public:
    enum class TutorStep : int32_t {
        None = 0,
        Run = 1,
        Sprint = 2,
        Pass = 3,
        Shoot = 4,
        Dunk = 5,
        Steal = 6,
        Block = 7,
        Switch = 8,
        Dribble = 9,
        End = 10
    };
    virtual TutorStep CurrentStepEnum() const = 0;
    // The tutorial's frame: before the players' update, and after it.
    virtual void UpdateTutor() {}
    virtual void PostUpdateTutor() {}
    // While the intro places the players: the first drill's runner waits at his marker.
    virtual void PrepareTutorForIntro() {}
    virtual void ShowProgressBar(bool /*show*/) {}
};
ENGINE_ENUM_NAMES(TutorialView::TutorStep, None, Run, Sprint, Pass, Shoot, Dunk, Steal, Block, Switch,
                  Dribble, End);

class WeatherView : public engine::Component {
public:
    // The night spot lights of the current weather; empty by day.
    virtual const std::vector<engine::Ref<engine::Transform>>& NightSpotLights() const = 0;
    // At the match start: the coming match's rain or snow shows, the court takes its wet material, the night
    // lights go on or off and the ball re-creates its shadows.
    virtual void WeatherChanged(Ball* /*ball*/, engine::Renderer* /*lawnMeshRenderer*/) {}
    // At the match start: the sky of the coming match's weather loads.
    virtual void LoadSkyBox() {}
    // The menus load: the sky's asset goes.
    virtual void ReleaseUnusedAddressables() {}
};

// The stadium's atmosphere: the crowd, its flags, fires and flashes, the stadium screens and the perimeter
// boards, which the driver tells about the match.
class AtmosphereView : public engine::Component {
public:
    // At the match start; with true in the stadium preview.
    virtual void SetupIntroAtmosphere(bool isSpectate) = 0;
    virtual void OnScoreChanged() = 0;
    virtual void OnFoulsChanged() = 0;
    virtual void OnClockChanged() = 0;
    // The user team's logo has loaded: the crowd flags carry it.
    virtual void OnTeamFlagLoaded() = 0;
    virtual void EnableSpectators(bool enable) = 0;
    virtual void EnableFlashlights(bool enable) = 0;
    virtual void EnableFlags(bool enable) = 0;
    virtual void EnableFires(bool enable) = 0;
    virtual void SetFlagsOffscreenUpdating(bool updateOffScreen) = 0;
    // The perimeter boards' isPaused, when the stadium has boards: they stop drawing new directions.
    virtual void SetPerimetersPaused(bool paused) = 0;
    // The small stadium screen shows no game time nor shot clock (during replays).
    virtual void SwitchOffSmallScreen() = 0;
};

// The stadium preview: a stadium shown through its own timeline's cameras, without a match.
class SpectateView : public engine::Component {
public:
    // From the match start in spectate mode: the match's pieces put away, the preview's timeline played.
    virtual void Prepare(Game& game, Global& global) = 0;
    // The last of the preview's cameras that is enabled on an active object; none when there is none.
    virtual engine::Camera* GetCameraMain() const = 0;
};

class SlamDunkView : public engine::Component {
public:
    // The balance of standard slam-dunk attempts; at 0 the slam dunker wears the golden kit.
    virtual int32_t AttemptsSD() const = 0;
    // The attempts the player has left today, and leaving the slam-dunk game for the menu.
    virtual int32_t AttemptsLeft() const { return 0; }
    virtual void BackToMenu() {}
    // The round the match driver runs in the slam-dunk scene instead of the match: the scene's set-up once,
    // then one step of the round every frame.
    virtual void InitSlamDunk(Game& /*game*/) {}
    virtual void UpdateSlamDunk(Game& /*game*/) {}
};

}  // namespace courtrover
