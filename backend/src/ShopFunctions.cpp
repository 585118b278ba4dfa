// The shops' server functions. An offer is sold only as the player's own shops show it now (renewed on the
// store clock in the call's transaction), at the price of the back end's content, never the call's; an
// in-app offer only against a validated purchase of its product; a video price only against the ads
// network's reports of watched videos.

#include "ShopFunctions.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "RequestFields.h"
#include "ShopRecord.h"
#include "VideoReports.h"

namespace courtrover::backend {

namespace {

using ShopServices = ShopSources;

}  // namespace

bool SamePrice(const ShopOffer& offer, const Json& price) {
    RequestFields fields(price);
    const std::string currency = fields.Text("purchaseCurrencyID").value_or("");
    const int64_t amount = fields.Integer("purchasePrice", 0, INT64_MAX).value_or(0);
    const std::string inApp = fields.Text("purchaseInApp").value_or("");
    const bool free = fields.Flag("purchaseFree");
    if (fields.Problem()) return false;
    if (offer.IsInApp()) return inApp == offer.inAppProduct;
    if (offer.IsFree()) return free || amount == 0;
    return currency == offer.currency && amount == offer.amount;
}

namespace {

// Turns the player's unspent reports of watched videos into the watch currency, one report at a time, until
// the balance holds `needed` or no report is left; at most `most` reports. Answers how many it spent.
int64_t CashVideos(FunctionCall& call, const ShopServices& services, Ledger& ledger, int64_t needed,
                   int64_t most) {
    const VideoCurrencyRules& videos = services.shops.Videos();
    const std::string& player = call.player.playerId;
    int64_t cashed = 0;
    while (cashed < most) {
        const auto balance = ledger.BalanceOf(player, videos.currency);
        if (call.store.Failed()) StoreFailed(call);
        if (balance.value_or(0) >= needed) break;
        const auto spent = SpendVideoReportOfPlacements(call.store, player, videos.placements);
        if (spent == VideoReportSpending::StoreFailed) StoreFailed(call);
        if (spent == VideoReportSpending::NoReport) break;
        if (!ledger.Credit(player, videos.currency, videos.amountPerVideo)) StoreFailed(call);
        ++cashed;
    }
    return cashed;
}

}  // namespace

OfferPayment PayForOffer(FunctionCall& call, const ShopSources& services, Ledger& ledger,
                         const ShopOffer& offer) {
    const std::string& player = call.player.playerId;
    if (offer.IsInApp()) {
        // Paid only by a validated purchase of the product that is not spent yet: spending it takes it.
        const auto paid = ledger.OldestInstanceOf(player, offer.inAppProduct);
        if (call.store.Failed()) StoreFailed(call);
        if (!paid) return {{}, 0, FunctionReply::Data({{"RequiresInApp", true}, {"Success", false}})};
        if (!ledger.RemoveInstance(*paid)) StoreFailed(call);
        return {"RM", services.economy.Item(offer.inAppProduct)->RealMoneyPrice().value_or(0), std::nullopt};
    }
    if (offer.amount == 0) return {offer.currency, 0, std::nullopt};
    const bool byVideo = offer.currency == services.shops.Videos().currency;
    // A video price is paid by watched videos the ads network reported, not yet turned into the currency.
    if (byVideo) CashVideos(call, services, ledger, offer.amount, offer.amount);
    const auto spent = ledger.Spend(player, offer.currency, offer.amount);
    if (spent == Ledger::Spending::Failed) StoreFailed(call);
    if (spent == Ledger::Spending::Short && byVideo)
        return {{},
                0,
                Refused("No watched video is reported to pay for this offer", ErrorCode::InvalidParams,
                        "InvalidParams", "UID")};
    if (spent == Ledger::Spending::Short) {
        return {{},
                0,
                FunctionReply::Data({{"InsufficientFunds", true},
                                     {"InsufficientFundsCurrency", offer.currency},
                                     {"InsufficientFundsPrice", std::to_string(offer.amount)},
                                     {"Success", false}})};
    }
    return {offer.currency, offer.amount, std::nullopt};
}

namespace {

FunctionReply ShopPurchase(FunctionCall& call, const ShopServices& services) {
    RequestFields fields(call.argument);
    const auto storeId = fields.Text("Store");
    const auto shopName = fields.Text("Shop");
    const auto uid = fields.Text("UID");
    const Json* price = fields.Object("Price");
    if (fields.Problem()) return InvalidParams(*fields.Problem());

    const std::string& player = call.player.playerId;
    PlayerShops shops(call.store, services, player);
    std::vector<std::string> changed = shops.Renew(false);
    const auto found = uid ? shops.Find(*uid) : std::nullopt;
    if (!found) return Refused("No offer with this UID", ErrorCode::ItemNotFound, "ItemNotFound", "UID");
    const ShopOffer& offer = *found->rules->offer;
    if (shopName && *shopName != found->shop->name)
        return Refused("The offer is not in this shop", ErrorCode::InvalidParams, "InvalidParams", "Shop");
    if (storeId && *storeId != found->shop->store)
        return Refused("The offer is not sold from this store", ErrorCode::InvalidParams, "InvalidParams",
                       "Store");
    if (!price || !SamePrice(offer, *price))
        return Refused("The price is not the offer's", ErrorCode::WrongPrice, "WrongPrice", "Price");
    const CatalogEntry* item = services.economy.Item(offer.itemId);
    if (!item)
        return Refused("The offer's item is not in the catalog", ErrorCode::ItemNotFound, "ItemNotFound");

    Ledger ledger(call.store, services.economy);
    const std::string countKey = shops.CountKey(*found);
    std::optional<int64_t> left;
    if (const auto limit = offer.Limit()) {
        left = *limit - ledger.OfferPurchases(player, countKey);
        if (*left <= 0)
            return Refused("No purchases of this offer are left", ErrorCode::InvalidParams, "InvalidParams",
                           "UID");
    }
    OfferPayment payment = PayForOffer(call, services, ledger, offer);
    if (payment.instead) {
        // Renewed shops are kept all the same; the client hears of them at its next update.
        if (payment.instead->data) shops.Save();
        return std::move(*payment.instead);
    }
    auto granted = ledger.Grant(player, *item, CallsCatalogVersion(call, services.economy),
                                payment.unitCurrency, payment.unitPrice);
    if (!granted || !ledger.CountOfferPurchase(player, countKey)) StoreFailed(call);
    if (left) --*left;
    shops.Bought(*found, left);
    shops.Save();
    if (std::find(changed.begin(), changed.end(), found->shop->name) == changed.end())
        changed.push_back(found->shop->name);

    Json reply = Json::object();
    reply["Items"] = std::move(*granted);
    reply["EventUID"] = RandomHex(16);
    if (left) reply["PurchasesLeft"] = *left;
    reply["Success"] = true;
    reply["UpdateShops"] = shops.Kinds(changed);
    return FunctionReply::Data(std::move(reply));
}

FunctionReply ShopUpdate(FunctionCall& call, const ShopServices& services) {
    RequestFields fields(call.argument);
    const bool force = fields.Flag("Force");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (force && !call.player.isTestUser)
        return Refused("Force renews the shops of test accounts only", ErrorCode::InvalidParams,
                       "InvalidParams", "Force");
    PlayerShops shops(call.store, services, call.player.playerId);
    shops.Renew(force);
    shops.Save();
    // The whole set: a client that held shops past their refresh time gets them, whichever call renewed them.
    return FunctionReply::Data({{"UpdateShops", shops.All()}});
}

FunctionReply GiveRewardedVideoWatchCurrency(FunctionCall& call, const ShopServices& services) {
    RequestFields fields(call.argument);
    const auto code = fields.Text("Currency");
    // What the client says it earned is read only to refuse a mistyped call; the report decides.
    fields.Integer("Amount");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const VideoCurrencyRules& videos = services.shops.Videos();
    const CurrencyContent* currency = code ? services.economy.Currency(*code) : nullptr;
    // A recharging currency (the free pack's) comes from the clock: its video pays nothing.
    if (currency && currency->Recharges()) return FunctionReply::Data({{"Currency", *code}, {"Amount", 0}});
    if (!currency || currency->code != videos.currency)
        return Refused("No video pays in this currency", ErrorCode::InvalidParams, "InvalidParams",
                       "Currency");
    Ledger ledger(call.store, services.economy);
    if (CashVideos(call, services, ledger, INT64_MAX, 1) == 0)
        return Refused("No watched video is reported", ErrorCode::InvalidParams, "InvalidParams");
    const auto balance = ledger.BalanceOf(call.player.playerId, videos.currency);
    if (call.store.Failed()) StoreFailed(call);
    return FunctionReply::Data(
        {{"Currency", videos.currency}, {"Amount", videos.amountPerVideo}, {"Balance", balance.value_or(0)}});
}

// The login's own handler, then the shops renewed in its transaction: the player data the client reads right
// after it shows them.
FunctionHandler RenewingShops(FunctionHandler login, ShopServices services) {
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        if (!reply.data || call.store.Failed()) return reply;
        PlayerShops shops(call.store, services, call.player.playerId);
        shops.Renew(false);
        shops.Save();
        return reply;
    };
}

}  // namespace

void RegisterShopFunctions(FunctionRegistry& functions, const ShopContent& shops,
                           const EconomyContent& economy, const CardPackContent& cardPacks) {
    const ShopServices services{shops, economy, cardPacks};
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const ShopServices&)) {
        RegisterReplayed(functions, name, handle, services);
    };
    add("ShopPurchase", &ShopPurchase);
    add("ShopUpdate", &ShopUpdate);
    add("GiveRewardedVideoWatchCurrency", &GiveRewardedVideoWatchCurrency);
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", RenewingShops(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
}

}  // namespace courtrover::backend
