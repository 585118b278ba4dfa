#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// What the piggy bank's points are.
class PopupPiggyBankPoints : public Menu {};

}  // namespace courtrover
