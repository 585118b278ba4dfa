#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The advertising consent.
class PopupAdsConsent : public Menu {};

}  // namespace courtrover
