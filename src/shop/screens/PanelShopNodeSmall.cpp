/*
 * Fills the small and wide shop tiles from an offer, a store item or plain values, and passes a
 * press on to onPurchase. SetShopItem is the usual way in: each override first lets the base tile
 * store the offer and set badge, price and background, then adds its own picture and amount, so a
 * later step may replace an earlier one. A false result means the tile refused the offer. The
 * video, free and purchase buttons follow one rule: whatever sets a price or description hides all
 * three before showing at most one. The tickets tile has its own entry, SetStoreItem, which fills
 * the same members from a store item alone.
 */
#include "shop/screens/PanelShopNodeSmall.h"

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "collection/CharacterDefinition.h"
#include "collection/Cloth.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/ClothNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"
#include "shop/CurrencyPrice.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char may hold for bytes above 127.
std::string ToUpper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// ---- the small tile ----

bool PanelShopNodeSmall::SetShopItem(std::shared_ptr<ShopItem> item,
                                     std::shared_ptr<GameEngineStoreItem> store,
                                     ShopItemDefinition* definition, bool addContentCards) {
    // Both pointers are moved into the base call, so item and store are empty afterwards; the rest
    // of the method has to read the members shopItem and storeItem. When the base refuses the
    // offer, badge, price and background stay untouched.
    if (!ShopNode::SetShopItem(std::move(item), std::move(store), definition, addContentCards)) return false;
    // Without a definition the text is empty, which hides a badge left from an earlier offer.
    SetBadge(definition ? definition->Badge : std::string());
    Show(panelDebug.Get(), shopItem && shopItem->CustomData && shopItem->CustomData->HideProduction);
    // A description takes the place of the price: with one set, SetPrice is not called and the
    // free button carries the text.
    if (!definition || definition->Description.empty()) {
        SetPrice(shopItem.get(), storeItem.get());
    } else {
        SetDescription(definition->Description);
    }
    // A virtual call, so a kind can keep its template's background by overriding it with an empty
    // body, as the wide currency tile does.
    ApplyBackground();
    return true;
}

void PanelShopNodeSmall::ApplyBackground() {
    if (shopItemDefinition && !shopItemDefinition->SpriteBackground.empty())
        SetBackground(shopItemDefinition->SpriteBackground);
}

// The name is the last part of the path: "Epic" loads "ShopNodeSmallBackground/Epic". The player
// tile calls this with the character's rarity after ApplyBackground has run, so the rarity wins
// over the definition's background.
void PanelShopNodeSmall::SetBackground(const std::string& name) {
    if (imageBackground) imageBackground->SetSprite(shoptext::Sprite("ShopNodeSmallBackground/" + name));
}

// An empty text hides the panel and leaves the label alone. The text is looked up as written,
// without the upper-casing SetDescription does.
void PanelShopNodeSmall::SetBadge(const std::string& text) {
    if (!panelBadge) return;
    Show(panelBadge.Get(), !text.empty());
    if (!text.empty()) Write(labelBadge.Get(), GameEngineLocalization::Translate(text));
}

void PanelShopNodeSmall::SetNew(bool isNew) {
    Show(panelBadgeNew.Get(), isNew);
}

// Leaves all three buttons hidden when no price is found. The order of the tests matters: a free
// offer gets the free button whatever its currency, and the currency code is read only once the
// price is known to be virtual.
void PanelShopNodeSmall::SetPrice(const ShopItem* item, const GameEngineStoreItem* store) {
    HideAllPanels();
    const std::optional<GameEngineItemPrice> price =
        ShopManager::GetPrice(item, store, store ? store->itemDefinition : nullptr);
    if (!price) return;
    if (price->IsFree()) {
        Show(buttonFree.Get(), true);
    } else if (!price->purchaseWithVirtualCurrency) {
        Show(buttonPurchase.Get(), true);
        // For a price not paid in virtual currency the text comes from the store by product ID,
        // not from the amount held in the price.
        const std::string productId = store && store->itemDefinition ? store->itemDefinition->itemID : "";
        Write(labelPrice.Get(), shoptext::StorePrice(productId));
    } else if (price->Currency() == "RV") {
        // "RV" is paid by watching a video, so no amount is written. Another code, say "GM" with
        // 50, goes to the last branch and shows its formatted amount on the purchase button.
        Show(buttonWatchVideo.Get(), true);
    } else {
        Show(buttonPurchase.Get(), true);
        Write(labelPrice.Get(), shoptext::Currency(price->Currency(), price->purchasePrice));
    }
}

// Goes straight to the purchase button: unlike the overload above, it has no free or video case,
// so a zero amount is still written as a price.
void PanelShopNodeSmall::SetPrice(const CurrencyPrice& price) {
    SetFormattedPrice(shoptext::Currency(price.Currency, price.Amount));
}

void PanelShopNodeSmall::SetFormattedPrice(const std::string& text) {
    HideAllPanels();
    Show(buttonPurchase.Get(), true);
    Write(labelPrice.Get(), text);
}

// Borrows the free button as a text holder, replacing a price shown before. The text is
// upper-cased ahead of the lookup, so "Free gift" is searched as "FREE GIFT".
void PanelShopNodeSmall::SetDescription(const std::string& text) {
    HideAllPanels();
    Show(buttonFree.Get(), true);
    Write(labelFree.Get(), GameEngineLocalization::Translate(ToUpper(text)));
}

void PanelShopNodeSmall::HideAllPanels() {
    Show(buttonWatchVideo.Get(), false);
    Show(buttonFree.Get(), false);
    Show(buttonPurchase.Get(), false);
}

// Swaps the content for the cover image and also takes the price buttons away.
void PanelShopNodeSmall::HideContent() {
    HideAllPanels();
    Show(content.Get(), false);
    if (imageHiddenContent) imageHiddenContent->Owner().SetActive(true);
}

// Brings back the content but none of the price buttons HideContent switched off; they return only
// when a price or description is set again.
void PanelShopNodeSmall::ShowContent() {
    Show(content.Get(), true);
    if (imageHiddenContent) imageHiddenContent->Owner().SetActive(false);
}

// Uses the raycast switch, not the interactable one, so making a tile touchable again does not
// undo DisableAndGreyOut.
void PanelShopNodeSmall::SetTouchable(bool touchable) {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(touchable);
}

void PanelShopNodeSmall::DisableAndGreyOut() {
    if (effectGrayscale) effectGrayscale->Grayscale(true);
    if (canvasGroup) canvasGroup->SetInteractable(false);
    // Runs through SetDescription so that the price or video button disappears along with the
    // greying.
    SetDescription("YOURS");
}

void PanelShopNodeSmall::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onPurchase) onPurchase();
}

// The offer decides alone: when shopItem is set but brings no custom data or card pack, the result
// is null and the catalog definition is not consulted. The definition's pack counts only on a tile
// without an offer.
const CardPackContent* PanelShopNodeSmall::FirstContent() const {
    if (shopItem) {
        const auto& custom = shopItem->CustomData;
        return custom && custom->CardPack ? custom->CardPack->GetFirstCard() : nullptr;
    }
    return shopItemDefinition && shopItemDefinition->CardPack ? shopItemDefinition->CardPack->GetFirstCard()
                                                              : nullptr;
}

// ---- the kinds ----

bool PanelShopNodeSmallAvatar::SetShopItem(std::shared_ptr<ShopItem> item,
                                           std::shared_ptr<GameEngineStoreItem> store,
                                           ShopItemDefinition* definition, bool addContentCards) {
    // The result is dropped because this method returns false on both paths.
    PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards);
    if (VerifyContent<CharacterDefinition>()) {
        if (panelAvatarRoot) {
            // Loops over a copy of the child list, so destroying a child cannot disturb the
            // iteration.
            for (engine::Transform* child : std::vector<engine::Transform*>(panelAvatarRoot->Children()))
                engine::Destroy(child->Owner());
        }
        SetNew(false);
    }
    return false;
}

bool PanelShopNodeSmallCardPack::SetShopItem(std::shared_ptr<ShopItem> item,
                                             std::shared_ptr<GameEngineStoreItem> store,
                                             ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards))
        return false;
    SetNew(false);
    // A count of 20 reads "x20".
    if (definition) Write(labelAmount.Get(), "x" + std::to_string(definition->GetBundledItemOrUsageCount()));
    Write(labelTier.Get(), shoptext::Tier());
    if (imageCardPack && definition) imageCardPack->SetSprite(PackPicture(*definition));
    return true;
}

std::shared_ptr<engine::Sprite> PanelShopNodeSmallCardPack::PackPicture(
    const ShopItemDefinition& definition) {
    // A sprite can come back without a texture, so the pointer alone does not prove there is a
    // picture. The fallback looks under "CardPacks/" by the pack's SubType, and if that has no
    // texture either, the first result is returned after all, which may be null.
    std::shared_ptr<engine::Sprite> named = shoptext::Sprite(definition.Sprite);
    if ((named && named->texture) || !definition.CardPack) return named;
    // A definition that names no drawn picture shows the box of its pack's look.
    std::shared_ptr<engine::Sprite> look = shoptext::Sprite("CardPacks/" + definition.CardPack->SubType);
    return look && look->texture ? look : named;
}

bool PanelShopNodeSmallCloth::SetShopItem(std::shared_ptr<ShopItem> item,
                                          std::shared_ptr<GameEngineStoreItem> store,
                                          ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards))
        return false;
    // The base has already filled badge and price by now; a pack whose content is not clothing
    // makes the tile report failure all the same.
    if (!VerifyContent<ClothDefinition>()) return false;
    SetNew(false);
    const CardPackContent* first = FirstContent();
    Items* items = Items::InstanceIfAwake();
    const GameEngineItemDefinition* cloth =
        first && items ? items->GetItemDefinitionByID(first->ItemID) : nullptr;
    // An item not found in the catalog keeps its tile with price and badge, only without name,
    // preview, rarity and NEW mark.
    if (!cloth) return true;
    Write(labelCloth.Get(), cloth->itemName);
    if (const auto* clothDefinition = dynamic_cast<const ClothDefinition*>(cloth)) {
        if (imagePreview) imagePreview->SetSprite(ClothNode::Picture(*clothDefinition));
        if (imageRarity) imageRarity->SetSprite(shoptext::Sprite(clothDefinition->GetRaritySprite()));
    }
    // New to the player: a cloth the wardrobe knows and he does not own yet.
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    // The first content is known to be set here, since the catalog lookup above succeeded only
    // with it. A cloth the manager does not know leaves the NEW mark off.
    const std::shared_ptr<Cloth> known = clothes ? clothes->GetClothWithItemID(first->ItemID) : nullptr;
    SetNew(known && !known->IsOwning());
    return true;
}

bool PanelShopNodeSmallCurrency::SetShopItem(std::shared_ptr<ShopItem> item,
                                             std::shared_ptr<GameEngineStoreItem> store,
                                             ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards))
        return false;
    SetNew(false);
    // Without content the label keeps the text it had.
    if (const CardPackContent* first = FirstContent())
        Write(labelAmount.Get(), shoptext::Thousands(first->Amount));
    if (imageCurrency && definition) imageCurrency->SetSprite(shoptext::Sprite(definition->Sprite));
    return true;
}

// Sets neither offer nor price. A currency other than "GM" or "CN" leaves the free label as it is,
// and the amount is written as plain digits, without the Thousands formatting an offer gets.
void PanelShopNodeSmallCurrency::Set(const std::string& currency, int32_t amount, const std::string& sprite,
                                     const std::string& badge) {
    if (currency == "GM") Write(labelFree.Get(), GameEngineLocalization::Translate("GEMS"));
    if (currency == "CN") Write(labelFree.Get(), GameEngineLocalization::Translate("COINS"));
    Write(labelAmount.Get(), std::to_string(amount));
    if (imageCurrency) imageCurrency->SetSprite(shoptext::Sprite(sprite));
    SetBadge(badge);
}

bool PanelShopNodeSmallPlayer::SetShopItem(std::shared_ptr<ShopItem> item,
                                           std::shared_ptr<GameEngineStoreItem> store,
                                           ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards))
        return false;
    if (!VerifyContent<CharacterDefinition>()) return false;
    // Clears the card of an earlier offer, so that filling the tile twice does not stack two
    // cards.
    if (panelPlayerCardRoot) {
        for (engine::Transform* child : std::vector<engine::Transform*>(panelPlayerCardRoot->Children()))
            engine::Destroy(child->Owner());
    }
    SetNew(false);
    const CardPackContent* first = FirstContent();
    Write(labelAmount.Get(), "X" + std::to_string(first->Amount));
    Items* items = Items::InstanceIfAwake();
    const auto* character =
        dynamic_cast<const CharacterDefinition*>(items->GetItemDefinitionByID(first->ItemID));
    if (!character) return true;
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    const std::shared_ptr<Player> player = players ? players->GetPlayerWithItemID(first->ItemID) : nullptr;
    // Made before the check for a player, so the card and the rarity background appear even when
    // the manager knows no such player.
    PlayerCard* card = MakePlayerCard(*character, player);
    SetBackground(character->characterConfiguration.Rarity);
    if (!player) return true;
    if (card) {
        // With 12 cards held and 5 in the offer the bar shows 17 when addContentCards is set, else
        // 12.
        card->ShowCards(player->cards() + (addContentCards ? first->Amount : 0));
        card->ShowNew(false);
    }
    // The tile's own badge carries the NEW mark, while the one on the card was switched off above.
    SetNew(!player->isOwning());
    return true;
}

PlayerCard* PanelShopNodeSmallPlayer::MakePlayerCard(const CharacterDefinition& character,
                                                     const std::shared_ptr<Player>& player) {
    const engine::Template* small = character.templateCardSmall();
    if (!small || !panelPlayerCardRoot) return nullptr;
    auto* card = engine::Instantiate(*small, panelPlayerCardRoot.Get()).GetComponent<PlayerCard>();
    if (!card) return nullptr;
    card->Set(player, true);
    card->IgnoreTouch(true);
    card->SetLocked(false);
    // Fitted last, to the size of the root it was created under.
    card->FitInto(panelPlayerCardRoot->GetRect().Size());
    return card;
}

// ---- the wide tiles ----

bool PanelShopNodeHorizontalCardPack::SetShopItem(std::shared_ptr<ShopItem> item,
                                                  std::shared_ptr<GameEngineStoreItem> store,
                                                  ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmallCardPack::SetShopItem(std::move(item), std::move(store), definition,
                                                 addContentCards))
        return false;
    // Has to follow the base call, which has just shown a button for the price or description.
    HideAllPanels();
    return true;
}

bool PanelShopNodeHorizontalCurrency::SetShopItem(std::shared_ptr<ShopItem> item,
                                                  std::shared_ptr<GameEngineStoreItem> store,
                                                  ShopItemDefinition* definition, bool addContentCards) {
    if (!PanelShopNodeSmall::SetShopItem(std::move(item), std::move(store), definition, addContentCards))
        return false;
    SetNew(false);
    HideAllPanels();
    // With neither an offer nor a store item the tile stays without amount and picture, yet still
    // counts as filled.
    if (!shopItem && !storeItem) return true;
    if (const CardPackContent* first = FirstContent())
        Write(_labelAmount.Get(), "x" + shoptext::Thousands(first->Amount));
    if (_imageCurrency && definition) _imageCurrency->SetSprite(shoptext::Sprite(definition->Sprite));
    return true;
}

// ---- tickets ----

void PanelShopNodeTickets::SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) {
    SetNew(false);
    // SetShopItem is not involved here, so both members are assigned by hand, ahead of
    // FirstContent and SetPrice. FirstContent reaches shopItemDefinition only while shopItem is
    // empty.
    storeItem = std::move(item);
    // The cast gives null for a catalog item of another type; picture and amount are then skipped,
    // but the price is still set from the store item.
    auto* definition = storeItem ? dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition) : nullptr;
    shopItemDefinition = definition;
    if (definition) {
        if (imageCurrency) imageCurrency->SetSprite(shoptext::Sprite(definition->Sprite));
        if (const CardPackContent* first = FirstContent())
            Write(labelAmount.Get(), "X" + shoptext::Thousands(first->Amount));
    }
    SetPrice(nullptr, storeItem.get());
}

// An empty text hides the panel.
void PanelShopNodeTickets::ShowExpireTime(const std::string& text) {
    Show(panelExpireTime.Get(), !text.empty());
    Write(labelExpireTime.Get(), text);
}

std::string PanelShopNodeTickets::ItemId() const {
    return storeItem && storeItem->itemDefinition ? storeItem->itemDefinition->itemID : std::string();
}

}  // namespace courtrover
