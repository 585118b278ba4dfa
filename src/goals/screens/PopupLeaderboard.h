#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The leaderboards and the league.
class PopupLeaderboard : public Menu {};

}  // namespace courtrover
