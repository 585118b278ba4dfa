#pragma once

#include <optional>

#include "account/GameEnginePlayerAccountError.h"

namespace courtrover {

// How a login attempt ended: no error means it succeeded.
struct GameEnginePlayerAccountLoginResult {
    std::optional<GameEnginePlayerAccountError> error;

    bool Succeeded() const { return !error; }
};

}  // namespace courtrover
