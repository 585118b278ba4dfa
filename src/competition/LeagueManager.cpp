#include "competition/LeagueManager.h"

#include <algorithm>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/PlayerAccountTitleDataLeaguesConfiguration.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

namespace {

std::vector<LeagueConfiguration> Leagues() {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->Leagues) return {};
    return engine::FromJson<PlayerAccountTitleDataLeaguesConfiguration>(*account->titleData->Leagues)
        .LeagueConfigurations;
}

}  // namespace

bool LeagueManager::IsLeaguesAvailable() const {
    return !Leagues().empty();
}

std::optional<LeagueConfiguration> LeagueManager::GetLeagueConfiguration(int32_t league) const {
    const std::vector<LeagueConfiguration> leagues = Leagues();
    if (leagues.empty()) return std::nullopt;
    return leagues[static_cast<size_t>(std::clamp(league, 0, static_cast<int32_t>(leagues.size()) - 1))];
}

void LeagueManager::UpdateLeague(const std::string& /*tag*/, std::function<void()> onDone, bool /*force*/,
                                 int32_t /*leaderPointsWon*/) {
    if (onDone) onDone();
}

}  // namespace courtrover
