#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The login and loading screen.
class MenuLoading : public Menu {};

}  // namespace courtrover
