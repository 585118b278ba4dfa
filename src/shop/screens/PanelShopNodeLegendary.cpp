/*
 * Draws offers that sell a single player, as two kinds of tile sharing one preview.
 * ShowLegendaryOffer tries the large player view and falls back to the small card; both take their
 * player from OfferedPlayer, which builds a stand-alone preview for one not owned yet.
 * PanelShopNodeLegendary sends a press through the confirmation dialog before onPurchase runs,
 * while PanelShopNodeLegendaryDailyDeal calls OnPurchase directly. On either tile a purchased
 * offer swaps its button for a "YOURS" description and stops taking input.
 */
#include "shop/screens/PanelShopNodeLegendary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelShop.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using shoptext::Show;
using shoptext::Write;

// Null as soon as a link is missing: no item, no custom data or no card pack. Callers that have
// not checked the item must test the result.
const CardPackContent* FirstContentOf(const ShopItem* item) {
    const auto* custom = item && item->CustomData ? &*item->CustomData : nullptr;
    return custom && custom->CardPack ? custom->CardPack->GetFirstCard() : nullptr;
}

}  // namespace

namespace {

// The player a legendary offer sells, as he would come: a player not owned as the player he would be (no
// level, no cards, full stamina). cards: his cards with the offer's.
std::shared_ptr<Player> OfferedPlayer(const ShopItem& shopItem, int32_t& cards) {
    // The offer is identified by the first card of its pack alone. On a null return cards is left
    // as the caller set it.
    const CardPackContent* first = FirstContentOf(&shopItem);
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    std::shared_ptr<Player> player = first && players ? players->GetPlayerWithItemID(first->ItemID) : nullptr;
    if (!player || !player->characterDefinition) return nullptr;
    // A player with 12 cards and an offer of 5 gives 17. It is set before ownership is looked at,
    // so the preview of a player not owned carries the sum as well.
    cards = player->cards() + first->Amount;
    // An owned player is the manager's own object, not a copy, so changes made to it would reach
    // the collection.
    if (player->isOwning()) return player;
    // The preview is a new Player with its own configuration, which leaves the manager's record of
    // the player untouched.
    auto preview = std::make_shared<Player>(player->characterDefinition);
    auto configuration = std::make_shared<PlayerConfiguration>();
    configuration->Level = 0;
    configuration->Cards = 0;
    configuration->ItemID = first->ItemID;
    configuration->Stamina = player->GetStaminaMaximum();
    preview->SetFromPlayerConfiguration(configuration);
    return preview;
}

void ClearChildren(engine::RectTransform& root) {
    // Walks a copy of the child list, since destroying a child may change the list being read.
    for (engine::Transform* child : std::vector<engine::Transform*>(root.Children()))
        engine::Destroy(child->Owner());
}

}  // namespace

PlayerCard* ShowLegendaryPlayer(engine::RectTransform* root, const ShopItem& shopItem) {
    if (!root) return nullptr;
    // The old preview goes before the new player is known, so when no card can be made the root
    // ends up empty rather than showing the previous offer.
    ClearChildren(*root);
    int32_t cards = 0;
    const std::shared_ptr<Player> player = OfferedPlayer(shopItem, cards);
    const engine::Template* small = player ? player->characterDefinition->templateCardSmall() : nullptr;
    if (!small) return nullptr;
    auto* card = engine::Instantiate(*small, root).GetComponent<PlayerCard>();
    if (!card) return nullptr;
    card->Set(player, false);
    card->ShowOwned(true);
    card->IgnoreTouch(true);
    // The total including the offer's cards is passed separately, because the player's own count
    // does not contain them.
    card->ShowCards(cards);
    card->ShowNew(!player->isOwning());
    // Scales to the root's current size, so the root should already have its layout when this is
    // called.
    card->FitInto(root->GetRect().Size());
    return card;
}

PanelPlayerNodeView* ShowLegendaryPlayerNode(engine::RectTransform* root, const ShopItem& shopItem) {
    // Without the preview template the large view is not used at all, even if the big template for
    // the rarity exists.
    if (!root || !engine::Templates::Find(kPlayerPreviewTemplate)) return nullptr;
    int32_t cards = 0;
    const std::shared_ptr<Player> player = OfferedPlayer(shopItem, cards);
    // A player without a rarity has no big template name, so this ends in null and the caller
    // falls back to the small card.
    const std::optional<Rarity> rarity =
        player ? player->characterDefinition->characterConfiguration.GetRarity() : std::nullopt;
    const engine::Template* big =
        rarity ? engine::Templates::Find(PanelPlayerNodeView::BigTemplateName(*rarity)) : nullptr;
    if (!big) return nullptr;
    // Clearing waits until the template is found; a failure before this point leaves the root as
    // it was.
    ClearChildren(*root);
    auto* node = engine::Instantiate(*big, root).GetComponent<PanelPlayerNodeView>();
    if (!node) return nullptr;
    node->SetPlayer(player, true, false, cards);
    node->ApplyNewBadge();
    if (node->buttonClose) node->buttonClose->SetActive(false);
    node->ShowUpgradeButton(false);
    node->HideStaminaPurchaseButton();
    // The view is laid out at the fixed kSize and fitted from that into the root.
    PlayerCard::FitInto(*node, PanelPlayerNodeView::kSize, root->GetRect().Size());
    return node;
}

// Returns whichever view was made as a plain component, or null when neither could be.
engine::Component* ShowLegendaryOffer(engine::RectTransform* root, const ShopItem& shopItem) {
    if (PanelPlayerNodeView* node = ShowLegendaryPlayerNode(root, shopItem)) return node;
    return ShowLegendaryPlayer(root, shopItem);
}

bool PanelShopNodeLegendary::SetShopItem(std::shared_ptr<ShopItem> item,
                                         std::shared_ptr<GameEngineStoreItem> store,
                                         ShopItemDefinition* definition, bool addContentCards) {
    // The arguments are moved into the base call, so everything after it must read the members
    // instead.
    ShopNode::SetShopItem(std::move(item), std::move(store), definition, addContentCards);
    // False tells the caller there is no offer to show; nothing on the tile has been switched yet.
    if (!shopItem || shopItem->ItemId.empty()) return false;
    Show(panelDescription.Get(), false);
    if (labelDescription) labelDescription->Owner().SetActive(false);
    Show(buttonPurchase.Get(), true);
    // An offer without a valid player still counts as set, but its price, amount and preview are
    // not written.
    if (!shopItem->HasCardPackValidPlayer()) return true;
    if (shopItem->price)
        Write(labelPrice.Get(),
              shoptext::Currency(shopItem->price->Currency(), shopItem->price->purchasePrice));
    // The first card is used without a null test on the strength of HasCardPackValidPlayer above,
    // so this has to stay below that check.
    Write(labelAmount.Get(), "X" + std::to_string(FirstContentOf(shopItem.get())->Amount));
    ShowLegendaryOffer(panelPlayerCardRoot.Get(), *shopItem);
    return true;
}

void PanelShopNodeLegendary::UpdateHeader(const std::string& text) {
    Write(labelHeader.Get(), GameEngineLocalization::Translate(text));
}

void PanelShopNodeLegendary::UpdateHeader() {
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    const auto* monday = shops && shops->Shops ? shops->Shops->LegendaryMonday.get() : nullptr;
    // The whole phrase is the translation key: a DayOfWeek of "FRIDAY" looks up "LEGENDARY
    // FRIDAY".
    Write(labelHeader.Get(),
          GameEngineLocalization::Translate("LEGENDARY " + (monday ? monday->DayOfWeek : "")));
}

// The description and the purchase button exclude each other; SetShopItem switches them back.
void PanelShopNodeLegendary::ShowDescription(const std::string& text) {
    Show(panelDescription.Get(), true);
    if (labelDescription) labelDescription->Owner().SetActive(true);
    Write(labelDescription.Get(), text);
    Show(buttonPurchase.Get(), false);
}

void PanelShopNodeLegendary::DisableAndGreyOut() {
    ShowDescription(GameEngineLocalization::Translate("YOURS"));
    if (effectGrayscale) effectGrayscale->Grayscale(true);
    if (canvasGroup) canvasGroup->SetInteractable(false);
}

void PanelShopNodeLegendary::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    MenuManager* menus = MenuManager::Current();
    if (!menus) return;
    // The two offers share this tile, and the store ID alone tells the dialog which it is
    // confirming.
    const auto type = storeID == "PlayerDeal" ? DialogConfirmPurchase::ConfirmationType::PlayerDeal
                                              : DialogConfirmPurchase::ConfirmationType::LegendaryMonday;
    menus->ShowConfirmPurchaseDialog(type, shopItem, PanelShop::SoldRecordOf(shopItem.get(), storeItem.get()),
                                     nullptr, [tile = engine::Ref<PanelShopNodeLegendary>(this)] {
                                         // The dialog may answer after the tile is gone, so the
                                         // reference is tested before its callback.
                                         if (tile && tile->onPurchase) tile->onPurchase();
                                     });
}

void PanelShopNodeLegendaryDailyDeal::Configure(std::shared_ptr<ShopItem> item,
                                                std::shared_ptr<GameEngineStoreItem> store) {
    shopItem = std::move(item);
    storeItem = std::move(store);
    // The three labels are written together or not at all; a template lacking one keeps its own
    // texts.
    if (_labelHeader && _labelAmount && _labelPrice) {
        const ShopManager* shops = ShopManager::InstanceIfAwake();
        const auto* deal = shops && shops->Shops ? shops->Shops->LegendaryDailyDeal.get() : nullptr;
        if (deal)
            Write(_labelHeader.Get(), deal->LocalizedName.empty()
                                          ? deal->Name
                                          : GameEngineLocalization::Translate(deal->LocalizedName));
        const CardPackContent* first = FirstContentOf(shopItem.get());
        // Without a card or a store definition the labels are emptied, so a reused tile does not
        // keep the previous offer's values.
        Write(_labelAmount.Get(), first ? "X" + std::to_string(first->Amount) : std::string());
        Write(_labelPrice.Get(), storeItem && storeItem->itemDefinition
                                     ? shoptext::StorePrice(storeItem->itemDefinition->itemID)
                                     : std::string());
    }
    if (_buttonPurchase && _panelDescription && _labelDescription) {
        Show(_buttonPurchase.Get(), true);
        Show(_panelDescription.Get(), false);
        _labelDescription->Owner().SetActive(false);
        _labelDescription->SetText("");
    }
    // A missing item or price counts as not real money, which hides the button shown just above.
    const bool realMoney = shopItem && shopItem->price && !shopItem->price->purchaseWithVirtualCurrency;
    Show(_buttonPurchase.Get(), realMoney);
    if (shopItem && shopItem->HasCardPackValidPlayer())
        ShowLegendaryOffer(panelPlayerCardRoot.Get(), *shopItem);
}

// False changes nothing, so call this after Configure, which hides the description and may show
// the button again.
void PanelShopNodeLegendaryDailyDeal::SetRedeemed(bool redeemed) {
    if (!redeemed) return;
    Show(_panelDescription.Get(), true);
    if (_labelDescription) {
        _labelDescription->Owner().SetActive(true);
        _labelDescription->SetText(GameEngineLocalization::Translate("YOURS"));
    }
    Show(_buttonPurchase.Get(), false);
    if (_effectGrayscale) _effectGrayscale->Grayscale(true);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void PanelShopNodeLegendaryDailyDeal::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    // No confirmation is asked here; whoever installed the callback decides what follows.
    if (OnPurchase) OnPurchase();
}

}  // namespace courtrover
