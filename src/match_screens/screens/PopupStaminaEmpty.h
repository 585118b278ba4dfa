#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The exhausted players and their refill.
class PopupStaminaEmpty : public Menu {};

}  // namespace courtrover
