#pragma once

#include <string>

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The missions and challenges.
class PopupMissions : public Menu {
public:
    // The tab shown first; empty for the missions.
    std::string firstTab;
};

}  // namespace courtrover
