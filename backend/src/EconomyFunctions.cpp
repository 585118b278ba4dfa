// The economic server functions. Prices come from the shops' offers and the catalog, never from the call;
// an in-app offer is granted only against a validated purchase of its product; every call's changes and
// its stored reply are one transaction.

#include "EconomyFunctions.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "Database.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "RequestFields.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

namespace {

Json ReplyJson(const FunctionReply& reply) {
    Json stored = Json::object();
    stored["data"] = reply.data ? *reply.data : Json();
    if (reply.error) {
        Json error = {{"message", reply.error->message}};
        if (reply.error->errorCode) {
            error["code"] = *reply.error->errorCode;
            error["name"] = reply.error->errorName;
        }
        Json details = Json::array();
        for (const auto& [field, problems] : reply.error->details)
            details.push_back({{"field", field}, {"problems", problems}});
        error["details"] = std::move(details);
        stored["error"] = std::move(error);
    }
    return stored;
}

FunctionReply ReplyOf(const Json& stored) {
    FunctionReply reply;
    if (stored.contains("data") && !stored["data"].is_null()) reply.data = stored["data"];
    if (const auto found = stored.find("error"); found != stored.end() && found->is_object()) {
        FunctionError error;
        error.message = found->value("message", "");
        if (found->contains("code")) {
            error.errorCode = (*found)["code"].get<int>();
            error.errorName = found->value("name", "");
        }
        for (const Json& detail : found->value("details", Json::array()))
            error.details.push_back(
                {detail.value("field", ""), detail.value("problems", std::vector<std::string>{})});
        reply.error = std::move(error);
    }
    return reply;
}

// The catalog version the call's default arguments name when the content has it, else the first one: what
// granted instances are marked with.
std::string CallsCatalogVersion(const FunctionCall& call, const EconomyContent& content) {
    const auto asked = call.argument.find("CatalogVersion");
    std::optional<std::string> version;
    if (asked != call.argument.end() && asked->is_string())
        version = content.CatalogVersion(asked->get<std::string>());
    return version ? *version : content.CatalogVersion(std::nullopt).value_or("");
}

// Whether the "Price" the client sent is the offer's own price.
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

FunctionReply ShopPurchase(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const auto store = fields.Text("Store");
    const auto shop = fields.Text("Shop");
    const auto uid = fields.Text("UID");
    const Json* price = fields.Object("Price");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const ShopOffer* offer = uid ? content.Offer(*uid) : nullptr;
    if (!offer) return Refused("No offer with this UID", ErrorCode::ItemNotFound, "ItemNotFound", "UID");
    if (shop && *shop != offer->shopName)
        return Refused("The offer is not in this shop", ErrorCode::InvalidParams, "InvalidParams", "Shop");
    if (store && *store != offer->store)
        return Refused("The offer is not sold from this store", ErrorCode::InvalidParams, "InvalidParams",
                       "Store");
    if (!price || !SamePrice(*offer, *price))
        return Refused("The price is not the offer's", ErrorCode::WrongPrice, "WrongPrice", "Price");
    const CatalogEntry* item = content.Item(offer->itemId);
    if (!item)
        return Refused("The offer's item is not in the catalog", ErrorCode::ItemNotFound, "ItemNotFound");

    const std::string& player = call.player.playerId;
    Ledger ledger(call.store, content);
    std::optional<int64_t> left;
    if (const auto limit = offer->Limit()) {
        left = *limit - ledger.OfferPurchases(player, offer->uid);
        if (*left <= 0)
            return Refused("No purchases of this offer are left", ErrorCode::InvalidParams, "InvalidParams",
                           "UID");
    }
    std::string unitCurrency = offer->currency;
    uint32_t unitPrice = offer->amount;
    if (offer->IsInApp()) {
        // Paid only by a validated purchase of the product that is not spent yet: spending it takes it.
        const auto paid = ledger.OldestInstanceOf(player, offer->inAppProduct);
        if (call.store.Failed()) return StoreFailed(call);
        if (!paid) return FunctionReply::Data({{"RequiresInApp", true}, {"Success", false}});
        if (!ledger.RemoveInstance(*paid)) return StoreFailed(call);
        unitCurrency = "RM";
        unitPrice = content.Item(offer->inAppProduct)->RealMoneyPrice().value_or(0);
    } else if (offer->amount > 0) {
        const auto spent = ledger.Spend(player, offer->currency, offer->amount);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short) {
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficientFundsCurrency", offer->currency},
                                        {"InsufficientFundsPrice", std::to_string(offer->amount)},
                                        {"Success", false}});
        }
    }
    const std::string version = CallsCatalogVersion(call, content);
    auto granted = ledger.Grant(player, *item, version, unitCurrency, unitPrice);
    if (!granted || !ledger.CountOfferPurchase(player, offer->uid)) return StoreFailed(call);
    Json reply = Json::object();
    reply["Items"] = std::move(*granted);
    reply["EventUID"] = RandomHex(16);
    if (left) reply["PurchasesLeft"] = *left - 1;
    reply["Success"] = true;
    return FunctionReply::Data(std::move(reply));
}

FunctionReply GrantItem(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const auto itemId = fields.Text("Item");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const CatalogEntry* item = itemId ? content.Item(*itemId) : nullptr;
    if (!item) return Refused("No such item in the catalog", ErrorCode::ItemNotFound, "ItemNotFound", "Item");
    const std::string& player = call.player.playerId;
    Ledger ledger(call.store, content);
    // A free item of the catalog is granted here, once per player; a later call answers an empty list. A
    // real-money item was granted with its bundle when its receipt was validated: each validated receipt
    // answers that instance once, and grants nothing again.
    Json granted = Json::array();
    if (item->IsFree()) {
        auto instances = ledger.GrantFreeItem(player, *item, CallsCatalogVersion(call, content));
        if (!instances) return StoreFailed(call);
        if (!instances->empty()) granted.push_back({{"ItemInstanceID", (*instances)[0]["ItemInstanceId"]}});
    } else if (item->RealMoneyPrice()) {
        if (auto instance = ledger.TakeUngrantedReceipt(player, item->itemId))
            granted.push_back({{"ItemInstanceID", std::move(*instance)}});
    }
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(
        {{"GrantedItems", std::move(granted)}, {"UserInventory", ledger.UserInventory(player)}});
}

FunctionReply PurchaseRequest(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const auto uid = fields.Text("UID");
    const auto itemId = fields.Text("ItemID");
    Json details = Json::object();
    for (const char* key : {"ShopItemID", "ShopID", "ShopName", "ShopStoreID", "StoreItemID"})
        if (auto text = fields.Text(key)) details[key] = *text;
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!uid || uid->empty() || uid->size() > 100)
        return Refused("A purchase needs its UID", ErrorCode::InvalidParams, "InvalidParams", "UID");
    const CatalogEntry* item = itemId ? content.Item(*itemId) : nullptr;
    if (!item || !item->RealMoneyPrice())
        return Refused("No real-money item of the catalog", ErrorCode::ItemNotFound, "ItemNotFound",
                       "ItemID");
    Ledger ledger(call.store, content);
    const bool recorded = ledger.RecordPurchaseRequest(call.player.playerId, *uid, item->itemId, details);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"UID", *uid}, {"Recorded", recorded}});
}

FunctionReply PurchaseResult(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    Json report = Json::object();
    const auto uid = fields.Text("UID");
    report["Error"] = fields.Flag("Error");
    if (auto code = fields.Integer("ErrorCode", INT32_MIN, INT32_MAX)) report["ErrorCode"] = *code;
    if (auto message = fields.Text("ErrorMessage")) report["ErrorMessage"] = *message;
    if (auto product = fields.Text("ProductID")) report["ProductID"] = *product;
    report["ItemInstances"] = fields.Texts("ItemInstances").value_or(std::vector<std::string>{});
    report["Spent"] = fields.Integer("Spent", INT32_MIN, INT32_MAX).value_or(0);
    if (auto receipt = fields.Text("Receipt")) report["Receipt"] = *receipt;
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // Recorded as the client reports it: a report grants nothing.
    Ledger ledger(call.store, content);
    if (!ledger.RecordPurchaseResult(call.player.playerId, uid, report)) return StoreFailed(call);
    return FunctionReply::Data({{"Recorded", true}});
}

FunctionReply ProcessPendingPurchaseFailed(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const Json* instance = fields.Object("ItemInstance");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const Json none = Json::object();
    RequestFields instanceFields(instance ? *instance : none, "ItemInstance.");
    const auto instanceId = instanceFields.Text("ItemInstanceId");
    if (instanceFields.Problem()) return InvalidParams(*instanceFields.Problem());
    Ledger ledger(call.store, content);
    if (!instanceId || !ledger.InstanceItem(call.player.playerId, *instanceId)) {
        if (call.store.Failed()) return StoreFailed(call);
        return Refused("Not an item instance of the player", ErrorCode::InvalidParams, "InvalidParams",
                       "ItemInstance.ItemInstanceId");
    }
    if (!ledger.RecordPendingPurchaseFailure(call.player.playerId, *instanceId, *instance))
        return StoreFailed(call);
    return FunctionReply::Data({{"Recorded", true}});
}

}  // namespace

std::optional<Json> KeptRecord(FunctionCall& call, const std::string& key, std::string_view functionName) {
    Ledger records(call.store, EconomyContent::Empty());
    auto found = records.FindReply(call.player.playerId, key, 0);
    if (call.store.Failed()) StoreFailed(call);
    if (!found || found->functionName != functionName || !found->reply.is_object()) return std::nullopt;
    return std::move(found->reply);
}

void KeepRecord(FunctionCall& call, const std::string& key, std::string_view functionName,
                const Json& record) {
    Ledger records(call.store, EconomyContent::Empty());
    if (!records.StoreReply(call.player.playerId, key, 0, functionName, record)) StoreFailed(call);
}

FunctionHandler ReplayedByExecuteId(std::string functionName, FunctionHandler handler) {
    return [functionName = std::move(functionName), handler = std::move(handler)](FunctionCall& call) {
        // An id of another type is refused, not passed over: without its stored reply a resent call would
        // charge and grant again.
        RequestFields fields(call.argument);
        const auto found = fields.Text("ExecuteID");
        if (fields.Problem()) return InvalidParams(*fields.Problem());
        if (!found || found->empty()) return handler(call);
        const std::string& executeId = *found;
        if (executeId.starts_with(kOwnRecordMark))
            return Refused("An ExecuteID does not begin with " + std::string(kOwnRecordMark),
                           ErrorCode::InvalidParams, "InvalidParams", "ExecuteID");
        Ledger replies(call.store, EconomyContent::Empty());
        if (auto stored = replies.FindReply(call.player.playerId, executeId, call.iteration)) {
            if (stored->functionName != functionName)
                return Refused("The ExecuteID belongs to another call", ErrorCode::InvalidParams,
                               "InvalidParams", "ExecuteID");
            return ReplyOf(stored->reply);
        }
        if (call.store.Failed()) return StoreFailed(call);
        FunctionReply reply = handler(call);
        // Only a reply with data commits its changes; one without changed nothing, and may be asked again.
        if (reply.data && !replies.StoreReply(call.player.playerId, executeId, call.iteration, functionName,
                                              ReplyJson(reply)))
            return StoreFailed(call);
        return reply;
    };
}

void RegisterEconomyFunctions(FunctionRegistry& functions, const EconomyContent& content) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const EconomyContent&)) {
        functions.Register(name, ReplayedByExecuteId(name, [&content, handle](FunctionCall& call) {
                               return handle(call, content);
                           }));
    };
    add("ShopPurchase", &ShopPurchase);
    add("GrantItem", &GrantItem);
    add("PurchaseRequest", &PurchaseRequest);
    add("PurchaseResult", &PurchaseResult);
    add("ProcessPendingPurchaseFailed", &ProcessPendingPurchaseFailed);
}

}  // namespace courtrover::backend
