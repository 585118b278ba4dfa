#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The match-making screen.
class MenuMatch : public Menu {};

}  // namespace courtrover
