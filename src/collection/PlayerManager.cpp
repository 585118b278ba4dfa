#include "collection/PlayerManager.h"

#include <algorithm>

namespace courtrover {

void PlayerManager::UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration) {
    if (!PlayersConfiguration) return;
    if (playersConfiguration.StaminaAutoFill)
        PlayersConfiguration->StaminaAutoFill = playersConfiguration.StaminaAutoFill;
    auto& owned = PlayersConfiguration->Players;
    for (const PlayerConfiguration& pushed : playersConfiguration.Players) {
        const auto same = std::find_if(owned.begin(), owned.end(), [&](const PlayerConfiguration& player) {
            return player.ItemID == pushed.ItemID;
        });
        if (same != owned.end())
            *same = pushed;
        else
            owned.push_back(pushed);
    }
}

}  // namespace courtrover
