#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The bracket of the running tournament.
class MenuTournamentGrid : public Menu {};

}  // namespace courtrover
