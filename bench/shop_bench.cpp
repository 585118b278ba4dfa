// Costs of the shop. Targets (each benchmark reports its median against its own):
//   - a bought Gold pack made from its item instance over loopback ("CreateCardPacksFromItemInstances": the
//     instance taken, the pack drawn, held and shown in "Purchases", the reply stored) in at most 2 ms;
//   - a held Gold pack opened over loopback ("CardPackRedeem": its coins, gems and player cards granted, the
//     pack dropped from "Purchases", the reply stored) in at most 2 ms;
//   - the login's shops rebuilt: seven shops of 30 offers each replace the held set, every offer bound to
//     its store item and priced from three price rows by the player's rank and value, and the change told,
//     in at most 1 ms;
//   - a frame of the pack-opening screen showing its result grid of 30 cards, in at most 0.5 ms;
//   - the shop screen opened: its thirteen panels rebuilt in their order, 60 tiles made from their templates
//     (30 daily deals, 30 gem packs), the tabs shown or hidden and the default tab selected, in at most
//     10 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "BenchKit.h"
#include "RichContent.h"

#include <memory>
#include <string>

#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "game/GameRegistration.h"
#include "sdk/playfab/PlayFabEconomyModels.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopManager.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/LayoutBuilder.h"

namespace {

namespace backend = courtrover::backend;

constexpr double kPackTargetSeconds = 0.002;

// A signed-in player of a running, seeded back end, buying and opening packs as the game's purchase flow and
// pack-opening sequence do, on one kept connection.
class PackCalls {
public:
    bool Start(std::string* error) {
        backend::BackendOptions options;
        options.log = [](std::string_view) {};
        options.dataDirectory = content_.root.string();
        options.drawSeed = 1;
        server_ = backend::BackendServer::Start(options, error);
        if (!server_) return false;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
        client_->set_keep_alive(true);
        client_->set_tcp_nodelay(true);
        const backend::Json login =
            Post("/Client/LoginWithCustomID",
                 {{"TitleId", "C0FFEE"}, {"CustomId", "bench-player"}, {"CreateAccount", true}}, {});
        if (!login.is_object() || !login.contains("data")) {
            *error = "the sign-in failed";
            return false;
        }
        sessionTicket_ = login["data"]["SessionTicket"];
        entityToken_ = login["data"]["EntityToken"]["EntityToken"];
        return true;
    }

    // The instance of a Gold pack bought from the store; empty when the purchase failed.
    std::string BuyGoldPack() {
        const backend::Json bought = Post(
            "/Client/PurchaseItem",
            {{"ItemId", "CardPack_Gold"}, {"VirtualCurrency", "GM"}, {"Price", 90}, {"StoreId", "CardPacks"}},
            {{"X-Authorization", sessionTicket_}});
        return bought.is_object() ? bought["data"]["Items"][0].value("ItemInstanceId", "") : "";
    }

    // The pack made of the instance; null when the call failed.
    backend::Json CreatePack(const std::string& instanceId) {
        const backend::Json reply =
            Call("CreateCardPacksFromItemInstances",
                 {{"ItemInstanceIDs", {instanceId}}, {"ContextSource", "shop"}, {"PendingPurchase", false}});
        return reply.is_object() ? reply["Purchases"]["CardPacks"][0] : backend::Json();
    }

    bool Redeem(const backend::Json& pack) {
        if (!pack.is_object()) return false;
        const backend::Json reply = Call("CardPackRedeem", {{"CardUID", pack["UID"]},
                                                            {"Type", pack["Type"]},
                                                            {"SubType", pack["SubType"]},
                                                            {"ItemInstanceID", pack["ItemInstanceID"]},
                                                            {"Bonus", false},
                                                            {"RepeatedItemIDs", backend::Json::array()},
                                                            {"LastRedeemTimesAverage", -1.0}});
        return reply.is_object() && reply.contains("PacksOpened");
    }

private:
    backend::Json Post(const std::string& path, const backend::Json& body, const httplib::Headers& headers) {
        const auto answer = client_->Post(path.c_str(), headers, body.dump(), "application/json");
        if (!answer || answer->status != 200) return nullptr;
        return backend::ParseJson(answer->body).value_or(backend::Json());
    }

    // The reply's data; null when the call failed.
    backend::Json Call(const std::string& name, backend::Json argument) {
        argument["ExecuteID"] = "execute-" + std::to_string(next_++);
        const backend::Json reply =
            Post("/Functions/" + name,
                 {{"Agent", "client"}, {"FunctionName", name}, {"FunctionArgument", argument}},
                 {{"X-EntityToken", entityToken_}});
        return reply.is_object() && reply.contains("ResponseData") ? reply["ResponseData"] : backend::Json();
    }

    // Gems enough for every pack of a run.
    benchkit::RichContent content_{"GM"};
    std::unique_ptr<backend::BackendServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::string sessionTicket_;
    std::string entityToken_;
    int next_ = 0;
};

// Each made pack is opened before the next is bought, so that the player holds one pack at a time.
void BM_CreateCardPacksFromItemInstances(benchmark::State& state) {
    PackCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string instanceId;
    backend::Json pack;
    bool ok = true;
    benchkit::MeasureAfter(
        state, kPackTargetSeconds,
        [&] {
            if (pack.is_object()) ok = calls.Redeem(pack) && ok;
            instanceId = calls.BuyGoldPack();
        },
        [&] {
            pack = calls.CreatePack(instanceId);
            ok = pack.is_object() && ok;
        },
        benchkit::Target::Median);
    if (!ok) state.SkipWithError("a pack was not made or not opened");
}

void BM_CardPackRedeem(benchmark::State& state) {
    PackCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    backend::Json pack;
    bool ok = true;
    benchkit::MeasureAfter(
        state, kPackTargetSeconds, [&] { pack = calls.CreatePack(calls.BuyGoldPack()); },
        [&] { ok = calls.Redeem(pack) && ok; }, benchkit::Target::Median);
    if (!ok) state.SkipWithError("a pack was not opened");
}

}  // namespace

BENCHMARK(BM_CreateCardPacksFromItemInstances)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardPackRedeem)->Iterations(1000)->Unit(benchmark::kMicrosecond);

namespace {

constexpr int kOffers = 30;
constexpr const char* kKinds[] = {"DailyDeals",    "LegendaryMonday", "LegendaryDailyDeal",
                                  "ThrowbackKits", "PlayerDeal",      "ProgressiveVideoRewards",
                                  "CardPacks"};

// The catalog's deals and, per shop, a store selling every one of them.
void StockTheAccount(courtrover::PlayerAccount& account) {
    for (int i = 0; i < kOffers; ++i) {
        playfab::CatalogItem item;
        item.ItemId = "Deal" + std::to_string(i);
        item.ItemClass = "ShopItemDefinition";
        item.VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"CN", 100}};
        account.catalogItems.push_back(std::make_shared<const playfab::CatalogItem>(item));
    }
    account.OnCatalogItemsReceived();
    for (const char* kind : kKinds) {
        const auto store = account.AddStore(kind);
        for (int i = 0; i < kOffers; ++i) {
            playfab::StoreItem item;
            item.ItemId = "Deal" + std::to_string(i);
            item.VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"GM", 5}};
            auto* definition = courtrover::Items::Instance()->GetItemDefinitionByID(item.ItemId);
            store->storeItems.push_back(
                std::make_shared<courtrover::GameEngineStoreItem>(store.get(), item, definition));
        }
    }
}

// Seven shops of 30 offers, each with three price rows of which the last fits.
courtrover::Shops SevenShops() {
    engine::Json shops = engine::Json::object();
    for (const char* kind : kKinds) {
        engine::Json items = engine::Json::array();
        for (int i = 0; i < kOffers; ++i)
            items.push_back({{"ItemId", "Deal" + std::to_string(i)},
                             {"UID", std::string(kind) + std::to_string(i)},
                             {"CustomData",
                              {{"Prices",
                                {{{"Currency", "GM"}, {"Amount", 1}, {"RankMin", 50}},
                                 {{"Currency", "GM"}, {"Amount", 2}, {"ValueMin", 1000.0}},
                                 {{"Currency", "CN"}, {"Amount", 300}}}}}}});
        shops[kind] = {{"Items", items}, {"RedeemedItems", {std::string(kind) + "3"}}};
    }
    return engine::FromJson<courtrover::Shops>(shops);
}

void BM_RebuildShops(benchmark::State& state) {
    benchkit::World world;
    courtrover::game::RegisterGame();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    StockTheAccount(*account);
    courtrover::ShopManager* manager = courtrover::ShopManager::Instance();
    const courtrover::Shops shops = SevenShops();
    int told = 0;
    const engine::Connection heard = courtrover::ShopManager::onShopUpdated.Subscribe([&] { ++told; });
    benchkit::Measure(state, 1e-3, [&] { manager->RebuildShops(shops, false); });
    courtrover::ShopManager::onShopUpdated.Unsubscribe(heard);
    const auto& deals = manager->Shops->DailyDeals;
    if (told == 0 || !deals || !deals->Items.at(0)->storeItem ||
        deals->Items.at(0)->price->purchasePrice != 300)
        state.SkipWithError("the shops were not bound and priced");
}
BENCHMARK(BM_RebuildShops)->Unit(benchmark::kMicrosecond);

// A pack of 30 coin prizes opened at once into its grid: every frame the screen, its sequencer waiting in
// the result and the 30 emitters with their cards run.
void BM_PackOpeningFrameWithAGridOf30(benchmark::State& state) {
    benchkit::World world;
    courtrover::game::RegisterGame();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    courtrover::GameEnginePlayerAccountCurrencyConfiguration coins;
    coins.name = "Coins";
    coins.shortName = "CN";
    account->dictCurrencyConfiguration["CN"] = coins;
    engine::Transform& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    courtrover::PopupPackOpen& popup = courtrover::LayoutBuilder::Build<courtrover::PopupPackOpen>(canvas);
    popup.Owner().SetActive(true);
    world.Frame();
    auto pack = std::make_shared<courtrover::CardPack>();
    pack->UID = "bench-pack";
    for (int i = 0; i < 30; ++i) {
        courtrover::CardPackContent prize("Currency", "", 10 + i);
        prize.Currency = "CN";
        pack->Content.push_back(prize);
    }
    popup.Set(
        {pack}, -1, true, [](bool) {}, true);
    popup.Owner().SetActive(true);
    popup.OnMenuOpen();
    for (int i = 0; i < 30; ++i)
        world.Frame();
    benchkit::Measure(
        state, 0.5e-3, [&] { world.Frame(); }, benchkit::Target::Median);
    if (popup.resultPanel->GetItemCount() != 30 || !popup.resultPanel->Owner().ActiveInHierarchy())
        state.SkipWithError("the grid does not show the 30 cards");
}
BENCHMARK(BM_PackOpeningFrameWithAGridOf30)->Iterations(2000)->Unit(benchmark::kMicrosecond);
constexpr int kTilesPerPanel = 30;

// 30 daily deals, each a pack of coins, and a gem store of 30 packs, all sold by their stores.
void StockTheShop(courtrover::PlayerAccount& account, courtrover::ShopManager& manager) {
    for (int i = 0; i < kTilesPerPanel; ++i) {
        playfab::CatalogItem item;
        item.ItemId = "Pack" + std::to_string(i);
        item.ItemClass = "ShopItemDefinition";
        item.VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"CN", 100}};
        item.CustomData = R"({"Sprite":"Currency/CN","SpriteBackground":"Blue"})";
        account.catalogItems.push_back(std::make_shared<const playfab::CatalogItem>(item));
    }
    account.OnCatalogItemsReceived();
    engine::Json deals = engine::Json::array();
    for (const char* storeId : {"DailyDeals", "Gems"}) {
        const auto store = account.AddStore(storeId);
        for (int i = 0; i < kTilesPerPanel; ++i) {
            playfab::StoreItem item;
            item.ItemId = "Pack" + std::to_string(i);
            item.VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"GM", 5}};
            auto* definition = courtrover::Items::Instance()->GetItemDefinitionByID(item.ItemId);
            store->storeItems.push_back(
                std::make_shared<courtrover::GameEngineStoreItem>(store.get(), item, definition));
        }
    }
    for (int i = 0; i < kTilesPerPanel; ++i)
        deals.push_back({{"ItemId", "Pack" + std::to_string(i)},
                         {"UID", "Deal" + std::to_string(i)},
                         {"CustomData",
                          {{"CardPack",
                            {{"Type", "Bundle"},
                             {"Content", {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 500}}}}}}}}});
    manager.RebuildShops(
        engine::FromJson<courtrover::Shops>(engine::Json{{"DailyDeals", {{"Items", deals}}}}), false);
}

void BM_OpenShop(benchmark::State& state) {
    benchkit::World world;
    courtrover::game::RegisterGame();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    courtrover::ShopManager* manager = courtrover::ShopManager::Instance();
    StockTheShop(*account, *manager);
    engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0);
    auto& shop = courtrover::LayoutBuilder::Build<courtrover::PopupShop>(canvas.GetTransform());
    world.Frame();
    const auto tiles = [&shop] {
        return shop._panelDailyDeals->content->ChildCount() + shop._panelGemPacks->content->ChildCount();
    };
    int made = 0;
    benchkit::MeasureAfter(
        state, 10e-3,
        [&] {
            shop.OnMenuClosed();
            world.Frame();
        },
        [&] {
            shop.OnMenuOpening();
            shop.OnMenuOpen();
            made = tiles();
        },
        benchkit::Target::Median);
    shop.OnMenuClosing();
    if (made != 2 * kTilesPerPanel) state.SkipWithError("the shop did not make its 60 tiles");
}
BENCHMARK(BM_OpenShop)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
