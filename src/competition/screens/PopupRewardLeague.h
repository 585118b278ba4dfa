#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The end-of-league result.
class PopupRewardLeague : public Menu {};

}  // namespace courtrover
