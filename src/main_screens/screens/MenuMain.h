#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The main menu hub. Its rows, buttons and popup queue come with the main menu; here it is the screen the
// loading screen routes a player to who has done the tutorial.
class MenuMain : public Menu {
public:
    void OnMenuOpened() override;
};

}  // namespace courtrover
