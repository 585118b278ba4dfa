#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "GameConfiguration".
struct PlayerAccountTitleDataGameConfiguration {
    // The menus' drag threshold in pixels; only a value above 0 replaces the default.
    int32_t DragThresholdMenu = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataGameConfiguration, DragThresholdMenu);

}  // namespace courtrover
