/*
 * Maps function names to their handlers under one mutex, so that they can be registered, removed
 * and looked up from several threads; handlers themselves run outside the lock.
 */
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

namespace {

// The refusal carries no data, so HandleFunctionCall rolls the call back.
FunctionHandler ForTestUsersOnly(FunctionHandler handler) {
    return [handler = std::move(handler)](FunctionCall& call) {
        if (!call.player.isTestUser) {
            return FunctionReply::Error(
                {"The server function " + call.functionName + " answers test accounts only",
                 std::nullopt,
                 {},
                 {}});
        }
        return handler(call);
    };
}

}  // namespace

void FunctionRegistry::Register(std::string name, FunctionHandler handler, FunctionAccess access,
                                FunctionStore store) {
    // The check becomes part of the handler, so whoever calls it needs none.
    if (access == FunctionAccess::TestUsersOnly) handler = ForTestUsersOnly(std::move(handler));
    std::lock_guard lock(mutex_);
    // A name registered again replaces its earlier handler.
    handlers_.insert_or_assign(std::move(name), RegisteredFunction{std::move(handler), store});
}

bool FunctionRegistry::Unregister(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) return false;
    handlers_.erase(found);
    return true;
}

bool FunctionRegistry::Has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return handlers_.find(name) != handlers_.end();
}

std::optional<RegisteredFunction> FunctionRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) return std::nullopt;
    // Returned as a copy, which stays usable if the name is unregistered meanwhile.
    return found->second;
}

}  // namespace courtrover::backend
