#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// How rare a player, cosmetic or prize is; the number indexes the tables kept per rarity.
enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Mythical = 4 };
ENGINE_ENUM_NAMES(Rarity, Common, Rare, Epic, Legendary, Mythical);

}  // namespace courtrover
