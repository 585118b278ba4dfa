#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// An amount of one virtual currency ("CN" coins, "GD" gems, ...).
struct StadiumCurrencyAmount {
    std::string Currency;
    int32_t Amount = 0;
};
ENGINE_RECORD(StadiumCurrencyAmount, Currency, Amount);

// What a league or pinnacle arena charges and pays in one league, and the scene it is played in there.
struct StadiumConfigurationLeagueProgression {
    std::optional<StadiumCurrencyAmount> EntryFee;
    std::optional<StadiumCurrencyAmount> Prize;
    int32_t Leaderpoints = 0;
    std::string Stadium;
};
ENGINE_RECORD(StadiumConfigurationLeagueProgression, EntryFee, Prize, Leaderpoints, Stadium);

// What a session-tier arena charges and pays the players of one login session tier.
struct StadiumConfigurationSessionTier {
    std::optional<StadiumCurrencyAmount> EntryFee;
    std::optional<StadiumCurrencyAmount> Prize;
    int32_t Tier = 0;
    int32_t RakePercentage = 0;
    int32_t Leaderpoints = 0;
};
ENGINE_RECORD(StadiumConfigurationSessionTier, EntryFee, Prize, Tier, RakePercentage, Leaderpoints);

// One arena of the title data "Stadiums". A stadium's rank floor never hides it.
struct StadiumConfiguration : GameEnginePlayerAccountEligibleAnyRank {
    static constexpr const char* kCoins = "CN";

    std::string Name;
    std::string ID;
    // The arena's scene name.
    std::string Stadium;
    // Real seconds of regulation time and of one overtime.
    int32_t Duration = 0;
    int32_t DurationOvertime = 0;
    // What a match here costs and what its winner gets; an arena without a prize pays leader points only.
    std::optional<StadiumCurrencyAmount> EntryFee;
    std::optional<StadiumCurrencyAmount> Prize;
    int32_t Leaderpoints = 0;
    int32_t Tier = 0;
    // Percent of the winner's prize kept as the arena's rent.
    int32_t RakePercentage = 0;
    bool IsLeagueStadium = false;
    bool IsPinnacle = false;
    // Fee, prize, leader points and rent come from the session tiers.
    bool UseSessionTier = false;
    // One row per league index, for league and pinnacle arenas.
    std::vector<StadiumConfigurationLeagueProgression> LeagueProgression;
    // Carried, never read: the arena's tier decides its lock.
    int32_t MinTeamStrength = 0;
    int32_t XPWin = 0;
    int32_t XPLoss = 0;
    std::string LockSegment;
    std::string LockSegmentByRank;
    std::string LockSegmentByTeamStrength;
    bool IsDisabled = false;
    bool Hide1VS1 = false;
    bool IsSlamDunk = false;
    // ISO-8601 UTC; an arena is offered only between them.
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;
    // Offered to development and staging builds only.
    bool Staging = false;
};
ENGINE_RECORD_FIELDS(StadiumConfiguration, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(Name), ENGINE_FIELD(ID), ENGINE_FIELD(Stadium), ENGINE_FIELD(Duration),
                     ENGINE_FIELD(DurationOvertime), ENGINE_FIELD(EntryFee), ENGINE_FIELD(Prize),
                     ENGINE_FIELD(Leaderpoints), ENGINE_FIELD(Tier), ENGINE_FIELD(RakePercentage),
                     ENGINE_FIELD(IsLeagueStadium), ENGINE_FIELD(IsPinnacle), ENGINE_FIELD(UseSessionTier),
                     ENGINE_FIELD(LeagueProgression), ENGINE_FIELD(MinTeamStrength), ENGINE_FIELD(XPWin),
                     ENGINE_FIELD(XPLoss), ENGINE_FIELD(LockSegment), ENGINE_FIELD(LockSegmentByRank),
                     ENGINE_FIELD(LockSegmentByTeamStrength), ENGINE_FIELD(IsDisabled),
                     ENGINE_FIELD(Hide1VS1), ENGINE_FIELD(IsSlamDunk), ENGINE_FIELD(StartDate),
                     ENGINE_FIELD(EndDate), ENGINE_FIELD(Staging));

// The title data "Stadiums", in catalogue order.
struct StadiumsConfiguration {
    static constexpr const char* kKey = "Stadiums";

    std::vector<StadiumConfiguration> Stadiums;
    // Row i serves the login session tier i + 1.
    std::vector<StadiumConfigurationSessionTier> SessionTiers;
};
ENGINE_RECORD(StadiumsConfiguration, Stadiums, SessionTiers);

}  // namespace courtrover
