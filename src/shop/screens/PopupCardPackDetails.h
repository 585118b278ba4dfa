#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The details of a shop pack.
class PopupCardPackDetails : public Menu {};

}  // namespace courtrover
