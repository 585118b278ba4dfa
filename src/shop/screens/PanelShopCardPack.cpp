/*
 * Fills one pack tile from a store item and builds the texts of its details popup. SetStoreItem
 * draws everything and lets the price decide which button shows. For a recharging pack it hands
 * over to UpdateRefreshTime, which arms nextUpdate; Update counts that down and calls it again
 * until the recharge is over. Presses go out through onPurchase and onShowDetails, and a purchase
 * started from the details comes back through OnClicked, so both ways obey the same recharge rule.
 */
#include "shop/screens/PanelShopCardPack.h"

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopHooks.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelCardPackDetailsConfigData.h"
#include "shop/screens/ShopTexts.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

// The hook may not be installed; that reads the same as having no active season.
std::optional<std::string> ActiveSeasonId() {
    const auto& activeSeasonId = ShopHooks::Current().activeSeasonId;
    return activeSeasonId ? activeSeasonId() : std::nullopt;
}

// Null when the shops are not loaded, there is no card pack data or the item is not a card pack.
// The lookup goes by the pack's SubType.
const CardPackData* DetailsFor(const ShopItemDefinition& definition) {
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    if (!shops || !shops->Shops || !shops->Shops->CardPacks || !definition.CardPack) return nullptr;
    return shops->Shops->CardPacks->GetCardPackData(definition.CardPack->SubType);
}

}  // namespace

// SetAnimationOffset just stores the offset while the tile is inactive, so the stored value is
// applied again here.
void PanelShopCardPack::Start() {
    SetAnimationOffset(setAnimationOffset);
}

// Zero or less means idle. From 0.5 with frames of 0.2 seconds, the third frame reaches -0.1 and
// rewrites the label; UpdateRefreshTime then arms the next step only if the pack is still
// recharging.
void PanelShopCardPack::Update() {
    if (nextUpdate <= 0) return;
    nextUpdate -= engine::Time::DeltaTime();
    if (nextUpdate <= 0) UpdateRefreshTime();
}

void PanelShopCardPack::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    // Stops the countdown of the item shown before. It must come first, since the recharging case
    // below may arm it again.
    nextUpdate = 0;
    storeItem = std::move(item);
    auto* definition = storeItem ? dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition) : nullptr;
    if (definition) {
        const std::string name = definition->GetDisplayName();
        // This writes to the definition's own card pack, so others reading that definition see the
        // name too.
        if (definition->CardPack) definition->CardPack->DisplayName = name;
        Write(labelCardPackName.Get(), GameEngineLocalization::Translate(name));
    }
    Write(labelTier.Get(), shoptext::Tier());
    if (_guaranteedLegendaryLabel)
        _guaranteedLegendaryLabel->SetActive(definition && definition->IsSeasonalCardPack());
    // All three buttons are hidden first and the price then brings back at most one; without a
    // price none shows.
    Show(buttonPurchase.Get(), false);
    Show(buttonWatchVideo.Get(), false);
    Show(buttonRefresh.Get(), false);
    if (definition) Write(labelBadge.Get(), "x" + std::to_string(definition->GetBundledItemOrUsageCount()));
    const GameEngineItemPrice* price = storeItem ? &storeItem->price : nullptr;
    // Outside virtual currency the text comes from the store by item ID, so without a definition
    // there is nothing to ask for and the button stays hidden.
    if (price && !price->purchaseWithVirtualCurrency) {
        if (definition) {
            Show(buttonPurchase.Get(), true);
            Write(labelPrice.Get(), shoptext::StorePrice(definition->itemID));
        }
    } else if (price && price->Currency() == "RV") {
        Show(buttonWatchVideo.Get(), true);
    } else if (price && price->Currency() == "LV") {
        // Here the recharge state, not the price, chooses between the watch and refresh buttons.
        UpdateRefreshTime();
    } else if (price) {
        Show(buttonPurchase.Get(), true);
        Write(labelPrice.Get(), shoptext::Currency(price->Currency(), price->purchasePrice));
    }
    if (definition) {
        if (imageBackground) imageBackground->SetSprite(shoptext::Sprite(definition->SpriteBackground));
        if (imageCardPack) imageCardPack->SetSprite(GetSpriteCardPack(*definition));
    }
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    // This asks whether there is data for any pack at all; OnInfoClicked still looks up this one.
    const bool hasDetails =
        shops && shops->Shops && shops->Shops->CardPacks && shops->Shops->CardPacks->ContainsData();
    if (_buttonInfo && !hasDetails) _buttonInfo->SetActive(false);
}

// No recharge text means the video can be watched now: the watch button shows and nextUpdate is
// not armed, which ends the countdown.
void PanelShopCardPack::UpdateRefreshTime() {
    if (!storeItem) return;
    const std::optional<std::string> recharging = shoptext::RechargeText(*storeItem);
    Show(buttonWatchVideo.Get(), !recharging);
    Show(buttonRefresh.Get(), recharging.has_value());
    if (!recharging) return;
    Write(labelRefresh.Get(), *recharging);
    nextUpdate = kRefreshSeconds;
}

bool PanelShopCardPack::RefreshShown() const {
    return buttonRefresh && buttonRefresh->Owner().ActiveSelf();
}

void PanelShopCardPack::SetAnimationOffset(float normalizedTime) {
    setAnimationOffset = normalizedTime;
    // An inactive tile keeps the value for Start instead of playing.
    if (animatorCardPackImage && Owner().ActiveInHierarchy())
        animatorCardPackImage->Play(kWobbleState, 0, normalizedTime);
}

void PanelShopCardPack::OnClicked() {
    // The visible refresh button is itself the recharging state, so a press is dropped before any
    // sound or purchase.
    if (RefreshShown()) return;
    GameEngineAudio::ClickIfAwake();
    if (onPurchase) onPurchase();
}

void PanelShopCardPack::OnInfoClicked() {
    if (!storeItem) return;
    GameEngineAudio::ClickIfAwake();
    auto* definition = dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition);
    if (!definition || !definition->CardPack) return;
    const CardPackData* details = DetailsFor(*definition);
    if (!details) return;
    const std::string& superType = definition->CardPack->SuperType;
    PanelCardPackDetailsConfigData data{
        .StoreItem = storeItem,
        .CardPackSprite = imageCardPack ? imageCardPack->GetSprite() : nullptr,
        .Header = GameEngineLocalization::Translate(definition->GetDisplayName()),
        .Tier = shoptext::Tier(),
        .TotalCardsHint = TotalCardsHint(*details, superType),
        .CurrencyHint = CurrencyHint(*details, superType),
        .PlayerCardsHint = PlayerCardsHint(*details, superType),
        .OnPurchase = [tile = engine::Ref<PanelShopCardPack>(this)] {
            // The popup holds this callback and may outlast the tile, so the reference is tested
            // before use.
            if (tile) tile->OnClicked();
        }};
    if (onShowDetails) onShowDetails(data);
}

bool PanelShopCardPack::IsEligible(GameEngineStoreItem& item) {
    if (!item.IsEligible()) return false;
    const auto* definition = dynamic_cast<const ShopItemDefinition*>(item.itemDefinition);
    if (!definition) return false;
    // A seasonal pack takes its name from the active season and is left out when its definition
    // has none for it.
    if (definition->IsSeasonalCardPack() &&
        !definition->HasDisplayNameForSeason(ActiveSeasonId().value_or("")))
        return false;
    // Uses the same two picture lookups as SetStoreItem, so an item without artwork is refused
    // before a tile is made.
    return shoptext::Sprite(definition->SpriteBackground) && GetSpriteCardPack(*definition);
}

// Seasonal packs share one picture per season from the resource provider; other packs name their
// own sprite.
std::shared_ptr<engine::Sprite> PanelShopCardPack::GetSpriteCardPack(const ShopItemDefinition& definition) {
    if (definition.IsSeasonalCardPack()) {
        const ResourceProvider* resources = ResourceProvider::Instance();
        return resources ? resources->GetSeasonalCardPackSprite(ActiveSeasonId().value_or("")) : nullptr;
    }
    return shoptext::Sprite(definition.Sprite);
}

std::string PanelShopCardPack::TotalCardsHint(const CardPackData& data, const std::string& superType) {
    return engine::Format("{0}: X{1}", GameEngineLocalization::Translate("CARDS"),
                          data.GetGuaranteedTotalCards(superType));
}

std::string PanelShopCardPack::CurrencyHint(const CardPackData& data, const std::string& superType) {
    int32_t coins = 0;
    int32_t gems = 0;
    // Keeps the guaranteed minimum of each currency, hence the "at least" wording. Entries are not
    // added up: a later one for the same currency replaces the earlier.
    for (const CurrencyDefinition& currency : data.GetGuaranteedCurrencies(superType)) {
        if (currency.Currency == "CN") coins = currency.Min;
        if (currency.Currency == "GM") gems = currency.Min;
    }
    const std::string atLeast = GameEngineLocalization::Translate("AT LEAST") + " ";
    if (coins <= 0 && gems <= 0) return GameEngineLocalization::Translate("NO COINS OR GEMS");
    if (coins > 0 && gems > 0)
        return atLeast + shoptext::Currency("CN", coins) + ", " + atLeast + shoptext::Currency("GM", gems);
    return coins > 0 ? atLeast + shoptext::Currency("CN", coins) : atLeast + shoptext::Currency("GM", gems);
}

std::string PanelShopCardPack::PlayerCardsHint(const CardPackData& data, const std::string& superType) {
    const GuaranteedPlayerCards cards = data.GetGuaranteedPlayerCards(superType);
    // The rare count decides whether there is a hint at all; an empty string means none.
    if (cards.RarePlayerCards <= 0) return {};
    std::string hint = GameEngineLocalization::Translate("GUARANTEED CARDS") + ": " +
                       GameEngineLocalization::Translate("{0} RARE", cards.RarePlayerCards);
    const std::pair<int32_t, const char*> higher[] = {{cards.EpicPlayerCards, "{0} EPIC"},
                                                      {cards.LegendaryPlayerCards, "{0} LEGENDARY"},
                                                      {cards.MythicalPlayerCards, "{0} MYTHICAL"}};
    // With 3 rare, 1 epic and no higher cards, the untranslated hint is "GUARANTEED CARDS: 3 RARE,
    // 1 EPIC"; zero counts add nothing.
    for (const auto& [count, text] : higher)
        if (count > 0) hint += ", " + GameEngineLocalization::Translate(text, count);
    return hint;
}

}  // namespace courtrover
