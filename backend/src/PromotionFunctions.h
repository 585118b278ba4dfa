#pragma once

#include "PromotionContent.h"
#include "ShopRecord.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// What the promotions are made from and sold with.
struct PromotionServices {
    const PromotionContent& promotions;
    ShopSources shops;
    const StatisticSettings& statistics;
};

// The player's promotions live in his read-only "Promotions": {"PromotionsActive": [...]} as the client reads
// it, and "Ended", the stores of those he held once. "PlayerLogin" (registered before) lets the ones he may
// have join, each for its duration from then, and the expired ones leave, for good. "PromotionPopup"
// {"Store"} gives a held promotion its next pop-up schedule from the back end's own counts of sessions and
// games (the counts the call sends are not read); "PromotionEvent" keeps what the player did with a promotion
// as a player event and grants nothing; "PromotionRedeem" {"Store"} grants the free items whose request
// action redeems, each once. "ShopPurchase" of a promotion's store (registered before) sells an item of the
// held, live promotion at its price there, once unless unlimited. Each answers once per "ExecuteID"; those
// that change the promotions answer them as "UpdatePromotions". The services must outlive the registry.
void RegisterPromotionFunctions(FunctionRegistry& functions, const PromotionServices& services);

}  // namespace courtrover::backend
