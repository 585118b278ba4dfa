#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The missions and challenges.
class PopupMissions : public Menu {};

}  // namespace courtrover
