/*
 * Shows one reward by switching on a single icon, filling it and writing the amount. The two Set
 * overloads and the points setters all end in ShowIcon and ShowAmount, so a widget can be given
 * another reward and the former icon goes away. Currencies and card packs take a sprite from the
 * resource provider, a player gets a card instantiated under its icon, and a cloth reuses the node
 * already in the widget. Missing managers, resources or widget parts skip their step and leave the
 * rest in place.
 */
#include "shop/screens/PanelReward.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/Cloth.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "match/Player.h"
#include "shop/CardPackContent.h"
#include "shop/CurrencyPrice.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool show) {
    if (image) image->Owner().SetActive(show);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    // Without a provider the image keeps the sprite it had.
    const ResourceProvider* resources = ResourceProvider::Instance();
    if (image && resources) image->SetSprite(resources->GetResource<engine::Sprite>(path));
}

// An item counts one at least, whatever the amount says.
std::string Times(int32_t amount) {
    // Amounts of 0 and 1 both read "X1", and 3 reads "X3".
    return "X" + std::to_string(std::max(amount, 1));
}

}  // namespace

void PanelReward::ShowIcon(bool currency, bool cardPack, bool player, bool cloth) {
    ShowImage(iconCurrency, currency);
    ShowImage(iconCardPack, cardPack);
    nodeparts::Show(iconPlayer, player);
    nodeparts::Show(iconCloth, cloth);
}

void PanelReward::ShowCurrency(const std::string& sprite, int32_t amount) {
    ShowIcon(true, false, false, false);
    SetSprite(iconCurrency, sprite);
    ShowAmount(std::to_string(amount), false);
}

void PanelReward::Set(const CurrencyPrice& reward, bool collectable) {
    // Sets the sprite found by path first, so that it remains when the account is not awake or has
    // no sprite for this currency; the account's own sprite replaces it below.
    ShowCurrency("Currency/" + reward.Currency, reward.Amount);
    // A price's icon is the one the account shows that currency with, where it has one.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const GameEnginePlayerAccountCurrencyConfiguration* configuration =
        account ? account->GetCurrencyConfiguration(reward.Currency) : nullptr;
    if (iconCurrency && configuration && configuration->sprite)
        iconCurrency->SetSprite(configuration->sprite);
    // Only the collectable case touches the layout element. A later call with false does not undo
    // the width, so a widget keeps it once it is set.
    if (collectable && layoutElement) {
        layoutElement->SetPreferredWidth(kCollectableWidth);
        layoutElement->SetFlexibleWidth(-1);
    }
}

// The type is matched by its exact text, and SubType or Currency completes the sprite's path: a
// card pack of SubType "Gold" would load "CardPacks/Gold".
void PanelReward::Set(const CardPackContent& reward) {
    if (reward.Type == "Currency") {
        ShowCurrency("Currency/" + reward.Currency, reward.Amount);
    } else if (reward.Type == "CardPack") {
        ShowIcon(false, true, false, false);
        SetSprite(iconCardPack, "CardPacks/" + reward.SubType);
        ShowAmount(Times(reward.Amount), false);
    } else if (reward.Type == "Player") {
        ShowPlayer(reward);
    } else if (reward.Type == "Cloth") {
        ShowCloth(reward);
    }
}

void PanelReward::ShowPlayer(const CardPackContent& reward) {
    ShowIcon(false, false, true, false);
    ShowAmount(Times(reward.Amount), false);
    if (!iconPlayer) return;
    // Cards from an earlier reward are removed before the new one is looked up, so an unknown
    // player leaves the icon empty instead of showing the wrong card. The children are copied into
    // a vector of their own, so destroying them can't disturb the loop.
    const std::vector<engine::Transform*> shown = iconPlayer->GetTransform().Children();
    for (engine::Transform* child : shown)
        engine::Destroy(child->Owner());
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    const std::shared_ptr<Player> player = players ? players->GetPlayerWithItemID(reward.ItemID) : nullptr;
    const engine::Template* small =
        player && player->characterDefinition ? player->characterDefinition->templateCardSmall() : nullptr;
    // Covers every gap in the chain above: no manager, no player with that item ID, no character
    // definition or no small template. A non-null template therefore also proves that player is
    // set for the lines below.
    if (!small) return;
    if (auto* card = engine::Instantiate(*small, &iconPlayer->GetTransform()).GetComponent<PlayerCard>()) {
        card->Set(player, false);
        // The card is there to be looked at: it takes no touches, and it is drawn unlocked even
        // for a player not yet owned, who is marked as new instead.
        card->IgnoreTouch(true);
        card->SetLocked(false);
        card->ShowNew(!player->isOwning());
        // Shows the player's cards with the reward added: 4 cards and a reward of 3 read 7.
        card->ShowCards(player->cards() + reward.Amount);
        if (const auto* rect = iconPlayer->GetRectTransform()) card->FitInto(rect->GetRect().Size());
    }
}

void PanelReward::ShowCloth(const CardPackContent& reward) {
    ShowIcon(false, false, false, true);
    ShowAmount(Times(reward.Amount), false);
    ClothManager* clothes = ClothManager::InstanceIfAwake();
    const std::shared_ptr<Cloth> cloth = clothes ? clothes->GetClothWithItemID(reward.ItemID) : nullptr;
    // For an unknown cloth the icon and the amount are already switched over, while the node keeps
    // its former content.
    if (!cloth || !clothNode) return;
    clothNode->SetPreview(cloth);
    clothNode->UpdateNode();
    // Unlocked for the same reason as the player's card: a reward is shown in full, and a cloth
    // not owned yet carries the new mark.
    clothNode->SetLocked(false, 0);
    clothNode->SetNew(!cloth->IsOwning());
}

// Points have a fixed icon path and skip the account lookup that Set makes for a currency price.
void PanelReward::SetSeasonPoints(int32_t points) {
    ShowCurrency("Currency/SP", points);
}

void PanelReward::SetPoints(int32_t points) {
    ShowCurrency("Currency/MP", points);
}

void PanelReward::ShowAmount(const std::string& text, bool) {
    if (labelAmount) labelAmount->SetText(text);
}

}  // namespace courtrover
