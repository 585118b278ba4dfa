#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// Which hands of an on-court character hold or reach for something.
enum class Hands : int32_t { Both = 0, Right = 1, Left = 2, None = 3 };
ENGINE_ENUM_NAMES(Hands, Both, Right, Left, None);

}  // namespace courtrover
