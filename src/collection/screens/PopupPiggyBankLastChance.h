#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The piggy bank's last-chance offer.
class PopupPiggyBankLastChance : public Menu {};

}  // namespace courtrover
