#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The trophy cabinet.
class MenuTrophy : public Menu {};

}  // namespace courtrover
