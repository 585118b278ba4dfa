#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// A price or prize in one currency.
struct CurrencyAmount {
    std::string currency;
    int64_t amount = 0;
};

// One arena of the title data "Stadiums", as the back end charges and rewards its matches.
struct StadiumContent {
    std::string id;
    int64_t tier = 0;
    CurrencyAmount entryFee;
    std::optional<CurrencyAmount> prize;
    int64_t leaderpoints = 0;
    // Percent of the prize kept as the arena's rent.
    int64_t rakePercentage = 0;
    int64_t minTeamStrength = 0;
    int64_t xpWin = 0;
    int64_t xpLoss = 0;
    bool disabled = false;
    bool slamDunk = false;
    std::optional<int64_t> startMs;
    std::optional<int64_t> endMs;
    // Seconds the match clock runs for the two periods, and for each overtime.
    double durationSeconds = 0;
    double overtimeSeconds = 0;

    // The arena takes one-against-one matches at that time: not disabled, not the slam-dunk arena, within
    // its dates.
    bool OffersMatchesAt(int64_t nowMs) const;
    // What a win pays: the prize less the rent, rounded down.
    int64_t PrizeAfterRake() const;
    // The longest a match here is believed to run on its clock: both periods and a few overtimes.
    double LongestSeconds() const;
    // The most points both sides together can have scored `seconds` into a match here (at most what the
    // longest match allows), shoot-outs included.
    int64_t MostPointsIn(double seconds) const;
};

// A simulated opponent of a tier: the record the match set-up carries ("Opponent", without its tier), the
// team he plays with and the weather he brings.
struct OpponentContent {
    int64_t tier = 0;
    Json opponent;
    Json team;
    Json weather;
};

// What the match functions hand out: the stadiums of the title data and, from matches.json, the opponents of
// each tier and the season points of a win and a loss. A win's victory pack comes from the card packs.
class MatchContent {
public:
    static std::optional<MatchContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                            const EconomyContent& economy, std::string* error);

    const StadiumContent* Stadium(std::string_view id) const;
    const std::vector<StadiumContent>& Stadiums() const { return stadiums_; }
    // The tier's opponents, in the file's order; every stadium's tier has at least one.
    std::vector<const OpponentContent*> OpponentsOf(int64_t tier) const;
    int64_t SeasonPointsWin() const { return seasonPointsWin_; }
    int64_t SeasonPointsLoss() const { return seasonPointsLoss_; }

private:
    bool LoadStadiums(const Json& stadiums, const EconomyContent& economy, std::string* error);
    bool LoadMatches(const std::string& file, std::string* error);

    std::vector<StadiumContent> stadiums_;
    std::vector<OpponentContent> opponents_;
    int64_t seasonPointsWin_ = 0;
    int64_t seasonPointsLoss_ = 0;
};

}  // namespace courtrover::backend
