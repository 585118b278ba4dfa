#include "game/GameAnalytics.h"

#include <memory>
#include <optional>
#include <vector>

#include "analytics/AnalyticsDataConverter.h"
#include "collection/CharacterDefinition.h"
#include "match/Player.h"
#include "match/Team.h"
#include "shop/screens/PackOpenServices.h"

namespace courtrover::game {

namespace {

std::vector<AnalyticsPlayer> LineUp(const Team& team, std::optional<PlayerRole> role) {
    std::vector<AnalyticsPlayer> players;
    for (const std::shared_ptr<Player>& player : team.players) {
        if (!player || !player->characterDefinition) continue;
        if (role && !player->characterDefinition->IsRole(*role)) continue;
        players.emplace_back(player->characterDefinition->itemID, player->upgradeLevel, player->roleApplied,
                             player->GetStaminaCurrent(0));
    }
    return players;
}

}  // namespace

void WireAnalytics() {
    AnalyticsConverterHooks& hooks = AnalyticsConverterHooks::Current();
    hooks.packPoints = PackOpenServices::FromManagers().piggyPackPoints;
    hooks.lineUp = &LineUp;
}

}  // namespace courtrover::game
