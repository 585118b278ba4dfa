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
};

}  // namespace courtrover
