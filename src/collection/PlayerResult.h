#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A player's match statistics: one match's in the match, the career totals in the player's configuration.
struct PlayerResult {
    int32_t points = 0;
    int32_t shots = 0;
    int32_t passes = 0;
    int32_t steals = 0;
    int32_t fouls = 0;
    int32_t blocks = 0;
    int32_t assists = 0;
    int32_t threepointers = 0;
    int32_t freethrows = 0;
    int32_t matches = 0;
};
ENGINE_RECORD(PlayerResult, points, shots, passes, steals, fouls, blocks, assists, threepointers, freethrows,
              matches);

}  // namespace courtrover
