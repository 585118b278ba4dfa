/*
 * Reads one currency's balance from the player account into a counting label, and leads from the
 * add button to the matching shop tab. The account's change event drives the label between
 * enabling and disabling; the button works through the current menu manager.
 */
#include "shop/screens/PanelCurrency.h"

#include <memory>
#include <optional>

#include "account/PlayerAccount.h"
#include "framework/GameEngineAudio.h"
#include "shop/screens/PopupShop.h"
#include "ui/CountingValue.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

int PanelCurrency::Balance() const {
    // Without an awake account the balance reads 0.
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
    // The handler captures this panel bare, so the unsubscribe in OnDisable must stay paired with
    // it.
    PlayerAccount::onVirtualCurrencyChanged.Subscribe(*this, [this] { ShowBalance(true); });
}

void PanelCurrency::Start() {
    ShowBalance(false);
}

namespace {

std::optional<PopupShop::Tab> ShopTabOf(const std::string& currency) {
    if (currency == "CN") return PopupShop::Tab::Coins;
    if (currency == "GM") return PopupShop::Tab::Gems;
    if (currency == "RT") return PopupShop::Tab::Tickets;
    // A code with no tab ends the click after its sound, with no menu touched.
    return std::nullopt;
}

}  // namespace

void PanelCurrency::OnAddCurrencyClicked() {
    GameEngineAudio::ClickIfAwake();
    const std::optional<PopupShop::Tab> tab = ShopTabOf(currency);
    MenuManager* menus = MenuManager::Current();
    PopupShop* shop = menus ? menus->PopupShop.Get() : nullptr;
    if (!tab || !shop) return;
    if (menus->IsTopLevelAndOpen(shop)) {
        shop->Select(*tab, true);
        return;
    }
    // The callbacks below hold this Ref and test it before use, so a shop destroyed before they
    // run is skipped.
    const engine::Ref<PopupShop> target(shop);
    menus->RequestPushMenu(shop,
                           [target, tab = *tab] {
                               // Looked up again when the callback runs rather than captured, so
                               // no stale manager pointer is used.
                               MenuManager* current = MenuManager::Current();
                               if (!target || !current) return;
                               auto parameters = std::make_shared<MenuParameters>();
                               parameters->onOpen = [target, tab] {
                                   if (target) target->Select(tab, false);
                               };
                               current->PushMenu(target.Get(), parameters);
                           },
                           {});
}

void PanelCurrency::OnDisable() {
    PlayerAccount::onVirtualCurrencyChanged.UnsubscribeAll(this);
}

}  // namespace courtrover
