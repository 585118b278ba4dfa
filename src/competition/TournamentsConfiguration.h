#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competition/Tournament.h"
#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's tournaments.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct TournamentsConfiguration {
    // When the back end offers new tournaments.
    std::optional<std::string> RefreshTime;
    std::vector<Tournament> Tournaments;
    // Won prizes that wait to be opened.
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(TournamentsConfiguration, RefreshTime, Tournaments, CardPacks);

}  // namespace courtrover
