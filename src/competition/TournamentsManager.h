#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "competition/TournamentsConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's tournaments.
class TournamentsManager : public GameEngineSingleton<TournamentsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first tournaments arrive.
    std::optional<TournamentsConfiguration> userConfiguration;
    // How many tournaments the last refresh brought, for the badges.
    int32_t refreshedTournamentsCount = 0;

    // reset takes the configuration whole; otherwise each tournament replaces the held one with its UID in
    // place, tournaments the player does not have are ignored, and the refresh time and packs stay.
    void UpdateTournaments(const TournamentsConfiguration& configuration, bool reset = false);
    void UpdateRefreshTournamentsCount(const std::string& count);

    // The UID of the tournament the player plays in; empty when none.
    std::string runningTournamentUID;
    // The running tournament once it has started; nothing otherwise.
    const Tournament* GetRunningTournament() const;
    // The trophy of the running tournament's final (its round has reached the number of rounds, one prize
    // a round): until the tournament definitions arrive, the trophy is named by the definition's title id.
    std::optional<std::string> GetMatchTrophy() const;
};

}  // namespace courtrover
