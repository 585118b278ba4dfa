// Costs of the account's server-function calls, its economy and its data model. Targets: a round trip to the
// local back end on loopback (client account and back end in one process, frames stepped until the result
// arrives) at most 1 ms as a median; a whole device login on loopback at most 40 ms as a median; handling a
// 256 KB reply with 20 update keys (parse, apply the keys, result callback; the answer comes from a scripted
// transport, so no socket is timed) at most 1 ms as the best of the repetitions; applying a 2,000-item
// catalog to the item registry and rebuilding 1,000 owned instances at most 10 ms; a PurchaseItem round trip
// on loopback (the back end pays and grants in one transaction) at most 2 ms as a median; building a
// leaderboard of 100 entries from the back end's answers at most 100 us; decoding a 256 x 256 PNG picture (as
// the image cache reads one) at most 2 ms. Each benchmark reports its mean, median and best; within_target is
// about the figure its target names (the mean unless it says otherwise).

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "RichContent.h"
#include "SignedInBench.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/ExecuteResult.h"
#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "backend/BackendServer.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "game/GameRegistration.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabEconomy.h"

namespace {

namespace backend = courtrover::backend;
using benchkit::CallUntilResult;
using benchkit::ConfigureAccount;
using benchkit::FramesUntil;
using benchkit::kTitleId;
using benchkit::Measure;
using benchkit::SignedInOnLoopback;
using benchkit::SignIn;
using benchkit::World;
using courtrover::PlayerAccount;
using engine::Json;

void BM_ServerFunctionRoundTripOnLoopback(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    PlayerAccount* account = nullptr;
    const auto server = SignedInOnLoopback(state, world, account);
    if (!server) return;
    server->Functions().Register("Echo", [](backend::FunctionCall& call) {
        return backend::FunctionReply::Data(Json{{"Echo", call.argument.value("Text", "")}});
    });
    const Json arguments{{"Text", "ping"}};
    // One call first, so that the connection is open and kept, as it is in play.
    std::string failure;
    if (!CallUntilResult(world, *account, "Echo", arguments, failure)) {
        state.SkipWithError(("the first call failed: " + failure).c_str());
        return;
    }

    bool answered = true;
    Measure(
        state, 1e-3,
        [&] { answered = CallUntilResult(world, *account, "Echo", arguments, failure) && answered; },
        benchkit::Target::Median);
    if (!answered) state.SkipWithError(("a call ended without its result: " + failure).c_str());
}
BENCHMARK(BM_ServerFunctionRoundTripOnLoopback)->Unit(benchmark::kMicrosecond);

// A whole login of the device, as every start of the game runs it: the sign-in, the version check,
// "PlayerLogin", the player's combined info with all title data, the catalog and stores, every manager fed,
// "ReportNewSession".
void BM_WholeDeviceLoginOnLoopback(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    PlayerAccount* account = nullptr;
    const auto server = SignedInOnLoopback(state, world, account);
    if (!server) return;
    bool signedIn = true;
    Measure(
        state, 40e-3, [&] { signedIn = SignIn(world, *account) && signedIn; }, benchkit::Target::Median);
    if (!signedIn) state.SkipWithError("a login failed");
}
BENCHMARK(BM_WholeDeviceLoginOnLoopback)->Unit(benchmark::kMillisecond);

// ---- a big reply through the account's reply handling ---------------------------------------------------

// A reply as a big "FinishMatch" brings it: 20 update keys (with the two values that travel beside them,
// "UseServerTimeUTC" and "Season"), general and the game's, about 256 KB in all. Most of the bytes are what
// the back end sends most of: the player's inventory and read-only data, whose values are JSON texts.
Json MakeReply(int inventoryItems) {
    const auto many = [](int count, const std::function<Json(int)>& make) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(make(i));
        return list;
    };
    const auto id = [](const char* prefix, int i) { return std::string(prefix) + std::to_string(i); };
    const auto cardPack = [&](int i) {
        return Json{{"UID", id("pack-", i)},
                    {"DisplayName", "Victory pack"},
                    {"Type", "Victory"},
                    {"Tier", i % 5},
                    {"Content", many(6, [&](int c) {
                         return Json{{"Type", "Player"}, {"ItemID", id("player_", c)}, {"Amount", 3 + c}};
                     })}};
    };
    const Json players = {{"Players", many(60, [&](int i) {
                               return Json{{"ItemID", id("player_", i)},
                                           {"Level", 1 + i % 9},
                                           {"Cards", 4 * i},
                                           {"Stamina", 100},
                                           {"TimeBenched", "2026-12-26T09:00:00Z"}};
                           })}};
    Json readOnly = Json::object();
    const auto text = [&](const char* key, const Json& value) {
        readOnly[key] = {
            {"Value", value.dump()}, {"LastUpdated", "2026-12-26T10:00:00Z"}, {"Permission", "Private"}};
    };
    text("Players", players);
    text("Missions", {{"Missions", many(40, [&](int i) {
                           return Json{{"UID", id("mission-", i)},
                                       {"Type", "Score"},
                                       {"Value", i},
                                       {"RequestedValue", 50},
                                       {"Description", "SCORE POINTS IN RANKED MATCHES"}};
                       })}});
    text("VictoryPacks", {{"CardPacks", many(40, cardPack)}});
    text("Achievements",
         {{"Achievements", many(120, [&](int i) {
               return Json{{"UID", id("achievement-", i)}, {"Value", i * 3}, {"Redeemed", i % 2 == 0}};
           })}});
    text("Statistics", {{"Points", 4400}, {"Blocks", 120}, {"Steals", 310}});
    text("Segments", {{"Cobalt", {{"stamina", "B"}, {"match_making", "Control"}}}});

    Json reply = Json::object();
    reply["ServerTimeUTC"] = R"({"Date":"2026-12-26T10:00:00Z"})";
    reply["UseServerTimeUTC"] = "True";
    reply["Stores"] = Json::array(
        {{{"StoreId", "Daily"},
          {"StoreData", {{"StoreId", "Daily"}, {"Store", many(80, [&](int i) {
                                                    return Json{
                                                        {"ItemId", id("offer_", i)},
                                                        {"VirtualCurrencyPrices", {{"CO", 100 * i}}},
                                                        {"CustomData", {{"Slot", i}, {"Badge", "NEW"}}}};
                                                })}}}}});
    reply["UserInventory"] = {
        {"Inventory", many(inventoryItems,
                           [&](int i) {
                               return Json{
                                   {"ItemId", id("cloth_", i % 90)},
                                   {"ItemInstanceId", id("F00D", i)},
                                   {"ItemClass", "Cloth"},
                                   {"PurchaseDate", "2026-11-01T08:00:00Z"},
                                   {"CatalogVersion", "Main"},
                                   {"UnitPrice", 0},
                                   {"CustomData", {{"Level", std::to_string(i % 7)}, {"New", "false"}}}};
                           })},
        {"VirtualCurrency", {{"CO", 12000}, {"GE", 40}, {"LV", 2}}},
        {"VirtualCurrencyRechargeTimes", {{"LV", {{"RechargeMax", 3}, {"SecondsToRecharge", 600}}}}}};
    reply["VirtualCurrency"] = {{"CO", 12500}, {"GE", 40}};
    reply["UserData"] = {{"Data", {{"Settings", {{"Value", R"({"Music":0.5,"Sound":1})"}}}}}};
    reply["UserReadOnlyData"] = {{"Data", readOnly}};
    reply["PlayerSegments"] = {{"Segments", many(12, [&](int i) {
                                    return Json{{"Id", id("SEG", i)}, {"Name", id("Segment ", i)}};
                                })}};
    reply["UserStatistics"] = many(100, [&](int i) {
        return Json{{"StatisticName", id("Stat_", i)}, {"Value", i * 37}};
    });
    reply["UpdatePlayerStatistics"] = {{"Points", 4410}, {"Blocks", 121}};
    reply["RequestShopUpdate"] = "false";
    reply["UpdatePlayers"] = {
        {"Players", many(5, [&](int i) { return players["Players"][static_cast<size_t>(i)]; })}};
    reply["UpdateClothes"] = {{"Clothes", many(30, [&](int i) {
                                   return Json{{"ItemID", id("cloth_", i)}};
                               })}};
    reply["UpdateAchievements"] = {{"Achievements", many(10, [&](int i) {
                                        return Json{{"UID", id("achievement-", i)}, {"Value", i * 4}};
                                    })}};
    reply["UpdateMissions"] = {{"Missions", many(5, [&](int i) {
                                    return Json{{"UID", id("mission-", i)}, {"Value", i + 1}};
                                })}};
    reply["UpdateTournaments"] = Json::object();
    reply["UpdateSeason"] = true;
    reply["Season"] = Json::object();
    reply["UpdateVictoryPack"] = cardPack(1);
    reply["UpdateHoopPacks"] = {{"CardPacks", many(3, cardPack)}};
    reply["UpdateShops"] = Json::object();
    reply["UpdatePromotions"] = {{"PromotionsActive", Json::array()}};
    return reply;
}

// The inventory grows until the reply reaches 256 KB.
Json MakeBigReply() {
    for (int items = 500;; items += 50) {
        Json reply = MakeReply(items);
        if (reply.dump().size() >= size_t{256} * 1024) return reply;
    }
}

engine::ScriptedAnswer SignInAnswer() {
    const Json backendSettings = Json::parse(R"({"BackendsConfiguration":{"Azure":{
        "Endpoints":["https://role0.test/api/","https://role1.test/api/","https://role2.test/api/"]}}})");
    const Json data = {
        {"SessionTicket", "SESSION"},
        {"PlayFabId", "PLAYER1"},
        {"NewlyCreated", false},
        // The account's info marks the player signed in, as a real login's payload does.
        {"InfoResultPayload",
         {{"TitleData", {{"Backend", backendSettings.dump()}}}, {"AccountInfo", {{"PlayFabId", "PLAYER1"}}}}},
        {"EntityToken", {{"EntityToken", "ENTITY-TOKEN"}, {"TokenExpiration", "2030-01-01T00:00:00Z"}}}};
    return engine::ScriptedAnswer::Ok(Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump());
}

void BM_HandleReplyOf256KBWith20Keys(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    // The game's build settings come from its data, as in the game: without them every call looks for them
    // on disk again.
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    // The game's update keys are part of the handling.
    courtrover::game::RegisterGame();
    auto transport = std::make_shared<engine::ScriptedHttpTransport>(world.clock);
    engine::Net::SetTransport(transport);
    const Json replyRecord = MakeBigReply();
    const std::string reply = replyRecord.dump();
    transport->SetResponder(
        [&reply](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
            if (request.url.find("/Client/") != std::string::npos) {
                // The login's player info comes from a call of its own, with the same payload.
                if (request.url.find("/Client/Login") != std::string::npos ||
                    request.url.find("/Client/GetPlayerCombinedInfo") != std::string::npos)
                    return SignInAnswer();
                return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
            }
            return engine::ScriptedAnswer::Ok(reply);
        });
    PlayerAccount* account = PlayerAccount::Instance();
    playfab::PlayFabSettings settings;
    settings.baseUrl = "https://c0ffee.playfab.test";
    settings.transport = transport;
    ConfigureAccount(*account, settings);
    if (!SignIn(world, *account)) {
        state.SkipWithError("the sign-in failed");
        return;
    }
    // The store the reply refreshes was loaded at login.
    account->AddStore("Daily");
    const Json arguments{{"MatchID", "m-1"}};
    bool answered = true;
    std::string failure;
    Measure(
        state, 1e-3,
        [&] { answered = CallUntilResult(world, *account, "FinishMatch", arguments, failure) && answered; },
        benchkit::Target::Best);
    if (!answered) state.SkipWithError(("a call ended without its result: " + failure).c_str());
    if (account->userProfile.userStatistics.size() < 100)
        state.SkipWithError("the statistics were not applied");
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
    state.counters["reply_keys"] = static_cast<double>(replyRecord.size());
}
BENCHMARK(BM_HandleReplyOf256KBWith20Keys)->Unit(benchmark::kMicrosecond);

// ---- the catalog and the owned instances ---------------------------------------------------------------

class BenchItem : public courtrover::GameEngineItemDefinition {
public:
    int32_t Level = 0;
};
ENGINE_RECORD(BenchItem, Level);

// A login's catalog: 2,000 items, of which the first 300 are build definitions the registry starts with, the
// others made by class; every tenth a bundle of three, gates and prices in every item.
std::vector<std::shared_ptr<const playfab::CatalogItem>> MakeCatalog(int items) {
    std::vector<std::shared_ptr<const playfab::CatalogItem>> catalog;
    for (int i = 0; i < items; ++i) {
        playfab::CatalogItem item;
        item.ItemId = "item_" + std::to_string(i);
        item.ItemClass = "BenchItem";
        item.DisplayName = "Item " + std::to_string(i);
        item.Description = "A catalog item of the benchmark";
        item.CustomData = R"({"MinVersion":"1.0","Level":)" + std::to_string(i % 9) + "}";
        item.VirtualCurrencyPrices = engine::OrderedMap<std::string, uint32_t>{
            {i % 3 == 0 ? "GM" : "CN", 10u + static_cast<uint32_t>(i)}};
        item.IsStackable = i % 7 == 0;
        if (i % 10 == 9) {
            item.Bundle.emplace();
            item.Bundle->BundledItems =
                std::vector<std::string>{"item_" + std::to_string(i - 1), "item_" + std::to_string(i - 2),
                                         "item_" + std::to_string(i - 3)};
            item.Bundle->BundledVirtualCurrencies = engine::OrderedMap<std::string, uint32_t>{{"CN", 100}};
        }
        catalog.push_back(std::make_shared<const playfab::CatalogItem>(std::move(item)));
    }
    return catalog;
}

std::vector<playfab::ItemInstance> MakeInventory(int instances, int items) {
    std::vector<playfab::ItemInstance> inventory;
    for (int i = 0; i < instances; ++i) {
        playfab::ItemInstance owned;
        owned.ItemId = "item_" + std::to_string((i * 7919) % items);
        owned.ItemInstanceId = "INSTANCE" + std::to_string(i);
        owned.RemainingUses = i % 4;
        owned.CustomData = engine::OrderedMap<std::string, std::string>{{"Level", std::to_string(i % 5)}};
        inventory.push_back(std::move(owned));
    }
    return inventory;
}

void BM_ApplyCatalogOf2000ItemsAndRebuild1000Instances(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    constexpr int kItems = 2000;
    constexpr int kBuildItems = 300;
    auto& hooks = courtrover::PlayerAccountEconomyHooks::Current();
    hooks.itemClasses.Register<BenchItem>("BenchItem");
    PlayerAccount* account = PlayerAccount::Instance();
    account->catalogItems = MakeCatalog(kItems);
    const std::vector<playfab::ItemInstance> inventory = MakeInventory(1000, kItems);
    courtrover::Items* registry = courtrover::Items::Instance();
    benchkit::MeasureAfter(
        state, 10e-3,
        [&] {
            // The run's first login: only the build definitions are there.
            registry->items.clear();
            for (int i = 0; i < kBuildItems; ++i) {
                auto definition = std::make_shared<BenchItem>();
                definition->itemID = "item_" + std::to_string(i);
                registry->AddItem(std::move(definition));
            }
            account->userProfile.userInventory = inventory;
        },
        [&] {
            account->OnCatalogItemsReceived();
            account->OnUserInventoryChanged();
        });
    size_t owned = 0;
    for (const auto& item : registry->items)
        owned += item->instances.size();
    if (registry->items.size() != static_cast<size_t>(kItems))
        state.SkipWithError("not every item has a definition");
    if (owned != 1000) state.SkipWithError("not every instance is owned");
}
BENCHMARK(BM_ApplyCatalogOf2000ItemsAndRebuild1000Instances)->Unit(benchmark::kMicrosecond);

// ---- a purchase over loopback ---------------------------------------------------------------------------

void BM_PurchaseItemRoundTripOnLoopback(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    PlayerAccount* account = nullptr;
    const benchkit::RichContent content{"GM"};
    const auto server = SignedInOnLoopback(state, world, account, content.root.string());
    if (!server) return;
    // A stack at its catalog price: every purchase debits the gems and adds uses to the one instance.
    playfab::PurchaseItemRequest request;
    request.ItemId = "energy_drink";
    request.VirtualCurrency = "GM";
    request.Price = 5;
    bool failed = false;
    const auto purchase = [&] {
        bool done = false;
        playfab::PurchaseItem(
            *account->playFabClient, request,
            [&](const playfab::PurchaseItemResult& result) {
                failed = failed || !result.Items || result.Items->empty();
                done = true;
            },
            [&](const playfab::PlayFabError&) {
                failed = true;
                done = true;
            });
        if (!FramesUntil(world, [&] { return done; })) failed = true;
    };
    purchase();  // the connection is open and kept, as it is in play
    Measure(state, 2e-3, purchase, benchkit::Target::Median);
    if (failed) state.SkipWithError("a purchase was refused");
}
BENCHMARK(BM_PurchaseItemRoundTripOnLoopback)->Unit(benchmark::kMicrosecond);

// ---- the data model -------------------------------------------------------------------------------------

// A world board as the back end answers it: 100 players with profiles, locations and statistics.
courtrover::LeaderboardResponse MakeLeaderboardResponse() {
    Json entries = Json::array();
    for (int i = 0; i < 100; ++i) {
        const std::string id = "PLAYER" + std::to_string(1000 + i);
        entries.push_back(
            {{"PlayFabId", id},
             {"DisplayName", i % 3 == 0 ? "Guest_" + id + "XYZ" : "Player " + std::to_string(i)},
             {"StatValue", 10000 - i * 37},
             {"Position", i},
             {"Profile",
              {{"PlayerId", id},
               {"TitleId", kTitleId},
               {"AvatarUrl", "https://avatars.test/set/ball_" + std::to_string(i % 12) + ".png"},
               {"Locations", Json::array({{{"CountryCode", i % 2 ? "FR" : "DE"}}})},
               {"Statistics", Json::array({{{"Name", "League"}, {"Value", i % 5}},
                                           {{"Name", "SP"}, {"Value", i}},
                                           {{"Name", "XP"}, {"Value", 40 * i}}})}}}});
    }
    courtrover::LeaderboardResponse response;
    response.Leaderboard = engine::FromJson<playfab::GetLeaderboardResult>(Json{{"Leaderboard", entries}});
    response.PlayerEntry = engine::FromJson<playfab::GetLeaderboardAroundPlayerResult>(
        Json{{"Leaderboard", Json::array({entries[42]})}, {"NextReset", "2027-01-04T00:00:00Z"}});
    response.StatisticVersions = engine::FromJson<playfab::GetPlayerStatisticVersionsResult>(
        Json{{"StatisticVersions", Json::array({{{"Version", 6}}, {{"Version", 7}}})}});
    return response;
}

void BM_BuildLeaderboardOf100Entries(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    World world;
    PlayerAccount* account = PlayerAccount::Instance();
    Json levels = Json::array();
    for (int rank = 0; rank <= 40; ++rank)
        levels.push_back({{"XP", rank * rank * 50}});
    account->titleData = engine::FromJson<courtrover::PlayerAccountTitleData>(
        Json{{"PlayerProgression", {{"Levels", levels}}}});
    account->titleData->OnTitleDataReceived();
    account->userProfile.userPlayerAccountID = "PLAYER1042";
    const courtrover::LeaderboardResponse response = MakeLeaderboardResponse();
    const courtrover::LeaderboardRequest request{"LeaderPoints", false, std::nullopt, std::nullopt};
    size_t entries = 0;
    Measure(state, 100e-6, [&] {
        const courtrover::Leaderboard board = account->BuildLeaderboard(request, response);
        entries = board.entries.size();
        benchmark::DoNotOptimize(board);
    });
    if (entries != 100) state.SkipWithError("the board did not hold every entry");
}
BENCHMARK(BM_BuildLeaderboardOf100Entries)->Unit(benchmark::kMicrosecond);

// A picture with gradients and grain, so that the file is not trivially small.
std::string MakePng256() {
    engine::Texture2D texture(256, 256);
    std::vector<engine::Color32> pixels(256 * 256);
    uint32_t noise = 12345;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const auto grain = static_cast<uint8_t>(noise >> 28);
            pixels[static_cast<size_t>(y * 256 + x)] =
                engine::Color32(static_cast<uint8_t>(x ^ grain), static_cast<uint8_t>(y + grain),
                                static_cast<uint8_t>((x + y) / 2), 255);
        }
    texture.SetPixels32(pixels);
    return *engine::ImageConversion::EncodeToPNG(texture);
}

void BM_Decode256By256Png(benchmark::State& state) {
    const std::string png = MakePng256();
    engine::Texture2D texture(4, 4, engine::TextureFormat::RGBA32, false);
    bool decoded = true;
    Measure(state, 2e-3, [&] { decoded = engine::ImageConversion::LoadImage(texture, png) && decoded; });
    if (!decoded || texture.Width() != 256) state.SkipWithError("the picture did not decode");
    state.counters["file_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_Decode256By256Png)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
