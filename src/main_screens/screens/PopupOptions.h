#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The settings.
class PopupOptions : public Menu {};

}  // namespace courtrover
