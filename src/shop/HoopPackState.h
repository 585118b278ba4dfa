#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// Where a hoop pack is in its period.
enum class HoopPackState : int32_t {
    Empty = 0,
    Progress = 1,
    Redeemable = 2,
    Redeemed = 3,
    CanRefresh = 4,
    PendingRefresh = 5
};
ENGINE_ENUM_NAMES(HoopPackState, Empty, Progress, Redeemable, Redeemed, CanRefresh, PendingRefresh);

}  // namespace courtrover
