/*
 * Takes a request for a tutorial, spectating, slam dunk or match from a menu to the new scene. The
 * start methods set the game mode first and then meet in StartGame, which stores the caller, frees
 * memory and either runs the LoadScene routine or fakes a result through SimulateMatch. Both ways
 * pass through BeforeActivation, which closes the stored caller, so the caller has to be set
 * before either begins. A load that cannot start ends in StayAfterFailedLoad, with the caller
 * still open.
 */
#include "match/SceneSwitcher.h"

#include <memory>

#include "account/PlayerAccount.h"
#include "collection/PromotionManager.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMemoryManager.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameProfile.h"
#include "match/GameModes.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace courtrover {

namespace {

// False when no autoplay is running, so the transition messages are written only in autoplay runs
// that ask for logs.
bool AutoplayLogs() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
    return autoplay && autoplay->IsLogEnabled;
}

// For log text only: a missing profile, a missing mode and a mode value without an enum name all
// read "None".
std::string GameModeName() {
    const GameProfile* profile = GameProfile::Instance();
    if (!profile || !profile->gameMode) return "None";
    return std::string(engine::EnumToName(profile->gameMode->gameModeType).value_or("None"));
}

// A whole number from [low, high).
int32_t Draw(int32_t low, int32_t high) {
    return engine::Random::Range(low, high);
}

// Draws the counts and derives attempts and points from them, so that attempts never fall below
// successes and the score matches its parts. Draw leaves out its upper bound: Draw(2, 4) gives 2
// or 3.
void FillSimulatedResult(TeamResult& result) {
    result.FreeThrowCount = Draw(2, 4);
    result.FreeThrowPoints = result.FreeThrowCount;
    result.FreeThrowAttempts = result.FreeThrowCount + 2;
    result.ShootoutCount = Draw(2, 4);
    // Shootout points are kept apart: they do not enter the score set at the end.
    result.SetShootoutPoints(result.ShootoutCount * 3);
    result.ShootoutAttempts = result.ShootoutCount + 1;
    result.StealCount = Draw(2, 4);
    result.BlockCount = Draw(2, 4);
    result.FoulCount = Draw(2, 4);
    result.ThrowinCount = Draw(2, 4);
    result.AssistCount = Draw(2, 4);
    result.DunkCount = Draw(2, 4);
    result.DunkAttempts = result.DunkCount + Draw(2, 4);
    // With the upper bound left out, this is 1 in every simulated result.
    result.AlleyOopCount = Draw(1, 2);
    result.PassCount = Draw(2, 4);
    result.PassAttempts = result.PassCount + Draw(2, 4);
    result.ReboundDefensiveCount = Draw(2, 4);
    result.ReboundOffensiveCount = Draw(2, 4);
    result.ThreePointerCount = Draw(2, 4);
    result.ThreePointerAttempts = result.ThreePointerCount + 2;
    result.ThreePointerPoints = result.ThreePointerCount * 3;
    // Plain two-pointers, 3 to 5 of them, held in a local because the result only carries them
    // inside the field goal totals. With 3 twos, 2 dunks and 2 threes, the count is 7 and the
    // points are 2 * 3 + (3 + 2) * 2 = 16; 2 free throws make the score 18.
    const int32_t twos = Draw(3, 6);
    result.FieldGoalCount = twos + result.DunkCount + result.ThreePointerCount;
    result.FieldGoalPoints = result.ThreePointerPoints + (twos + result.DunkCount) * 2;
    result.FieldGoalAttempts = result.FieldGoalCount + 2;
    result.SetScore(result.FieldGoalPoints + result.FreeThrowPoints);
}

// Gives each player on the court small figures of 0 to 3, drawn independently of the team's
// result. Empty entries and bench players are passed over, so a bench player's previous result
// stays as it was.
void FillSimulatedPlayerResults(Team& team) {
    for (const auto& player : team.players) {
        if (!player || player->roleApplied == PlayerRole::Bench) continue;
        PlayerResult result;
        result.assists = Draw(0, 4);
        result.blocks = Draw(0, 4);
        result.fouls = Draw(0, 4);
        result.freethrows = Draw(0, 4);
        result.passes = Draw(0, 4);
        result.points = Draw(0, 4);
        result.shots = Draw(0, 4);
        result.steals = Draw(0, 4);
        result.threepointers = Draw(0, 4);
        player->playerResult = result;
    }
}

}  // namespace

void SceneSwitcher::RegisterTemplate() {
    engine::Templates::Register(std::string(templateAttribute.Name),
                                [](engine::SceneObject& root) { root.AddComponent<SceneSwitcher>(); });
}

void SceneSwitcher::StartTutorial(GameEngineMenu* switchCaller, bool explicitTutorial) {
    ShowSpinner(switchCaller, GameEngineLocalization::Translate("LOADING TUTORIAL..."));
    GameModes::SetTutorial(explicitTutorial);
    StartGame(switchCaller, std::string(kTutorialScene), ExtraStep::TutorialMusic, Simulation::None);
}

void SceneSwitcher::StartSpectate(GameEngineMenu* switchCaller, const std::string& sceneName) {
    ShowSpinner(switchCaller, GameEngineLocalization::Translate("ENTERING ARENA"));
    GameModes::SetSpectate();
    StartGame(switchCaller, sceneName, ExtraStep::None, Simulation::None);
}

// Shows no spinner itself. The stadium is selected before StartGame, so the choice already stands
// when the scene loads.
void SceneSwitcher::StartSlamDunk(GameEngineMenu* switchCaller, bool atGameStart) {
    GameModes::SetSlamDunk(atGameStart);
    StadiumManager* stadiums = StadiumManager::Instance();
    stadiums->selectedStadium = stadiums->GetSlamDunkStadium();
    const GameProfile* profile = GameProfile::Instance();
    StartGame(switchCaller, profile ? profile->sceneNameTutorial : std::string(), ExtraStep::TutorialMusic,
              Simulation::None);
}

void SceneSwitcher::StartMatch(GameEngineMenu* switchCaller, const std::string& sceneName, bool simulateWin,
                               bool simulateLose) {
    ShowSpinner(switchCaller, GameEngineLocalization::Translate("LOADING") + "...");
    // The running tournament decides the mode; the caller does not pass it in.
    if (TournamentsManager::Instance()->GetRunningTournament())
        GameModes::SetTournament(sceneName);
    else
        GameModes::SetOneVsOne(sceneName);
    // A win goes first: with both flags set, the match is simulated as won.
    const Simulation simulation = simulateWin    ? Simulation::Win
                                  : simulateLose ? Simulation::Lose
                                                 : Simulation::None;
    StartGame(switchCaller, sceneName, ExtraStep::None, simulation);
}

// Does nothing without a caller, so a switch can also be started from code that has no menu. The
// panel's background is made fully transparent, leaving the screen behind the spinner visible.
void SceneSwitcher::ShowSpinner(GameEngineMenu* switchCaller, const std::string& text) {
    if (!switchCaller) return;
    switchCaller->ShowSpinner(text, 0);
    const auto& canvas = switchCaller->spinnerCanvas;
    if (canvas && canvas->spinnerPanel && canvas->spinnerPanel->imageBackground)
        canvas->spinnerPanel->imageBackground->SetColor(engine::Color::Clear());
}

// Avatar downloads are paused here and resumed by StayAfterFailedLoad when the load cannot start.
// Memory is released last, after the promotion resources have been given up, and also when there
// is no account.
void SceneSwitcher::PrepareForMatchScene() {
    if (PlayerAccount* account = PlayerAccount::Instance()) {
        account->pauseFriendsAvatarDownloading = true;
        if (account->titleData && account->titleData->GameSettings_ &&
            account->titleData->GameSettings_->DisposeShopResourcesOnGameLoad) {
            PromotionManager::Instance()->FreeResources();
        }
    }
    GameEngineMemoryManager::Instance()->ReleaseMemory(GameEngineMemoryManager::Condition::GameSceneLoading);
}

void SceneSwitcher::StartGame(GameEngineMenu* switchCaller, const std::string& sceneName, ExtraStep step,
                              Simulation simulation) {
    // Stored before anything else because CloseCaller and StayAfterFailedLoad read the member, the
    // former only after the routine has waited for the load.
    caller = switchCaller;
    PrepareForMatchScene();
    if (AutoplayLogs()) {
        engine::Log::Info("SceneTransition from " + engine::SceneManager::ActiveScene().Name() + "/" +
                          (switchCaller ? switchCaller->Owner().Name() : std::string("Unknown")) + "  to " +
                          sceneName);
    }
    if (simulation != Simulation::None) {
        SimulateMatch(sceneName, step, simulation == Simulation::Win);
        return;
    }
    StartRoutine(LoadScene(sceneName, step));
}

// Takes the name by value: the routine outlives the StartGame call that starts it, and a reference
// parameter could dangle after the first wait.
engine::Routine SceneSwitcher::LoadScene(std::string sceneName, ExtraStep step) {
    const std::shared_ptr<engine::SceneLoadOperation> loading =
        engine::SceneManager::LoadSceneAsync(sceneName);
    if (!loading) {
        StayAfterFailedLoad(sceneName);
        co_return;
    }
    // Activation is held back so that the old scene and its spinner stay until BeforeActivation
    // has run. The wait below therefore looks for a progress of 0.9 and not for the end of the
    // load.
    loading->SetAllowSceneActivation(false);
    // The routine's frame keeps the load alive; the waits only look at it.
    engine::SceneLoadOperation* load = loading.get();
    co_await engine::WaitUntil([load] { return load->Progress() >= 0.9f; });
    BeforeActivation(sceneName, step);
    load->SetAllowSceneActivation(true);
    co_await engine::WaitUntil([load] { return load->IsDone(); });
}

// Runs while the old scene is still the active one, so the log message names it as the origin.
// SimulateMatch calls it too, although no match scene follows there.
void SceneSwitcher::BeforeActivation(const std::string& sceneName, ExtraStep step) {
    if (step == ExtraStep::TutorialMusic) PlayTutorialMusic();
    CloseCaller();
    if (GameEngineQuality* quality = GameEngineQuality::Instance()) {
        GameEngineQuality::ApplyResolution(quality->currentQualityResolution);
        GameEngineQuality::ApplyPerformanceMode(quality->performanceMode);
    }
    engine::Input::SetMultiTouchEnabled(true);
    if (AutoplayLogs()) {
        engine::Log::Info("StartGame(" + GameModeName() + " from " +
                          engine::SceneManager::ActiveScene().Name() + " to " + sceneName);
    }
}

// Plays the menu's three closing callbacks in order. The flag is set before them, so they already
// see that a scene load is the cause. Without a caller, lastActiveMenu keeps its earlier value.
void SceneSwitcher::CloseCaller() {
    GameEngineMenu* closing = caller.Get();
    if (!closing) return;
    if (GameProfile* profile = GameProfile::Instance()) profile->lastActiveMenu = closing->Owner().Name();
    closing->ignoreFinalCloseOnSceneLoad = true;
    closing->OnMenuClosing();
    closing->OnMenuClose();
    closing->OnMenuClosed();
}

// Runs before BeforeActivation could close the caller, so hiding the spinner is enough to make the
// menu usable again.
void SceneSwitcher::StayAfterFailedLoad(const std::string& sceneName) {
    engine::Log::Error("SceneTransitionManager: the scene \"" + sceneName + "\" cannot be loaded");
    if (GameEngineMenu* stayed = caller.Get()) stayed->HideSpinner();
    if (PlayerAccount* account = PlayerAccount::Instance()) account->pauseFriendsAvatarDownloading = false;
}

// The primary source is turned down even when the profile has no intro clip; the intro itself goes
// to the secondary source.
void SceneSwitcher::PlayTutorialMusic() {
    GameEngineAudio* audio = GameEngineAudio::Instance();
    const GameProfile* profile = GameProfile::Instance();
    if (!audio) return;
    audio->SetBackgroundMusicVolume(0, 1, &audio->audioBackgroundPrimary, true);
    if (profile && profile->audioClipTutorialIntro)
        audio->PlayBackgroundMusic(audio->audioBackgroundSecondary, profile->audioClipTutorialIntro, 1, 1,
                                   true);
}

// Never loads the named scene; the name only serves the log. Without an own team no result is
// written, and the switch back still happens.
void SceneSwitcher::SimulateMatch(const std::string& sceneName, ExtraStep step, bool win) {
    BeforeActivation(sceneName, step);
    TeamManager* teams = TeamManager::Instance();
    if (teams->teamOwn) {
        FillSimulatedResult(teams->teamOwn->teamResult);
        FillSimulatedPlayerResults(*teams->teamOwn);
        if (teams->teamOpponent) {
            // Own scores run from 18 to 28, so two points less is never negative: an own 18 gives
            // the opponent 16 for a win and 20 for a loss. Only the opponent's score is set, not
            // its other figures.
            const int32_t own = teams->teamOwn->teamResult.Score();
            teams->teamOpponent->teamResult.SetScore(win ? own - 2 : own + 2);
        }
    }
    // The memory test goes to the empty scene in place of the menu.
    const GameProfile* profile = GameProfile::Instance();
    if (profile && profile->debugMemoryTest == GameProfile::MemoryTest::EMPTY_SCENE_MATCHES)
        engine::SceneManager::LoadScene(kEmptyScene);
    else
        LoadMenu();
}

}  // namespace courtrover
