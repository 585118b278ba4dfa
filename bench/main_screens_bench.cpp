// The main menu's popup queue in the menu scene as the game builds it, over a signed-in player with nothing
// to show: every condition holds and each of the queue's steps, the nine card-pack sources among them, finds
// nothing. Target: one run at most 50 µs on average.

#include <memory>
#include <string>

#include "BenchKit.h"
#include "account/DirectSignIn.h"
#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "game/GameRegistration.h"
#include "main_screens/screens/MenuMain.h"
#include "match_presentation/TutorialManager.h"
#include "sdk/playfab/PlayFabClient.h"
#include "ui/screens/MenuManager.h"

namespace {

constexpr double kQueueRunTarget = 50e-6;

// The hub open over a player signed in against a transport that answers every call with an empty success.
struct OpenHub {
    benchkit::World world;
    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
    courtrover::MenuMain* hub = nullptr;

    OpenHub() {
        engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
        courtrover::game::RegisterGame();
        courtrover::PlayerAccount::SetServiceUrl("");
        engine::SceneManager::LoadScene("Menu");
        for (int i = 0; i < 600 && !Opened(LoadingScreen()); ++i)
            world.Frame();
        SignIn();
        courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
        courtrover::MenuManager* manager = courtrover::MenuManager::Current();
        hub = manager->MenuMain.Get();
        manager->ShowMenu(hub);
        for (int i = 0; i < 600 && !Opened(hub); ++i)
            world.Frame();
    }

    static courtrover::GameEngineMenu* LoadingScreen() {
        const auto* manager = courtrover::MenuManager::Current();
        return manager ? manager->MenuLoading.Get() : nullptr;
    }
    static bool Opened(const courtrover::GameEngineMenu* menu) {
        return menu && menu->menuState == courtrover::GameEngineMenu::MenuState::Opened;
    }

    void SignIn() {
        engine::Net::SetTransport(transport);
        courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
        account->buildValues.titleID = "C0FFEE";
        playfab::PlayFabSettings settings;
        settings.baseUrl = "https://c0ffee.playfab.test";
        settings.titleId = "C0FFEE";
        settings.transport = transport;
        account->playFabClient = std::make_shared<playfab::PlayFabClient>(settings);
        const engine::Json data = {
            {"SessionTicket", "SESSION"},
            {"PlayFabId", "PLAYER1"},
            {"NewlyCreated", false},
            {"EntityToken", {{"EntityToken", "ENTITY"}, {"TokenExpiration", "2030-01-01T00:00:00Z"}}}};
        transport->Enqueue(
            engine::ScriptedAnswer::Ok(engine::Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()));
        bool done = false;
        accounttest::SignInDirectly(
            *account, "device-1", true, [&] { done = true; },
            [&](const courtrover::GameEnginePlayerAccountError&) { done = true; });
        for (int i = 0; i < 100 && !done; ++i)
            world.Frame();
        engine::OrderedMap<std::string, std::string> values;
        values.insert_or_assign("GameSettings", R"({"RedeemSkippedCardPacksInMainMenu":true})");
        std::string problem;
        account->TitleDataReceived(values, &problem);
        transport->SetResponder([](const engine::HttpRequest&) -> std::optional<engine::ScriptedAnswer> {
            return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        });
    }
};

void BM_QueueRunShowingNothing(benchmark::State& state) {
    OpenHub scene;
    if (!scene.hub || !scene.hub->CanShowPossiblePopups()) {
        state.SkipWithError("the hub is not open over a signed-in player");
        return;
    }
    benchkit::Measure(state, kQueueRunTarget, [&] { scene.hub->HandlePossiblePopups(); });
    if (courtrover::MenuManager::Current()->CurrentMenu.Get() != scene.hub)
        state.SkipWithError("the queue showed something");
}

}  // namespace

BENCHMARK(BM_QueueRunShowingNothing)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

BENCHMARK_MAIN();
