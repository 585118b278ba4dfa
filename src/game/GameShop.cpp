/*
 * Connects the shop, the pending-purchase handling of the account and the reward managers to one
 * another through hooks, so that none of them has to include the others. WireShop stores the
 * functions; they look up their managers at the moment they are called, so wiring can come before
 * any manager exists. A missing manager yields a plain negative answer: false, null or an empty
 * optional. The asynchronous ones instead report failure through their callback, so a caller
 * waiting for a reply still gets one.
 */
#include "game/GameShop.h"

#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/AvatarDefinition.h"
#include "collection/CharacterDefinition.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/PromotionManager.h"
#include "collection/Rarity.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "competition/SeasonsManager.h"
#include "engine/data/EnumNames.h"
#include "goals/MissionCardPack.h"
#include "services/GameEngineAds.h"
#include "shop/ShopHooks.h"
#include "shop/ShopManager.h"
#include "shop/screens/PopupShop.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

bool SeasonPromoOffered() {
    // The promotion is for a player who has joined a season without its premium part; with no
    // joined season the answer is false.
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    return seasons && seasons->joinedSeason && !seasons->joinedSeason->IsPremium;
}

std::optional<std::string> ActiveSeasonId() {
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* season = seasons ? seasons->GetActiveSeason() : nullptr;
    if (!season) return std::nullopt;
    return season->ID;
}

bool PlayerExists(const std::string& itemId) {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->GetPlayerWithItemID(itemId) != nullptr;
}

// An avatar by its catalog id, with the rarity its configuration names; a cloth through the cloth manager,
// which knows no rarity of its pieces.
std::optional<ThrowbackKitPiece> KitPiece(ThrowbackKitPieceKind kind, const std::string& itemId) {
    // Both branches end in the common base pointer, so the eligibility and ownership checks below
    // are written once. It stays null when the registry, the manager or the item is missing.
    GameEngineItemDefinition* definition = nullptr;
    if (kind == ThrowbackKitPieceKind::Avatar) {
        Items* registry = Items::Instance();
        definition = registry ? registry->GetItemDefinitionByID(itemId) : nullptr;
    } else if (const ClothManager* clothes = ClothManager::Instance()) {
        definition = clothes->GetClothDefinition(itemId).get();
    }
    // An unknown piece and an ineligible one give the same empty result, so the caller cannot tell
    // them apart.
    if (!definition || !definition->IsEligible()) return std::nullopt;
    ThrowbackKitPiece piece;
    // Ownership is a count: 0 instances is not owned, 1 or more is.
    piece.owned = definition->instancesCount > 0;
    // The picture follows the definition's actual type, not the requested kind; a definition of
    // neither type keeps the piece's default picture.
    if (const auto* avatar = dynamic_cast<const AvatarDefinition*>(definition)) {
        std::optional<Rarity> rarity;
        if (avatar->avatarConfiguration.Rarity)
            rarity = engine::EnumFromName<Rarity>(*avatar->avatarConfiguration.Rarity);
        // A configuration without a rarity name leaves the piece's rarity at its default, while
        // the picture is still asked for with the empty rarity.
        if (rarity) piece.rarity = static_cast<int32_t>(*rarity);
        piece.picture = AvatarNode::Picture(nullptr, rarity);
    } else if (const auto* cloth = dynamic_cast<const ClothDefinition*>(definition)) {
        piece.picture = ClothNode::Picture(*cloth);
    }
    return piece;
}

bool AdsPackBadge() {
    const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
    return adsPacks && adsPacks->CanRedeem();
}

Shop* PromotionWithStore(const std::string& store) {
    PromotionManager* promotions = PromotionManager::InstanceIfAwake();
    return promotions ? promotions->GetPromotionWithStore(store) : nullptr;
}

bool PiggyBankBadge() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    // Both must hold: eligibility is asked of the class, redeemability of the bank itself.
    return bank && PiggyBankManager::IsEligible() && bank->CanRedeem();
}

bool PiggyBankEligible() {
    return PiggyBankManager::IsEligible();
}

// A bank bought in the store whose purchase the back end has not recorded yet (the game ended between the
// store and the record): recorded now, then broken as the shop breaks it.
void PendingPiggyBankPurchase(const std::string& itemInstanceId, std::function<void(bool)> onDone) {
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return onDone(false);
    // Breaking the bank waits for the record to succeed. If recording fails, nothing is redeemed
    // and the caller gets false.
    bank->PiggyBankPurchase(itemInstanceId, true, [onDone = std::move(onDone)](bool recorded) {
        if (!recorded) return onDone(false);
        // Menus and manager are looked up again because the reply may come after the scene has
        // changed. The shop popup is preferred; without one the bank is redeemed directly, with no
        // callbacks.
        MenuManager* menus = MenuManager::Current();
        if (PopupShop* shop = menus ? menus->PopupShop.Get() : nullptr) {
            shop->PiggyBankRedeem();
        } else if (PiggyBankManager* redeemed = PiggyBankManager::InstanceIfAwake()) {
            redeemed->Redeem(PiggyBankManager::RedeemContext::Shop, {}, {});
        }
        // True means the purchase was recorded; the outcome of the redeeming started above is not
        // part of it.
        onDone(true);
    });
}

void ShowRewardedVideo(engine::Component* menu, const std::string& placement, const std::string& refId,
                       std::function<void(RewardedVideoResult)> onDone) {
    GameEngineAds* ads = GameEngineAds::Instance();
    // Without the ads service the caller gets NoVideo at once, inside this call, so it must be
    // ready for a reply before the function returns.
    if (!ads) return onDone(RewardedVideoResult::NoVideo);
    ads->ShowRewardedVideo(menu, placement, refId, {}, std::move(onDone));
}

void GiveWatchCurrency(const std::string& currency, int32_t amount, std::function<void(bool)> onDone) {
    GameEngineAds* ads = GameEngineAds::Instance();
    if (!ads) return onDone(false);
    ads->GiveRewardedVideoWatchCurrency(currency, amount, std::move(onDone));
}

void ShowPopupPackOpen(std::vector<CardPack> packs, bool showOpenAnimation,
                       std::function<void(bool)> onFinished) {
    MenuManager* menus = MenuManager::Current();
    // Without a menu manager there is nowhere to show the packs, so the finish callback is told
    // false straight away.
    if (!menus) return onFinished(false);
    menus->ShowPopupPackOpen(std::move(packs), std::move(onFinished), showOpenAnimation, -1.0f, true);
}

// The shop of a purchase left over in the inventory, chosen by its item id.
std::shared_ptr<Shop> PendingPurchaseShopOf(const PendingPurchaseShop& chosen) {
    const ShopManager* manager = ShopManager::Instance();
    if (!manager || !manager->Shops) return nullptr;
    // Only a named shop and the throwback kits resolve here. A promotion falls through to null
    // like no shop at all, and the purchase request then goes on without a shop.
    switch (chosen.kind) {
        case PendingPurchaseShop::Kind::Named:
            return (*manager->Shops)[chosen.name];
        case PendingPurchaseShop::Kind::ThrowbackKits:
            return manager->Shops->ThrowbackKits;
        case PendingPurchaseShop::Kind::Promotion:
        case PendingPurchaseShop::Kind::None:
            break;
    }
    return nullptr;
}

// A bought item still waiting in the inventory becomes its packs, opened without a screen's spinner.
void PendingShopPurchase(const courtrover::PendingShopPurchase& purchase, std::function<void(bool)> onDone) {
    ShopManager* manager = ShopManager::Instance();
    // An instance the item registry does not know cannot be named to the back end.
    if (!manager || !purchase.itemInstance) return onDone(false);
    // The request is shared because the manager takes it over and its finish callback is handed
    // the same request, from which the result is read.
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->itemInstances = {purchase.itemInstance};
    request->eventUID = "0";
    // The price is rebuilt from the leftover purchase's currency and amount, always as a
    // virtual-currency purchase.
    GameEngineItemPrice price;
    price.purchaseWithVirtualCurrency = true;
    price.purchaseCurrencyID = purchase.currency;
    price.purchasePrice = purchase.amount;
    request->price = price;
    request->shop = PendingPurchaseShopOf(purchase.shop);
    // The callback is copied into the request and passes on only the success flag.
    request->onFinished = [onDone](ShopPurchaseRequest& done) { onDone(done.result.Success); };
    manager->CreateCardPacksFromItemInstances(std::move(request), true);
}

}  // namespace

// Assigns the hooks by plain overwriting, so calling it again sets the same functions rather than
// adding a second set.
void WireShop() {
    ShopHooks& hooks = ShopHooks::Current();
    hooks.seasonPromoOffered = &SeasonPromoOffered;
    hooks.activeSeasonId = &ActiveSeasonId;
    hooks.playerExists = &PlayerExists;
    hooks.throwbackKitPiece = &KitPiece;
    hooks.piggyBankBadge = &PiggyBankBadge;
    hooks.adsPackBadge = &AdsPackBadge;
    AdsPacksManager::onAdsPackAction = [](const std::string& action) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->AdsPackAction(action);
    };
    // The ads service reports a finished video by its reference id, and the ads packs get it from
    // here without either knowing the other.
    GameEngineAds::onRewardedVideoCompleted = [](const std::string& refId) {
        if (AdsPacksManager* adsPacks = AdsPacksManager::Instance()) adsPacks->RewardedVideoCompleted(refId);
    };
    hooks.promotionWithStore = &PromotionWithStore;
    hooks.showRewardedVideo = &ShowRewardedVideo;
    hooks.giveRewardedVideoWatchCurrency = &GiveWatchCurrency;
    hooks.showPopupPackOpen = &ShowPopupPackOpen;
    PlayerAccountEconomyHooks& economy = PlayerAccountEconomyHooks::Current();
    economy.shopPurchase = &PendingShopPurchase;
    economy.keptAsOwned = [](const std::string& itemId) {
        // An unknown item gives a null pointer, on which each cast below is null too, so the
        // answer is false and the item is not kept as owned.
        const Items* registry = Items::Instance();
        const GameEngineItemDefinition* item = registry ? registry->GetItemDefinitionByID(itemId) : nullptr;
        // A deal's bundle grants its player or cloth as such: owned, never a pack to open.
        return dynamic_cast<const AvatarDefinition*>(item) ||
               dynamic_cast<const CharacterDefinition*>(item) || dynamic_cast<const ClothDefinition*>(item);
    };
    economy.piggyBankEligible = &PiggyBankEligible;
    economy.piggyBankPurchase = &PendingPiggyBankPurchase;
    // Only mission packs carry an inner type; for any other pack the cast fails and the result is
    // empty.
    PiggyBankManager::Hooks().innerPackType = [](const CardPack& pack) -> std::optional<std::string> {
        const auto* mission = dynamic_cast<const MissionCardPack*>(&pack);
        return mission ? std::optional<std::string>(mission->SubTypeIntern) : std::nullopt;
    };
}

}  // namespace courtrover::game
