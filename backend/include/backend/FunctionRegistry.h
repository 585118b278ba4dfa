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
    // one from a handler would wait for this one forever).
    StoreTransaction& store;
    const TitleData& titleData;
};

using FunctionHandler = std::function<FunctionReply(FunctionCall& call)>;

// The server functions the back end knows, by name. Handlers run on the server's threads, one store
// transaction at a time; registering is safe while the server runs.
class FunctionRegistry {
public:
    void Register(std::string name, FunctionHandler handler);
    bool Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    std::optional<FunctionHandler> Find(std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, FunctionHandler, std::less<>> handlers_;
};

}  // namespace courtrover::backend
