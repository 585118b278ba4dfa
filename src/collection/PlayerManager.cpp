#include "collection/PlayerManager.h"

#include "account/Items.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "framework/ListMerge.h"

namespace courtrover {

void PlayerManager::UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration) {
    if (!PlayersConfiguration) return;
    if (playersConfiguration.StaminaAutoFill)
        PlayersConfiguration->StaminaAutoFill = playersConfiguration.StaminaAutoFill;
    auto& owned = PlayersConfiguration->Players;
    const auto itemID = [](const std::shared_ptr<PlayerConfiguration>& record) { return record->ItemID; };
    for (const std::shared_ptr<PlayerConfiguration>& pushed : playersConfiguration.Players)
        ReplaceSame(owned, pushed, itemID, WhenMissing::Append);
}

std::shared_ptr<Player> PlayerManager::GetPlayerWithItemID(const std::string& itemID) const {
    const auto found = players.find(itemID);
    return found == players.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<PlayerConfiguration>> PlayerManager::GetDirtyPlayerConfigurations() const {
    std::vector<std::shared_ptr<PlayerConfiguration>> dirty;
    if (!PlayersConfiguration) return dirty;
    for (const auto& record : PlayersConfiguration->Players)
        if (record->Dirty) dirty.push_back(record);
    return dirty;
}

void PlayerManager::OnCatalogItemsReceived() {
    const Items* registry = Items::Instance();
    const CharacterManager* characters = CharacterManager::Instance();
    if (!registry || !characters || !cardMaker_) return;
    engine::OrderedMap<std::string, std::shared_ptr<Player>> cards;
    for (const CharacterDefinition* character : registry->GetItemsOfType<CharacterDefinition>()) {
        std::shared_ptr<Player> card = GetPlayerWithItemID(character->itemID);
        if (!card) card = cardMaker_(characters->GetCharacterDefinition(character->itemID));
        if (card) cards.insert_or_assign(character->itemID, std::move(card));
    }
    players = std::move(cards);
}

}  // namespace courtrover
