#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "account/ExecuteResult.h"
#include "account/GameEnginePlayerAccountError.h"
#include "engine/data/Json.h"

namespace courtrover {

// One logical server-function call, from Execute to its one final callback, through every iteration.
struct GameEnginePlayerAccountExecuteRequest {
    std::string functionName;
    int32_t iteration = 0;
    // An object: the caller's arguments, the defaults and the control arguments; sent as the argument.
    engine::Json arguments = engine::Json::object();
    // The merged reply data of all iterations, kept in the parsed replies.
    ExecuteResult resultArguments;
    bool noInvalidStateCheck = false;
    std::function<void(const GameEnginePlayerAccountErrorExecute&)> OnError;
    std::function<void(int32_t)> OnIteration;
    std::function<void(const ExecuteResult&)> OnResult;

    std::string GetFullQualifiedFunctionName() const {
        return functionName + "#" + std::to_string(iteration);
    }
};

}  // namespace courtrover
