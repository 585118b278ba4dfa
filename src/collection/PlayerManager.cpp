#include "collection/PlayerManager.h"

#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/data/JsonMapping.h"
#include "framework/ListMerge.h"

namespace courtrover {

PlayerManager::CardOperations& PlayerManager::Cards() {
    return engine::RunService<CardOperations>();
}

void PlayerManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                       const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find("Players");
    if (found == userReadOnlyData->end()) return;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->didReceiveCatalog) return;
    auto record = engine::FromJsonText<courtrover::PlayersConfiguration>(found->second);
    if (!record) {
        // The owned players stay as they were.
        engine::Log::Warning("PlayerManager: the owned players cannot be read");
        return;
    }
    PlayersConfiguration = std::move(*record);
    if (const CardOperations& cards = Cards(); cards.setOwning)
        for (const auto& [itemID, card] : players)
            if (card) cards.setOwning(*card, false);
    for (const std::shared_ptr<PlayerConfiguration>& owned : PlayersConfiguration->Players)
        TakeRecord(owned);
}

void PlayerManager::UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration) {
    if (!PlayersConfiguration) return;
    if (playersConfiguration.StaminaAutoFill)
        PlayersConfiguration->StaminaAutoFill = playersConfiguration.StaminaAutoFill;
    auto& owned = PlayersConfiguration->Players;
    const auto itemID = [](const std::shared_ptr<PlayerConfiguration>& record) { return record->ItemID; };
    for (const std::shared_ptr<PlayerConfiguration>& pushed : playersConfiguration.Players) {
        if (!pushed) continue;
        ReplaceSame(owned, pushed, itemID, WhenMissing::Append);
        TakeRecord(pushed);
    }
}

void PlayerManager::TakeRecord(const std::shared_ptr<PlayerConfiguration>& record) const {
    const std::shared_ptr<Player> card = record ? GetPlayerWithItemID(record->ItemID) : nullptr;
    if (!card) return;
    const CardOperations& cards = Cards();
    if (cards.takeRecord) cards.takeRecord(*card, record);
    if (cards.setOwning) cards.setOwning(*card, true);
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
    const auto& make = Cards().make;
    if (!registry || !characters || !make) return;
    engine::OrderedMap<std::string, std::shared_ptr<Player>> cards;
    for (const CharacterDefinition* character : registry->GetItemsOfType<CharacterDefinition>()) {
        std::shared_ptr<Player> card = GetPlayerWithItemID(character->itemID);
        if (!card) card = make(characters->GetCharacterDefinition(character->itemID));
        if (card) cards.insert_or_assign(character->itemID, std::move(card));
    }
    players = std::move(cards);
}

}  // namespace courtrover
