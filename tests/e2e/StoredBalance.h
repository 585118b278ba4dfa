#pragma once

// A player's balance as the back end's database file holds it, read beside the running back end.

#include <cstdint>
#include <string>

#include "kit/DatabaseRows.h"

namespace e2e {

// The player's balance of the currency in the database file; -1 when it holds none.
inline int64_t StoredBalance(const std::string& databasePath, const std::string& playerId,
                             const std::string& currency) {
    const auto rows = testkit::DatabaseRows(
        databasePath, "SELECT amount FROM balances WHERE player_id = ?1 AND currency = '" + currency + "'",
        playerId, 1);
    return rows.empty() ? -1 : std::stoll(rows[0][0]);
}

}  // namespace e2e
