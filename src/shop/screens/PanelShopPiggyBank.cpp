#include "shop/screens/PanelShopPiggyBank.h"

#include <string>

#include "collection/PiggyBankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/ShopTexts.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace courtrover {

namespace {

const PiggyBankManager* HeldBank() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank && bank->userConfiguration && PiggyBankManager::IsEligible() ? bank : nullptr;
}

}  // namespace

std::string PanelShopPiggyBank::PriceText(const PiggyBankManager& bank, const CurrencyPrice& price) {
    if (bank.IsBoughtInStore()) return bank.GetIapPriceFormatted();
    return shoptext::Currency(price.Currency, price.Amount);
}

void PanelShopPiggyBank::UpdateStore() {
    PanelShop::UpdateStore();
    const PiggyBankManager* bank = HeldBank();
    if (panelBank) panelBank->SetActive(bank != nullptr);
    if (!bank) return;
    if (panelPiggyPoints) panelPiggyPoints->SetValue(bank->GetPoints(), true);
    shoptext::Write(labelPoints.Get(), shoptext::Thousands(bank->GetPoints()) + "/" +
                                           shoptext::Thousands(bank->GetPointsRequired()));
    const int32_t remaining = bank->GetTimeRemaining();
    shoptext::Write(labelTime.Get(),
                    remaining < 0 ? std::string()
                                  : GameEngineLocalization::Translate("ENDS IN") + " " +
                                        GameEngineMisc::SecondsToRemainingTimeStringShort(remaining, "NOW"));
    const bool full = bank->CanRedeem();
    shoptext::Write(labelHint.Get(), GameEngineLocalization::Translate(full ? "YOUR PIGGY BANK IS FULL!"
                                                                            : "OPEN PACKS TO FILL IT"));
    const auto price = bank->GetPrice();
    if (buttonPurchase) {
        buttonPurchase->Owner().SetActive(price.has_value());
        buttonPurchase->SetInteractable(full);
    }
    if (price)
        shoptext::Write(labelPrice.Get(),
                        GameEngineLocalization::Translate("BREAK") + " " + PriceText(*bank, *price));
    if (buttonSimulate) {
        const GameProfile* profile = GameProfile::InstanceIfAwake();
        buttonSimulate->Owner().SetActive(profile && profile->debugPiggyBank && !full);
    }
    PlayEntryAnimation();
}

void PanelShopPiggyBank::UpdateStoreVisibility() {
    PanelShop::UpdateStoreVisibility();
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    const bool shown = bank && bank->ShowInShop();
    if (!tabLayoutButton) return;
    tabLayoutButton->Owner().SetActive(shown);
    if (shown && tabLayoutButton->panelBadge)
        tabLayoutButton->panelBadge->Owner().SetActive(bank->GetNewPiggyBankCount(true) > 0);
}

bool PanelShopPiggyBank::WillExpire() const {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank && bank->CanRedeem();
}

int32_t PanelShopPiggyBank::GetExpireTime() const {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank ? bank->GetTimeRemaining() : -1;
}

void PanelShopPiggyBank::OnPurchaseClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onPurchase) onPurchase(*this);
}

void PanelShopPiggyBank::OnSimulateClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onSimulate) onSimulate(kSimulateComplete);
}

}  // namespace courtrover
