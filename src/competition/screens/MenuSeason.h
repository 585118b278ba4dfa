#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The season pass road.
class MenuSeason : public Menu {};

}  // namespace courtrover
