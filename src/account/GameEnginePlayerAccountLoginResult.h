#pragma once

#include <optional>
#include <utility>

#include "account/GameEnginePlayerAccountError.h"
#include "sdk/playfab/PlayFabError.h"

namespace courtrover {

// How a login attempt ended: no error means it succeeded.
struct GameEnginePlayerAccountLoginResult {
    // The sign-in created a new account.
    bool newPlayerAccount = false;
    std::optional<GameEnginePlayerAccountError> error;

    GameEnginePlayerAccountLoginResult() = default;
    // A failed attempt: the account's formatted error (FormatError) of the service's error.
    explicit GameEnginePlayerAccountLoginResult(GameEnginePlayerAccountError formatted)
        : error(std::move(formatted)) {}

    bool Succeeded() const { return !error; }
    // The version check refused the game's version, or the back end is in maintenance.
    bool IsInvalidVersion() const {
        return error && error->playFabError.Error == playfab::PlayFabErrorCode::VersionUnavailable;
    }
};

}  // namespace courtrover
