// The economic server functions. Prices come from the catalog, never from the call; every call's changes
// and its stored reply are one transaction. The shops' functions are in ShopFunctions.cpp.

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

// The form in which a reply is stored, and which ReplyOf reads back, so a key changed here must
// change there too. "data" is always written, as null when the reply had none, while "error"
// appears only when there is one.
Json ReplyJson(const FunctionReply& reply) {
    Json stored = Json::object();
    stored["data"] = reply.data ? *reply.data : Json();
    if (reply.error) {
        Json error = {{"message", reply.error->message}};
        // Code and name are written together or not at all; ReplyOf takes a present "code" as the
        // sign that both were there.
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

// Rebuilds a reply from ReplyJson's form. A null "data" becomes no data, whereas an empty object
// stays data; HandleFunctionCall commits by that difference. Absent texts and lists read as empty.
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

// The item's price chooses how it is granted. An item that is not for sale, or that costs only
// virtual currency, takes neither branch below: the answer is then an empty "GrantedItems" with
// the player's inventory, and no error.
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
    // Free needs a price list that is present and asks nothing: an empty list is granted here, an
    // "RM" price of 499 goes to the receipts below, and an item without any list gets nothing.
    if (item->IsFree()) {
        auto instances = ledger.GrantFreeItem(player, *item, CallsCatalogVersion(call, content));
        // No value means that the store failed, an empty list that there was nothing more to
        // grant. The two are told apart before the first instance is read.
        if (!instances) return StoreFailed(call);
        if (!instances->empty()) granted.push_back({{"ItemInstanceID", (*instances)[0]["ItemInstanceId"]}});
    } else if (item->RealMoneyPrice()) {
        if (auto instance = ledger.TakeUngrantedReceipt(player, item->itemId))
            granted.push_back({{"ItemInstanceID", std::move(*instance)}});
    }
    // Finding no receipt is an ordinary outcome and leaves the list empty, so the store is asked
    // whether it failed before that empty list is answered as the truth.
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(
        {{"GrantedItems", std::move(granted)}, {"UserInventory", ledger.UserInventory(player)}});
}

// Records a real-money purchase under the client's UID, with whichever shop details were sent. It
// charges and grants nothing; GrantItem hands out the instance later, from the validated receipt.
FunctionReply PurchaseRequest(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const auto uid = fields.Text("UID");
    const auto itemId = fields.Text("ItemID");
    Json details = Json::object();
    for (const char* key : {"ShopItemID", "ShopID", "ShopName", "ShopStoreID", "StoreItemID"})
        if (auto text = fields.Text(key)) details[key] = *text;
    // Tested after all the reads, so a shop detail of the wrong type refuses the call as well,
    // although each of them may be left out.
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // The length is counted in bytes: 100 are accepted, 101 are refused.
    if (!uid || uid->empty() || uid->size() > 100)
        return Refused("A purchase needs its UID", ErrorCode::InvalidParams, "InvalidParams", "UID");
    const CatalogEntry* item = itemId ? content.Item(*itemId) : nullptr;
    if (!item || !item->RealMoneyPrice())
        return Refused("No real-money item of the catalog", ErrorCode::ItemNotFound, "ItemNotFound",
                       "ItemID");
    Ledger ledger(call.store, content);
    const bool recorded = ledger.RecordPurchaseRequest(call.player.playerId, *uid, item->itemId, details);
    // A false `recorded` is a valid answer to the client, so a failed store has to be ruled out
    // before it is sent.
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"UID", *uid}, {"Recorded", recorded}});
}

// Gathers the client's account of a purchase into one JSON object. Code, message, product and
// receipt are listed only when sent, while "ItemInstances" and "Spent" fall back to an empty list
// and 0. The UID may be missing and is then handed on as absent.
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

// Records a failed pending purchase for an item instance, but only after the ledger has found that
// instance with the calling player.
FunctionReply ProcessPendingPurchaseFailed(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const Json* instance = fields.Object("ItemInstance");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // A missing "ItemInstance" is read as an empty object, so it ends in the same refusal as one
    // without an id. The object has a name so that it lives as long as the fields reading it.
    const Json none = Json::object();
    RequestFields instanceFields(instance ? *instance : none, "ItemInstance.");
    const auto instanceId = instanceFields.Text("ItemInstanceId");
    if (instanceFields.Problem()) return InvalidParams(*instanceFields.Problem());
    Ledger ledger(call.store, content);
    if (!instanceId || !ledger.InstanceItem(call.player.playerId, *instanceId)) {
        // The lookup may have found nothing because the store failed; that must end as a server
        // error, not as a refusal blaming the player's instance.
        if (call.store.Failed()) return StoreFailed(call);
        return Refused("Not an item instance of the player", ErrorCode::InvalidParams, "InvalidParams",
                       "ItemInstance.ItemInstanceId");
    }
    // `instance` is not null here: an id can only have been read from an object that was sent.
    if (!ledger.RecordPendingPurchaseFailure(call.player.playerId, *instanceId, *instance))
        return StoreFailed(call);
    return FunctionReply::Data({{"Recorded", true}});
}

// A purchase the shop showed as refused for lack of money. Only the currency and the price are taken from
// the call; the shortfall recorded is the one the back end's balance gives. It charges and grants nothing.
FunctionReply ReportInsufficientFunds(FunctionCall& call, const EconomyContent& content) {
    RequestFields fields(call.argument);
    const Json* record = fields.Object("InsufficientFunds");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!record) return InvalidArgument("InsufficientFunds", "The refused purchase's record is required");
    // The prefix makes a problem name the full path of the argument, as in
    // "InsufficientFunds.currency".
    RequestFields sent(*record, "InsufficientFunds.");
    const auto currency = sent.Text("currency");
    const auto required = sent.Integer("amountRequired", 0, INT32_MAX);
    // The client's own shortfall may be absent or negative, unlike the price, which must be sent
    // and be at least 0.
    const auto missing = sent.Integer("amountMissing", INT32_MIN, INT32_MAX);
    if (sent.Problem()) return InvalidParams(*sent.Problem());
    if (!currency || !content.Currency(*currency))
        return InvalidArgument("InsufficientFunds.currency", "Expected a currency of the game");
    if (!required) return InvalidArgument("InsufficientFunds.amountRequired", "The price is required");
    const std::string& playerId = call.player.playerId;
    Ledger ledger(call.store, content);
    const auto balance = ledger.BalanceOf(playerId, *currency);
    if (call.store.Failed()) return StoreFailed(call);
    // A currency the player has no balance in counts as 0, and so does a shortfall that was not
    // sent.
    if (!ledger.RecordInsufficientFunds(playerId,
                                        {*currency, *required, balance.value_or(0), missing.value_or(0)}))
        return StoreFailed(call);
    // The empty object matters: a reply with an error and no data would be rolled back, and this
    // one has the record committed and its reply stored.
    return FunctionReply::Data(Json::object());
}

}  // namespace

// A "CatalogVersion" that is no string or that the content does not know is passed over, not
// refused. The result is empty only when the content names no version at all. The argument must be
// a JSON object, which HandleFunctionCall ensures.
std::string CallsCatalogVersion(const FunctionCall& call, const EconomyContent& content) {
    const auto asked = call.argument.find("CatalogVersion");
    std::optional<std::string> version;
    if (asked != call.argument.end() && asked->is_string())
        version = content.CatalogVersion(asked->get<std::string>());
    return version ? *version : content.CatalogVersion(std::nullopt).value_or("");
}

// Records share the place of the stored replies, as iteration 0 of their key. One that another
// function wrote, or that is no object, reads as absent, though its key is still taken for
// KeepRecord. The empty content is enough, since only replies are looked up.
std::optional<Json> KeptRecord(FunctionCall& call, const std::string& key, std::string_view functionName) {
    Ledger records(call.store, EconomyContent::Empty());
    auto found = records.FindReply(call.player.playerId, key, 0);
    // StoreFailed throws, so a failed read does not go on to look like a missing record.
    if (call.store.Failed()) StoreFailed(call);
    if (!found || found->functionName != functionName || !found->reply.is_object()) return std::nullopt;
    return std::move(found->reply);
}

// The function name stored here is the one KeptRecord compares, so both must be called with the
// same name.
void KeepRecord(FunctionCall& call, const std::string& key, std::string_view functionName,
                const Json& record) {
    Ledger records(call.store, EconomyContent::Empty());
    if (!records.StoreReply(call.player.playerId, key, 0, functionName, record)) StoreFailed(call);
}

// Only the record's content is handed over; whose function it belongs to is checked when
// KeptRecord reads it.
void ReplaceKeptRecord(FunctionCall& call, const std::string& key, const Json& record) {
    Ledger records(call.store, EconomyContent::Empty());
    if (!records.ReplaceReply(call.player.playerId, key, 0, record)) StoreFailed(call);
}

// Looks for a stored reply first, and only without one runs the handler and stores what it
// answers. The key includes the iteration, so iterations 0 and 1 of one ExecuteID are two calls
// that both run. A call with no id, or an empty one, runs the handler on every send.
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
            // A reply stored by another function would have the wrong shape for this caller, so a
            // reused id is refused instead of answered.
            if (stored->functionName != functionName)
                return Refused("The ExecuteID belongs to another call", ErrorCode::InvalidParams,
                               "InvalidParams", "ExecuteID");
            return ReplyOf(stored->reply);
        }
        // Must come before the handler: after a failed lookup the call may have run already, and
        // running it again would repeat its changes.
        if (call.store.Failed()) return StoreFailed(call);
        // The handler's changes and the stored reply share one transaction, so they are kept
        // together or not at all.
        FunctionReply reply = handler(call);
        // Only a reply with data commits its changes; one without changed nothing, and may be asked again.
        if (reply.data && !replies.StoreReply(call.player.playerId, executeId, call.iteration, functionName,
                                              ReplyJson(reply)))
            return StoreFailed(call);
        return reply;
    };
}

// Meant to go around a handler from ReplayedByExecuteId, which stores its reply before `extend`
// has changed it. The order is fixed: look for a replay, prepare, run, extend, then replace the
// stored reply.
FunctionHandler ExtendedOnFirstRun(FunctionHandler handler, FirstRunPrepare prepare, FirstRunExtend extend) {
    return [handler = std::move(handler), prepare = std::move(prepare),
            extend = std::move(extend)](FunctionCall& call) {
        RequestFields fields(call.argument);
        const auto executeId = fields.Text("ExecuteID");
        if (!fields.Problem() && executeId && !executeId->empty()) {
            Ledger replies(call.store, EconomyContent::Empty());
            const bool replayed =
                replies.FindReply(call.player.playerId, *executeId, call.iteration).has_value();
            if (call.store.Failed()) return StoreFailed(call);
            // On a replay the handler only returns its stored reply, which is already extended;
            // extending it here would do the extra work twice.
            if (replayed) return handler(call);
        }
        // Has to run before the handler, which changes the values that `prepare` reads.
        const Json prepared = prepare(call);
        FunctionReply reply = handler(call);
        // A reply that carries an error is not extended, even when it has data as well.
        if (!reply.data || reply.error) return reply;
        extend(call, prepared, *reply.data);
        // A send again gets the reply as it went out, with what the extension added.
        Ledger replies(call.store, EconomyContent::Empty());
        if (executeId && !executeId->empty() &&
            !replies.ReplaceReply(call.player.playerId, *executeId, call.iteration, ReplyJson(reply)))
            return StoreFailed(call);
        return reply;
    };
}

// The handlers keep a reference to the content, so it must outlive their registration.
// RegisterReplayed differs in that it copies its services.
void RegisterEconomyFunctions(FunctionRegistry& functions, const EconomyContent& content) {
    // One name serves both the registry and the stored replies, which keeps the two from drifting
    // apart.
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const EconomyContent&)) {
        functions.Register(name, ReplayedByExecuteId(name, [&content, handle](FunctionCall& call) {
                               return handle(call, content);
                           }));
    };
    add("GrantItem", &GrantItem);
    add("PurchaseRequest", &PurchaseRequest);
    add("PurchaseResult", &PurchaseResult);
    add("ProcessPendingPurchaseFailed", &ProcessPendingPurchaseFailed);
    add("InsufficientFunds", &ReportInsufficientFunds);
}

}  // namespace courtrover::backend
