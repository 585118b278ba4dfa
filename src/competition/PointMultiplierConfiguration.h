#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The tournaments' leader-point multipliers.
struct PointMultiplierConfiguration {
    std::vector<float> First;
    std::vector<float> Second;
};
ENGINE_RECORD(PointMultiplierConfiguration, First, Second);

}  // namespace courtrover
