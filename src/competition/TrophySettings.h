#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Trophies"; its trophies join with the trophy screens.
struct TrophySettings {
    static constexpr const char* kKey = "Trophies";
};
ENGINE_RECORD(TrophySettings);

}  // namespace courtrover
