#pragma once

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Seasons"; its seasons join with the season screens.
struct SeasonsConfiguration {
    static constexpr const char* kKey = "Seasons";
};
ENGINE_RECORD(SeasonsConfiguration);

}  // namespace courtrover
