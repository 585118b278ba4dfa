/*
 * Fills one text label and its optional icon with a currency amount, a store price or plain text.
 * The price and bundle overloads both hand over to the overload taking a code and an amount, which
 * finds the icon in the account's currency configuration. The store price and plain text paths
 * switch the icon off, so one label can be reused for different kinds of content.
 */
#include "account/GameEnginePlayerAccountCurrencyLabelRepresentation.h"

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemPrice.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

void GameEnginePlayerAccountCurrencyLabelRepresentation::ShowLabel(std::string text) {
    if (engine::Text* label = labelValue.Get()) label->SetText(std::move(text));
}

// Deactivates the object that owns the image, so a later amount has to activate it again.
void GameEnginePlayerAccountCurrencyLabelRepresentation::HideIcon() {
    if (engine::Image* icon = imageCurrency.Get()) icon->Owner().SetActive(false);
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(const std::string& currencyCode,
                                                                            int32_t amount) {
    // Icon and amount are handled separately: without an account or a configuration for the code,
    // the icon goes but the number is still written.
    if (engine::Image* icon = imageCurrency.Get()) {
        const PlayerAccount* account = PlayerAccount::Instance();
        const GameEnginePlayerAccountCurrencyConfiguration* configuration =
            account ? account->GetCurrencyConfiguration(currencyCode) : nullptr;
        if (configuration) {
            // Falls back to the single icon when the pile is wanted but the currency has none.
            icon->SetSprite(showStack && configuration->spriteStack ? configuration->spriteStack
                                                                    : configuration->sprite);
            icon->Owner().SetActive(true);
        } else {
            icon->Owner().SetActive(false);
        }
    }
    ShowLabel(engine::ToString(amount, "N0"));
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(
    const GameEngineItemPrice& virtualPrices) {
    SetVirtualCurrency(virtualPrices.Currency(), virtualPrices.purchasePrice);
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetVirtualCurrency(
    const engine::OrderedMap<std::string, uint32_t>& bundledCurrencies) {
    const PlayerAccount* account = PlayerAccount::Instance();
    // Leaves the label and icon as they were when there is nothing to look the currencies up in.
    if (!account || !account->currencyConfiguration) return;
    // The configuration's order decides which amount stays, not the map's: with B configured
    // before A, a bundle of A 5 and B 10 ends on A with 5.
    for (const GameEnginePlayerAccountCurrencyConfiguration& configuration :
         *account->currencyConfiguration) {
        const auto amount = bundledCurrencies.find(configuration.shortName);
        if (amount != bundledCurrencies.end())
            SetVirtualCurrency(configuration.shortName, static_cast<int32_t>(amount->second));
    }
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetRealCurrencyForInApp(
    const std::string& inAppProduct) {
    std::string text = GameEngineLocalization::Translate("BUY NOW");
    // Both the hook and the bridge it returns may be empty; either way the translated text stays.
    if (const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge) {
        if (const GameEngineInAppPurchaseBridge* store = bridge()) {
            // Until the store has answered, the product has no price to show.
            const GameEngineInAppPurchaseProduct* product = store->GetProductByIdentifier(inAppProduct);
            if (product && !product->formattedPrice.empty()) text = product->formattedPrice;
        }
    }
    ShowLabel(std::move(text));
    HideIcon();
}

void GameEnginePlayerAccountCurrencyLabelRepresentation::SetText(const std::string& text) {
    ShowLabel(text);
    HideIcon();
}

}  // namespace courtrover
