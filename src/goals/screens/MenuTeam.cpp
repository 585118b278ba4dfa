#include "goals/screens/MenuTeam.h"

#include "account/InsufficientFunds.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void MenuTeam::OnInsufficientFunds(const InsufficientFunds& insufficientFunds) {
    if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(insufficientFunds, nullptr);
}

}  // namespace courtrover
