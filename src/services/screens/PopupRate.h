#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The rating and feedback prompt.
class PopupRate : public Menu {};

}  // namespace courtrover
