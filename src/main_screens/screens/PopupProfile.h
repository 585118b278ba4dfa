#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// A player's profile.
class PopupProfile : public Menu {};

}  // namespace courtrover
