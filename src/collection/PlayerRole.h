#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

// The role a player fills in a formation; Bench when he is not lined up. The values 3 to 5 are not used.
enum class PlayerRole : int32_t { Post = 0, Wing = 1, Guard = 2, Bench = 6 };
ENGINE_ENUM_NAMES(PlayerRole, Post, Wing, Guard, Bench);

}  // namespace courtrover
