#include "competition/TournamentsManager.h"

#include "competition/RefreshedCount.h"
#include "framework/ListMerge.h"

namespace courtrover {

void TournamentsManager::UpdateTournaments(const TournamentsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
        return;
    }
    if (!userConfiguration) return;
    auto& held = userConfiguration->Tournaments;
    for (const Tournament& pushed : configuration.Tournaments)
        ReplaceSame(held, pushed, &Tournament::UID, WhenMissing::Skip);
}

void TournamentsManager::UpdateRefreshTournamentsCount(const std::string& count) {
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedTournamentsCount = *read;
}

}  // namespace courtrover
