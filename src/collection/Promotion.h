#pragma once

#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/Shop.h"

namespace courtrover {

// How a promotion presents itself in the shop.
struct PromotionCustomData {
    // The shop buys the first offer at once instead of opening the promotion's popup.
    bool InstantPurchase = false;
    std::string Title;
    std::string SubTitle;
};
ENGINE_RECORD(PromotionCustomData, InstantPurchase, Title, SubTitle);

// A time-limited shop with its own presentation; its store id is its identity.
struct Promotion : Shop {
    // Carried with the promotion; the client does not read it.
    bool DidPopup = false;
    PromotionCustomData CustomData;

    // The offer of that UID has been bought.
    bool IsRedeemed(const std::string& uid) const;
};
ENGINE_RECORD_FIELDS(Promotion, engine::JsonFlags::None, COURTROVER_SHOP_FIELDS, ENGINE_FIELD(DidPopup),
                     ENGINE_FIELD(CustomData));

inline bool Promotion::IsRedeemed(const std::string& uid) const {
    for (const std::string& redeemed : RedeemedItems)
        if (redeemed == uid) return true;
    return false;
}

}  // namespace courtrover
