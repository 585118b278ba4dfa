// Costs of the main screens' services. Targets (each benchmark reports its mean against its own):
//   - 10,000 country look-ups by code (the codes of the build's table in mixed case, "UK", unknown and empty
//     codes) at most 2 ms;
//   - loading the country table (its 249 flags drawn from their descriptions, the list sorted) at most 5 ms;
//   - a reply's 50 changed achievements merged into the player's 200 (some becoming redeemable with the
//     reminders on, some new), the list sorted again, in at most 500 us;
//   - one run of the main menu's popup queue in the menu scene as the game builds it, over a signed-in player
//     with nothing to show (every condition holds and each of the queue's steps, the nine card-pack sources
//     among them, finds nothing), at most 50 us;
//   - one refresh of every row of the open options popup, at most 500 us;
//   - the promotion popup opened over ten promotions, each page's 512 × 512 picture read from the disk cache
//     and decoded: no frame of the opening above 8 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "account/DirectSignIn.h"
#include "account/GameEngineCache.h"
#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "collection/PromotionManager.h"
#include "collection/screens/PopupPromotion.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/render/Texture2D.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/RawImage.h"
#include "framework/CountryFlags.h"
#include "game/GameRegistration.h"
#include "kit/FileAnswers.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupOptions.h"
#include "main_screens/screens/PopupProfile.h"
#include "match_presentation/TutorialManager.h"
#include "sdk/playfab/PlayFabClient.h"
#include "ui/screens/MenuManager.h"
namespace {

using courtrover::Achievement;
using courtrover::AchievementsConfiguration;
using courtrover::AchievementsManager;
using courtrover::CountryFlags;

// The codes a run of look-ups asks for, as players' profiles and teams carry them: every code of the table,
// in upper and lower case, and codes the table reads otherwise or not at all.
std::vector<std::string> CodesAskedFor(const CountryFlags& table) {
    std::vector<std::string> codes;
    for (const auto& country : table.countries) {
        codes.push_back(country.isoCode);
        codes.push_back(engine::ToLowerInvariant(country.isoCode));
    }
    for (const char* other : {"UK", "uk", "", "XX", "ROW", "GBR"})
        codes.emplace_back(other);
    return codes;
}

void BM_TenThousandCountryLookUps(benchmark::State& state) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    const std::shared_ptr<CountryFlags> table = CountryFlags::Load("CountryFlags");
    const std::vector<std::string> codes = CodesAskedFor(*table);
    if (table->countries.empty()) {
        state.SkipWithError("the build has no country table");
        return;
    }
    constexpr int kLookUps = 10000;
    benchkit::Measure(state, 2e-3, [&] {
        for (int k = 0; k < kLookUps; ++k) {
            const courtrover::CountryFlag& country = table->GetCountryWithIsoCode(codes[k % codes.size()]);
            benchmark::DoNotOptimize(&country);
        }
    });
}
BENCHMARK(BM_TenThousandCountryLookUps)->Unit(benchmark::kMicrosecond);

void BM_LoadCountryTable(benchmark::State& state) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    size_t countries = 0;
    benchkit::Measure(state, 5e-3, [&] { countries = CountryFlags::Load("CountryFlags")->countries.size(); });
    if (countries == 0) state.SkipWithError("the build has no country table");
}
BENCHMARK(BM_LoadCountryTable)->Unit(benchmark::kMillisecond);

constexpr int kHeld = 200;
constexpr int kChanged = 50;

std::string Kind(int i) {
    return "Kind" + std::to_string(i);
}

// One definition per achievement kind, four steps each, in an order unlike the achievements'.
void GiveTitleData() {
    auto& titleData = courtrover::PlayerAccount::Instance()->titleData.emplace();
    courtrover::PlayerAccountTitleDataAchievements record;
    for (int i = kHeld; i-- > 0;) {
        courtrover::PlayerAccountTitleDataAchievement definition;
        definition.Type = Kind(i);
        definition.SubType = i % 3 == 0 ? "ThreePointer" : "";
        definition.Description = "WIN {0} MATCHES";
        definition.Values = {10, 50, 100, 500};
        record.Achievements.push_back(std::move(definition));
    }
    record.Rewards = {{"CN", 100}};
    titleData.Achievements = std::move(record);
    titleData.GameSettings_.emplace().ReminderShowAchievements = true;
}

Achievement Made(int i, int32_t value) {
    Achievement achievement;
    achievement.UID = "achievement-" + std::to_string(i);
    achievement.Type = Kind(i);
    achievement.SubType = i % 3 == 0 ? "ThreePointer" : "";
    achievement.RequestedValue = 10;
    achievement.Value = value;
    achievement.Finalized = i % 17 == 0;
    return achievement;
}

void BM_MergeFiftyChangedIntoTwoHundredAchievements(benchmark::State& state) {
    benchkit::World world;
    GiveTitleData();
    AchievementsManager* manager = AchievementsManager::Instance();
    AchievementsConfiguration held;
    for (int i = 0; i < kHeld; ++i)
        held.Achievements.push_back(Made(i, i % 11));
    // Every fourth achievement moves on, past its target; the last five are new to the list.
    AchievementsConfiguration reply;
    for (int i = 0; i < kChanged; ++i)
        reply.Achievements.push_back(Made(i < kChanged - 5 ? i * 4 + 1 : kHeld + i, 10 + i));
    benchkit::MeasureAfter(
        state, 500e-6, [&] { manager->UpdateAchievements(held, true); },
        [&] { manager->UpdateAchievements(reply, false); });
    benchmark::DoNotOptimize(manager->userConfiguration.Achievements.data());
}
BENCHMARK(BM_MergeFiftyChangedIntoTwoHundredAchievements)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_QueueRunShowingNothing)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The options popup open over the hub: one refresh of every row (toggles, sliders, texts, the account
// section and the debug page's labels), at most 500 us.
constexpr double kUpdateOptionsTarget = 500e-6;

void BM_UpdateOptionsOverEveryRow(benchmark::State& state) {
    OpenHub scene;
    courtrover::MenuManager* manager = courtrover::MenuManager::Current();
    courtrover::PopupOptions* options = manager ? manager->PopupOptions.Get() : nullptr;
    if (!options) {
        state.SkipWithError("the menu scene has no options popup");
        return;
    }
    manager->PushMenu(options);
    for (int i = 0; i < 600 && !OpenHub::Opened(options); ++i)
        scene.world.Frame();
    if (!OpenHub::Opened(options)) {
        state.SkipWithError("the options did not open");
        return;
    }
    benchkit::Measure(state, kUpdateOptionsTarget, [&] { options->UpdateOptions(); });
}
BENCHMARK(BM_UpdateOptionsOverEveryRow)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The profile's achievements tab filled with 50 entries, each built from its layout with its badges, bar
// and reward: at most 10 ms.
constexpr double kFillAchievementsTarget = 10e-3;
constexpr int kShownAchievements = 50;

void BM_FillFiftyAchievementEntries(benchmark::State& state) {
    OpenHub scene;
    GiveTitleData();
    courtrover::MenuManager* manager = courtrover::MenuManager::Current();
    courtrover::PopupProfile* profile = manager ? manager->PopupProfile.Get() : nullptr;
    courtrover::PanelAchievements* list = profile ? profile->AchievementList() : nullptr;
    if (!list) {
        state.SkipWithError("the menu scene has no achievements list");
        return;
    }
    std::vector<Achievement> shown;
    for (int i = 0; i < kShownAchievements; ++i)
        shown.push_back(Made(i, i % 11));
    benchkit::Measure(state, kFillAchievementsTarget, [&] { list->Fill(&shown, false); });
    if (list->Entries().size() != static_cast<size_t>(kShownAchievements))
        state.SkipWithError("not every achievement got its entry");
}
BENCHMARK(BM_FillFiftyAchievementEntries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The promotion popup opened over the hub on ten promotions whose 512 × 512 pictures wait in the disk cache:
// the first page reads its own at once, the other nine over later frames. The figure is the longest frame of
// an opening, from the push until every page shows its picture; at most 8 ms.
constexpr double kPromotionPagesFrameTarget = 8e-3;
constexpr int kPromotionPages = 10;
constexpr int kPromotionPictureSide = 512;

struct TenPromotionPages {
    OpenHub scene;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("courtrover-promotion-pages-bench-" + std::to_string(::getpid()));
    engine::ScopedFilesFolder files{folder};
    courtrover::PopupPromotion* popup = nullptr;
    courtrover::PromotionManager* promotions = courtrover::PromotionManager::Instance();

    TenPromotionPages() {
        ServeFilesFromDisk();
        courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
        account->didReceiveCatalog = true;
        engine::Json list = engine::Json::array();
        for (int i = 0; i < kPromotionPages; ++i)
            list.push_back(PromotionOnDisk("PromoPage" + std::to_string(i), i));
        promotions->UpdatePromotions(
            engine::FromJson<courtrover::Promotions>(engine::Json{{"PromotionsActive", list}}));
        for (int i = 0; i < 3; ++i)
            scene.world.Frame();
        popup = courtrover::MenuManager::Current()->PopupPromotion.Get();
    }
    ~TenPromotionPages() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TenPromotionPages(const TenPromotionPages&) = delete;
    TenPromotionPages& operator=(const TenPromotionPages&) = delete;

    void ServeFilesFromDisk() {
        scene.transport->SetResponder([](const engine::HttpRequest& request) {
            return testkit::AnswerFromDisk(request).value_or(
                engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})"));
        });
    }

    // A promotion of one pack offer for gems, its picture (a different one each) cached on disk.
    engine::Json PromotionOnDisk(const std::string& store, int order) {
        const std::string url = "https://cdn.test/bench/" + store + ".png";
        auto picture = std::make_shared<engine::Texture2D>(kPromotionPictureSide, kPromotionPictureSide);
        for (int y = 0; y < kPromotionPictureSide; ++y)
            for (int x = 0; x < kPromotionPictureSide; ++x)
                picture->SetPixel(x, y,
                                  engine::Color(static_cast<float>((x * 7 + order) % 256) / 255.0f,
                                                static_cast<float>((y * 3) % 256) / 255.0f, 0.5f, 1));
        courtrover::GameEngineCache::Instance()->CacheTexture2D(
            picture, url, courtrover::GameEngineCache::Request::DefaultPromotionImagePopup());
        const std::string itemId = "Promo_" + store;
        if (!courtrover::Items::Instance()->GetItemDefinitionByID(itemId)) {
            auto definition = std::make_shared<courtrover::GameEngineItemDefinition>();
            definition->itemID = itemId;
            courtrover::Items::Instance()->AddItem(definition);
        }
        const engine::Json coins = {{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 100}};
        engine::Json offer = {{"UID", store + "-1"}, {"ItemId", itemId}};
        offer["Price"] = {{"Currency", "GM"}, {"Amount", 60}};
        offer["CustomData"]["CardPack"]["Content"] = engine::Json::array({coins});
        const engine::DateTime expires =
            courtrover::PlayerAccount::Instance()->serverTimeUTC().AddSeconds(3600);
        return {{"Store", store},
                {"Name", "Name" + store},
                {"ExpireTime", expires.ToString("yyyy-MM-ddTHH:mm:ss.fffZ")},
                {"Items", engine::Json::array({offer})},
                {"CustomData", {{"UrlPromotion", url}, {"Template", "Single"}, {"OrderPopup", order}}}};
    }

    bool EveryPageShowsItsPicture() const {
        if (popup->pages.size() != static_cast<size_t>(kPromotionPages)) return false;
        return std::all_of(popup->pages.begin(), popup->pages.end(), [](const auto& page) {
            return page && page->_promotionTemplate && page->_promotionTemplate->_background &&
                   page->_promotionTemplate->_background->GetTexture();
        });
    }

    // The longest frame from the push until every page shows its picture; none when that never came.
    std::optional<double> OpenAndTimeTheLongestFrame() {
        const courtrover::Promotion* first = promotions->GetPromotionWithStore("PromoPage0");
        if (!first || !first->IsReadyForPurchase()) return std::nullopt;
        courtrover::MenuManager::Current()->ShowPromotion(*first, courtrover::PromotionContext::MainMenu,
                                                          courtrover::PromotionImpression::Click, {});
        double longest = 0;
        for (int i = 0; i < 600 && !(OpenHub::Opened(popup) && EveryPageShowsItsPicture()); ++i) {
            const double start = benchkit::Seconds(benchkit::Clock::Wall);
            scene.world.Frame();
            longest = std::max(longest, benchkit::Seconds(benchkit::Clock::Wall) - start);
        }
        if (!EveryPageShowsItsPicture()) return std::nullopt;
        return longest;
    }

    void Close() {
        popup->Close(false);
        for (int i = 0; i < 600 && popup->menuState != courtrover::GameEngineMenu::MenuState::Closed; ++i)
            scene.world.Frame();
    }
};

void BM_NoFrameAbove8MsWhileTenPromotionPagesBuild(benchmark::State& state) {
    TenPromotionPages scene;
    if (!scene.popup || !scene.scene.hub) {
        state.SkipWithError("the menu scene has no promotion popup");
        return;
    }
    std::vector<double> longest;
    for (auto _ : state) {
        const std::optional<double> frame = scene.OpenAndTimeTheLongestFrame();
        state.PauseTiming();
        scene.Close();
        state.ResumeTiming();
        if (!frame) {
            state.SkipWithError("the pages did not all show their pictures");
            return;
        }
        longest.push_back(*frame);
    }
    if (longest.empty()) return;
    const auto middle = longest.begin() + static_cast<std::ptrdiff_t>(longest.size() / 2);
    std::nth_element(longest.begin(), middle, longest.end());
    state.counters["median_longest_frame_us"] = *middle * 1e6;
    state.counters["worst_frame_us"] = *std::max_element(longest.begin(), longest.end()) * 1e6;
    state.counters["target_us"] = kPromotionPagesFrameTarget * 1e6;
    state.counters["within_target"] = *middle <= kPromotionPagesFrameTarget ? 1 : 0;
}
BENCHMARK(BM_NoFrameAbove8MsWhileTenPromotionPagesBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
