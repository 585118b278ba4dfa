#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The login session the back end answers "PlayerLogin" with ("LoginSession"): when the player logged in
// before and now, and the session tier that picks the tier entries of the stadiums and tournaments. The
// dates stay the wire's ISO-8601 text.
struct GameEnginePlayerAccountLoginSession {
    std::optional<std::string> PreviousLogin;
    std::optional<std::string> LastLogin;
    std::optional<std::string> PreviousLoginUTC;
    std::optional<std::string> LastLoginUTC;
    // 1-based.
    int32_t SessionTier = 0;

    // No login before this one.
    bool IsFirstSession() const { return !PreviousLogin; }
    // A first login, or the previous and the last login on different calendar days (the dates as the back
    // end wrote them, without converting their zone); false without a last login.
    bool IsNewSessionDay() const;
};
ENGINE_RECORD(GameEnginePlayerAccountLoginSession, PreviousLogin, LastLogin, PreviousLoginUTC, LastLoginUTC,
              SessionTier);

// The counters of the current play session; the match results count them.
struct GameEnginePlayerAccountSession {
    int32_t GamesWon = 0;
    int32_t GamesLost = 0;
    int32_t GamesTotal = 0;
};
ENGINE_RECORD(GameEnginePlayerAccountSession, GamesWon, GamesLost, GamesTotal);

}  // namespace courtrover
