#pragma once

#include <cstdint>
#include <memory>

#include "engine/data/EnumNames.h"

namespace courtrover {

class ClothDefinition;

// A cloth item the local player owns, and the kinds of item.
struct Cloth {
    enum class ClothType : int32_t {
        Logo = 0,
        Shirt = 1,
        Short = 2,
        Shoes = 3,
        Ball = 4,
        Celebration = 5,
        Mascot = 6,
        Dunk = 7,
        Cheerleader = 8,
        None = 9
    };

    // The catalogue item.
    std::shared_ptr<ClothDefinition> clothDefinition;
};
ENGINE_ENUM_NAMES(Cloth::ClothType, Logo, Shirt, Short, Shoes, Ball, Celebration, Mascot, Dunk, Cheerleader,
                  None);

}  // namespace courtrover
