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

const Tournament* TournamentsManager::GetRunningTournament() const {
    if (!userConfiguration || runningTournamentUID.empty()) return nullptr;
    for (const Tournament& tournament : userConfiguration->Tournaments) {
        if (tournament.UID == runningTournamentUID) return tournament.Started ? &tournament : nullptr;
    }
    return nullptr;
}

std::optional<std::string> TournamentsManager::GetMatchTrophy() const {
    const Tournament* running = GetRunningTournament();
    if (!running || running->Prizes.empty() || running->Round < static_cast<int32_t>(running->Prizes.size()))
        return std::nullopt;
    return running->TitleID;
}

}  // namespace courtrover
