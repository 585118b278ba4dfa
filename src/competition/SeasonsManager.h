#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competition/Season.h"
#include "competition/SeasonsConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The seasons and the one the player joined.
class SeasonsManager : public GameEngineSingleton<SeasonsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // None while the player has not joined a season.
    std::optional<Season> joinedSeason;
    // The title data's "Seasons" as last received; none while it had none.
    std::optional<SeasonsConfiguration> seasonsConfiguration;
    // The season running now; none outside every season. The season calendar of the title data sets it.
    std::optional<SeasonConfiguration> activeSeason;

    const SeasonConfiguration* GetActiveSeason() const { return activeSeason ? &*activeSeason : nullptr; }
    // A season is running.
    bool IsSeasonAvailable() const { return activeSeason.has_value(); }
    // The joined season's configuration: the running season when it is the one joined; none otherwise.
    const SeasonConfiguration* GetPlayingSeason() const;

    // The record replaces the joined season whole; it is not matched to the season configurations of the
    // title data.
    void UpdateSeason(const Season& season) { joinedSeason = season; }
    // The season pass's perk of that name is active: the joined season is the running one, the player holds
    // its pass and the season lists the perk.
    bool IsPerkActive(const std::string& perk) const;
    // The value of the season pass's perk of that name under the same conditions, else defaultValue.
    int32_t GetPerkValue(const std::string& perk, int32_t defaultValue) const;
    // The season pass's perks as lines of styled text, each ending in a check mark, then the two lines every
    // pass gives. Empty outside a season, without the season asked for, or when it lists no perks. The
    // client knows no season before it runs, so an upcoming one has no lines yet.
    std::vector<std::string> GetPerksDescription(bool upcoming) const;
    // Takes the new title data's seasons.
    void OnTitleDataReceived();

    // The joined season's unopened card packs.
    bool HasCardPacks() const {
        return joinedSeason && joinedSeason->CardPacks && !joinedSeason->CardPacks->empty();
    }
    std::vector<CardPack> GetCardPacks() const {
        return HasCardPacks() ? *joinedSeason->CardPacks : std::vector<CardPack>{};
    }
};

}  // namespace courtrover
