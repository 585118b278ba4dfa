#include "competition/LeagueManager.h"

namespace courtrover {

void LeagueManager::UpdateLeague(const std::string& /*tag*/, std::function<void()> onDone, bool /*force*/,
                                 int32_t /*leaderPointsWon*/) {
    if (onDone) onDone();
}

}  // namespace courtrover
