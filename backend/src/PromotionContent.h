#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "backend/Json.h"

namespace courtrover::backend {

// How a promotion asks to pop up by itself: every `frequencyHours` after its last pop-up, and once the
// player's sessions or games have grown by the given counts since then (0: that trigger is off); never within
// `unlockMinutes` of the last pop-up. The in-session bounds are passed to the client as they stand.
struct PromotionPopupRules {
    int64_t frequencyHours = 0;
    int64_t sessions = 0;
    int64_t gamesTotal = 0;
    int64_t gamesWon = 0;
    int64_t gamesLost = 0;
    int64_t unlockMinutes = 0;
    Json sessionBounds = Json::object();
};

// One offer of a promotion: its catalog item, bought once unless `canBuyUnlimited`, at the price the offer
// carries (a currency amount, an in-app product, or nothing).
struct PromotionItemRules {
    ShopOffer offer;
    bool canBuyUnlimited = false;
    // The request action's "Redeem": a free offer that "PromotionRedeem" grants.
    bool redeems = false;
    Json customData;
};

// A promotion as promotions.json names it: its store (its identity, a shop-only store beginning "Promo" that
// holds exactly its items), its name, how long a player holds it, and its presentation.
struct PromotionRules {
    std::string store;
    std::string name;
    bool disabled = false;
    int64_t durationMs = 0;
    // Offered only from (and before) these times, when given.
    std::optional<int64_t> startMs;
    std::optional<int64_t> endMs;
    PromotionPopupRules popup;
    std::vector<PromotionItemRules> items;
    // The client's custom data without its "Popup", which the back end computes for each player.
    Json customData;

    const PromotionItemRules* Item(std::string_view uid) const;
};

// promotions.json, checked at start: every picture a file of data/cdn (named "cdnazure://{file}"), every item
// of the catalog and of the promotion's store, every price in a currency of currencies.json or a real-money
// product "courtrover.iap.promo.tier{N}".
class PromotionContent {
public:
    static std::optional<PromotionContent> Load(const std::string& dataDirectory,
                                                const EconomyContent& economy, std::string* error);

    const std::vector<PromotionRules>& Promotions() const { return promotions_; }
    const PromotionRules* Promotion(std::string_view store) const;

private:
    std::vector<PromotionRules> promotions_;
};

// A store that only its promotion sells from, by the name it has.
bool IsPromotionStore(std::string_view storeId);

}  // namespace courtrover::backend
