#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

class TitleData;

// A server function's failure as the client reads it: a message, and a service error record when the
// failure has one of the service's codes.
struct FunctionError {
    std::string message;
    std::optional<int> errorCode;
    std::string errorName;
    std::vector<std::pair<std::string, std::vector<std::string>>> details;
};

// What a handler answers: its reply data, an error, or both (the client applies the data, then reports the
// error). A reply with data commits the handler's store changes; an error without data rolls them back.
struct FunctionReply {
    std::optional<Json> data;
    std::optional<FunctionError> error;

    static FunctionReply Data(Json data) { return {std::move(data), std::nullopt}; }
    static FunctionReply Error(FunctionError error) { return {std::nullopt, std::move(error)}; }
    static FunctionReply ErrorWithData(FunctionError error, Json data) {
        return {std::move(data), std::move(error)};
    }
};

// One authenticated call of a server function.
struct FunctionCall {
    std::string functionName;
    const Account& player;
    // The call's "FunctionArgument" object: the caller's arguments with the client's defaults and control
    // arguments ("Iteration", "RetryCount", "RetryArguments").
    const Json& argument;
    int iteration = 0;
    // The call's transaction: everything the handler reads and changes goes through it (beginning another
    // write transaction from a handler would wait out the store's busy timeout for this one, then fail).
    StoreTransaction& store;
    const TitleData& titleData;
};

using FunctionHandler = std::function<FunctionReply(FunctionCall& call)>;

// Who may call a function: every signed-in player, or only accounts the back end marks as test users
// (debug and simulation functions).
enum class FunctionAccess { AnyPlayer, TestUsersOnly };

// What a function does with the store: changes it, in a write transaction, or only reads it, in a read
// transaction that never waits for a call that writes (and fails every change).
enum class FunctionStore { Writes, ReadsOnly };

struct RegisteredFunction {
    FunctionHandler handler;
    FunctionStore store = FunctionStore::Writes;
};

// The server functions the back end knows, by name. Handlers run on the server's threads, one store
// transaction at a time; registering is safe while the server runs.
class FunctionRegistry {
public:
    // A function for test users only answers every other player with an error, before its handler runs
    // and without changing anything: no handler has to check for itself.
    void Register(std::string name, FunctionHandler handler,
                  FunctionAccess access = FunctionAccess::AnyPlayer,
                  FunctionStore store = FunctionStore::Writes);
    bool Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    std::optional<RegisteredFunction> Find(std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, RegisteredFunction, std::less<>> handlers_;
};

}  // namespace courtrover::backend
