#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One throwback kit of the title data: the one day it is offered and the lowest game version that gets it.
// Its other members belong to the shop's offer and are read there.
struct ThrowbackKitDefinition {
    // An ISO-8601 UTC date-time.
    std::string ActiveDate;
    std::string MinVersion;
};
ENGINE_RECORD(ThrowbackKitDefinition, ActiveDate, MinVersion);

}  // namespace courtrover
