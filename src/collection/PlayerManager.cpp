#include "collection/PlayerManager.h"

#include "account/Items.h"
#include "collection/CharacterDefinition.h"
#include "framework/ListMerge.h"

namespace courtrover {

void PlayerManager::UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration) {
    if (!PlayersConfiguration) return;
    if (playersConfiguration.StaminaAutoFill)
        PlayersConfiguration->StaminaAutoFill = playersConfiguration.StaminaAutoFill;
    auto& owned = PlayersConfiguration->Players;
    for (const PlayerConfiguration& pushed : playersConfiguration.Players)
        ReplaceSame(owned, pushed, &PlayerConfiguration::ItemID, WhenMissing::Append);
}

void PlayerManager::OnCatalogItemsReceived() {
    players.clear();
    if (Items* registry = Items::Instance()) players = registry->GetItemsOfType<CharacterDefinition>();
}

}  // namespace courtrover
