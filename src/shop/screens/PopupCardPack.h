#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// One victory pack.
class PopupCardPack : public Menu {};

}  // namespace courtrover
