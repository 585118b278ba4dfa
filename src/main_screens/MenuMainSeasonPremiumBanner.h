#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The main menu header's background picture for players with a premium season pass.
class MenuMainSeasonPremiumBanner : public engine::Component {
public:
    void SetMenuHeaderBackground() {}
};

}  // namespace courtrover
