#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The local record of a running match, kept in the local save under "GameState" and reported with the next
// login, so that a match the application left is settled.
struct GameState {
    // None without a match set-up.
    std::optional<std::string> MatchID;
    int32_t Score = 0;
    int32_t ScoreOpponent = 0;
    int32_t GameTime = 0;
    // UTC time of saving, in the back end's ISO-8601 form.
    std::string TimeUTC;
    std::string PlayerID;
    std::string Scene;
    bool MatchEnded = false;
};
ENGINE_RECORD(GameState, MatchID, Score, ScoreOpponent, GameTime, TimeUTC, PlayerID, Scene, MatchEnded);

}  // namespace courtrover
