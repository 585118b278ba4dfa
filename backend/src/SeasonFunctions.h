#pragma once

#include <cstdint>
#include <optional>

#include "EconomyContent.h"
#include "GameDraws.h"
#include "SeasonContent.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// What the season functions read and change.
struct SeasonServices {
    const SeasonContent& seasons;
    const EconomyContent& economy;
    const StatisticSettings& statistics;
    GameDraws& draws;
    // The ranks by experience, which the seasons' eligibility reads; without them every player counts as
    // rank 1.
    const TeamContent* teams = nullptr;
};

// The season pass's server functions on the player's read-only "Season" and his statistic "SP":
// "SeasonJoin" (the season active on the back end's clock; debug dates for test accounts only),
// "SeasonStarted" and "SeasonEnded" (the popups shown), "SeasonCreateCardPack" (a reached reward of the
// road, once, held as a pack of the season until "CardPackRedeem" opens it), "SeasonPurchasedPass" (the
// premium lane, against a validated purchase of the season's pass) and "SeasonSkip" (the next rank for the
// step's gems); and "MultiplierEvents_RemoveExpiredEvent". "PlayerLogin", registered before, gives the
// player the multiplier event that runs or comes next. Each stores its reply by "ExecuteID". The services
// must outlive the registry.
void RegisterSeasonFunctions(FunctionRegistry& functions, const SeasonServices& services);

// The season points a finished match pays: the base times the multiplier of the player's event running
// now. They go into "SP" only while the player plays a season that runs (joined, started, not ended).
struct AwardedSeasonPoints {
    int64_t points = 0;
    // "SP" after the match; nothing when no joined season runs.
    std::optional<int64_t> seasonPoints;
};
AwardedSeasonPoints AwardSeasonPoints(FunctionCall& call, const SeasonServices& services, int64_t basePoints);

}  // namespace courtrover::backend
