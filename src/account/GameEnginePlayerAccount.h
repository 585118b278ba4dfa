#pragma once

#include <optional>

#include "account/PlayerAccountProfile.h"
#include "account/PlayerAccountTitleData.h"
#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The account singleton's base: login and session, title data, the player's profile, and the static events
// through which the account tells the rest of the game about changes.
template <class T>
class GameEnginePlayerAccount : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Raised once per login, before the new player's data arrives, so that per-player state is cleared.
    static inline engine::Event<> onResetPlayerAccount;
    // Raised at the end of every login attempt, successful or not.
    static inline engine::Event<> onPlayerLogin;
    // Raised when the account needs a new login (session expired, version changed, resync, connectivity).
    static inline engine::Event<> onReLoginRequired;

    // Absent before the first login.
    std::optional<PlayerAccountTitleData> titleData;
    PlayerAccountProfile userProfile;

    bool IsUserLoggedIn() const { return loggedIn_; }

protected:
    bool loggedIn_ = false;
};

}  // namespace courtrover
