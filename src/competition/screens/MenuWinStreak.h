#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The win-streak event.
class MenuWinStreak : public Menu {};

}  // namespace courtrover
