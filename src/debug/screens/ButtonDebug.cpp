/*
 * Opens the menu bound to the button; without a manager or a menu nothing happens.
 */
#include "debug/screens/ButtonDebug.h"

#include "ui/screens/MenuManager.h"

namespace courtrover {

void ButtonDebug::OnClicked() {
    if (MenuManager* manager = MenuManager::Current(); manager && menu) manager->ShowMenu(menu.Get());
}

}  // namespace courtrover
