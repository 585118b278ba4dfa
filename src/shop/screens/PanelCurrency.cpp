#include "shop/screens/PanelCurrency.h"

#include "account/PlayerAccount.h"
#include "ui/CountingValue.h"

namespace courtrover {

int PanelCurrency::Balance() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetVirtualCurrencyBalance(currency) : 0;
}

void PanelCurrency::ShowBalance(bool animated) {
    if (!countingValue) return;
    if (animated)
        countingValue->SetValue(Balance(), true);
    else
        countingValue->SetBaseValue(Balance());
}

void PanelCurrency::OnEnable() {
    ShowBalance(false);
    PlayerAccount::onVirtualCurrencyChanged.Subscribe(*this, [this] { ShowBalance(true); });
}

void PanelCurrency::Start() {
    ShowBalance(false);
}

void PanelCurrency::OnDisable() {
    PlayerAccount::onVirtualCurrencyChanged.UnsubscribeAll(this);
}

}  // namespace courtrover
