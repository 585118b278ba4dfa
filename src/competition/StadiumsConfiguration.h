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
    bool IsLeagueStadium = false;
    // The line-up strength that unlocks the arena.
    int32_t MinTeamStrength = 0;
    bool IsDisabled = false;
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
                     ENGINE_FIELD(Leaderpoints), ENGINE_FIELD(Tier), ENGINE_FIELD(IsLeagueStadium),
                     ENGINE_FIELD(MinTeamStrength), ENGINE_FIELD(IsDisabled), ENGINE_FIELD(IsSlamDunk),
                     ENGINE_FIELD(StartDate), ENGINE_FIELD(EndDate), ENGINE_FIELD(Staging));

// The title data "Stadiums", in catalogue order.
struct StadiumsConfiguration {
    static constexpr const char* kKey = "Stadiums";

    std::vector<StadiumConfiguration> Stadiums;
};
ENGINE_RECORD(StadiumsConfiguration, Stadiums);

}  // namespace courtrover
