#include "competition/TournamentsManager.h"

#include <algorithm>

#include "competition/RefreshedCount.h"

namespace courtrover {

void TournamentsManager::UpdateTournaments(const TournamentsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
        return;
    }
    if (!userConfiguration) return;
    auto& held = userConfiguration->Tournaments;
    for (const Tournament& pushed : configuration.Tournaments) {
        const auto same = std::find_if(held.begin(), held.end(), [&](const Tournament& tournament) {
            return tournament.UID == pushed.UID;
        });
        if (same != held.end()) *same = pushed;
    }
}

void TournamentsManager::UpdateRefreshTournamentsCount(const std::string& count) {
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedTournamentsCount = *read;
}

}  // namespace courtrover
