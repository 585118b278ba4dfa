// What the composition root hands the layers below it: the services the framework root brings up, the
// templates and the boot scene, the screens' spinners for the connectivity watch, the item registry's build
// definitions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/Net.h"
#include "engine/render/FrameRate.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneComponents.h"
#include "game/Boot.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "main_screens/screens/MenuLoading.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/PanelDownloadAssets.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {
namespace {

// A files folder of the test's own, so that the local save the services read is fresh.
class StartUp : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX inside the string's own buffer, so the pattern holds the real
    // folder name when it is returned. A failure is recorded with ADD_FAILURE because the ASSERT
    // macros cannot be used in a function that returns a value.
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "courtrover-game-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        return pattern;
    }
    // Runs after the fixture's members are built, so the game registers with the files folder, the
    // log capture and the harness already in place.
    void SetUp() override { game::RegisterGame(); }
    // The build's catalogue, its pack "Menu" fetched from the store rather than installed.
    static engine::AssetCatalog CatalogWithTheMenuPackInTheStore() {
        std::ifstream file(engine::Resources::DataDirectory() / "assets" / "catalog.json");
        engine::Json catalog = engine::Json::parse(file);
        for (auto& pack : catalog["packs"]) {
            // Every other pack keeps the entry it has in the build's catalogue.
            if (pack["name"] != "Menu") continue;
            pack["size"] = 1 << 20;
            pack["delivery"] = "FastFollow";
        }
        std::string error;
        // The edited catalogue goes back through the engine's own parser as text, so it has to
        // satisfy the same reading as any other catalogue.
        std::optional<engine::AssetCatalog> parsed = engine::AssetCatalog::Parse(catalog.dump(), error);
        EXPECT_TRUE(parsed) << error;
        // EXPECT_TRUE does not stop the function, so a failed parse still needs something to
        // return: an empty catalogue, with the failure already recorded.
        return parsed ? std::move(*parsed) : engine::AssetCatalog{};
    }

    // The error_code overload keeps a folder that cannot be removed from throwing out of the
    // teardown.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The order of these members matters. The folder is made first because files_ is built from
    // it, and the log capture exists before the harness, so it can hear the harness start.
    // Destruction runs backwards: the harness goes first, while the capture and the folder setting
    // still stand.
    std::filesystem::path folder_ = MakeFolder();
    engine::ScopedFilesFolder files_{folder_};
    testkit::LogCapture log_;
    testkit::EngineHarness run_;
};

// The order of the services is read from the log: each start line gives up the name after its
// prefix, and the names are compared as one list.
TEST_F(StartUp, TheRootBringsTheFifteenServicesUpInOrder) {
    GameEngine::Initialize();
    std::vector<std::string> started;
    const std::string prefix = "GameEngine: Started ";
    for (const auto& line : log_.Lines())
        if (line.text.rfind(prefix, 0) == 0) started.push_back(line.text.substr(prefix.size()));
    const std::vector<std::string> expected = {
        "GameProfile",         "GameEngineMemoryManager", "GameEngineFacebook",
        "GameEngineAnalytics", "GameEngineFirebase",      "GameEngineStorage",
        "GameEngineDevice",    "GameEngineQuality",       "GameEngineInAppPurchase",
        "GameEngineAds",       "GameEngineGameCenter",    "GameEngineAudio",
        "GameEngineInput",     "GameEngineRecord",        "Autoplay"};
    // Comparing whole lists catches a service that is missing, repeated, added or moved, not just
    // one that failed to start.
    EXPECT_EQ(started, expected);
    EXPECT_TRUE(GameEngineStorage::IsAwake());
    EXPECT_TRUE(Items::IsAwake()) << "the profile brings the item registry up";
}

// Follows one boot from log line to log line, looking at the screen between the steps. The
// templates are looked up before any scene loads, since the registration in SetUp is what provides
// them.
TEST_F(StartUp, TheBootScreenShowsTheVersionResetsTheCarouselAndLoadsTheMenuSceneAfterItsPack) {
    for (const char* name :
         {"GameEngineLocalization", "GameProfile", "GameEngineAudio", "GameEngineCobalt", "ShaderManager",
          "GameEngineSpinnerCanvas", "CharacterManager", "ClothManager", "Stick", "Ball"})
        EXPECT_NE(engine::Templates::Find(name), nullptr) << name;
    // A carousel card chosen in an earlier run.
    GameEngineStorage::Instance()->plist.setInt("SelectedGameModeIndex", 3);
    // The 3 is stored before the scene loads, so the 1 read further down shows that the boot
    // changed it.
    engine::SceneManager::LoadScene(game::kBootSceneName);
    // Steps the engine until the line is logged, for at most 600 frames, and returns the frame
    // count at that point. A line that never comes is recorded as a failure, but the test goes on.
    const auto frameOf = [this](const std::string& line) {
        EXPECT_TRUE(run_.StepUntil([&] { return log_.Contains(line); }, 600)) << line;
        return engine::Time::FrameCount();
    };
    const int downloading = frameOf("MenuStartup: downloading the asset pack \"Menu\"");
    const engine::SceneObject* label = engine::SceneObject::Find("LabelVersion");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "1.0.0/100/dev");
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getInt("SelectedGameModeIndex"), 1);
    // The pack is on the device: the menu scene starts loading a tenth of a second later.
    const int loading = frameOf("MenuStartup: loading the scene \"Menu\"");
    // At 60 frames a second a tenth of a second is 6 frames. The upper bound of 8 leaves two
    // frames for rounding and for the steps between the two log lines.
    EXPECT_GE(loading - downloading, 6);
    EXPECT_LE(loading - downloading, 8);
    // The menu manager is looked up only once its scene is the active one.
    ASSERT_TRUE(run_.StepUntil([] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 60));
    const MenuManager* manager = MenuManager::Current();
    ASSERT_TRUE(manager && manager->MenuLoading);
    EXPECT_EQ(manager->intialMenu.Get(), manager->MenuLoading.Get());
    ASSERT_TRUE(manager->SpinnerCanvas) << "the global spinner, from the shared template";
    // The spinner has been created but stays inactive until something asks for it.
    EXPECT_FALSE(manager->SpinnerCanvas->Owner().ActiveSelf());
    EXPECT_TRUE(ShaderManager::IsAwake());
    EXPECT_TRUE(log_.Contains("Boot: first manager up: ShaderManager"));
}

// The player's stored choice (battery saving, low resolution) is in effect when the boot screen opens; the
// boot runs at full speed and resolution all the same, and leaves the choice stored.
TEST_F(StartUp, TheBootScreenOpensAtFullPerformanceAndHighResolution) {
    // The services have to be up before the quality service can be given the player's choice.
    GameEngine::Initialize();
    GameEngineQuality* quality = GameEngineQuality::Instance();
    quality->SetPerformanceMode(PerformanceMode::SaveBattery);
    quality->SetResolution(QualityResolution::Low, true);
    GameEngineQuality::ApplyPerformanceMode(quality->performanceMode);
    GameEngineQuality::ApplyResolution(quality->currentQualityResolution);
    // Confirms the starting point: the saving mode really holds the target at 30, so the 60
    // expected later is a change made by the boot.
    ASSERT_EQ(engine::FrameRate::Target(), 30);
    engine::SceneManager::LoadScene(game::kBootSceneName);
    // Runs on every step, also before the boot object or its screen exists, so each lookup allows
    // for null. Both Open and Opened count, so the test does not depend on catching one particular
    // state.
    const auto opened = [] {
        const engine::SceneObject* boot = engine::SceneObject::Find("MenuStartup");
        const GameEngineMenu* screen = boot ? boot->GetComponent<GameEngineMenu>() : nullptr;
        return screen && (screen->menuState == GameEngineMenu::MenuState::Open ||
                          screen->menuState == GameEngineMenu::MenuState::Opened);
    };
    ASSERT_TRUE(run_.StepUntil(opened, 60));
    EXPECT_EQ(engine::FrameRate::Target(), 60);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 1.0f);
    // The stored fields are checked apart from the engine's settings above: the boot overrides
    // what is applied, not what the player chose.
    EXPECT_EQ(quality->performanceMode, PerformanceMode::SaveBattery);
    EXPECT_EQ(quality->currentQualityResolution, QualityResolution::Low);
}

// A build whose pack "Menu" comes from the store: the boot screen's download menu offers a retry when the
// pack fails, and the menu scene loads only once the pack is there.
TEST_F(StartUp, ABootWhoseMenuPackFailsOffersARetryAndLoadsTheMenuSceneOnceThePackIsThere) {
    engine::Addressables& assets = engine::Addressables::Current();
    // The catalogue and the failure are both in place before the boot scene loads, so the first
    // download already meets them.
    assets.SetCatalog(CatalogWithTheMenuPackInTheStore());
    assets.InjectDownloadFailure("Menu", "connection lost", 0);
    engine::SceneManager::LoadScene(game::kBootSceneName);
    PanelDownloadAssets* menu = nullptr;
    ASSERT_TRUE(run_.StepUntil(
        [&] {
            // The pointer is looked up afresh on each step. It is null while there is no manager
            // or another kind of menu is current, and the wait ends only when a download menu
            // reports its failure.
            const MenuManager* manager = MenuManager::Current();
            menu = manager ? dynamic_cast<PanelDownloadAssets*>(manager->CurrentMenu.Get()) : nullptr;
            return menu && menu->failed;
        },
        600));
    EXPECT_TRUE(menu->buttonRetry->Owner().ActiveInHierarchy());
    // The successful boot loads the menu scene about 6 frames after the pack, so 60 further frames
    // give a wrong load ample time to show in the log.
    run_.StepFrames(60);
    EXPECT_FALSE(log_.Contains("MenuStartup: loading the scene \"Menu\"")) << "the boot waits for the pack";

    // The failure is lifted before the click, otherwise the retry would meet it again.
    assets.ClearInjectedFailures();
    ASSERT_TRUE(engine::EventSystem::Click(menu->buttonRetry->Owner()));
    EXPECT_TRUE(run_.StepUntil([] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 600));
}

// Calls the watch by hand instead of stepping frames, so each check happens at a known moment:
// once with a spinner showing and once after it is hidden.
TEST_F(StartUp, TheConnectivityWatchSeesTheScreensSpinners) {
    int requests = 0;
    const engine::Connection relogin = PlayerAccount::onReLoginRequired.Subscribe([&] { ++requests; });
    // The session is already expired before the first check, so the spinner is what holds the
    // request back.
    GameEngineConnectivity::Instance()->SetSessionExpired();
    auto& screen = engine::SceneObject::CreateWithRect("MenuShop").AddComponent<Menu>();
    screen.ShowSpinner(std::nullopt, 0);
    GameEngineConnectivity::Instance()->MonitorConnectivity();
    EXPECT_EQ(requests, 0) << "a spinner shows";
    screen.HideSpinner();
    GameEngineConnectivity::Instance()->MonitorConnectivity();
    // Exactly one request: the check made under the spinner left none queued to be added to this
    // one.
    EXPECT_EQ(requests, 1);
    // The handler holds a reference to the local counter while the event outlives this test, so it
    // has to be removed before the counter goes out of scope.
    PlayerAccount::onReLoginRequired.Unsubscribe(relogin);
}

// The catalog refills the very definitions the court and the screens use: the registry holds the managers'
// own objects, formations first, then characters, then clothes.
TEST_F(StartUp, TheItemRegistryStartsWithTheManagersOwnBuildDefinitionsInOrder) {
    // Addresses are collected, not ids, so a registry holding equal copies would fail the
    // comparison.
    std::vector<const GameEngineItemDefinition*> expected;
    // The lambda is generic because each manager lists its own type of definition; the pointers
    // meet as the common base type. An empty list is refused, since it would let the comparison
    // pass without checking that manager.
    const auto add = [&expected](const auto& definitions) {
        EXPECT_FALSE(definitions.empty());
        for (const auto& definition : definitions)
            expected.push_back(definition.get());
    };
    // The order of these three calls is the order expected of the registry.
    add(FormationManager::Instance()->formationDefinitions);
    add(CharacterManager::Instance()->characterDefinitions);
    add(ClothManager::Instance()->clothDefinitions);
    std::vector<const GameEngineItemDefinition*> registered;
    for (const auto& item : Items::Instance()->items)
        registered.push_back(item.get());
    EXPECT_EQ(registered, expected);
    // The lookup by id has to end at the same object too, not merely at one with the same id.
    EXPECT_EQ(Items::Instance()->GetItemDefinitionByID("ClothDunkTomahawk"),
              ClothManager::Instance()->GetClothDefinition("ClothDunkTomahawk").get());
}

}  // namespace
}  // namespace courtrover
