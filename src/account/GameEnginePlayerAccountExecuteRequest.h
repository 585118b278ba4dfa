#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "account/GameEnginePlayerAccountError.h"
#include "engine/data/Json.h"

namespace courtrover {

// One logical server-function call, from Execute to its one final callback, through every iteration.
struct GameEnginePlayerAccountExecuteRequest {
    GameEnginePlayerAccountExecuteRequest() = default;
    GameEnginePlayerAccountExecuteRequest(const GameEnginePlayerAccountExecuteRequest&) = default;
    GameEnginePlayerAccountExecuteRequest(GameEnginePlayerAccountExecuteRequest&&) = default;
    GameEnginePlayerAccountExecuteRequest& operator=(const GameEnginePlayerAccountExecuteRequest&) = default;
    GameEnginePlayerAccountExecuteRequest& operator=(GameEnginePlayerAccountExecuteRequest&&) = default;
    // The merged result can be the tree of a reply of hundreds of kilobytes: freed the fast way.
    ~GameEnginePlayerAccountExecuteRequest() { engine::ReleaseJson(resultArguments); }

    std::string functionName;
    int32_t iteration = 0;
    // An object: the caller's arguments, the defaults and the control arguments; sent as the argument.
    engine::Json arguments = engine::Json::object();
    // The merged reply data of all iterations.
    engine::Json resultArguments = engine::Json::object();
    bool noInvalidStateCheck = false;
    std::function<void(const GameEnginePlayerAccountErrorExecute&)> OnError;
    std::function<void(int32_t)> OnIteration;
    std::function<void(const engine::Json&)> OnResult;

    std::string GetFullQualifiedFunctionName() const {
        return functionName + "#" + std::to_string(iteration);
    }
};

}  // namespace courtrover
