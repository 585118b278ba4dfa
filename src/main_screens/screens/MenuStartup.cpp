/*
 * Carries the boot screen from framework start-up to the request for the next scene as a chain of
 * steps. Awake initializes the framework and binds a name to LoadMenuScene; the opening callbacks
 * then set input, quality and the stripes' fade, and OnMenuOpened starts the LoadMenu routine.
 * That routine hands the pack download a callback which schedules the scene load by the bound
 * name, so the binding has to exist before the download can finish.
 */
#include "main_screens/screens/MenuStartup.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneTransitionManager.h"
#include "services/GameEngineNightjar.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void MenuStartup::Awake() {
    // The engine has no analytics of its own to switch off.
    GameEngine::Initialize();
    if (GameEngineNightjar* watchdog = GameEngineNightjar::Instance()) watchdog->Init();
    Menu::Awake();
    BindInvoke(kLoadMenuScene, [this] { LoadMenuScene(); });
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) {
        audio->StopSecondaryBackgroundMusic();
        // Music that already plays is left running and not started over; the volume call below
        // applies in both cases.
        if (!audio->IsBackgroundMusicPlaying(&audio->audioBackgroundPrimary))
            audio->PlayBackgroundMusic(false, {}, 1.0f);
        audio->SetBackgroundMusicVolume(1.0f, 0.0f);
    }
    // Every cold start begins the game-mode carousel on its second card.
    if (GameEngineStorage* storage = GameEngineStorage::Instance())
        storage->plist.setInt("SelectedGameModeIndex", 1);
}

void MenuStartup::OnMenuOpening() {
    // The stripes start transparent, so that the fade in OnMenuOpen has somewhere to come from.
    if (canvasStripes) canvasStripes->SetAlpha(0);
    Menu::OnMenuOpening();
    engine::Input::SetMultiTouchEnabled(false);
    if (GameEngineDevice* device = GameEngineDevice::Instance()) device->SetDPIAwareDragThreshold();
    GameEngineQuality::ApplyPerformanceMode(PerformanceMode::FullPerformance);
    GameEngineQuality::ApplyResolution(QualityResolution::High);
}

void MenuStartup::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (canvasStripes) engine::Tween::Fade(*canvasStripes, 1, 1.0f);
    UpdateGameVersionString();
}

void MenuStartup::OnMenuOpened() {
    Menu::OnMenuOpened();
    StartRoutine(LoadMenu());
}

engine::Routine MenuStartup::LoadMenu() {
    // The asset-reference system reads its catalogue on first use; it is ready once that is read.
    engine::Addressables::Current().Catalog();
    // The rest of the routine runs a frame later, once the catalogue call above has returned.
    co_await engine::NextFrame();
    GameEngineAddressableAssetPacks* packs = GameEngineAddressableAssetPacks::Instance();
    // The scene load is scheduled only by the download's callback, so without the pack service the
    // routine ends here and the boot screen stays.
    if (!packs) co_return;
    engine::Log::Info("MenuStartup: downloading the asset pack \"Menu\"");
    packs->DownloadGameContent(
        [this, packs] {
            packs->canRequestOnDemandContent = true;
            // Runs 0.1 seconds later through the binding made in Awake, not inside the download's
            // own callback.
            Invoke(kLoadMenuScene, kLoadMenuSceneDelay);
        },
        this, MenuManager::Current(), templateDownloadPanel, GameEngineAddressableAssetPacks::kPackMenu);
}

void MenuStartup::LoadMenuScene() {
    engine::Log::Info("MenuStartup: loading the scene \"Menu\"");
    engine::SceneManager::LoadScene(SceneTransitionManager::kMenuScene);
}

// Example: game version "1.2.0" with code "34", built for staging and running on a PC, gives
// "1.2.0/34/stage/GPG".
std::string MenuStartup::GameVersionString() {
    const GameEngineBuildConfiguration& configuration = GameEngine::buildConfiguration();
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    // Without build settings the build counts as development, so the label ends in "/dev".
    const auto type = settings ? settings->buildType : GameEngineBuildSettings::BuildType::Development;
    std::string text = configuration.gameVersion + "/" + configuration.bundleVersionCode;
    text += type == GameEngineBuildSettings::BuildType::Production ? "/prod"
            : type == GameEngineBuildSettings::BuildType::Staging  ? "/stage"
                                                                   : "/dev";
    if (GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC()) text += "/GPG";
    return text;
}

void MenuStartup::UpdateGameVersionString() {
    if (labelVersion) labelVersion->SetText(GameVersionString());
}

void MenuStartup::OnBackClicked() {
    if (MenuManager* manager = MenuManager::Current()) manager->OnAskQuit();
}

}  // namespace courtrover
