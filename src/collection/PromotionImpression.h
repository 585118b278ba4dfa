#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// How a promotion popup was opened.
enum class PromotionImpression : int32_t { Click = 0, Auto = 1, Cycle = 2 };
ENGINE_ENUM_NAMES(PromotionImpression, Click, Auto, Cycle);

}  // namespace courtrover
