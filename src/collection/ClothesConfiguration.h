#pragma once

#include <vector>

#include "collection/ClothInstanceConfiguration.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The cloth items the local player owns.
struct ClothesConfiguration {
    std::vector<ClothInstanceConfiguration> Clothes;
};
ENGINE_RECORD(ClothesConfiguration, Clothes);

}  // namespace courtrover
