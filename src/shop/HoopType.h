#pragma once

#include "engine/data/EnumNames.h"

namespace courtrover {

// Which hoops count towards a hoop pack.
enum class HoopType { Score = 0, Pointer2 = 1, Pointer3 = 2, Dunk = 3 };
ENGINE_ENUM_NAMES(HoopType, Score, Pointer2, Pointer3, Dunk);

}  // namespace courtrover
