#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "competition/PlayerAccountTitleDataTournamentsConfiguration.h"
#include "competition/Tournament.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The rules of one tournament against its definition in the title data. A tournament whose definition is
// missing cannot be played, started or upgraded: nothing says how many rounds it has or what it costs.
struct TournamentRules {
    // The title data's "Tournaments"; none before it arrives.
    static std::optional<PlayerAccountTitleDataTournamentsConfiguration> TitleData();
    // The definition whose ID is the tournament's TitleID; none without one.
    static std::optional<PlayerAccountTitleDataTournament> Definition(const Tournament& tournament);

    // Whole seconds on server time to the date, cut toward zero (negative once past); none for no date or one
    // that cannot be read.
    static std::optional<int32_t> SecondsUntil(const std::optional<std::string>& date);
    // The player's rank is below the definition's: the tournament stays listed, locked.
    static bool IsLockedByRank(const Tournament& tournament);
    // Whole seconds on server time to the definition's end, cut toward zero (negative once past); 0 without
    // an end.
    static int32_t GetEventTimeRemaining(const Tournament& tournament);
    // The definition's end has come: less than a whole second is left.
    static bool IsOutdated(const Tournament& tournament);
    static bool CanPlayNextMatch(const Tournament& tournament);
    static bool CanStart(const Tournament& tournament);
    static bool CanUpgrade(const Tournament& tournament);
    // Offered in this build, enabled, its trophy available and its arena eligible.
    static bool IsEligible(const Tournament& tournament);
    // "TOURNAMENT HAS ENDED", "YOU WON THE TOURNAMENT" or empty, translated.
    static std::string GetNextRoundDescription(const Tournament& tournament);

    // The fee of the mode ("First" or a second chance; none for the tournament's own), from the session
    // tier's row where the definition takes it from there and the row has it.
    static std::optional<CurrencyPrice> GetEntryFee(const Tournament& tournament,
                                                    const std::optional<std::string>& mode = std::nullopt);
    // The leader points of a won round before the mode's multiplier; the first-chance fee's amount where
    // none are configured.
    static int32_t GetLeaderpointsBase(const Tournament& tournament, const std::string& mode);
    // The definition's trophy; none without definition.
    static std::optional<std::string> GetTrophy(const Tournament& tournament);
    // The event prize counts only with exactly one entry.
    static bool HasEventPrize(const Tournament& tournament);
};

}  // namespace courtrover
