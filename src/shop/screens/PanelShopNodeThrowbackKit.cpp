/*
 * Fills the tile of the current throwback kit: its name, rarity, pieces, the deal that comes with
 * it and the store's price. Configure stores the offer, reads the kit from the title data and
 * hands it to the preview objects, then sets the price and the unredeemed look. Each deal preview
 * first says whether a deal fits it, and only a fitting one is filled and shown. SetRedeemed
 * belongs after Configure, which hides the redeemed text again.
 */
#include "shop/screens/PanelShopNodeThrowbackKit.h"

#include <cctype>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/PlayerAccountTitleDataThrowbackKits.h"
#include "shop/Rarity.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "shop/ThrowbackKitDefinition.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

// A rarity's name as the player reads it: the translation keys are the upper-case English words, so the
// name is upper-cased before it is looked up ("Epic" is read as "EPIC", in German "EPISCH").
std::string RarityWord(std::string rarity) {
    // The cast keeps bytes above 127 from reaching std::toupper as negative values, for which it
    // is undefined.
    for (char& c : rarity)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return GameEngineLocalization::Translate(rarity);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->Owner().SetActive(shown);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (image) image->SetSprite(shoptext::Sprite(path));
}

}  // namespace

// ---- previews ----

void ThrowbackKitOnlyPreview::ShowPreview(const ThrowbackKitDefinition& kit) {
    // Treats one kind of piece: its canvas is visible only if the kit has that piece, so pieces of
    // a kit shown earlier disappear. A piece without a picture still shows its canvas, with the
    // sprite already there.
    const auto show = [&kit](const engine::Ref<engine::RectTransform>& canvas,
                             const engine::Ref<engine::Image>& picture, ThrowbackKitPieceKind kind) {
        const std::optional<ThrowbackKitPiece> piece = kit.GetPiece(kind);
        Show(canvas.Get(), piece.has_value());
        if (piece && piece->picture && picture) picture->SetSprite(piece->picture);
    };
    show(_avatarCanvas, _avatarAddressable, ThrowbackKitPieceKind::Avatar);
    show(_shirtCanvas, _shirtAddressable, ThrowbackKitPieceKind::Shirt);
    show(_shortCanvas, _shortAddressable, ThrowbackKitPieceKind::Short);
    show(_shoesCanvas, _shoesAddressable, ThrowbackKitPieceKind::Shoes);
    show(_logoCanvas, _logoAddressable, ThrowbackKitPieceKind::Logo);
}

// The subtype becomes part of the picture's path, so a deal without one, or with "Unknown", does
// not fit. "Mega" is turned down too, which leaves such a deal without a pack picture.
bool ThrowbackKitCardPackDealPreview::IsEligible(const ThrowbackKitDeal& deal) const {
    return deal.Type == "CardPack" && deal.SubType && *deal.SubType != "Unknown" && *deal.SubType != "Mega";
}

void ThrowbackKitCardPackDealPreview::SetPreview(const ThrowbackKitDeal& deal) {
    // IsEligible has made sure of a subtype when ThrowbackKitDealPreview calls this; value_or only
    // covers a direct call.
    SetSprite(_cardPack, std::string(CARD_PACK_RESOURCE_PREFIX) + "/" + deal.SubType.value_or(""));
}

void ThrowbackKitCardPackDealPreview::SetVisibility(bool isVisible) {
    ShowImage(_cardPack, isVisible);
}

bool ThrowbackKitCharacterCardDealPreview::IsEligible(const ThrowbackKitDeal& deal) const {
    return deal.Type == "Player" && deal.Rarity.has_value();
}

// The path takes the rarity as written, "Epic", while the label uses the upper-cased and
// translated word from RarityWord.
void ThrowbackKitCharacterCardDealPreview::SetPreview(const ThrowbackKitDeal& deal) {
    const std::string rarity = deal.Rarity.value_or("");
    SetSprite(_characterCard, std::string(CHARACTER_CARD_RESOURCE_PREFIX) + "/" + rarity);
    Write(_rarityText.Get(), RarityWord(rarity) + " " + PLAYER_TEXT);
}

// Picture and rarity text are separate objects, so both have to be switched.
void ThrowbackKitCharacterCardDealPreview::SetVisibility(bool isVisible) {
    ShowImage(_characterCard, isVisible);
    if (_rarityText) _rarityText->Owner().SetActive(isVisible);
}

// Shares the "Currency" type with the slam dunk preview. The two accept different codes, "CN" and
// "GM" here, "SD" and "GD" there, so a deal never shows in both.
bool ThrowbackKitCurrencyDealPreview::IsEligible(const ThrowbackKitDeal& deal) const {
    return deal.Type == "Currency" && (deal.Currency == "CN" || deal.Currency == "GM");
}

void ThrowbackKitCurrencyDealPreview::SetPreview(const ThrowbackKitDeal& deal) {
    // Whatever is not "CN" gets the gems picture, so this relies on IsEligible having let only the
    // two codes through.
    SetSprite(_currency, deal.Currency == "CN" ? COINS_RESOURCE_NAME : GEMS_RESOURCE_NAME);
}

void ThrowbackKitCurrencyDealPreview::SetVisibility(bool isVisible) {
    ShowImage(_currency, isVisible);
}

bool ThrowbackKitSlamDunkDealPreview::IsEligible(const ThrowbackKitDeal& deal) const {
    return deal.Type == "Currency" && (deal.Currency == "SD" || deal.Currency == "GD");
}

void ThrowbackKitSlamDunkDealPreview::SetPreview(const ThrowbackKitDeal& deal) {
    // The same two-way choice as for coins and gems: the second picture stands for "GD" only
    // because IsEligible was asked first.
    SetSprite(_slamDunk, deal.Currency == "SD" ? FREE_DUNK_RESOURCE_NAME : GOLDEN_DUNK_RESOURCE_NAME);
}

void ThrowbackKitSlamDunkDealPreview::SetVisibility(bool isVisible) {
    ShowImage(_slamDunk, isVisible);
}

void ThrowbackKitDealPreview::ShowPreview(const ThrowbackKitDefinition& kit) {
    if (_kitOnlyPreview) _kitOnlyPreview->ShowPreview(kit);
    // A kit without a deal leaves the deal previews and the amount as they were; only the pieces
    // are refreshed.
    if (!kit.Deal) return;
    // Visits the whole list instead of stopping at the first fit, because the previews that do not
    // fit must be hidden. A "CN" deal, for example, shows the currency preview and turns off the
    // card pack, player and slam dunk ones.
    for (const engine::Ref<ThrowbackKitDealTypePreview>& preview : _dealPreviews) {
        if (!preview) continue;
        const bool fits = preview->IsEligible(*kit.Deal);
        // Filled before it is made visible, so the old picture does not come up first.
        if (fits) preview->SetPreview(*kit.Deal);
        preview->SetVisibility(fits);
    }
    SetDealAmount(kit.Deal->Amount);
}

void ThrowbackKitDealPreview::SetDealAmount(int32_t amount) {
    // An amount of 50 reads "X 50", with a space.
    Write(_dealAmount.Get(), "X " + std::to_string(amount));
}

// ---- the tile ----

void PanelShopNodeThrowbackKit::Configure(std::shared_ptr<ShopItem> item,
                                          std::shared_ptr<GameEngineStoreItem> store) {
    // Stored first, since SetPrice and EnableRedeemedDescription read these members and not the
    // arguments.
    shopItem = std::move(item);
    storeItem = std::move(store);
    ShowKitPreview();
    SetPrice();
    EnableRedeemedDescription(false, {});
}

void PanelShopNodeThrowbackKit::ShowKitPreview() {
    const auto kits = PlayerAccountTitleDataThrowbackKits::FromTitleData();
    // The kit is a plain pointer obtained from kits, so it is used only while that local is alive.
    // Without a current kit the name, rarity and preview keep what they showed.
    const ThrowbackKitDefinition* kit = kits ? kits->GetCurrentKit() : nullptr;
    if (!kit) return;
    Write(_labelKitName.Get(), kit->DisplayName);
    // A number that matches no Rarity name is shown as "Common". The word is translated on its own
    // and then put into the translated kit text.
    const std::string rarity(engine::EnumToName(static_cast<Rarity>(kit->GetRarity())).value_or("Common"));
    Write(_labelKitRarity.Get(), GameEngineLocalization::Translate(TEXT_RARITY_KIT, RarityWord(rarity)));
    if (_kitPreview) _kitPreview->ShowPreview(*kit);
}

// Clears the label when there is no store item or it has no catalog definition.
void PanelShopNodeThrowbackKit::SetPrice() {
    const GameEngineItemDefinition* item = storeItem ? storeItem->itemDefinition : nullptr;
    Write(_labelPrice.Get(), item ? shoptext::StorePrice(item->itemID) : std::string());
}

void PanelShopNodeThrowbackKit::EnableRedeemedDescription(bool isEnabled, const std::string& description) {
    // All three parts are needed; if one is unset, nothing is switched, not even the button.
    if (!_buttonPurchase || !_panelDescription || !_labelDescription) return;
    const auto price = shopItem ? ShopManager::GetPrice(shopItem.get(), storeItem.get(), nullptr)
                                : std::optional<GameEngineItemPrice>();
    // The purchase button appears only for a price in real money on a tile not yet redeemed.
    // Without an offer no price is looked up, so the button stays hidden even if the store item
    // has a price label.
    const bool realMoney = price && price->purchaseWithRealCurrency;
    _buttonPurchase->SetActive(!isEnabled && realMoney);
    Show(_panelDescription.Get(), isEnabled);
    _labelDescription->Owner().SetActive(isEnabled);
    _labelDescription->SetText(description);
}

void PanelShopNodeThrowbackKit::SetRedeemed(bool isRedeemed) {
    // False changes nothing: it does not take back the greying or the blocked presses of an
    // earlier true.
    if (!isRedeemed) return;
    EnableRedeemedDescription(true, GameEngineLocalization::Translate(TEXT_YOURS));
    if (_effectGrayscale) _effectGrayscale->Grayscale(true);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

// The click sounds even when no purchase handler is set.
void PanelShopNodeThrowbackKit::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    if (OnPurchase) OnPurchase();
}

}  // namespace courtrover
