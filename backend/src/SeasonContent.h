#pragma once

// The season pass as the back end keeps it: the title data "Seasons" (each season's road of steps with a
// free and a premium lane of card packs, its pass product and perks), repeating on a rolling schedule, and
// the season-point multiplier events of multiplier_events.json, repeating the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "PlayerEligibility.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// Redeem indices keep lane and pack below this, so that the indices of different rewards differ.
inline constexpr int64_t kRedeemIndexBase = 16;
// Past the road's last step every this many points are one more end-of-road rank.
inline constexpr int64_t kEndOfRoadPoints = 75;

// One step of a season's road.
struct SeasonStep {
    int64_t points = 0;
    // Gems to skip from this step's rank to the next.
    int64_t skip = 0;
    bool endOfRoad = false;
    // 1, 2, 3, ... for the paid steps in road order; 0 for the free one.
    int64_t rank = 0;
    // By lane (0 free, 1 premium), the lane's packs; an empty entry is a null.
    std::vector<std::vector<Json>> lanes;

    bool IsFree() const { return points == 0; }
};

// Where season points put a player on a road, as the game's own screens count it.
struct SeasonStanding {
    int64_t rank = 0;
    // The step the skip offer stands on (the game's `rewardIndex`); nothing on the end of the road.
    std::optional<size_t> skipStep;
    // The points at which the next rank is reached; nothing on the end of the road.
    std::optional<int64_t> nextRankPoints;
    bool endOfRoad = false;
};

// A season of the title data, as it first ran; it comes again every repeat period.
struct SeasonTemplate {
    // The season ids of its runs begin with this, followed by the run's number.
    std::string idPrefix;
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t expireMs = 0;
    std::string premiumInApp;
    std::vector<SeasonStep> steps;
    std::vector<std::pair<std::string, int64_t>> perks;
    // The title data's record, served with each run's id and dates.
    Json record;
    // Who the season is for, by its record's eligibility fields.
    PlayerEligibility eligibility;

    SeasonStanding StandingAt(int64_t seasonPoints) const;
    // The step a reward of this rank belongs to: the free step at 0, the end-of-road step from its own rank
    // on; nullptr for a rank no step has.
    const SeasonStep* StepOfRank(int64_t rank) const;
    const SeasonStep& LastStep() const { return steps.back(); }
};

// One run of a season: its id and dates.
struct SeasonRun {
    const SeasonTemplate* season = nullptr;
    std::string id;
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t expireMs = 0;

    // The season can be joined and played: started, not expired (both strict, as the game compares).
    bool ActiveAt(int64_t nowMs) const { return startMs < nowMs && nowMs < expireMs; }
    bool EndedAt(int64_t nowMs) const { return nowMs >= endMs; }
    bool ExpiredAt(int64_t nowMs) const { return nowMs >= expireMs; }
};

// A run of a multiplier event: the record "MultiplierEvent" a player is given at sign-in.
struct MultiplierEventRun {
    std::string id;
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t multiplier = 1;

    Json Record() const;
};

class SeasonContent {
public:
    // The title data's "Seasons" (none: no season ever runs) and `multiplier_events.json` of the data
    // folder (none: no event), checked: a road's free step first and alone, its last step and only that one
    // `EndOfRoad`, every lane and pack index below 16, each pack's prizes of the catalog, dates in order and
    // a run no longer than the repeat period, the pass a real-money item of the catalog. Nothing, with the
    // file and the field in `error`, at the first problem.
    static std::optional<SeasonContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                             const EconomyContent& economy, const CardPackContent& cardPacks,
                                             std::string* error);

    // The season the game shows as active now: the first, in title-data order, that has started and not
    // expired.
    std::optional<SeasonRun> ActiveAt(int64_t nowMs) const;
    // The season the game shows this player as active: the first that has started, not expired and admits
    // him; none below the block's "MinRank", where the game's season badge stays locked.
    std::optional<SeasonRun> ActiveFor(int64_t nowMs, std::string_view playerId, int64_t rank) const;
    // The run of that id, whenever it runs; nothing for an id no run has.
    std::optional<SeasonRun> RunOf(std::string_view seasonId) const;
    // The title data "Seasons" as served now: each season's current run and the next one.
    Json Served(const Json& value, int64_t nowMs) const;

    // The multiplier event that runs now, else the next one to start; nothing without events.
    std::optional<MultiplierEventRun> EventAt(int64_t nowMs) const;

private:
    std::vector<SeasonTemplate> seasons_;
    int64_t repeatMs_ = 0;
    int64_t minRank_ = 0;
    std::vector<MultiplierEventRun> events_;
    int64_t eventRepeatMs_ = 0;

    SeasonRun Run(const SeasonTemplate& season, int64_t number) const;
    // The number of the season's first run that has not expired by then.
    int64_t CurrentRunNumber(const SeasonTemplate& season, int64_t nowMs) const;
};

}  // namespace courtrover::backend
