/*
 * Reduces a map of currency codes and amounts to one way of paying, then answers questions about
 * it. SetFromCatalogItem passes a catalog item's map to SetFromVirtualCurrencyPrices, which writes
 * the flags, currency, amount and source. IsFree, RequiresConfirmation and Currency read that
 * state, so they reflect the last prices applied.
 */
#include "account/GameEngineItemPrice.h"

#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

namespace {
constexpr const char* kRealMoney = "RM";
}  // namespace

void GameEngineItemPrice::Reset() {
    purchaseWithVirtualCurrency = false;
    purchaseWithRealCurrency = false;
    purchaseAble = false;
    purchasePrice = 0;
    purchaseCurrencyID = std::string();
}

void GameEngineItemPrice::SetFromVirtualCurrencyPrices(
    const std::optional<engine::OrderedMap<std::string, uint32_t>>& prices, const playfab::CatalogItem*,
    Source from) {
    const auto none = [&](bool purchasable) {
        purchaseWithVirtualCurrency = false;
        purchaseWithRealCurrency = false;
        purchaseCurrencyID.reset();
        purchasePrice = 0;
        purchaseAble = purchasable;
        source = from;
    };
    // An absent map means the item cannot be bought, while an empty one below means it costs
    // nothing and can be.
    if (!prices) return none(false);
    if (prices->empty()) {
        none(true);
        purchaseFree = true;
        return;
    }
    // With {"RM": 499, "GM": 50} the price becomes 499 in "RM" and the loop below is not reached.
    if (const auto realMoney = prices->find(kRealMoney);
        realMoney != prices->end() && realMoney->second != 0) {
        purchaseWithVirtualCurrency = false;
        purchaseWithRealCurrency = true;
        purchaseCurrencyID = kRealMoney;
        purchasePrice = static_cast<int32_t>(realMoney->second);
        purchaseAble = true;
        source = from;
        return;
    }
    // Each pass overwrites the one before: "CN" 500 followed by "GM" 20 ends as 20 "GM".
    for (const auto& [currency, amount] : *prices) {
        if (currency == kRealMoney) continue;
        purchaseWithVirtualCurrency = true;
        purchaseWithRealCurrency = false;
        purchaseCurrencyID = currency;
        purchasePrice = static_cast<int32_t>(amount);
        purchaseAble = true;
        source = from;
    }
}

void GameEngineItemPrice::SetFromCatalogItem(const playfab::CatalogItem& catalogItem) {
    SetFromVirtualCurrencyPrices(catalogItem.VirtualCurrencyPrices, &catalogItem, Source::Catalog);
}

bool GameEngineItemPrice::IsFree() const {
    return purchaseFree || (purchaseWithVirtualCurrency && purchasePrice == 0) || Currency() == "LT";
}

bool GameEngineItemPrice::RequiresConfirmation() const {
    return !IsFree() && (Currency() == "GM" || Currency() == "CN");
}

const std::string& GameEngineItemPrice::Currency() const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return purchaseCurrencyID ? *purchaseCurrencyID : kNone;
}

}  // namespace courtrover
