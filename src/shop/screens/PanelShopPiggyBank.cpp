/*
 * Shows or hides the piggy bank and its shop tab as PiggyBankManager allows, and passes presses on
 * to the owner's callbacks. UpdateStoreVisibility records which bank counts as new, and
 * UpdateStore relies on that record to restore the badge after the base update. A purchase goes
 * through a confirmation dialog when there is a menu manager.
 */
#include "shop/screens/PanelShopPiggyBank.h"

#include <string>

#include "collection/PiggyBankManager.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineAudio.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void PanelShopPiggyBank::UpdateStore() {
    PanelShop::UpdateStore();
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const bool shown = bank && bank->ShowInShop();
    if (panelBank) panelBank->SetActive(shown);
    if (!shown) return;
    if (piggyContent) {
        // The callbacks run later, so they test a ref instead of using a bare this, which may be
        // gone at the press.
        const engine::Ref<PanelShopPiggyBank> self(this);
        piggyContent->Set(
            [self] {
                if (self) self->OnPurchaseClicked();
            },
            [self](const std::string& action) {
                if (self) self->OnSimulateClicked(action);
            });
    }
    // The base hid the tab's badge; the visit's new bank keeps it.
    ShowNewBankBadge();
    PlayEntryAnimation();
}

void PanelShopPiggyBank::UpdateStoreVisibility() {
    PanelShop::UpdateStoreVisibility();
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const bool shown = bank && bank->ShowInShop();
    if (!tabLayoutButton) return;
    tabLayoutButton->Owner().SetActive(shown);
    if (!shown) return;
    // The ID outlasts the count: once bank A was new, its badge stays on after the count falls to
    // 0, and goes off when the manager reports a bank B that is not new.
    if (bank->GetNewPiggyBankCount(true) > 0) badgeBankId_ = bank->GetId();
    ShowNewBankBadge();
}

void PanelShopPiggyBank::ShowNewBankBadge() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!tabLayoutButton || !tabLayoutButton->panelBadge || !bank) return;
    tabLayoutButton->panelBadge->Owner().SetActive(!badgeBankId_.empty() && badgeBankId_ == bank->GetId());
}

bool PanelShopPiggyBank::WillExpire() const {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank && bank->CanRedeem();
}

int32_t PanelShopPiggyBank::GetExpireTime() const {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    // Without a bank this gives -1, and WillExpire gives false.
    return bank ? bank->GetTimeRemaining() : -1;
}

void PanelShopPiggyBank::OnPurchaseClicked() {
    const engine::Ref<PanelShopPiggyBank> self(this);
    // One closure serves both paths, so the ref is tested whether it runs at once or after the
    // dialog.
    auto purchase = [self] {
        if (self && self->onPurchase) self->onPurchase(*self);
    };
    // Without a menu manager (a shop on its own) there is nobody to ask: the press breaks the bank.
    MenuManager* menus = MenuManager::Current();
    if (!menus) return purchase();
    menus->ShowConfirmPurchaseDialog(DialogConfirmPurchase::ConfirmationType::PiggyBank, nullptr, nullptr,
                                     nullptr, std::move(purchase));
}

void PanelShopPiggyBank::OnSimulateClicked(const std::string& action) {
    if (onSimulate) onSimulate(action);
}

}  // namespace courtrover
