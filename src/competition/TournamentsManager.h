#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/PlayerAccountTitleDataTournamentsConfiguration.h"
#include "competition/TournamentsConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct StadiumDefinition;

// The player's tournaments.
class TournamentsManager : public GameEngineSingleton<TournamentsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first tournaments arrive.
    std::optional<TournamentsConfiguration> userConfiguration;
    // How many tournaments the last refresh brought, for the badges.
    int32_t refreshedTournamentsCount = 0;
    // A tournament server call is under way; only one runs at a time, and it stays set until the caller's
    // callback has run, so a call made from that callback is refused.
    bool isUpdating = false;
    // The UID of the tournament selected on the list screen; the selection is looked up by it, so it follows
    // every merge and is gone once the list no longer holds it.
    std::string selectedTournamentUID;
    // The TitleID of the tournament whose arena the player last chose to watch from the list.
    std::string previewTournamentID;

    // Empties the state at creation and again on every reset of the account.
    void Awake() override;
    void Reset();

    // reset takes the configuration whole; otherwise each tournament replaces the held one with its UID in
    // place, tournaments the player does not have are ignored, and the refresh time and packs stay.
    void UpdateTournaments(const TournamentsConfiguration& configuration, bool reset = false);
    // Replaces every held tournament with the same UID.
    void UpdateTournament(const Tournament& tournament);
    void UpdateRefreshTournamentsCount(const std::string& count);

    const std::vector<Tournament>* GetTournaments() const {
        return userConfiguration ? &userConfiguration->Tournaments : nullptr;
    }
    const Tournament* GetTournamentByUID(const std::string& uid) const;
    const Tournament* GetTournamentByTitleID(const std::string& titleID) const;
    const Tournament* GetSelectedTournament() const { return GetTournamentByUID(selectedTournamentUID); }
    // The list's tournaments that may be shown: eligible in this build, in the list's order.
    std::vector<const Tournament*> GetEligibleTournaments() const;
    // The tournament a list screen opens on: the previewed one (forgotten when asked), the last selection
    // when preferred, the first playable event, else the selection.
    const Tournament* GetPreferredSelectedTournament(bool preferLastSelection, bool resetPreviewTournament);

    // The title data's tournaments admit this player and build (their rank lock aside).
    static bool IsEligible();
    static int32_t GetUnlockRank();
    static bool IsTournamentsUnlocked();
    // Whole seconds on server time to the refresh time; -1 without list or refresh time.
    int32_t GetRefreshTimeRemaining() const;
    // The list is due for a refresh: its refresh time has come (or it has none); with the debug switch
    // outside production also when it lists fewer tournaments than the build may show. Never during a call.
    bool NeedsRefresh() const;
    // Enabled definitions whose lowest version this build reaches.
    static int32_t GetCountVersionEligibleTournaments();
    bool CanAnyTournamentUpgrade() const;

    // ---- server calls ----
    // New tournaments once the refresh time has come; onFinished(dirty) after the reply is applied,
    // onError() after an error. A call while another runs is dropped without a call back.
    void RefreshTournaments(std::function<void(bool dirty)> onFinished, std::function<void()> onError);
    // Pays the fee and starts the tournament; onSuccess once it runs, else onFailed(rebuild), rebuild telling
    // the caller that its list is stale.
    void StartTournament(const Tournament& tournament, std::function<void()> onSuccess,
                         std::function<void(bool rebuild)> onFailed);
    // Lost and abandoned tournaments become their next offer; onFinished(dirty) after the reply or error.
    void UpgradeTournaments(std::function<void(bool dirty)> onFinished);
    // Debug: the back end plays the running (else the selected) tournament's match as won or lost.
    void SimulateWin(const Tournament* tournament, std::function<void()> onFinished);
    void SimulateLoose(const Tournament* tournament, std::function<void()> onFinished);

    // The UID of the tournament the player plays in; empty when none.
    std::string runningTournamentUID;
    // The running tournament once it has started; nothing otherwise.
    const Tournament* GetRunningTournament() const;
    // The definition's trophy while the running tournament plays its final (its round has reached the
    // definition's rounds); none otherwise.
    std::optional<std::string> GetMatchTrophy() const;

    // The prize of the running tournament's current round; none without a running tournament or a prize
    // for that round.
    std::optional<CardPack> GetNextPrizeForActiveTournament() const;

    // How a pair of the bracket is decided: the player advances, the player drops out, or by the round's
    // goals (a draw goes to the lower slot).
    enum class WinEvaluation : int32_t { PlayerWins = 0, PlayerLooses = 1, Score = 2 };
    // The slots (positions in Players) that play the round: round 1 is every slot, each later round the
    // winners of the round before, pair by pair; an odd last slot drops out.
    static std::vector<size_t> GetTournamentPlayersForRound(const Tournament& tournament, int32_t round,
                                                            WinEvaluation evaluation);
    // The position in Players of the player's partner in the tournament's round, the player advancing
    // every round before; none when no slot is the player or the partner is missing.
    static std::optional<size_t> GetNextOpponentIndex(const Tournament& tournament);
    static const TournamentPlayer* GetNextOpponent(const Tournament& tournament);
    // The running tournament's UID, title id and next opponent's position (0 when not found); for a
    // simulation the selected one when none runs; none otherwise.
    std::optional<TournamentInfo> GetTournamentInfo(bool simulation = false) const;

    // Whole seconds the last result screen was open, background time included; the bracket paces by it.
    int32_t secondsInLastMatchResult = 0;

    // The title data's definition of a tournament (its TitleID); none without one.
    static std::optional<PlayerAccountTitleDataTournament> GetDefinition(const Tournament& tournament);
    // The arena of the tournament's matches; none without definition.
    static std::shared_ptr<StadiumDefinition> GetTier(const Tournament& tournament);
    // "FINAL", "SEMI-FINAL", "QUARTER-FINAL" or "ROUND {0}", translated, for the tournament's round.
    static std::string GetRoundDescription(const Tournament& tournament);
    // The round's leader points: the tournament's base times its mode's multiplier for the round (a
    // negative round is the tournament's own), rounded up. Session-tier rows are not read.
    static int32_t GetLeaderPointsForRound(const Tournament* tournament, int32_t round);
    // Forgets the running tournament after its result screen unless it started, this match was won and
    // it is neither won nor lost.
    void ResetRunningTournamentOnFinishMatch(bool win);
    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }

    // Forgets the tournament the player was running.
    void ResetRunningTournament() { runningTournamentUID.clear(); }

    // The badge's count: 0 unless eligible and unlocked; the whole list while a refresh is due; else the
    // count the last refresh brought.
    int32_t GetRefreshedCount() const;
    void ResetRefreshedCount() { refreshedTournamentsCount = 0; }

private:
    void Simulate(bool win, const Tournament* tournament, std::function<void()> onFinished);
};

}  // namespace courtrover
