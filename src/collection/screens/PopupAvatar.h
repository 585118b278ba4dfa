#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The choice of profile picture.
class PopupAvatar : public Menu {};

}  // namespace courtrover
