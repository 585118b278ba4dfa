#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The tournament list.
class MenuTournaments : public Menu {};

}  // namespace courtrover
