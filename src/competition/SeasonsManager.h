#pragma once

#include <optional>
#include <string>

#include "competition/Season.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// A season of the title data's season calendar; its ID names the season.
struct SeasonConfiguration {
    std::string ID;
};

// The seasons and the one the player joined.
class SeasonsManager : public GameEngineSingleton<SeasonsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // None while the player has not joined a season.
    std::optional<Season> joinedSeason;
    // The season running now; none outside every season. The season calendar of the title data sets it.
    std::optional<SeasonConfiguration> activeSeason;

    const SeasonConfiguration* GetActiveSeason() const { return activeSeason ? &*activeSeason : nullptr; }

    // The record replaces the joined season whole. Matching it to the season configurations of the title
    // data comes with the seasons themselves.
    void UpdateSeason(const Season& season) { joinedSeason = season; }
};

}  // namespace courtrover
