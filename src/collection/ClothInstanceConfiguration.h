#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One owned cloth item.
struct ClothInstanceConfiguration {
    std::string ItemID;
};
ENGINE_RECORD(ClothInstanceConfiguration, ItemID);

}  // namespace courtrover
