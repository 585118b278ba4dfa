#pragma once

#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform's games service (leaderboards and sign-in), brought up at start-up. Until the platform
// service signs in, nobody is signed in.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Set by the platform service when it signs in.
    bool isAuthenticated = false;
    std::string localPlayerName;

    bool IsAuthenticated() const { return isAuthenticated; }
    // The signed-in player's display name; nothing when not signed in.
    std::optional<std::string> GetLocalPlayerName() const {
        return isAuthenticated ? std::optional<std::string>(localPlayerName) : std::nullopt;
    }
};

}  // namespace courtrover
