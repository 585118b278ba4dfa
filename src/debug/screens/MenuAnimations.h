#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The viewer of character animations and outfits.
class MenuAnimations : public Menu {};

}  // namespace courtrover
