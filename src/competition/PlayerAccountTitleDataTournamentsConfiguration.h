#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "competition/PointMultiplierConfiguration.h"
#include "competition/TitleDataTournamentSessionTier.h"
#include "engine/data/JsonRecord.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// One tournament on offer. Its rank lock is the tournaments manager's, never its eligibility's.
struct PlayerAccountTitleDataTournament : GameEnginePlayerAccountEligibleAnyRank {
    std::string Name;
    std::string ID;
    bool Enabled = false;
    std::string Description;
    CurrencyPrice EntryFee;
    CurrencyPrice EntryFeeSecondChance;
    std::optional<int32_t> Leaderpoints;
    std::optional<int32_t> LeaderpointsSecondChance;
    std::string StadiumID;
    int32_t Rounds = 0;
    // A trophy id.
    std::string Trophy;
    // A time-limited event, between its dates (ISO-8601 UTC).
    bool IsEvent = false;
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;
    std::string AnalyticsTier;
    // Fees and leader points come from the session tiers.
    bool UseSessionTier = false;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataTournament, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(Name), ENGINE_FIELD(ID), ENGINE_FIELD(Enabled), ENGINE_FIELD(Description),
                     ENGINE_FIELD(EntryFee), ENGINE_FIELD(EntryFeeSecondChance), ENGINE_FIELD(Leaderpoints),
                     ENGINE_FIELD(LeaderpointsSecondChance), ENGINE_FIELD(StadiumID), ENGINE_FIELD(Rounds),
                     ENGINE_FIELD(Trophy), ENGINE_FIELD(IsEvent), ENGINE_FIELD(StartDate),
                     ENGINE_FIELD(EndDate), ENGINE_FIELD(AnalyticsTier), ENGINE_FIELD(UseSessionTier));

// The title data "Tournaments".
struct PlayerAccountTitleDataTournamentsConfiguration : GameEnginePlayerAccountEligibleAnyRank {
    static constexpr const char* kKey = "Tournaments";

    std::vector<PlayerAccountTitleDataTournament> Tournaments;
    std::vector<TitleDataTournamentSessionTier> SessionTiers;
    PointMultiplierConfiguration PointMultipliers;
    // The grid animates the winner's path.
    bool AnimateWinner = false;
    int32_t TimeAutoStart = 0;
    int32_t TimeAutoStartFirstMatch = 0;
    // Seconds: the bound of the random wait before a simulated match on the grid.
    int32_t MaxMatchInProgressTime = 0;
    // Seconds before the result screen's tournament pack popup goes on by itself.
    float CardPackAutoClickTime = 0;
    bool GrayUnredeemedPrizes = false;
    bool ShowPrizesNewBadge = false;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataTournamentsConfiguration, engine::JsonFlags::None,
                     COURTROVER_ELIGIBLE_FIELDS, ENGINE_FIELD(Tournaments), ENGINE_FIELD(SessionTiers),
                     ENGINE_FIELD(PointMultipliers), ENGINE_FIELD(AnimateWinner), ENGINE_FIELD(TimeAutoStart),
                     ENGINE_FIELD(TimeAutoStartFirstMatch), ENGINE_FIELD(MaxMatchInProgressTime),
                     ENGINE_FIELD(CardPackAutoClickTime), ENGINE_FIELD(GrayUnredeemedPrizes),
                     ENGINE_FIELD(ShowPrizesNewBadge));

}  // namespace courtrover
