#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The game-mode carousel.
class MenuGameMode : public Menu {};

}  // namespace courtrover
