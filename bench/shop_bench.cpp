// Costs of the shop. Targets (each benchmark reports its mean against its own):
//   - the login's shops rebuilt: seven shops of 30 offers each replace the held set, every offer bound to
//     its store item and priced from three price rows by the player's rank and value, and the change told,
//     in at most 1 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <memory>
#include <string>

#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "game/GameRegistration.h"
#include "sdk/playfab/PlayFabEconomyModels.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopManager.h"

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

}  // namespace

BENCHMARK_MAIN();
