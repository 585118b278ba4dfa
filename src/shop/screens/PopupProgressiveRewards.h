#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The reward ladder of rewarded videos.
class PopupProgressiveRewards : public Menu {};

}  // namespace courtrover
