#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// The drawn rounded shape in a colour of its own, named: for parts whose looks differ by their picture, not
// by a tint (a button's states, a bar's normal and full fill).
std::shared_ptr<engine::Sprite> DrawnRoundedLook(engine::Color color, const std::string& name, float radius,
                                                 float rim);

}  // namespace courtrover
