#pragma once

#include <cstdint>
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

    // reset takes the configuration whole; otherwise each tournament replaces the held one with its UID in
    // place, tournaments the player does not have are ignored, and the refresh time and packs stay.
    void UpdateTournaments(const TournamentsConfiguration& configuration, bool reset = false);
    void UpdateRefreshTournamentsCount(const std::string& count);

    // The UID of the tournament the player plays in; empty when none.
    std::string runningTournamentUID;
    // The running tournament once it has started; nothing otherwise.
    const Tournament* GetRunningTournament() const;
    // The trophy of the running tournament's final (its round has reached the number of rounds, one prize
    // a round): until the tournament definitions arrive, the trophy is named by the definition's title id.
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
    // The running tournament's UID, title id and next opponent's position (0 when not found); none
    // without a running tournament.
    std::optional<TournamentInfo> GetTournamentInfo() const;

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
    // Tournaments refreshed since the player last looked.
    int32_t GetRefreshedCount() const { return refreshedTournamentsCount; }
};

}  // namespace courtrover
