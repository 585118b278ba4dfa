#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The arena choice.
class MenuStadium : public Menu {};

}  // namespace courtrover
