#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The piggy bank breaking open.
class PopupPiggyExplode : public Menu {};

}  // namespace courtrover
