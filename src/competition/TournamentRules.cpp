/*
 * Judges a single tournament by looking up its definition in the title data on each call and
 * weighing it against the tournament's own flags, the player's rank and server time. Nothing is
 * cached or changed here, so an answer can differ from one call to the next as time passes or new
 * title data arrives. The yes-or-no rules build on each other: starting needs a playable next
 * match, which in turn needs the rank and an end date that has not passed. Fees and leader points
 * may come from a session tier's row instead of the definition, each with its own fallback.
 */
#include "competition/TournamentRules.h"

#include <algorithm>
#include <cmath>

#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "competition/StadiumManager.h"
#include "competition/TrophyManager.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

// The session tier's row of a definition that takes its fees and points from it; none past the rows.
std::optional<TitleDataTournamentSessionTier> SessionTierRow(
    const PlayerAccountTitleDataTournamentsConfiguration& block,
    const PlayerAccountTitleDataTournament& definition) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!definition.UseSessionTier || !account) return std::nullopt;
    // Tiers count from 1 and rows from 0: tier 1 reads row 0, while tier 0 gives -1 and so no row.
    const int32_t index = account->loginSession.SessionTier - 1;
    if (index < 0 || index >= static_cast<int32_t>(block.SessionTiers.size())) return std::nullopt;
    return block.SessionTiers[static_cast<size_t>(index)];
}

// The result points into block, so the caller must keep block alive while using it. If two
// definitions share an ID, the first one wins.
const PlayerAccountTitleDataTournament* Find(const PlayerAccountTitleDataTournamentsConfiguration& block,
                                             const Tournament& tournament) {
    for (const PlayerAccountTitleDataTournament& definition : block.Tournaments)
        if (definition.ID == tournament.TitleID) return &definition;
    return nullptr;
}

}  // namespace

std::optional<PlayerAccountTitleDataTournamentsConfiguration> TournamentRules::TitleData() {
    if (!PlayerAccount::InstanceIfAwake()) return std::nullopt;
    return ReadTitleDataRecord<PlayerAccountTitleDataTournamentsConfiguration>(
        &PlayerAccountTitleData::Tournaments);
}

std::optional<PlayerAccountTitleDataTournament> TournamentRules::Definition(const Tournament& tournament) {
    const auto block = TitleData();
    const PlayerAccountTitleDataTournament* definition = block ? Find(*block, tournament) : nullptr;
    if (!definition) return std::nullopt;
    // Returned as a copy because the block it was found in ends with this call.
    return *definition;
}

bool TournamentRules::IsLockedByRank(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!definition) return true;
    return !account || account->CurrentRank() < definition->MinRank;
}

// The cut toward zero means that 0.9 seconds before the date and 0.9 seconds after it both give 0.
// The clamp comes before the cast because converting a double outside the int32_t range is
// undefined, which a date more than about 68 years away would cause.
std::optional<int32_t> TournamentRules::SecondsUntil(const std::optional<std::string>& date) {
    const auto parsed = date ? engine::DateTime::ParseIso8601(*date) : std::nullopt;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!parsed || !account) return std::nullopt;
    const double seconds = std::trunc((*parsed - account->serverTimeUTC()).TotalSeconds());
    return static_cast<int32_t>(std::clamp(seconds, double{INT32_MIN}, double{INT32_MAX}));
}

int32_t TournamentRules::GetEventTimeRemaining(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    return definition ? SecondsUntil(definition->EndDate).value_or(0) : 0;
}

bool TournamentRules::IsOutdated(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    // EndDate is tested separately because the remaining time is 0 without an end too, and a
    // tournament with no end would otherwise count as over. An end date that cannot be read also
    // gives 0, so such a tournament is outdated.
    return definition && definition->EndDate && GetEventTimeRemaining(tournament) <= 0;
}

bool TournamentRules::CanPlayNextMatch(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    if (!definition) return false;
    // Round is the one still to be played, so with 3 rounds a Round of 3 is the final and still
    // playable, and 4 is past the end.
    return tournament.Round <= definition->Rounds && !tournament.Lost && !tournament.Playing &&
           !tournament.Won && !IsLockedByRank(tournament) && !IsOutdated(tournament);
}

bool TournamentRules::CanStart(const Tournament& tournament) {
    return !tournament.Started && CanPlayNextMatch(tournament);
}

bool TournamentRules::CanUpgrade(const Tournament& tournament) {
    return Definition(tournament) && tournament.Mode != "Sealed" && tournament.Started &&
           !IsLockedByRank(tournament) && !IsOutdated(tournament);
}

bool TournamentRules::IsEligible(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    if (!definition || !definition->IsEligible() || !definition->Enabled) return false;
    const TrophyManager* trophies = TrophyManager::Instance();
    if (!trophies || !trophies->IsTrophyAvailable(definition->Trophy)) return false;
    const StadiumManager* stadiums = StadiumManager::Instance();
    const auto stadium = stadiums ? stadiums->GetStadium(definition->StadiumID) : nullptr;
    return stadium && stadium->IsEligible();
}

std::string TournamentRules::GetNextRoundDescription(const Tournament& tournament) {
    // The list shows the line for started tournaments only: there a started one is past its offer.
    if (tournament.Playing || tournament.Lost || tournament.Started)
        return GameEngineLocalization::Translate("TOURNAMENT HAS ENDED");
    const auto definition = Definition(tournament);
    if (tournament.Won || (definition && tournament.Round > definition->Rounds))
        return GameEngineLocalization::Translate("YOU WON THE TOURNAMENT");
    return {};
}

std::optional<CurrencyPrice> TournamentRules::GetEntryFee(const Tournament& tournament,
                                                          const std::optional<std::string>& mode) {
    // Looked up through the block rather than with Definition, because the session tier rows are
    // in the block as well.
    const auto block = TitleData();
    const PlayerAccountTitleDataTournament* definition = block ? Find(*block, tournament) : nullptr;
    if (!definition) return std::nullopt;
    // Any mode other than "First" is charged as a second chance.
    const bool first = mode.value_or(tournament.Mode) == "First";
    if (const auto row = SessionTierRow(*block, *definition)) {
        const std::optional<CurrencyPrice>& fee = first ? row->EntryFee : row->EntryFeeSecondChance;
        // A row without this fee falls through to the definition's own fee.
        if (fee) return fee;
    }
    return first ? definition->EntryFee : definition->EntryFeeSecondChance;
}

int32_t TournamentRules::GetLeaderpointsBase(const Tournament& tournament, const std::string& mode) {
    const auto block = TitleData();
    const PlayerAccountTitleDataTournament* definition = block ? Find(*block, tournament) : nullptr;
    if (!definition) return 0;
    const bool first = mode == "First";
    std::optional<int32_t> points;
    // A definition that uses session tiers never falls back to its own leader points. When the row
    // or its value is missing, the fee below decides.
    if (definition->UseSessionTier) {
        if (const auto row = SessionTierRow(*block, *definition))
            points = first ? row->LeaderPoints : row->LeaderpointsSecondChance;
    } else {
        points = first ? definition->Leaderpoints : definition->LeaderpointsSecondChance;
    }
    if (points) return *points;
    // The first-chance fee is used whatever the mode: with no points configured and a first fee of
    // 500, a second chance also has a base of 500.
    const auto fee = GetEntryFee(tournament, std::string("First"));
    return fee ? fee->Amount : 0;
}

std::optional<std::string> TournamentRules::GetTrophy(const Tournament& tournament) {
    const auto definition = Definition(tournament);
    if (!definition) return std::nullopt;
    return definition->Trophy;
}

bool TournamentRules::HasEventPrize(const Tournament& tournament) {
    return tournament.EventPrize && tournament.EventPrize->Content.size() == 1;
}

}  // namespace courtrover
