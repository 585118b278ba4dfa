/*
 * Decides when a promotion may be shown, sold or popped up by itself, and loads the pictures that
 * decision depends on. Fetch starts the downloads that are still needed; each one that lands calls
 * Arrived, which tells the PromotionManager once IsReady holds. IsReady looks only at pictures,
 * IsReadyForPurchase adds the store's products, and IsCurrent looks at eligibility and time.
 * ShouldPopupNow reads the schedule in CustomData.Popup, which MarkAsPopedUp blanks and then
 * refills from the back end's reply. Download and server callbacks hold the promotion weakly, so
 * they do nothing to one that has been replaced meanwhile.
 */
#include "collection/Promotion.h"

#include <algorithm>
#include <utility>

#include "account/GameEngineCache.h"
#include "account/GameEngineDownload.h"
#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctions.h"
#include "collection/PromotionManager.h"
#include "collection/PromotionRequests.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Texture2D.h"

namespace courtrover {

namespace {

using Request = GameEngineCache::Request;

// False as well when the cache is not awake or there is no address, so a promotion cannot become
// ready before the cache exists.
bool PopupPictureOnDisk(const std::string& url) {
    const GameEngineCache* cache = GameEngineCache::InstanceIfAwake();
    GameEngineCache::Result result;
    return cache && !url.empty() && cache->IsCached(url, Request::DefaultPromotionImagePopup(), result);
}

// A picture without an address counts as present, because there is nothing to wait for.
bool Present(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
    return url.empty() || texture != nullptr;
}

// An offer the store sells for real money: its product has to be there before the offer can be bought.
bool SoldThroughTheStore(const ShopItem& item) {
    // A free offer, one paid in virtual currency or one without a product id is not held back by
    // the store.
    return item.price && !item.price->IsFree() && !item.price->purchaseWithVirtualCurrency &&
           item.price->purchaseWithInApp && !item.price->purchaseInApp.empty();
}

// The bridge comes from a hook that may not be set; without it no product counts as available.
bool ProductAvailable(const std::string& product) {
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    const GameEngineInAppPurchaseBridge* store = bridge ? bridge() : nullptr;
    return store && store->GetProductByIdentifier(product);
}

// Both bounds are inclusive and a missing one is open: with a minimum of 2 and no maximum, 2
// passes and 1 does not.
bool Within(const std::optional<int32_t>& min, const std::optional<int32_t>& max, int32_t value) {
    return (!min || value >= *min) && (!max || value <= *max);
}

// The device's clock stands in only while no account is awake, since the schedule's times come
// from the back end.
engine::DateTime ServerNow() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

int32_t Statistic(const char* name) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetPlayerStatisticValue(name, 0) : 0;
}

}  // namespace

bool Promotion::IsRedeemed(const std::string& uid) const {
    return std::find(RedeemedItems.begin(), RedeemedItems.end(), uid) != RedeemedItems.end();
}

// Only a hit is remembered, and by address: a miss asks the disk again next time, and a changed
// UrlPromotion no longer matches and is looked up afresh.
bool Promotion::PopupPictureReady() const {
    const std::string& url = CustomData.UrlPromotion;
    // Unlike the banner and the badge, the pop-up picture is required: a promotion without its
    // address is never ready.
    if (url.empty()) return false;
    if (popupPictureSeenOnDisk_ == url) return true;
    if (!PopupPictureOnDisk(url)) return false;
    popupPictureSeenOnDisk_ = url;
    return true;
}

bool Promotion::IsReady() const {
    if (!PopupPictureReady()) return false;
    if (!Present(CustomData.UrlBanner, texturePreview) || !Present(CustomData.UrlBadge, textureBadge))
        return false;
    // An offer without a background address does not hold the promotion back. The pointer is
    // tested as well as the key, because FetchBackground leaves an empty entry under the UID while
    // its picture is loading.
    return std::all_of(Items.begin(), Items.end(), [this](const auto& item) {
        if (!item || !item->CustomData || item->CustomData->UrlBackground.empty()) return true;
        const auto found = textureBackgrounds.find(item->UID);
        return found != textureBackgrounds.end() && found->second;
    });
}

bool Promotion::IsReadyForPurchase() const {
    if (!IsReady()) return false;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Store products are checked only in a production build; in other builds, or without an
    // account, ready pictures are enough.
    if (!account || account->buildValues.buildType != GameEngineBuildSettings::BuildType::Production)
        return true;
    return std::all_of(Items.begin(), Items.end(), [](const auto& item) {
        return !item || !SoldThroughTheStore(*item) || ProductAvailable(item->price->purchaseInApp);
    });
}

bool Promotion::IsCurrent() const {
    return IsEligible() && !(WillExpire() && ExpireTimeRemaining() <= 0);
}

// Can be called repeatedly: pictures already held are skipped, and a promotion that is complete,
// not eligible or fully redeemed starts nothing.
void Promotion::Fetch() {
    if (!IsEligible()) return;
    // One offer that can be bought without limit keeps the promotion worth loading even after
    // every item is redeemed.
    const bool unlimited = std::any_of(Items.begin(), Items.end(),
                                       [](const auto& item) { return item && item->CanBuyUnlimited; });
    if (AllItemsRedeemed(Items) && !unlimited) return;
    if (IsReady()) return;
    // FetchImage and FetchBackground use the download instance without a check of their own, so
    // this test has to come before them.
    GameEngineDownload* download = GameEngineDownload::Instance();
    if (!download) return;
    if (!PopupPictureReady()) {
        const std::weak_ptr<Shop> self = weak_from_this();
        download->DownloadToFileAndCache(
            CustomData.UrlPromotion,
            [self](GameEngineCache::Result) {
                // The result is not looked at here: Arrived asks IsReady, which finds out from the
                // cache whether the file is really on disk. The cast holds because the weak
                // pointer was taken from this Promotion.
                if (auto shop = self.lock()) static_cast<Promotion&>(*shop).Arrived();
            },
            Request::DefaultPromotionImagePopup());
    }
    FetchImage(CustomData.UrlBanner, &Promotion::texturePreview);
    FetchImage(CustomData.UrlBadge, &Promotion::textureBadge);
    for (const auto& item : Items)
        if (item && item->CustomData) FetchBackground(item->CustomData->UrlBackground, item->UID);
}

// The pointer to member names the slot to fill, so one function serves both the banner and the
// badge.
void Promotion::FetchImage(const std::string& url, std::shared_ptr<engine::Texture2D> Promotion::*texture) {
    if (url.empty() || this->*texture) return;
    const std::weak_ptr<Shop> self = weak_from_this();
    GameEngineDownload::Instance()->DownloadImage(
        url,
        [self, texture](std::shared_ptr<engine::Texture2D> picture, GameEngineCache::Result) {
            auto shop = self.lock();
            // A failed download leaves the slot empty, so the promotion stays unready and a later
            // Fetch tries again.
            if (!shop || !picture) return;
            auto& promotion = static_cast<Promotion&>(*shop);
            promotion.*texture = std::move(picture);
            promotion.Arrived();
        },
        Request::DefaultPromotionImage());
}

void Promotion::FetchBackground(const std::string& url, const std::string& uid) {
    // The lookup adds an empty entry for a new UID; IsReady treats that as still missing.
    if (url.empty() || textureBackgrounds[uid]) return;
    const std::weak_ptr<Shop> self = weak_from_this();
    GameEngineDownload::Instance()->DownloadImage(
        url,
        [self, uid](std::shared_ptr<engine::Texture2D> picture, GameEngineCache::Result) {
            auto shop = self.lock();
            if (!shop || !picture) return;
            auto& promotion = static_cast<Promotion&>(*shop);
            promotion.textureBackgrounds[uid] = std::move(picture);
            promotion.Arrived();
        },
        Request::DefaultPromotionImage());
}

// Runs after each picture, in whatever order they land; the manager hears of it only when none is
// missing any more.
void Promotion::Arrived() {
    if (!IsReady()) return;
    if (PromotionManager* manager = PromotionManager::InstanceIfAwake()) manager->NotifyPromoReady(this);
}

// The held textures decide which addresses are dropped from the cache, so the cache is handled
// before the pointers are cleared. Afterwards a promotion that has a banner, badge or background
// address is no longer ready until Fetch has loaded them again.
void Promotion::FreeResources() {
    GameEngineCache* cache = GameEngineCache::InstanceIfAwake();
    const auto dropFromMemory = [cache](const std::string& url) {
        if (cache && !url.empty()) cache->Dispose(url, false, true, {});
    };
    if (texturePreview) dropFromMemory(CustomData.UrlBanner);
    if (textureBadge) dropFromMemory(CustomData.UrlBadge);
    for (const auto& item : Items)
        if (item && item->CustomData && textureBackgrounds[item->UID])
            dropFromMemory(item->CustomData->UrlBackground);
    textureBackgrounds.clear();
    texturePreview.reset();
    textureBadge.reset();
}

bool Promotion::ShouldPopupNow() const {
    const PromotionCustomDataPopup& popup = CustomData.Popup;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const GameEnginePlayerAccountSession session =
        account ? account->session : GameEnginePlayerAccountSession{};
    // The session bounds are conditions that must all hold; the triggers further down are
    // alternatives, of which one is enough.
    if (!Within(popup.GamesTotalMinInSession, popup.GamesTotalMaxInSession, session.GamesTotal) ||
        !Within(popup.GamesWonMinInSession, popup.GamesWonMaxInSession, session.GamesWon) ||
        !Within(popup.GamesLostMinInSession, popup.GamesLostMaxInSession, session.GamesLost))
        return false;
    const engine::DateTime now = ServerNow();
    // Before the unlock time nothing pops up, even if a trigger has been reached.
    if (popup.NextUnlockTime && now < *popup.NextUnlockTime) return false;
    if (popup.FrequencyNextPopup && now > *popup.FrequencyNextPopup) return true;
    // A counter takes part only when its interval is above 0. With GamesWon 5 and
    // GamesWonNextPopup 12, the promotion pops up from the 12th win on, not at 11.
    if (popup.GamesWon > 0 && Statistic("GamesWon") >= popup.GamesWonNextPopup) return true;
    if (popup.GamesTotal > 0 && Statistic("GamesTotal") >= popup.GamesTotalNextPopup) return true;
    if (popup.GamesLost > 0 && Statistic("GamesLost") >= popup.GamesLostNextPopup) return true;
    const int32_t sessions = account ? account->sessionCountTotal : 0;
    return popup.Sessions > 0 && sessions >= popup.SessionsNextPopup;
}

void Promotion::MarkAsPopedUp(std::function<void()> onDone) {
    // A blank schedule has no bounds and no active trigger, so ShouldPopupNow returns false from
    // here on. Clearing it before the request keeps the promotion from popping up again while the
    // reply is under way; after an error it stays blank.
    CustomData.Popup = {};
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone();
        return;
    }
    const PromotionPopupRequest arguments{Store,
                                          account->sessionCount,
                                          account->sessionCountTotal,
                                          account->sessionCountOnFirstLogin,
                                          Statistic("GamesWon"),
                                          Statistic("GamesLost"),
                                          Statistic("GamesTotal")};
    // Both callbacks need the same onDone but only one of them will use it, so it is moved into
    // shared storage.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    const std::weak_ptr<Shop> self = weak_from_this();
    account->ExecuteTyped(
        ServerFunctions::PromotionPopup, arguments,
        [self, done](const engine::Json& reply) {
            auto shop = self.lock();
            // A reply that is not an object leaves the blank schedule in place. onDone runs either
            // way, even when the promotion is gone.
            if (shop && reply.is_object())
                static_cast<Promotion&>(*shop).CustomData.Popup =
                    engine::FromJson<PromotionCustomDataPopupUpdate>(reply).PromotionPopup;
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)();
        });
}

bool Promotion::IsEligibleForBadge() const {
    // The badge picture itself is required here, where IsReady would accept a promotion that has
    // no badge address.
    if (CustomData.BadgeTime == 0 || !textureBadge) return false;
    if (WillExpire() && ExpireTimeRemaining() <= 0) return false;
    return !AllItemsRedeemed(Items);
}

}  // namespace courtrover
