#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The social-login reward offer.
class PopupFacebook : public Menu {};

}  // namespace courtrover
