#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The team manager.
class MenuTeam : public Menu {};

}  // namespace courtrover
