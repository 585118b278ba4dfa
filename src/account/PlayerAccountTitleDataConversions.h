#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One conversion event of the attribution adapter.
struct PlayerAccountTitleDataConversion {
    std::string ID;
    int32_t ConversionValue = 0;
    std::string SendEvent;
    int32_t TimeWindowMinutes = 0;
    std::string EventId;
};
ENGINE_RECORD(PlayerAccountTitleDataConversion, ID, ConversionValue, SendEvent, TimeWindowMinutes, EventId);

// The title data "Conversions", read by the attribution adapter.
struct PlayerAccountTitleDataConversions {
    std::vector<PlayerAccountTitleDataConversion> Events;
    // The adapter keeps the conversion value up to date.
    bool UpdateConversion = false;
};
ENGINE_RECORD(PlayerAccountTitleDataConversions, Events, UpdateConversion);

}  // namespace courtrover
