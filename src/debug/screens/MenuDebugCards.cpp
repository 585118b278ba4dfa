/*
 * Shows one player of the player manager's list as a small card or a big node. Each step or toggle
 * changes the index or the mode and then goes through UpdateCard, which throws away the old view
 * and builds a new one from a template. Adding cards keeps the view and only animates the count on
 * the card.
 */
#include "debug/screens/MenuDebugCards.h"

#include <algorithm>
#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "debug/screens/MenuDebugDesign.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "match/Player.h"

namespace courtrover {

namespace {

// Reads the manager only if it is already awake; without one the count is 0.
int PlayerCount() {
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    return players ? static_cast<int>(players->players.size()) : 0;
}

// Stepping past either end of 0 to 99 comes round to the other; with fewer players the index comes round
// at the last player instead, so that it always names one.
int Stepped(int index, int by) {
    // With 12 players, stepping on from 11 gives 12, which wraps to 0, and stepping back from 0
    // gives 11. With 150 players the limit is 100, so 99 steps on to 0. With none the index still
    // runs 0 to 99, and ShownPlayer finds nobody.
    const int count = PlayerCount();
    const int indexes = MenuDebugCards::kLastIndex + 1;
    return WrapIndex(index + by, count > 0 ? std::min(indexes, count) : indexes);
}

const engine::Template* NodeTemplate(const Player& player) {
    const auto rarity = player.characterDefinition->characterConfiguration.GetRarity();
    // The template for the player's rarity is preferred; without a rarity, or without a template
    // registered for it, the character's own big card serves.
    const engine::Template* big =
        rarity ? engine::Templates::Find(PanelPlayerNodeView::BigTemplateName(*rarity)) : nullptr;
    return big ? big : player.characterDefinition->cardTemplateBig();
}

template <class T>
T* Make(const engine::Template* from, engine::Transform* root) {
    if (!from || !root) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*from, root);
    T* shown = made.GetComponentInChildren<T>(true);
    // An instance that lacks the wanted component is destroyed at once, so no stray object is left
    // under the root.
    if (!shown) engine::Destroy(made);
    return shown;
}

}  // namespace

std::shared_ptr<Player> MenuDebugCards::ShownPlayer() const {
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    // The range is checked on each call because the list can be shorter than when the index was
    // set.
    if (!players || playerIndex < 0 || playerIndex >= static_cast<int>(players->players.size()))
        return nullptr;
    return (players->players.begin() + playerIndex)->second;
}

void MenuDebugCards::OnMenuOpening() {
    MenuDebugDesign::OnMenuOpening();
    UpdateCard();
}

void MenuDebugCards::UpdateCard() {
    // Both views are destroyed and cleared whatever the mode, so after a toggle the card and the
    // node never show together.
    if (playerCard) engine::Destroy(playerCard->Owner());
    if (playerNode) engine::Destroy(playerNode->Owner());
    playerCard = nullptr;
    playerNode = nullptr;
    if (labelCardType) labelCardType->SetText(showPlayerNode ? "NODE" : "CARD");
    const std::shared_ptr<Player> player = ShownPlayer();
    // The view's name is already updated by now, so an empty preview still says which mode is on.
    if (!player || !player->characterDefinition) return;
    if (showPlayerNode) {
        playerNode = Make<PanelPlayerNodeView>(
            templatePlayerNode ? templatePlayerNode : NodeTemplate(*player), rootPlayerNode.Get());
        if (playerNode) playerNode->SetPlayer(player, true, false, player->cards());
        return;
    }
    playerCard = Make<PlayerCard>(
        templatePlayerCard ? templatePlayerCard : player->characterDefinition->cardTemplateSmall(),
        rootPlayerCard.Get());
    if (playerCard) playerCard->Set(player, false);
}

void MenuDebugCards::OnNextClicked() {
    playerIndex = Stepped(playerIndex, 1);
    UpdateCard();
}

void MenuDebugCards::OnPreviousClicked() {
    playerIndex = Stepped(playerIndex, -1);
    UpdateCard();
}

void MenuDebugCards::OnToggleCardTypeClicked() {
    showPlayerNode = !showPlayerNode;
    UpdateCard();
}

void MenuDebugCards::OnAddCardsClicked(int amount) {
    // Needs a card on show; in node mode, or when no card could be made, the click does nothing.
    if (showPlayerNode || !playerCard) return;
    const std::shared_ptr<Player> player = ShownPlayer();
    // Counts from the player's real number, which is not changed here, so pressing +10 twice on a
    // player with 5 cards aims at 15 both times.
    if (player) playerCard->AnimateToNewCardAmount(player->cards() + amount, 0, kAddCardsDelay, true);
}

}  // namespace courtrover
