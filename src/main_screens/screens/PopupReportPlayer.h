#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The report of another player.
class PopupReportPlayer : public Menu {};

}  // namespace courtrover
