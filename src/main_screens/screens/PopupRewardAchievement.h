#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The reward of an achievement.
class PopupRewardAchievement : public Menu {};

}  // namespace courtrover
