// Costs of the characters and cosmetics. Targets (each benchmark reports its median against its own):
//   - a player's body texture: a 1024 × 1024 body with shirt, shorts, shoes and logo drawn over it and a
//     three-digit number front and back, read back as one texture, in at most 5 ms (a match dresses eleven);
//   - the lists a catalog load rebuilds, from a catalog of 300 players, 300 clothes and 300 avatars: the
//     players' cards, the clothes and the avatars, each in at most 1 ms;
//   - the promotions' choices a hub frame may make over 30 active promotions, each ready with its pop-up
//     picture on disk: the one that pops up by itself, the badge's and the shop's sorted tiles, together in
//     at most 20 µs.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "account/GameEngineCache.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "engine/device/FilesFolder.h"
#include "engine/render/Texture2D.h"
#include "engine/text/DateTime.h"
#include "game/GameRegistration.h"
#include "shop/ShopItem.h"

namespace {

using benchkit::Target;
using benchkit::World;

constexpr int kCatalogItems = 300;

std::shared_ptr<engine::Texture2D> Filled(int side, engine::Color color) {
    auto texture = std::make_shared<engine::Texture2D>(side, side, engine::TextureFormat::RGBA32, false);
    texture->Fill(color);
    // A little pattern, so that the filtering has something to blend.
    for (int i = 0; i < side; i += 3)
        texture->SetPixel(i, (i * 7) % side, engine::Color(0.2f, 0.3f, 0.4f, 0.5f));
    return texture;
}

void BM_BodyTextureWithFourPartsAndThreeDigitNumbers(benchmark::State& state) {
    World world;
    courtrover::CharacterDefinition definition;
    definition.characterConfiguration.Nr = 105;
    const auto body = Filled(1024, {0.9f, 0.7f, 0.5f, 1});
    const auto shirt = Filled(512, engine::Color::Red());
    const auto shorts = Filled(512, engine::Color::Blue());
    const auto shoes = Filled(256, engine::Color::Black());
    const auto logo = Filled(128, engine::Color::Green());
    benchkit::Measure(
        state, 0.005,
        [&] {
            auto dressed =
                definition.GenerateTexture(body.get(), shirt.get(), shorts.get(), shoes.get(), logo.get(), 1);
            benchmark::DoNotOptimize(dressed);
        },
        Target::Median);
}

// A catalog of 300 players, 300 clothes and 300 avatars in the item registry, the players also in the
// character list, as a catalog load leaves them.
struct Catalog {
    World world;
    Catalog() {
        courtrover::game::RegisterGame();
        courtrover::Items* registry = courtrover::Items::Instance();
        courtrover::CharacterManager* characters = courtrover::CharacterManager::Instance();
        characters->characterDefinitions.clear();
        registry->items.clear();
        for (int i = 0; i < kCatalogItems; ++i) {
            const std::string suffix = std::to_string(i);
            auto character = std::make_shared<courtrover::CharacterDefinition>();
            character->itemID = "CharacterBench" + suffix;
            character->characterConfiguration.Nr = i % 100;
            character->characterConfiguration.Rarity = "Rare";
            character->characterConfiguration.Attributes = std::vector<int32_t>{60, 60, 58, 55, 55, 58};
            character->characterConfiguration.Cards = std::vector<int32_t>{0, 10, 20, 50, 100};
            character->characterConfiguration.Price = std::vector<int32_t>{0, 100, 250, 600, 1500};
            character->characterConfiguration.XP = std::vector<int32_t>{0, 10, 25, 60, 150};
            character->characterConfiguration.StatsInc = 4;
            character->characterConfiguration.BuildUpgrades();
            characters->characterDefinitions.push_back(character);
            registry->items.push_back(character);
            auto cloth = std::make_shared<courtrover::ClothDefinition>();
            cloth->itemID = "ClothBench" + suffix;
            registry->items.push_back(cloth);
            auto avatar = std::make_shared<courtrover::AvatarDefinition>();
            avatar->itemID = "AvatarBench" + suffix;
            registry->items.push_back(avatar);
        }
    }
};

template <class Manager>
void RebuildFromTheCatalog(benchmark::State& state) {
    Catalog catalog;
    Manager* manager = Manager::Instance();
    benchkit::Measure(
        state, 0.001, [&] { manager->OnCatalogItemsReceived(); }, Target::Median);
}

void BM_PlayersRebuiltFromACatalogOf300(benchmark::State& state) {
    RebuildFromTheCatalog<courtrover::PlayerManager>(state);
}
void BM_ClothesRebuiltFromACatalogOf300(benchmark::State& state) {
    RebuildFromTheCatalog<courtrover::ClothManager>(state);
}
void BM_AvatarsRebuiltFromACatalogOf300(benchmark::State& state) {
    RebuildFromTheCatalog<courtrover::AvatarManager>(state);
}

// Thirty promotions held by the manager, each current with one untaken offer, its pop-up picture in the disk
// cache and its badge loaded, due to pop up by its schedule; their pop-up and shop orders spread, some tied.
struct ThirtyPromotions {
    static constexpr int kPromotions = 30;
    World world;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("courtrover-promotions-bench-" + std::to_string(::getpid()));
    engine::ScopedFilesFolder files{folder};
    courtrover::PromotionManager* manager = nullptr;

    ThirtyPromotions() {
        courtrover::game::RegisterGame();
        manager = courtrover::PromotionManager::Instance();
        const auto picture = Filled(8, engine::Color::Green());
        // The schedules and the expiry are read against the account's server time, which follows the
        // engine's clock: a date from the machine's clock would put every pop-up in the future.
        const engine::DateTime now = courtrover::PlayerAccount::Instance()->serverTimeUTC();
        courtrover::Promotions record;
        for (int i = 0; i < kPromotions; ++i) {
            auto promotion = std::make_shared<courtrover::Promotion>();
            promotion->Store = "PromoBench" + std::to_string(i);
            promotion->ExpireTime = now.AddSeconds(3600 + i);
            promotion->CustomData.UrlPromotion = "https://cdn.test/bench/" + promotion->Store + ".png";
            promotion->CustomData.BadgeTime = 2;
            promotion->CustomData.OrderPopup = i % 7;
            promotion->CustomData.OrderShop = i % 5;
            promotion->CustomData.Popup.FrequencyNextPopup = now.AddSeconds(-60);
            promotion->textureBadge = picture;
            // A promotion with no offer left untaken is not shown on the badge, so each holds one.
            auto offer = std::make_shared<courtrover::ShopItem>();
            offer->ItemId = "Promo_" + promotion->Store;
            offer->UID = promotion->Store + "-1";
            auto& price = offer->price.emplace();
            price.purchaseWithVirtualCurrency = true;
            price.purchaseCurrencyID = "GM";
            price.purchasePrice = 100;
            promotion->Items.push_back(std::move(offer));
            courtrover::GameEngineCache::Instance()->CacheTexture2D(
                picture, promotion->CustomData.UrlPromotion,
                courtrover::GameEngineCache::Request::DefaultPromotionImagePopup());
            record.PromotionsActive.push_back(std::move(promotion));
        }
        manager->promotions = std::move(record);
    }
    ~ThirtyPromotions() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ThirtyPromotions(const ThirtyPromotions&) = delete;
    ThirtyPromotions& operator=(const ThirtyPromotions&) = delete;
};

void BM_PromotionChoicesOverThirty(benchmark::State& state) {
    ThirtyPromotions promotions;
    courtrover::PromotionManager& manager = *promotions.manager;
    if (!manager.GetAutoPopupPromotion() || !manager.GetPromotionBadge() ||
        manager.GetPromotionsSorted().size() != static_cast<size_t>(ThirtyPromotions::kPromotions)) {
        state.SkipWithError("the promotions are not ready");
        return;
    }
    benchkit::Measure(
        state, 20e-6,
        [&] {
            auto popup = manager.GetAutoPopupPromotion();
            auto badge = manager.GetPromotionBadge();
            auto tiles = manager.GetPromotionsSorted();
            benchmark::DoNotOptimize(popup);
            benchmark::DoNotOptimize(badge);
            benchmark::DoNotOptimize(tiles);
        },
        Target::Median);
}

}  // namespace

BENCHMARK(BM_BodyTextureWithFourPartsAndThreeDigitNumbers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlayersRebuiltFromACatalogOf300)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ClothesRebuiltFromACatalogOf300)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_AvatarsRebuiltFromACatalogOf300)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_PromotionChoicesOverThirty)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

BENCHMARK_MAIN();
