#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The outfit screen.
class MenuCloth : public Menu {};

}  // namespace courtrover
