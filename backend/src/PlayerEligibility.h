#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Json.h"

namespace courtrover::backend {

// Who a title-data feature record is for, as far as the back end knows the player: the record switched off
// (`Disabled`), a range of ranks (`MinRank`, `MaxRank`; 0 is no bound), only the listed accounts
// (`TestUsers`, when not empty) and never the ones listed in `DisableUsers`. The game version and build type
// bounds the record may carry are the client's own facts: the back end leaves them to it.
struct PlayerEligibility {
    bool disabled = true;
    int64_t minRank = 0;
    int64_t maxRank = 0;
    std::vector<std::string> testUsers;
    std::vector<std::string> disableUsers;

    // The rules of a record; nothing (and the problem, naming the field) when a member is of the wrong kind.
    // No record at all admits nobody, as the client offers nothing without one.
    static std::optional<PlayerEligibility> Read(const Json* record, std::string* problem);

    bool Admits(std::string_view playerId, int64_t rank) const;
    // Why a player is not admitted, for a refusal's message; empty when he is.
    std::string Refusal(std::string_view playerId, int64_t rank) const;
};

}  // namespace courtrover::backend
