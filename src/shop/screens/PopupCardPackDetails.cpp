/*
 * Shows a shop pack's guarantees and one of three buttons, picked in Set by the price's currency.
 * For "LV" items, Update polls UpdateRefreshTime, which swaps the video button for a waiting one
 * while the item recharges.
 */
#include "shop/screens/PopupCardPackDetails.h"

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/screens/PanelCardPackDetailsConfigData.h"
#include "shop/screens/ShopTexts.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

}  // namespace

void PopupCardPackDetails::Set(const PanelCardPackDetailsConfigData& data) {
    _nextUpdate = 0;
    // Cleared before the early return below, so polling for an earlier item does not carry over to
    // this one.
    _canUpdateRefreshTime = false;
    _storeItem = data.StoreItem;
    _onPurchase = data.OnPurchase;
    Write(_labelHeader.Get(), data.Header);
    Write(_labelTier.Get(), data.Tier);
    Write(_labelCards.Get(), data.TotalCardsHint);
    Write(_labelPrizes.Get(), data.CurrencyHint);
    Write(_labelHint.Get(), data.PlayerCardsHint);
    if (_imageCardPack) _imageCardPack->SetSprite(data.CardPackSprite);
    SetHintVisibility(!data.PlayerCardsHint.empty());
    Show(_buttonPurchase.Get(), false);
    Show(_buttonWatchVideo.Get(), false);
    Show(_buttonRefresh.Get(), false);
    // Without a store item the popup only informs: the buttons stay hidden.
    if (!_storeItem) return;
    const GameEngineItemPrice& price = _storeItem->price;
    const std::string& currency = price.Currency();
    if (currency == "RM") {
        Show(_buttonPurchase.Get(), true);
        Write(_labelPrice.Get(),
              shoptext::StorePrice(_storeItem->itemDefinition ? _storeItem->itemDefinition->itemID : ""));
    } else if (currency == "RV") {
        Show(_buttonWatchVideo.Get(), true);
    } else if (currency == "LV") {
        UpdateRefreshTime();
    } else {
        Show(_buttonPurchase.Get(), true);
        Write(_labelPrice.Get(), shoptext::Currency(currency, price.purchasePrice));
    }
}

// Polling goes on only while there is a recharge text; the call that finds none shows the video
// button and stops it.
void PopupCardPackDetails::UpdateRefreshTime() {
    const std::optional<std::string> recharging =
        _storeItem ? shoptext::RechargeText(*_storeItem) : std::nullopt;
    Show(_buttonWatchVideo.Get(), !recharging);
    Show(_buttonRefresh.Get(), recharging.has_value());
    _canUpdateRefreshTime = recharging.has_value();
    if (!recharging) return;
    Write(_labelRefresh.Get(), *recharging);
    _nextUpdate = kRefreshSeconds;
}

void PopupCardPackDetails::Update() {
    Menu::Update();
    if (!_canUpdateRefreshTime) return;
    // At 0.25 seconds a frame, 0.5 falls to 0.25, then 0, and the third Update refreshes.
    if (_nextUpdate <= 0) {
        UpdateRefreshTime();
    } else {
        _nextUpdate -= engine::Time::DeltaTime();
    }
}

void PopupCardPackDetails::OnPurchaseClicked() {
    GameEngineAudio::ClickIfAwake();
    // The waiting button shares this handler, so a tap during the recharge ends here.
    if (_buttonRefresh && _buttonRefresh->Owner().ActiveSelf()) return;
    _canUpdateRefreshTime = false;
    // Copied to a local, so the call does not depend on the member once the popup has closed.
    const std::function<void()> purchase = _onPurchase;
    PopMenu();
    if (purchase) purchase();
}

void PopupCardPackDetails::ClosePopup() {
    DeactivateUpdate();
    PopMenu();
}

void PopupCardPackDetails::SetHintVisibility(bool visible) {
    if (_panelHint) _panelHint->SetActive(visible);
}

void PopupCardPackDetails::OnReloginRequested() {
    Menu::OnReloginRequested();
    ClosePopup();
}

}  // namespace courtrover
