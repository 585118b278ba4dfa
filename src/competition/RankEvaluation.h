#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// How a reply moved the player's rank.
struct RankEvaluation {
    int32_t RankBefore = 0;
    int32_t RankAfter = 0;
    bool RankUp = false;
};
ENGINE_RECORD(RankEvaluation, RankBefore, RankAfter, RankUp);

}  // namespace courtrover
