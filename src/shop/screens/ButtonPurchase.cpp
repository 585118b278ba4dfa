/*
 * Chooses what an offer's button shows and whether it can be pressed. The first SetPrice gathers
 * the price and the in-app item and hands them to the second, which tests the cases in a fixed
 * order: waiting to be redeemed, no price, free, virtual currency, store price. Most cases end in
 * SetText, which also enables the button and resets the text for a running purchase, so anything
 * that differs has to be set after it. SetPurchasing later shows that stored text.
 */
#include "shop/screens/ButtonPurchase.h"

#include <utility>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountCurrencyLabelRepresentation.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopTexts.h"
#include "ui/GameEngineSpriteAnimatedUV.h"

namespace courtrover {

namespace {

// An offer bought through the store that the player has not yet redeemed: he holds an unconsumed instance
// of its in-app item.
bool WaitsToBeRedeemed(const std::string& inAppItemId) {
    // While the items are not available the offer counts as not bought, and the button shows its
    // price.
    if (inAppItemId.empty() || !Items::IsAwake()) return false;
    GameEngineItemDefinition* item = Items::Instance()->GetItemDefinitionByID(inAppItemId);
    return item && item->GetConsumableItemInstance();
}

}  // namespace

engine::Text* ButtonPurchase::Label() const {
    return label.Get();
}

void ButtonPurchase::SetPrice(ShopItem* shopItem, GameEngineStoreItem* storeItem,
                              GameEngineItemDefinition* itemDefinition, const std::string& textFree) {
    // The offer's price is evaluated before GetPrice is asked for it below.
    if (shopItem) shopItem->EvaluatePrice();
    std::string boughtInAppItemId;
    // Only the first price row is looked at; without one the id stays empty and the redeem case
    // cannot apply.
    if (shopItem && shopItem->CustomData && shopItem->CustomData->Prices &&
        !shopItem->CustomData->Prices->empty())
        boughtInAppItemId = shopItem->CustomData->Prices->front().InApp;
    SetPrice(ShopManager::GetPrice(shopItem, storeItem, itemDefinition), storeItem, boughtInAppItemId,
             textFree);
}

void ButtonPurchase::SetPrice(const std::optional<GameEngineItemPrice>& price, GameEngineStoreItem* storeItem,
                              const std::string& boughtInAppItemId, const std::string& textFree) {
    // Tested before the price, so an offer already bought shows as redeemable even when it has no
    // price or is free.
    if (WaitsToBeRedeemed(boughtInAppItemId)) {
        SetText(GameEngineLocalization::Translate("Redeem"), _spriteBackgroundPurchaseInApp);
        // Must follow SetText, which puts "Purchasing" back.
        _purchasingText = "Redeeming";
        return;
    }
    // What an offer without any price shows is not the shop's to say: the screens show priced offers only.
    if (!price) {
        SetText("No price set", _spriteBackgroundFree, false);
        return;
    }
    if (price->IsFree()) {
        SetText(textFree, _spriteBackgroundFree);
        _purchasingText = "Redeeming";
        return;
    }
    if (price->purchaseWithVirtualCurrency) {
        ShowVirtualPrice(*price, storeItem);
        return;
    }
    ShowStorePrice(*price, storeItem);
}

void ButtonPurchase::ShowVirtualPrice(const GameEngineItemPrice& price, GameEngineStoreItem* storeItem) {
    const std::string& currency = price.Currency();
    if (currency == "LV") {
        // Without a store item nothing tells when the next free pack comes: the button offers the video.
        const int32_t seconds = storeItem ? storeItem->availableInSeconds() : 0;
        // The button waits only if the balance is too small and time is left. With a price of 1, a
        // balance of 0 and 90 seconds to go it shows the countdown and is disabled; with a balance
        // of 1 it goes on to the cases below.
        _isCurrencyRefreshing = shoptext::Balance(currency) < price.purchasePrice && seconds > 0;
        if (_isCurrencyRefreshing) {
            // The null sprite keeps the background the button already has.
            SetText(GameEngineLocalization::Translate(
                        "Next in {0}", GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW")),
                    nullptr, false);
            return;
        }
    }
    if (shoptext::IsVideoCurrency(currency)) {
        // A video is always offered: a button left disabled by an earlier purchase takes presses again.
        SetInteractable(true);
        SetWatchVideo();
        // SetWatchVideo changes the picture on the button's own object; this changes the separate
        // imageButton.
        SetButtonImage(spriteBackgroundVideo);
        return;
    }
    SetCurrency(currency, price.purchasePrice);
    SetButtonImage(_spriteBackgroundPurchaseVirtual);
}

// Looks for a product id in order: the price's in-app product, then, for real currency, that same
// product or else the store item's own item id. If none is found the button is disabled, since
// there would be no product to look up a price for.
void ButtonPurchase::ShowStorePrice(const GameEngineItemPrice& price, GameEngineStoreItem* storeItem) {
    std::string productId;
    if (price.purchaseWithInApp && !price.purchaseInApp.empty()) {
        productId = price.purchaseInApp;
    } else if (price.purchaseWithRealCurrency) {
        productId = !price.purchaseInApp.empty()             ? price.purchaseInApp
                    : storeItem && storeItem->itemDefinition ? storeItem->itemDefinition->itemID
                                                             : std::string();
    }
    if (productId.empty()) {
        SetText("No price set", _spriteBackgroundFree, false);
        return;
    }
    // Until the store lists the product its price is not known: the label stays empty.
    SetText(shoptext::StorePrice(productId), _spriteBackgroundPurchaseInApp);
}

// The common path for a label with a state. A null sprite means the background stays, not that it
// is cleared. The default for interactable enables the button, so a caller that wants it disabled
// must say so or disable it afterwards.
void ButtonPurchase::SetText(const std::string& text, std::shared_ptr<engine::Sprite> sprite,
                             bool interactable) {
    if (label) label->SetText(text);
    SetInteractable(interactable);
    if (sprite) SetButtonImage(std::move(sprite));
    _purchasingText = "Purchasing";
}

void ButtonPurchase::SetPurchasing(const std::optional<std::string>& text) {
    // Read before SetText is called, because that call overwrites _purchasingText. A text passed
    // in is shown as given, while the stored one is translated here.
    const std::string shown = text ? *text : GameEngineLocalization::Translate(_purchasingText);
    SetText(shown + "...");
    // Has to come after SetText, which has just enabled the button.
    SetInteractable(false);
}

// Without an account the label is emptied, but the button is still enabled through SetText.
void ButtonPurchase::SetCurrency(const std::string& currency, int32_t amount) {
    const std::string text = PlayerAccount::IsAwake()
                                 ? PlayerAccount::Instance()->GetFormattedCurrencyString(currency, amount)
                                 : "";
    SetText(text);
}

// Bypasses SetText, so whether the button takes presses and the stored purchase text stay as they
// were.
void ButtonPurchase::SetCurrency(const std::string& text, const std::string& currency, int32_t amount) {
    if (button) {
        if (auto* image = button->Owner().GetComponent<engine::Image>())
            image->SetSprite(spriteBackgroundUpgrade);
    }
    if (label) label->SetText(text);
    if (currencyLabelRepresentation) {
        currencyLabelRepresentation->Owner().SetActive(true);
        currencyLabelRepresentation->SetVirtualCurrency(currency, amount);
    }
}

void ButtonPurchase::SetWatchVideo() {
    if (button) {
        if (auto* image = button->Owner().GetComponent<engine::Image>())
            image->SetSprite(spriteBackgroundVideo);
    }
    if (label) label->SetText(GameEngineLocalization::Translate(shoptext::kWatchVideo));
    // Hides the amount that the upgrade look may have switched on.
    if (currencyLabelRepresentation) currencyLabelRepresentation->Owner().SetActive(false);
}

void ButtonPurchase::SetButtonImage(std::shared_ptr<engine::Sprite> sprite) {
    if (!imageButton) return;
    imageButton->SetSprite(std::move(sprite));
    // A look is a picture of its own, shown untinted.
    imageButton->SetColor(engine::Color::White());
}

// Reads the button's state at the moment of the call. SetInteractable does not call it, so the
// label keeps its former alpha until this runs again.
void ButtonPurchase::SetTransparency() {
    if (!label || !button) return;
    engine::Color color = label->GetColor();
    color.a = button->Interactable() ? 1.0f : 0.85f;
    label->SetColor(color);
}

void ButtonPurchase::RestartEffects() {
    if (auto* effect = Owner().GetComponentInChildren<GameEngineSpriteAnimatedUV>(true))
        effect->ApplyMaterial();
}

void ButtonPurchase::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace courtrover
