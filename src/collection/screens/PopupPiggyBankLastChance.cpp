/*
 * Runs the last offer of the piggy bank: closing forfeits it, and buying pays in the store or with
 * a currency and then redeems it. Both ways of paying meet in Redeem, which works behind the
 * spinner its callers have put up. Results arrive in callbacks that hold an engine::Ref to the
 * popup and do nothing once it is gone.
 */
#include "collection/screens/PopupPiggyBankLastChance.h"

#include <memory>
#include <optional>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "collection/PiggyBankManager.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineCobalt.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void PopupPiggyBankLastChance::Awake() {
    Menu::Awake();
    // Set here and again at each opening, so the content's purchase callback is in place from the
    // start and renewed each time.
    SetContent();
}

void PopupPiggyBankLastChance::OnMenuOpen() {
    Menu::OnMenuOpen();
    SetContent();
}

void PopupPiggyBankLastChance::SetContent() {
    if (!piggyContent) return;
    const engine::Ref<PopupPiggyBankLastChance> self(this);
    piggyContent->Set(
        [self] {
            if (self) self->OnPurchase();
        },
        {});
}

void PopupPiggyBankLastChance::OnReloginRequested() {
    Menu::OnReloginRequested();
    HideSpinner();
    PopMenu();
}

void PopupPiggyBankLastChance::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return PopMenu();
    ShowSpinner(std::nullopt, 0);
    const engine::Ref<PopupPiggyBankLastChance> self(this);
    // Given up or not, the offer is over.
    auto close = [self] {
        if (!self) return;
        self->HideSpinner();
        self->PopMenu();
    };
    // Both callbacks run the same closing step, and the success flag is ignored.
    bank->Forfeit([close](bool) { close(); }, close);
}

void PopupPiggyBankLastChance::OnPurchase() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!bank || !account) return;
    // Decided before the price is read: users with store rewards pay through the store, so the
    // bank's currency price and the balance check do not apply to them.
    if (CobaltTestPiggyBank::HasUserIapRewards()) return PurchaseInStore();
    const auto price = bank->GetPrice();
    if (!price) return;
    std::optional<InsufficientFunds> missing;
    // The shortfall dialog needs the filled-in amount, so the purchase stops here only when the
    // check also provided one.
    if (account->InsufficientFunds(price->Currency, price->Amount, missing) && missing) {
        if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(*missing, {});
        return;
    }
    ShowPurchasingSpinner(std::nullopt);
    Redeem();
}

void PopupPiggyBankLastChance::PurchaseInStore() {
    ShowPurchasingSpinner(std::nullopt);
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const engine::Ref<PopupPiggyBankLastChance> self(this);
    // Without a bank the expression is false, which takes the same path as a purchase that did not
    // start.
    const bool started =
        bank && bank->PurchaseInStore(this, [self](const GameEnginePlayerAccountPurchaseResult& result) {
            if (self) self->OnBoughtInStore(result);
        });
    // Without the tier's product nothing is bought, and no spinner stays.
    if (!started) HideSpinner();
}

void PopupPiggyBankLastChance::OnBoughtInStore(const GameEnginePlayerAccountPurchaseResult& result) {
    // A shortage may come without an error, in which case the message passed on is empty.
    if (result.insufficientFunds || result.error) {
        ShowPurchaseFailedSpinner(
            {result.userCancelled, result.error ? result.error->errorMessage : std::string()});
        return;
    }
    // The store has only taken the payment at this point; redeeming is a separate step.
    Redeem();
}

void PopupPiggyBankLastChance::Redeem() {
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    // The callers have already shown the purchasing spinner, so leaving early must take it down.
    if (!bank) return HideSpinner();
    const engine::Ref<PopupPiggyBankLastChance> self(this);
    bank->Redeem(
        PiggyBankManager::RedeemContext::LastChance,
        [self](bool succeeded) {
            if (!self) return;
            // This popup is popped before the next one is shown; in the other order the pop could
            // hit the new popup.
            self->PopMenu();
            const PiggyBankManager* redeemed = PiggyBankManager::InstanceIfAwake();
            MenuManager* menus = MenuManager::Current();
            if (succeeded && redeemed && redeemed->HasCardPacks() && menus) menus->ShowPopupPiggyExplode({});
            self->HideSpinner();
        },
        [self] {
            if (!self) return;
            self->HideSpinner();
            // A failed redeem also closes the popup, without the explosion.
            self->PopMenu();
        });
}

}  // namespace courtrover
