/*
 * Checks what can stand between a screen and a match, the players' stamina and the balance, and
 * moves between menus through the current menu manager. Without a manager no menu is shown.
 */
#include "competition/screens/MatchEntry.h"

#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "main_screens/screens/MenuLoading.h"
#include "match_screens/screens/StaminaManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::MatchEntry {

void BehindStaminaGate(GameEngineMenu& menu, std::function<void()> play) {
    if (StaminaManager* stamina = StaminaManager::Instance()) {
        stamina->EnsureNonStaminaDepletedPlayers(MenuManager::Current(), &menu, std::move(play), {}, {});
        // `play` has been moved into the gate, so control must not reach the direct call below.
        return;
    }
    if (play) play();
}

bool ShowShortfall(const std::string& currency, int32_t amount) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return false;
    const int32_t balance = account->GetVirtualCurrencyBalance(currency);
    // A balance equal to the price passes; with 30 against a price of 50 the view is told of 20
    // missing.
    if (balance >= amount) return false;
    if (MenuManager* manager = MenuManager::Current())
        manager->ShowInsufficientFunds({currency, amount, amount - balance}, nullptr);
    return true;
}

void ShowLoading() {
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

void BackOnPendingRequest(GameEngineMenu& menu) {
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->HasPendingRequestAction(&menu)) menu.Back();
}

}  // namespace courtrover::MatchEntry
