// The client API's economy: the catalog, stores and inventory, PurchaseItem with virtual currency, and the
// validation of store receipts. Prices come from the catalog or the named store, never from the call; a
// grant comes only from a purchase paid here or from a genuine, unused receipt; each call is one
// transaction.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Ledger.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

// PurchaseItem refuses this code even when the item's prices list it; here only a validated
// receipt grants an item as paid in it.
constexpr std::string_view kRealMoney = "RM";

ServiceError EconomyError(const char* name, int code, std::string message) {
    return {400, name, code, std::move(message), {}};
}

// The catalog version the call names (the first one when it names none) into `version`; the refusal of an
// unknown one.
std::optional<Outgoing> VersionOf(const Service& service, const std::optional<std::string>& asked,
                                  std::string& version) {
    // An empty result means the caller can go on. `version` is written only in that case, so it is
    // read after the refusal was ruled out.
    auto known = service.economy.CatalogVersion(asked);
    if (!known)
        return ClientFailure(ServiceError::InvalidParams("CatalogVersion", "no catalog of that version"));
    version = std::move(*known);
    return std::nullopt;
}

// Every call here needs a signed-in player; `work` runs in the call's one transaction.
template <class Work>
Outgoing AsPlayer(Service& service, const Incoming& call, bool writes, Work work) {
    // The session is checked inside the same transaction as the work, so both belong to one state
    // of the store. Every return above Commit leaves the changes uncommitted, which lets `work`
    // refuse even after it has written something.
    StoreTransaction store = writes ? service.store.Begin() : service.store.BeginRead();
    auto caller = AuthenticateSession(service, store, call.authorization);
    if (auto* refused = std::get_if<Outgoing>(&caller)) return std::move(*refused);
    Ledger ledger(store, service.economy);
    std::variant<Json, ServiceError> answer = work(std::get<Account>(caller), ledger, store);
    // Comes before the answer is looked at: after a failed read or write, `work` may return an
    // empty Json or a refusal based on incomplete data, and neither may reach the client.
    if (store.Failed()) return ClientStoreFailure(service, store);
    if (auto* refused = std::get_if<ServiceError>(&answer)) return ClientFailure(*refused);
    if (!store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess(std::move(std::get<Json>(answer)));
}

Outgoing GetCatalogItems(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto asked = fields.Text("CatalogVersion");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::string version;
    if (auto refused = VersionOf(service, asked, version)) return std::move(*refused);
    return AsPlayer(service, call, false,
                    [&](const Account&, Ledger&, StoreTransaction&) -> std::variant<Json, ServiceError> {
                        Json catalog = Json::array();
                        for (const CatalogEntry& item : service.economy.Items()) {
                            // A copy, because the catalog's items belong to the service and serve
                            // other calls too; the version is added to the copy alone.
                            Json served = item.served;
                            served["CatalogVersion"] = version;
                            catalog.push_back(std::move(served));
                        }
                        return Json{{"Catalog", std::move(catalog)}};
                    });
}

Outgoing GetStoreItems(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto asked = fields.Text("CatalogVersion");
    const auto storeId = fields.Text("StoreId");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::string version;
    if (auto refused = VersionOf(service, asked, version)) return std::move(*refused);
    // A call without a StoreId and one with an unknown id get the same refusal. The pointer leads
    // into the service's economy and is used again inside the transaction below.
    const StoreContent* store = storeId ? service.economy.Store(*storeId) : nullptr;
    if (!store) return ClientFailure(ServiceError::InvalidParams("StoreId", "no store of that id"));
    return AsPlayer(service, call, false,
                    [&](const Account&, Ledger&, StoreTransaction&) -> std::variant<Json, ServiceError> {
                        Json answer = Json::object();
                        answer["Store"] = store->items;
                        answer["Source"] = "Store";
                        answer["CatalogVersion"] = version;
                        answer["StoreId"] = store->storeId;
                        answer["MarketingData"] = store->marketingData;
                        return answer;
                    });
}

Outgoing GetUserInventory(Service& service, const Incoming& call) {
    return AsPlayer(
        service, call, false,
        [&](const Account& player, Ledger& ledger, StoreTransaction&) -> std::variant<Json, ServiceError> {
            return ledger.UserInventory(player.playerId);
        });
}

Outgoing PurchaseItem(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto itemId = fields.Text("ItemId");
    const auto currency = fields.Text("VirtualCurrency");
    const auto price = fields.Integer("Price", 0, INT32_MAX);
    const auto asked = fields.Text("CatalogVersion");
    const auto storeId = fields.Text("StoreId");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::string version;
    if (auto refused = VersionOf(service, asked, version)) return std::move(*refused);
    // What depends only on the call and the content is settled before AsPlayer, so a wrong item,
    // price or currency never opens a write transaction.
    const CatalogEntry* item = itemId ? service.economy.Item(*itemId) : nullptr;
    if (!item)
        return ClientFailure(
            EconomyError("ItemNotFound", ErrorCode::ItemNotFound, "No such item in the catalog"));
    // A shop's own items go through its purchase, under its limits: never through this one.
    if (service.economy.SoldOnlyByItsShop(item->itemId, storeId))
        return ClientFailure(ServiceError::InvalidParams(
            storeId ? "StoreId" : "ItemId",
            "Sold only through its shop's purchase (the server function ShopPurchase), not by PurchaseItem"));
    // The store's price when the call names a store, the catalog's otherwise; never the call's.
    const Prices* prices = item->prices ? &*item->prices : nullptr;
    // A store's price replaces the catalog's and does not fall back to it: with 100 in the catalog
    // and 80 in the store, the call must offer 80, and an item the store does not list is refused
    // even if the catalog prices it.
    if (storeId) {
        const StoreContent* store = service.economy.Store(*storeId);
        if (!store) return ClientFailure(ServiceError::InvalidParams("StoreId", "no store of that id"));
        const auto listed = store->pricesByItem.find(item->itemId);
        if (listed == store->pricesByItem.end())
            return ClientFailure(
                EconomyError("ItemNotFound", ErrorCode::ItemNotFound, "The store does not sell this item"));
        prices = &listed->second;
    }
    const ServiceError wrongPrice =
        EconomyError("WrongPrice", ErrorCode::WrongPrice, "The price is not the item's");
    // What costs nothing is granted, never bought: a purchase of it at any price is a wrong price.
    if (prices && CostsNothing(*prices)) return ClientFailure(wrongPrice);
    const std::string code = currency.value_or("");
    // An entry is a currency code and its amount. With no prices there is nothing to search, and
    // the blank iterator made instead must not be compared or read.
    const auto listed = prices ? std::find_if(prices->begin(), prices->end(),
                                              [&](const auto& entry) { return entry.first == code; })
                               : Prices::const_iterator{};
    // `!prices` has to come first: it keeps the null pointer and the blank iterator out of the
    // last comparison. Past this check `listed` is a real entry.
    if (!prices || code == kRealMoney || listed == prices->end())
        return ClientFailure(EconomyError("WrongVirtualCurrency", ErrorCode::WrongVirtualCurrency,
                                          "The item is not sold for this currency"));
    // The call's price only has to agree with the listed one; it is never the amount taken. Listed
    // at 80, a call with 50, with 100 or with no price is refused and nothing is spent.
    if (!price || *price != listed->second) return ClientFailure(wrongPrice);
    const std::string& paidIn = listed->first;
    const uint32_t amount = listed->second;
    return AsPlayer(
        service, call, true,
        [&](const Account& player, Ledger& ledger, StoreTransaction&) -> std::variant<Json, ServiceError> {
            // Spending and granting share the transaction, so a store failure during the grant
            // keeps the payment from being committed as well.
            const auto spent = ledger.Spend(player.playerId, paidIn, amount);
            if (spent == Ledger::Spending::Short)
                return EconomyError("InsufficientFunds", ErrorCode::InsufficientFunds, "Insufficient funds");
            if (spent == Ledger::Spending::Failed) return Json();
            auto granted = ledger.Grant(player.playerId, *item, version, paidIn, amount);
            return Json{{"Items", granted ? std::move(*granted) : Json::array()}};
        });
}

// The purchase data of a Google Play receipt, once its signature was checked.
struct PurchaseData {
    std::string orderId;
    std::string productId;
    std::string purchaseToken;
    // Neither 0 nor 1, so a receipt whose state is missing or is not a whole number ends as
    // InvalidReceipt and does not pass for a paid one.
    int64_t purchaseState = -1;
};

std::optional<PurchaseData> ReadPurchaseData(const std::string& text) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    PurchaseData data;
    // An absent member and one of another type both give an empty text, so the check at the end
    // covers both.
    const auto text_ = [&](const char* key) {
        const auto found = json->find(key);
        return found != json->end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    data.orderId = text_("orderId");
    data.productId = text_("productId");
    data.purchaseToken = text_("purchaseToken");
    if (const auto state = json->find("purchaseState"); state != json->end() && state->is_number_integer())
        data.purchaseState = state->get<int64_t>();
    // The product decides what is granted and the token marks the receipt as used, so neither can
    // be missing. The order id is only recorded and may be empty.
    if (data.productId.empty() || data.purchaseToken.empty()) return std::nullopt;
    return data;
}

Outgoing ValidateGooglePlayPurchase(Service& service, const Incoming& call, const Json& request) {
    RequestFields fields(request);
    const auto receiptJson = fields.Text("ReceiptJson");
    const auto signature = fields.Text("Signature");
    const auto currencyCode = fields.Text("CurrencyCode");
    const auto purchasePrice = fields.Integer("PurchasePrice", 0, UINT32_MAX);
    const auto asked = fields.Text("CatalogVersion");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::string version;
    if (auto refused = VersionOf(service, asked, version)) return std::move(*refused);
    const ServiceError invalid = EconomyError("InvalidReceipt", ErrorCode::InvalidReceipt, "Invalid receipt");
    // Only the store's signature over these exact bytes makes the purchase data true.
    if (!receiptJson || !signature || !service.receiptKeys.Verifies(*receiptJson, *signature))
        return ClientFailure(invalid);
    const auto data = ReadPurchaseData(*receiptJson);
    if (!data) return ClientFailure(invalid);
    if (data->purchaseState == 1)
        return ClientFailure(
            EconomyError("ReceiptCancelled", ErrorCode::ReceiptCancelled, "The purchase was cancelled"));
    // Only state 0 goes on. A signed receipt with state 2, or with none (-1), is refused here.
    if (data->purchaseState != 0) return ClientFailure(invalid);
    return AsPlayer(
        service, call, true,
        [&](const Account& player, Ledger& ledger, StoreTransaction&) -> std::variant<Json, ServiceError> {
            // Checked in the write transaction that also grants and records, so the token is kept
            // as used together with the items. A call that fails halfway commits neither.
            if (ledger.ReceiptUsed(data->purchaseToken))
                return EconomyError("ReceiptAlreadyUsed", ErrorCode::ReceiptAlreadyUsed,
                                    "The receipt was used already");
            const CatalogEntry* item = service.economy.Item(data->productId);
            const auto realMoney = item ? item->RealMoneyPrice() : std::nullopt;
            // Empty for an unknown product and for an item without a real-money price, so past
            // this check `item` is not null either.
            if (!realMoney)
                return EconomyError("NoMatchingCatalogItemForReceipt",
                                    ErrorCode::NoMatchingCatalogItemForReceipt,
                                    "No real-money item of the catalog matches the receipt");
            // The grant uses the catalog's price. PurchasePrice and CurrencyCode come from the
            // call, outside the signed text, and are only recorded and echoed.
            auto granted = ledger.Grant(player.playerId, *item, version, kRealMoney, *realMoney);
            if (!granted || granted->empty()) return Json();
            // Has to run before `granted` is moved into the answer, and needs the first entry that
            // the check above makes sure of. When a grant holds several entries, the receipt is
            // tied to the first one.
            ledger.RecordReceipt(data->purchaseToken, player.playerId, data->productId, data->orderId,
                                 currencyCode, purchasePrice, (*granted)[0].value("ItemInstanceId", ""));
            Json fulfillment = Json::object();
            fulfillment["FulfilledItems"] = std::move(*granted);
            fulfillment["RecordedPriceSource"] = "Catalog";
            if (currencyCode) fulfillment["RecordedTransactionCurrency"] = *currencyCode;
            if (purchasePrice) fulfillment["RecordedTransactionTotal"] = *purchasePrice;
            return Json{{"Fulfillments", Json::array({std::move(fulfillment)})}};
        });
}

}  // namespace

// Names are matched exactly. An empty result means the call is none of these, which leaves the
// caller free to look elsewhere; a refusal is a filled result.
std::optional<Outgoing> HandleEconomyCall(Service& service, const Incoming& call, const Json& request) {
    if (call.name == "GetCatalogItems") return GetCatalogItems(service, call, request);
    if (call.name == "GetStoreItems") return GetStoreItems(service, call, request);
    if (call.name == "GetUserInventory") return GetUserInventory(service, call);
    if (call.name == "PurchaseItem") return PurchaseItem(service, call, request);
    if (call.name == "ValidateGooglePlayPurchase") return ValidateGooglePlayPurchase(service, call, request);
    // Refused before the request is read or the session checked, so the answer is the same whoever
    // calls.
    if (call.name == "ValidateIOSReceipt") {
        return ClientFailure(EconomyError("PlatformNotSupported", ErrorCode::PlatformNotSupported,
                                          "This back end validates Google Play receipts only"));
    }
    return std::nullopt;
}

}  // namespace courtrover::backend
