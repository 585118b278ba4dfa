#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A player's statistics of the running match; the player's stored record carries the same counters as the
// back end's totals.
struct PlayerResult {
    // The shot's points at each basket he scored.
    int32_t points = 0;
    // Baskets he made, free throws included.
    int32_t shots = 0;
    int32_t passes = 0;
    int32_t steals = 0;
    int32_t fouls = 0;
    int32_t blocks = 0;
    // His passes that led directly to a field goal.
    int32_t assists = 0;
    int32_t threepointers = 0;
    int32_t freethrows = 0;
    // Kept by the back end in the stored record; the match does not count it.
    int32_t matches = 0;

    void Reset() { *this = PlayerResult{}; }
};
ENGINE_RECORD(PlayerResult, points, shots, passes, steals, fouls, blocks, assists, threepointers, freethrows,
              matches);

}  // namespace courtrover
