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

class Checker;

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
    // The line-up strength the arena's tier takes (league and pinnacle arenas take the league tier's).
    int64_t minTeamStrength = 0;
    int64_t xpWin = 0;
    int64_t xpLoss = 0;
    bool disabled = false;
    bool slamDunk = false;
    // League and pinnacle arenas pay by the player's league: one row of terms per league index.
    bool leagueStadium = false;
    bool pinnacle = false;
    struct LeagueTerms {
        CurrencyAmount entryFee;
        std::optional<CurrencyAmount> prize;
        int64_t leaderpoints = 0;
    };
    std::vector<LeagueTerms> leagueProgression;
    // The arena pays by the login's session tier.
    bool useSessionTier = false;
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

// {"Currency":"CN","Amount":50} of a currency the economy knows, under `key` of `parent`; nothing (and a
// problem when required or wrong) otherwise.
std::optional<CurrencyAmount> ReadCurrencyAmount(Checker& check, const Json& parent, const std::string& path,
                                                 const char* key, bool required,
                                                 const EconomyContent& economy);

// The terms of a session-tier arena for the players of one session tier.
struct SessionTierTerms {
    std::optional<CurrencyAmount> entryFee;
    std::optional<CurrencyAmount> prize;
    int64_t leaderpoints = 0;
    int64_t rakePercentage = 0;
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
    // The arena as it charges and pays a player of that league index and login session tier: a league or
    // pinnacle arena takes its league's row (its own values when it has none), a session-tier arena its
    // tier's row (its own fee and prize, no leader points and no rent without one).
    StadiumContent PricedFor(const StadiumContent& stadium, int64_t leagueIndex, int64_t sessionTier) const;

private:
    bool LoadStadiums(const Json& stadiums, const EconomyContent& economy, std::string* error);
    void LoadProgression(Checker& check, const Json& entry, const std::string& path, StadiumContent& stadium,
                         const EconomyContent& economy);
    void LoadSessionTiers(Checker& check, const Json& stadiums, const EconomyContent& economy);
    bool LoadMatches(const std::string& file, std::string* error);

    std::vector<StadiumContent> stadiums_;
    std::vector<SessionTierTerms> sessionTiers_;
    std::vector<OpponentContent> opponents_;
    int64_t seasonPointsWin_ = 0;
    int64_t seasonPointsLoss_ = 0;
};

}  // namespace courtrover::backend
