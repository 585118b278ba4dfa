#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "EconomyContent.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// The game's economic server functions: "GrantItem", "PurchaseRequest", "PurchaseResult" and
// "ProcessPendingPurchaseFailed".
void RegisterEconomyFunctions(FunctionRegistry& functions, const EconomyContent& content);

// The catalog version the call's default arguments name when the content has it, else the first one: what
// granted instances are marked with.
std::string CallsCatalogVersion(const FunctionCall& call, const EconomyContent& content);

// Records the back end keeps beside the stored replies (a started match) have keys that begin with this
// mark; no call's ExecuteID may, so that no stored reply takes such a record's place.
inline constexpr std::string_view kOwnRecordMark = "#";

// A record the back end keeps for the function under the key (beginning with the mark); nothing when there is
// none. Keeping throws when the store fails, and when the key holds a record already.
std::optional<Json> KeptRecord(FunctionCall& call, const std::string& key, std::string_view functionName);
void KeepRecord(FunctionCall& call, const std::string& key, std::string_view functionName,
                const Json& record);
// A kept record changed by a later call (it throws when the store fails).
void ReplaceKeptRecord(FunctionCall& call, const std::string& key, const Json& record);

// A handler whose reply is stored with the call's changes under (player, "ExecuteID", "Iteration"): every
// send of one call gets the first reply back, and what it charged or granted happens once.
FunctionHandler ReplayedByExecuteId(std::string functionName, FunctionHandler handler);

// A registered function's handler with more done in its transaction on the call's first run, when its reply
// has data: `prepare` reads what the handler is about to change, `extend` acts on the reply. The stored reply
// of a replayed handler is the extended one: a send again of the same "ExecuteID" gets it back, and nothing
// more happens.
using FirstRunPrepare = std::function<Json(FunctionCall&)>;
using FirstRunExtend = std::function<void(FunctionCall&, const Json& prepared, Json& reply)>;
FunctionHandler ExtendedOnFirstRun(FunctionHandler handler, FirstRunPrepare prepare, FirstRunExtend extend);

// Registers a handler of the services it is handed, its replies kept by "ExecuteID" as above.
template <class Services>
void RegisterReplayed(FunctionRegistry& functions, const char* name,
                      FunctionReply (*handle)(FunctionCall&, const Services&), const Services& services,
                      FunctionAccess access = FunctionAccess::AnyPlayer) {
    functions.Register(
        name,
        ReplayedByExecuteId(name, [services, handle](FunctionCall& call) { return handle(call, services); }),
        access);
}

}  // namespace courtrover::backend
