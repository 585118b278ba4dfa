#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "shop/Shop.h"
#include "ui/GameEngineStyle.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace courtrover {

// When a promotion may pop up by itself. The back end computes every value; the client only compares them
// with the clock and the player's counters.
struct PromotionCustomDataPopup {
    int32_t Frequency = 0;
    std::optional<engine::DateTime> FrequencyNextPopup;
    int32_t GamesTotal = 0;
    int32_t GamesTotalNextPopup = 0;
    int32_t GamesLost = 0;
    int32_t GamesLostNextPopup = 0;
    int32_t GamesWon = 0;
    int32_t GamesWonNextPopup = 0;
    int32_t Sessions = 0;
    int32_t SessionsNextPopup = 0;
    std::optional<int32_t> GamesTotalMinInSession;
    std::optional<int32_t> GamesTotalMaxInSession;
    std::optional<int32_t> GamesWonMinInSession;
    std::optional<int32_t> GamesWonMaxInSession;
    std::optional<int32_t> GamesLostMinInSession;
    std::optional<int32_t> GamesLostMaxInSession;
    std::optional<engine::DateTime> NextUnlockTime;
};
ENGINE_RECORD(PromotionCustomDataPopup, Frequency, FrequencyNextPopup, GamesTotal, GamesTotalNextPopup,
              GamesLost, GamesLostNextPopup, GamesWon, GamesWonNextPopup, Sessions, SessionsNextPopup,
              GamesTotalMinInSession, GamesTotalMaxInSession, GamesWonMinInSession, GamesWonMaxInSession,
              GamesLostMinInSession, GamesLostMaxInSession, NextUnlockTime);

// The reminder shown a while before the promotion ends; none at 0 seconds.
struct PromotionCustomDataNotification {
    int32_t TimeToExpire = 0;
    std::string Text;
};
ENGINE_RECORD(PromotionCustomDataNotification, TimeToExpire, Text);

struct PromotionCustomDataAnalytics {
    std::string OfferId;
    std::string FamilyId;
    std::string SubFamilyId;
};
ENGINE_RECORD(PromotionCustomDataAnalytics, OfferId, FamilyId, SubFamilyId);

// A player and his card count that the detailed pages show in place of the pack's content.
struct CustomDataPlayerAttributes {
    std::string ItemID;
    int32_t Amount = 0;
};
ENGINE_RECORD(CustomDataPlayerAttributes, ItemID, Amount);

// How a promotion presents itself and when it pops up.
struct PromotionCustomData {
    std::string UrlPromotion;
    std::string UrlBadge;
    std::string UrlBanner;
    std::string Template;
    // The shop buys the first offer at once instead of opening the promotion's popup.
    bool InstantPurchase = false;
    // Seconds on the rotating badge of the main menu; 0 keeps it off the badge.
    int32_t BadgeTime = 0;
    std::vector<CustomDataPlayerAttributes> PlayerAttributes;
    std::vector<CustomDataPlayerAttributes> PlayerCards;
    // Higher first in the shop.
    int32_t OrderShop = 0;
    // Lower first among the popup's pages; the higher pops up by itself.
    int32_t OrderPopup = 0;
    std::string Header;
    std::optional<GameEngineStyle> StyleExpire;
    std::optional<GameEngineStyle> StyleShopExpire;
    std::optional<GameEngineStyle> StyleBadgeExpire;
    PromotionCustomDataPopup Popup;
    PromotionCustomDataNotification Notification;
    std::optional<PromotionCustomDataAnalytics> Analytics;
    // Shown by the shop's tiles.
    std::string Title;
    std::string SubTitle;
};
ENGINE_RECORD(PromotionCustomData, UrlPromotion, UrlBadge, UrlBanner, Template, InstantPurchase, BadgeTime,
              PlayerAttributes, PlayerCards, OrderShop, OrderPopup, Header, StyleExpire, StyleShopExpire,
              StyleBadgeExpire, Popup, Notification, Analytics, Title, SubTitle);

// The reply of "PromotionPopup": the next schedule.
struct PromotionCustomDataPopupUpdate {
    PromotionCustomDataPopup PromotionPopup;
};
ENGINE_RECORD(PromotionCustomDataPopupUpdate, PromotionPopup);

// A time-limited shop with its own pictures and pop-up schedule; its store id is its identity.
struct Promotion : Shop {
    Promotion() : Shop("Promotion") {}

    // Carried with the promotion; the client does not read it.
    bool DidPopup = false;
    PromotionCustomData CustomData;

    // Loaded from UrlBanner and UrlBadge; the full pop-up picture stays on disk for the popup to read.
    std::shared_ptr<engine::Texture2D> texturePreview;
    std::shared_ptr<engine::Texture2D> textureBadge;
    // Each offer's background from its UrlBackground, by the offer's UID.
    std::map<std::string, std::shared_ptr<engine::Texture2D>> textureBackgrounds;

    // The offer of that UID has been bought.
    bool IsRedeemed(const std::string& uid) const;

    bool IsReadyForPurchase() const override;
    bool IsReady() const override;
    void FreeResources() override;

    // Starts loading the pictures the promotion still lacks.
    void Fetch();
    bool ShouldPopupNow() const;
    // Reports the pop-up to the back end and takes its next schedule; until then it does not pop up again.
    void MarkAsPopedUp(std::function<void()> onDone);
    bool IsEligibleForBadge() const;
    // Eligible and not run out: an ExpireTime with no whole second left has.
    bool IsCurrent() const;

private:
    void FetchImage(const std::string& url, std::shared_ptr<engine::Texture2D> Promotion::*texture);
    void FetchBackground(const std::string& url, const std::string& uid);
    void Arrived();
    bool PopupPictureReady() const;

    // The pop-up picture's address once its picture was found on disk, where it stays for the run (nothing
    // removes it): every popup choice, badge tick and shop tile asks whether the promotion is ready, and
    // would otherwise ask the file system each time.
    mutable std::string popupPictureSeenOnDisk_;
};
ENGINE_RECORD_FIELDS(Promotion, engine::JsonFlags::None, COURTROVER_SHOP_FIELDS, ENGINE_FIELD(DidPopup),
                     ENGINE_FIELD(CustomData));

}  // namespace courtrover
