#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The slam-dunk prizes of one tier; its members join with the slam-dunk game.
struct SlamDunkConfiguration {};
ENGINE_RECORD(SlamDunkConfiguration);

// One difficulty step of the slam-dunk game; its members join with the slam-dunk game.
struct SlamDunkDifficulty {};
ENGINE_RECORD(SlamDunkDifficulty);

}  // namespace courtrover
