#pragma once

#include <optional>
#include <string>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "Ledger.h"
#include "ShopContent.h"
#include "ShopRecord.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// The shops' server functions: "ShopPurchase" (an offer of the player's own shops, at the back end's price;
// a video price paid by the ads network's reports of watched videos), "ShopUpdate" (the shops renewed,
// "Force" for test accounts only) and "GiveRewardedVideoWatchCurrency" (what a reported video pays, whatever
// the call says). Each is answered once per "ExecuteID", its changes and its reply in one transaction.
// "PlayerLogin", registered before, renews the player's shops as well, so that the data the login reads
// after it shows them. The content must outlive the registry.
// Whether the "Price" the client sent is the offer's own price.
bool SamePrice(const ShopOffer& offer, const Json& price);

// What paying for an offer came to: paid (with what the instance records as its price), or the reply that
// refuses or answers the call without a purchase.
struct OfferPayment {
    std::string unitCurrency;
    uint32_t unitPrice = 0;
    std::optional<FunctionReply> instead;
};
// Pays for the offer at its own price: a validated, unspent purchase of an in-app product (spent), a video
// price by the ads network's reports, else the currency off the stored balance.
OfferPayment PayForOffer(FunctionCall& call, const ShopSources& services, Ledger& ledger,
                         const ShopOffer& offer);

void RegisterShopFunctions(FunctionRegistry& functions, const ShopContent& shops,
                           const EconomyContent& economy, const CardPackContent& cardPacks);

}  // namespace courtrover::backend
