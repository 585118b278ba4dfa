#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// Where a promotion popup was opened.
enum class PromotionContext : int32_t { MainMenu = 0, Shop = 1 };
ENGINE_ENUM_NAMES(PromotionContext, MainMenu, Shop);

}  // namespace courtrover
