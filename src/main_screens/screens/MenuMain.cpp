#include "main_screens/screens/MenuMain.h"

#include "engine/core/Log.h"

namespace courtrover {

void MenuMain::OnMenuOpened() {
    Menu::OnMenuOpened();
    engine::Log::Info("MenuMain: opened");
}

}  // namespace courtrover
