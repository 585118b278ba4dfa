#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The main menu hub.
class MenuMain : public Menu {};

}  // namespace courtrover
