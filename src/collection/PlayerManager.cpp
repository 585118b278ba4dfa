#include "collection/PlayerManager.h"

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

}  // namespace courtrover
