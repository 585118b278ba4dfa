#pragma once

// What the match-making and result screens' diagnostic player events share.

#include <string>

#include "engine/data/Json.h"

namespace courtrover {

struct GameEnginePlayerAccountErrorExecute;

namespace match_screens {

// The session token's expiry in UTC ("yyyy-MM-ddTHH:mm:ss.FFFFFFFZ"); null without a token.
engine::Json TicketExpireTime();

// Sends the player event with the screen's entries, then each entry of parameters whose key is not yet
// there, then the error's message and its PlayFab error text when there is an error. A diagnostic never
// stops what it describes: nothing it raises leaves it.
void WriteDebugEvent(const std::string& eventName, engine::Json body, const engine::Json& parameters,
                     const GameEnginePlayerAccountErrorExecute* error);

}  // namespace match_screens
}  // namespace courtrover
