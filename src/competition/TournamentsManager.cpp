/*
 * Keeps the player's tournament list, talks to the back end to refresh, start, upgrade or simulate
 * tournaments, and works out who meets whom in a bracket. The list comes in whole or is merged by
 * UID, and the selected and running tournaments are held as UIDs and looked up again on each use,
 * so replacing the list leaves no stale pointers in the manager. Tournament pointers handed to
 * callers point into that list and must not be kept across an update. Each server call raises
 * isUpdating and lowers it once its reply or error has been handled. The bracket functions store
 * nothing: they replay the rounds from Players every time.
 */
#include "competition/TournamentsManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/MatchServerRecords.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/RefreshedCount.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentRules.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "framework/ListMerge.h"

namespace courtrover {

namespace {

// A reply that is no object, lacks the key or holds something other than a boolean there reads as
// false.
bool ReplyFlag(const engine::Json& reply, const char* key) {
    const auto found = reply.is_object() ? reply.find(key) : reply.end();
    return found != reply.end() && found->is_boolean() && found->get<bool>();
}

bool ProductionBuild() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
}

bool DebugTournamentsOn() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile && profile->debugTournaments && !ProductionBuild();
}

// Every level of the settings may be missing, and the list then keeps the order it came in.
bool SortByEntryFee() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->GameSettings_ &&
           account->titleData->GameSettings_->Match &&
           account->titleData->GameSettings_->Match->SortByEntryFee;
}

}  // namespace

void TournamentsManager::Awake() {
    Reset();
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

// Leaves nothing of the previous account behind: the list, the selection, the preview and the
// running tournament all go together, since the stored ids mean nothing without their list.
void TournamentsManager::Reset() {
    userConfiguration.reset();
    refreshedTournamentsCount = 0;
    isUpdating = false;
    selectedTournamentUID.clear();
    previewTournamentID.clear();
    runningTournamentUID.clear();
    secondsInLastMatchResult = 0;
}

void TournamentsManager::UpdateTournaments(const TournamentsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
    } else {
        // A merge before any list has nothing to merge into; the next full list brings it.
        if (!userConfiguration) return;
        auto& held = userConfiguration->Tournaments;
        for (const Tournament& pushed : configuration.Tournaments)
            ReplaceSame(held, pushed, &Tournament::UID, WhenMissing::Skip);
    }
    // Runs after a merge as well as after a full list, because a replaced tournament may bring a
    // different fee. Sorting moves the elements, so a pointer taken earlier may show another
    // tournament afterwards.
    if (SortByEntryFee()) {
        const auto fee = [](const Tournament& tournament) {
            // The first-chance fee is compared whatever the tournament's mode, so a tournament
            // keeps its place when it moves on to a second chance. One without a fee counts as 0
            // and sorts to the front.
            const auto price = TournamentRules::GetEntryFee(tournament, std::string("First"));
            return price ? price->Amount : 0;
        };
        // The stable sort keeps equal fees in their existing order: fees of 500, none, 200 and 500
        // become none, 200, 500 and 500, with the two 500s not swapped.
        std::stable_sort(userConfiguration->Tournaments.begin(), userConfiguration->Tournaments.end(),
                         [&fee](const Tournament& a, const Tournament& b) { return fee(a) < fee(b); });
    }
}

// Assigns in place and does not sort, so pointers into the list stay valid and show the new state.
// A UID that is not held changes nothing.
void TournamentsManager::UpdateTournament(const Tournament& tournament) {
    if (!userConfiguration) return;
    for (Tournament& held : userConfiguration->Tournaments)
        if (held.UID == tournament.UID) held = tournament;
}

const Tournament* TournamentsManager::GetTournamentByUID(const std::string& uid) const {
    // An empty UID stands for no selection, so it must not match an entry whose own UID happens to
    // be empty.
    if (!userConfiguration || uid.empty()) return nullptr;
    for (const Tournament& tournament : userConfiguration->Tournaments)
        if (tournament.UID == uid) return &tournament;
    return nullptr;
}

// Several held tournaments may share a definition; the first in list order is returned.
const Tournament* TournamentsManager::GetTournamentByTitleID(const std::string& titleID) const {
    if (!userConfiguration) return nullptr;
    for (const Tournament& tournament : userConfiguration->Tournaments)
        if (tournament.TitleID == titleID) return &tournament;
    return nullptr;
}

std::vector<const Tournament*> TournamentsManager::GetEligibleTournaments() const {
    std::vector<const Tournament*> eligible;
    if (!userConfiguration) return eligible;
    for (const Tournament& tournament : userConfiguration->Tournaments)
        if (TournamentRules::IsEligible(tournament)) eligible.push_back(&tournament);
    return eligible;
}

const Tournament* TournamentsManager::GetPreferredSelectedTournament(bool preferLastSelection,
                                                                     bool resetPreviewTournament) {
    if (!previewTournamentID.empty()) {
        // The lookup has to come before the clear below, which empties the id it searches for. The
        // preview is forgotten even if the list does not hold it.
        const Tournament* previewed = GetTournamentByTitleID(previewTournamentID);
        if (resetPreviewTournament) previewTournamentID.clear();
        if (previewed) return previewed;
    }
    const Tournament* selected = GetSelectedTournament();
    if (preferLastSelection && selected) return selected;
    // Reached when the last selection is not preferred or no longer in the list. A playable event
    // then goes ahead of the selection, and the result is null when there is neither.
    if (userConfiguration)
        for (const Tournament& tournament : userConfiguration->Tournaments) {
            const auto definition = TournamentRules::Definition(tournament);
            if (definition && definition->IsEvent && TournamentRules::CanPlayNextMatch(tournament))
                return &tournament;
        }
    return selected;
}

bool TournamentsManager::IsEligible() {
    const auto block = TournamentRules::TitleData();
    return block && block->IsEligible();
}

int32_t TournamentsManager::GetUnlockRank() {
    const auto block = TournamentRules::TitleData();
    return block ? block->MinRank : 0;
}

// Without title data the unlock rank is 0, so this check alone can pass before the data arrives.
// GetRefreshedCount therefore asks IsEligible too, which is false until then.
bool TournamentsManager::IsTournamentsUnlocked() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->CurrentRank() >= GetUnlockRank();
}

int32_t TournamentsManager::GetRefreshTimeRemaining() const {
    if (!userConfiguration) return -1;
    return TournamentRules::SecondsUntil(userConfiguration->RefreshTime).value_or(-1);
}

bool TournamentsManager::NeedsRefresh() const {
    if (isUpdating) return false;
    // A missing list, a missing refresh time and one that cannot be read all give -1 and so count
    // as due. With 0.4 seconds left the time is cut to 0, which is due as well.
    if (GetRefreshTimeRemaining() <= 0) return true;
    return DebugTournamentsOn() && userConfiguration &&
           static_cast<int32_t>(userConfiguration->Tournaments.size()) < GetCountVersionEligibleTournaments();
}

// Looks only at the enabled flag and the lowest version. Rank, trophy and arena play no part, so
// the count can be higher than the number of tournaments GetEligibleTournaments returns.
int32_t TournamentsManager::GetCountVersionEligibleTournaments() {
    const auto block = TournamentRules::TitleData();
    if (!block) return 0;
    return static_cast<int32_t>(std::count_if(
        block->Tournaments.begin(), block->Tournaments.end(), [](const PlayerAccountTitleDataTournament& t) {
            return t.Enabled && GameEnginePlayerAccountEligible::GameVersionAtLeast(t.MinVersion);
        }));
}

bool TournamentsManager::CanAnyTournamentUpgrade() const {
    if (!userConfiguration) return false;
    return std::any_of(userConfiguration->Tournaments.begin(), userConfiguration->Tournaments.end(),
                       [](const Tournament& tournament) { return TournamentRules::CanUpgrade(tournament); });
}

int32_t TournamentsManager::GetRefreshedCount() const {
    if (!IsEligible() || !IsTournamentsUnlocked()) return 0;
    // While a server call is under way NeedsRefresh is false, so the badge shows the stored count
    // during that time.
    if (NeedsRefresh())
        return userConfiguration ? static_cast<int32_t>(userConfiguration->Tournaments.size()) : 0;
    return refreshedTournamentsCount;
}

// ---- server calls ----

void TournamentsManager::RefreshTournaments(std::function<void(bool)> onFinished,
                                            std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (isUpdating || !account) return;
    isUpdating = true;
    RefreshTournamentsRequest request;
    // The back end draws the opponents' pictures below these counts.
    if (const auto& count = PlayerAccountLoginHooks::Current().userPicsCount) {
        // Without this hook the request goes out with its own default counts.
        request.CountUserPicsMale = count("Male");
        request.CountUserPicsFemale = count("Female");
    }
    // The debug switch asks for a fresh list whatever the refresh time says.
    const auto& function =
        DebugTournamentsOn() ? ServerFunctions::DebugTournaments : ServerFunctions::RefreshTournaments;
    account->ExecuteTyped(
        function, request,
        [this, onFinished](const engine::Json& reply) {
            const auto tournaments = reply.is_object() ? reply.find("Tournaments") : reply.end();
            // A reply without a tournaments object leaves the list and its count as they were, yet
            // onFinished still runs with the reply's dirty flag.
            if (tournaments != reply.end() && tournaments->is_object()) {
                UpdateTournaments(engine::FromJson<TournamentsConfiguration>(*tournaments), true);
                // The full update just above has filled userConfiguration, so it can be read
                // without a check. The count is of the whole list, including tournaments that are
                // not eligible to be shown.
                refreshedTournamentsCount = static_cast<int32_t>(userConfiguration->Tournaments.size());
            }
            if (onFinished) onFinished(ReplyFlag(reply, "Dirty"));
            isUpdating = false;
        },
        [this, account, onError](const GameEnginePlayerAccountErrorExecute&) {
            account->WritePlayerEvent("player_tournament_refresh_error", engine::Json::object());
            if (onError) onError();
            isUpdating = false;
        });
}

// Forgets the previous run before anything else, so even a refused start leaves no running
// tournament. The reply handlers do not capture the tournament parameter, as it is a reference
// that may be gone or overwritten by then; they work from the tournament in the reply.
void TournamentsManager::StartTournament(const Tournament& tournament, std::function<void()> onSuccess,
                                         std::function<void(bool)> onFailed) {
    secondsInLastMatchResult = 0;
    runningTournamentUID.clear();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (isUpdating || !account) {
        // Nothing was sent and nothing is known to have changed, so the caller need not rebuild
        // its list.
        if (onFailed) onFailed(false);
        return;
    }
    if (tournament.Started) {
        if (onFailed) onFailed(true);
        return;
    }
    isUpdating = true;
    // Shared by an unusable reply, a tournament that came back unstarted and a failed call. Each
    // of them asks the caller to rebuild.
    const auto fail = [this, onFailed] {
        if (onFailed) onFailed(true);
        isUpdating = false;
    };
    account->ExecuteTyped(
        ServerFunctions::StartTournament, StartTournamentRequest{tournament.UID},
        [this, account, onSuccess, fail](const StartTournamentResult& result) {
            if (!result.Success || !result.Tournament.is_object()) {
                account->WriteClientErrorEvent("No tournament returned from StartTournament",
                                               engine::Json{{"Success", result.Success}});
                fail();
                return;
            }
            const auto started = engine::FromJson<Tournament>(result.Tournament);
            // Merged before the Started check so that the held list shows the back end's state
            // even when the start fails, and the caller's rebuild then reads current data.
            UpdateTournament(started);
            // A tournament that came back unstarted cannot be played; the caller rebuilds its list rather
            // than waiting for a start that will not come.
            if (!started.Started) {
                fail();
                return;
            }
            // Set after the merge and before onSuccess: GetRunningTournament needs both this UID
            // and a held entry marked as started, and the callback can then already use it.
            runningTournamentUID = started.UID;
            if (onSuccess) onSuccess();
            isUpdating = false;
        },
        [fail](const GameEnginePlayerAccountErrorExecute&) { fail(); });
}

// Reads only the dirty flag from the reply and leaves the held list alone. The local check first
// spares a call when no held tournament can be upgraded.
void TournamentsManager::UpgradeTournaments(std::function<void(bool)> onFinished) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (isUpdating || !account || !CanAnyTournamentUpgrade()) {
        if (onFinished) onFinished(false);
        return;
    }
    isUpdating = true;
    // Cleared only once the call is certain to go out, so a refused upgrade leaves the running
    // tournament as it was.
    runningTournamentUID.clear();
    const auto finish = [this, onFinished](bool dirty) {
        if (onFinished) onFinished(dirty);
        isUpdating = false;
    };
    account->ExecuteTyped(
        ServerFunctions::UpgradeTournaments, NoArguments{},
        [finish](const engine::Json& reply) { finish(ReplyFlag(reply, "Dirty")); },
        [finish](const GameEnginePlayerAccountErrorExecute&) { finish(false); });
}

void TournamentsManager::SimulateWin(const Tournament* tournament, std::function<void()> onFinished) {
    Simulate(true, tournament, std::move(onFinished));
}

void TournamentsManager::SimulateLoose(const Tournament* tournament, std::function<void()> onFinished) {
    Simulate(false, tournament, std::move(onFinished));
}

// The tournament argument only has to be non-null; the request is filled from GetTournamentInfo,
// which picks the running or else the selected one.
void TournamentsManager::Simulate(bool win, const Tournament* tournament, std::function<void()> onFinished) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto info = GetTournamentInfo(true);
    // Returns without calling onFinished, so a caller must not wait for it when there is no
    // tournament, account or info.
    if (!tournament || !account || !info) return;
    isUpdating = true;
    const auto finish = [this, onFinished] {
        if (onFinished) onFinished();
        isUpdating = false;
    };
    account->ExecuteTyped(
        win ? ServerFunctions::TournamentSimulateWin : ServerFunctions::TournamentSimulateLoose, *info,
        [finish](const engine::Json&) { finish(); },
        [finish](const GameEnginePlayerAccountErrorExecute&) { finish(); });
}

void TournamentsManager::UpdateRefreshTournamentsCount(const std::string& count) {
    // Text that cannot be read as a count leaves the old one in place.
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedTournamentsCount = *read;
}

const Tournament* TournamentsManager::GetRunningTournament() const {
    if (!userConfiguration || runningTournamentUID.empty()) return nullptr;
    for (const Tournament& tournament : userConfiguration->Tournaments) {
        // The search ends at the first entry with the UID. If a newer list holds that tournament
        // as unstarted, it no longer counts as running although the UID is still set.
        if (tournament.UID == runningTournamentUID) return tournament.Started ? &tournament : nullptr;
    }
    return nullptr;
}

std::optional<std::string> TournamentsManager::GetMatchTrophy() const {
    const Tournament* running = GetRunningTournament();
    const auto definition = running ? TournamentRules::Definition(*running) : std::nullopt;
    // With 3 rounds, Round 2 gives no trophy and Round 3, the final, does.
    if (!definition || running->Round < definition->Rounds) return std::nullopt;
    return definition->Trophy;
}

std::optional<CardPack> TournamentsManager::GetNextPrizeForActiveTournament() const {
    const Tournament* running = GetRunningTournament();
    // Round counts from 1 and Prizes from 0, so both ends are checked before the subtraction
    // below: with 3 prizes, rounds 1 to 3 read entries 0 to 2, and 0 or 4 gives none.
    if (!running || running->Round < 1 || running->Round > static_cast<int32_t>(running->Prizes.size()))
        return std::nullopt;
    return running->Prizes[static_cast<size_t>(running->Round - 1)];
}

namespace {

// Decides one pair and returns the winner's position in Players. The forced outcomes apply only to
// the pair with the local player; other pairs go by goals under every evaluation.
size_t Winner(const Tournament& tournament, size_t upper, size_t lower, int32_t round,
              TournamentsManager::WinEvaluation evaluation) {
    using WinEvaluation = TournamentsManager::WinEvaluation;
    const TournamentPlayer& a = tournament.Players[upper];
    const TournamentPlayer& b = tournament.Players[lower];
    if (evaluation != WinEvaluation::Score && (a.IsPlayer || b.IsPlayer)) {
        const bool playerWins = evaluation == WinEvaluation::PlayerWins;
        // Covers four cases in one comparison. If the player is to win, the slot holding the
        // player is returned; if the player is to lose, the other one. For example, with the
        // player in the lower slot and PlayerLooses, false equals false and upper advances.
        return a.IsPlayer == playerWins ? upper : lower;
    }
    const auto goals = [round](const TournamentPlayer& player) {
        const auto index = static_cast<size_t>(round - 1);
        // A round with no recorded score counts as 0 goals. The round is tested first because a
        // round of 0 would turn the index into a huge unsigned number.
        return round >= 1 && index < player.Goals.size() ? player.Goals[index] : 0;
    };
    // Strictly greater, so at 2:2 the second slot of the pair advances.
    return goals(a) > goals(b) ? upper : lower;
}

}  // namespace

// Replays every round before the requested one and carries positions in Players, not copies, so
// the results can index Players directly. With 4 slots, if 1 beats 0 and 2 beats 3, round 2
// returns 1 and 2. A round of 1 or less returns all slots.
std::vector<size_t> TournamentsManager::GetTournamentPlayersForRound(const Tournament& tournament,
                                                                     int32_t round,
                                                                     WinEvaluation evaluation) {
    std::vector<size_t> slots(tournament.Players.size());
    for (size_t index = 0; index < slots.size(); ++index)
        slots[index] = index;
    for (int32_t played = 1; played < round; ++played) {
        std::vector<size_t> winners;
        // Written as pair + 1 < size because size - 1 would wrap around on an empty list. A single
        // remaining slot has no pair, so asking for a round beyond the winner's gives an empty
        // result.
        for (size_t pair = 0; pair + 1 < slots.size(); pair += 2)
            winners.push_back(Winner(tournament, slots[pair], slots[pair + 1], played, evaluation));
        slots = std::move(winners);
    }
    return slots;
}

std::optional<size_t> TournamentsManager::GetNextOpponentIndex(const Tournament& tournament) {
    // The player is taken to have won every earlier round, since otherwise there would be no next
    // match. The other pairs are settled by their goals.
    const std::vector<size_t> slots =
        GetTournamentPlayersForRound(tournament, tournament.Round, WinEvaluation::PlayerWins);
    for (size_t at = 0; at < slots.size(); ++at) {
        if (!tournament.Players[slots[at]].IsPlayer) continue;
        // Neighbours meet, so an even place looks to the right and an odd one to the left. This is
        // a place in slots, not in Players: with slots 1, 2, 5 and 7 and the player in 5, at is 2,
        // the partner's place is 3 and the result is 7.
        const size_t partner = at % 2 == 0 ? at + 1 : at - 1;
        if (partner < slots.size()) return slots[partner];
        // Past the final the player is the only slot left, so the partner's place lies outside the
        // list.
        return std::nullopt;
    }
    return std::nullopt;
}

// The pointer leads into the tournament passed in and is valid only as long as its Players are
// unchanged.
const TournamentPlayer* TournamentsManager::GetNextOpponent(const Tournament& tournament) {
    const auto index = GetNextOpponentIndex(tournament);
    return index ? &tournament.Players[*index] : nullptr;
}

std::optional<TournamentInfo> TournamentsManager::GetTournamentInfo(bool simulation) const {
    const Tournament* running = GetRunningTournament();
    // The selected tournament need not have started, unlike the running one.
    if (!running && simulation) running = GetSelectedTournament();
    if (!running) return std::nullopt;
    const auto index = GetNextOpponentIndex(*running);
    return TournamentInfo{running->UID, running->TitleID, index ? static_cast<int32_t>(*index) : 0};
}

std::optional<PlayerAccountTitleDataTournament> TournamentsManager::GetDefinition(
    const Tournament& tournament) {
    return TournamentRules::Definition(tournament);
}

std::shared_ptr<StadiumDefinition> TournamentsManager::GetTier(const Tournament& tournament) {
    const auto definition = GetDefinition(tournament);
    const StadiumManager* stadiums = StadiumManager::Instance();
    return definition && stadiums ? stadiums->GetStadium(definition->StadiumID) : nullptr;
}

std::string TournamentsManager::GetRoundDescription(const Tournament& tournament) {
    const auto definition = GetDefinition(tournament);
    // Counts the rounds after this one: with 5 rounds, Round 5 leaves 0 and is the final, Round 3
    // leaves 2 and is the quarter-final, and Round 2 leaves 3 and is shown by number. Without a
    // definition, rounds from 1 on give a negative value and are shown by number too.
    const int32_t left = (definition ? definition->Rounds : 0) - tournament.Round;
    if (left == 2) return GameEngineLocalization::Translate("QUARTER-FINAL");
    if (left == 1) return GameEngineLocalization::Translate("SEMI-FINAL");
    if (left == 0) return GameEngineLocalization::Translate("FINAL");
    return GameEngineLocalization::Translate("ROUND {0}", tournament.Round);
}

int32_t TournamentsManager::GetLeaderPointsForRound(const Tournament* tournament, int32_t round) {
    if (!tournament) return 0;
    const auto block = TournamentRules::TitleData();
    if (!block) return 0;
    const bool first = tournament->Mode == "First";
    const int32_t base = TournamentRules::GetLeaderpointsBase(*tournament, tournament->Mode);
    const std::vector<float>& multipliers =
        first ? block->PointMultipliers.First : block->PointMultipliers.Second;
    // Must come before the clamp, whose upper bound would be -1 for an empty list and so below its
    // lower bound, which std::clamp does not allow.
    if (multipliers.empty()) return base;
    if (round < 0) round = tournament->Round;
    // Rounds outside the list take the nearest multiplier: with 3 entries, round 5 uses the last
    // and round 0 the first.
    const auto index =
        static_cast<size_t>(std::clamp(round - 1, 0, static_cast<int32_t>(multipliers.size()) - 1));
    // A base of 25 with a multiplier of 1.5 gives 37.5, which becomes 38.
    return static_cast<int32_t>(std::ceil(static_cast<float>(base) * multipliers[index]));
}

void TournamentsManager::ResetRunningTournamentOnFinishMatch(bool win) {
    const Tournament* running = GetRunningTournament();
    // Won and Lost come from the held list, so the outcome depends on what has been merged by now.
    // After a win in round 2 of 3 the tournament stays running for its next match; after the final
    // it is forgotten once the list shows it as won.
    if (running && running->Started && win && !running->Won && !running->Lost) return;
    runningTournamentUID.clear();
}

}  // namespace courtrover
