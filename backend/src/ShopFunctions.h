#pragma once

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "ShopContent.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// The shops' server functions: "ShopPurchase" (an offer of the player's own shops, at the back end's price;
// a video price paid by the ads network's reports of watched videos), "ShopUpdate" (the shops renewed,
// "Force" for test accounts only) and "GiveRewardedVideoWatchCurrency" (what a reported video pays, whatever
// the call says). Each is answered once per "ExecuteID", its changes and its reply in one transaction.
// "PlayerLogin", registered before, renews the player's shops as well, so that the data the login reads
// after it shows them. The content must outlive the registry.
void RegisterShopFunctions(FunctionRegistry& functions, const ShopContent& shops,
                           const EconomyContent& economy, const CardPackContent& cardPacks);

}  // namespace courtrover::backend
