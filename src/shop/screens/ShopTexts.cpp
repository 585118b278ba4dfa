/*
 * Turns account, store and resource state into the wording and pictures of the shop's tiles. The
 * account, the store bridge and the resource provider are looked up at each call and may be
 * absent; the readers then fall back to an empty text, zero, a plain number or no picture.
 * PrizesUpTo and RechargeText build on Currency and Balance and so inherit their fallbacks. Show
 * and Write do nothing for a null part or label.
 */
#include "shop/screens/ShopTexts.h"

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/ResourceProvider.h"

namespace courtrover::shoptext {

std::string StorePrice(const std::string& productId) {
    // The hook may be unset, and a set hook may still return no store, so both are tested before
    // the product is looked up.
    const auto& bridge = PlayerAccountEconomyHooks::Current().storeBridge;
    const GameEngineInAppPurchaseBridge* store = bridge ? bridge() : nullptr;
    const GameEngineInAppPurchaseProduct* product =
        store ? store->GetProductByIdentifier(productId) : nullptr;
    return product ? product->formattedPrice : std::string();
}

int32_t Balance(const std::string& currency) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetVirtualCurrencyBalance(currency) : 0;
}

bool IsVideoCurrency(std::string_view currency) {
    return currency == "RV" || currency == "LV";
}

std::string Currency(const std::string& currency, int32_t amount) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Without an account the number stands alone, with no icon.
    return account ? account->GetFormattedCurrencyString(currency, amount) : Thousands(amount);
}

std::string PrizesUpTo(int32_t coins, int32_t gems) {
    const std::string upTo = GameEngineLocalization::Translate("UP TO") + " ";
    // The prefix is repeated for the gems: 500 coins and 20 gems give "UP TO" 500, "+ ", then "UP
    // TO" 20. An amount of zero or less is left out.
    if (coins > 0 && gems > 0) return upTo + Currency("CN", coins) + "+ " + upTo + Currency("GM", gems);
    if (coins > 0) return upTo + Currency("CN", coins);
    if (gems > 0) return upTo + Currency("GM", gems);
    return GameEngineLocalization::Translate("NO COINS OR GEMS");
}

std::string Tier() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return GameEngineLocalization::Translate("TIER {0}", account ? account->userProfile.tier() : 0);
}

std::shared_ptr<engine::Sprite> Sprite(std::string_view path) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    return resources ? resources->GetResource<engine::Sprite>(path) : nullptr;
}

std::optional<std::string> RechargeText(const GameEngineStoreItem& storeItem) {
    const int32_t seconds = storeItem.availableInSeconds();
    const GameEngineItemPrice& price = storeItem.price;
    // With a price of 1, a balance of 0 and 65 seconds left, the text is "NEXT IN 1M, 5S"; a
    // balance of 1 or a timer at 0 gives none.
    if (Balance(price.Currency()) >= price.purchasePrice || seconds <= 0) return std::nullopt;
    return GameEngineLocalization::Translate(
        "NEXT IN {0}", GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
}

void Show(engine::RectTransform* part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

void Write(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Thousands(int32_t amount) {
    return engine::Format("{0:N0}", amount);
}

}  // namespace courtrover::shoptext
