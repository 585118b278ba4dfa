#pragma once

// The refusals and failures the game's server functions answer with.

#include <stdexcept>
#include <string>
#include <utility>

#include "backend/FunctionRegistry.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

// A refusal with one of the service's codes; the argument it is about, when there is one, is named in its
// details.
inline FunctionReply Refused(std::string message, int code, std::string name, std::string field = {}) {
    FunctionError error{std::move(message), code, std::move(name), {}};
    if (!field.empty()) error.details.push_back({std::move(field), {error.message}});
    return FunctionReply::Error(std::move(error));
}

// An argument of the wrong type, as the request's fields found it.
inline FunctionReply InvalidParams(const ServiceError& problem) {
    return FunctionReply::Error({problem.message, problem.errorCode, problem.error, problem.details});
}

// The store failed under the call: a failure of the server (500), and the call's changes are undone.
[[noreturn]] inline FunctionReply StoreFailed(const FunctionCall& call) {
    throw std::runtime_error("the store failed: " + call.store.Error());
}

}  // namespace courtrover::backend
