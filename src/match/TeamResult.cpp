/*
 * Derives three things from match statistics: the players' records attached to a side, a final
 * score with forfeits settled, and averages over a history. The score and the averages are worked
 * out once, in their constructors, and do not follow later changes to the results.
 */
#include "match/TeamResult.h"

#include "collection/CharacterDefinition.h"
#include "engine/core/Log.h"
#include "match/Player.h"

namespace courtrover {

void TeamResult::SetPlayerResults(std::span<const std::shared_ptr<Player>> players) {
    std::vector<TeamResultPlayer> results;
    for (const std::shared_ptr<Player>& player : players) {
        if (!player) continue;
        // The entry holds the player's own record, kept alive with the player.
        results.push_back({player->characterDefinition ? player->characterDefinition->itemID : std::string(),
                           std::shared_ptr<PlayerResult>(player, &player->playerResult)});
    }
    // The new list replaces an earlier one whole, so a repeated call does not add players twice.
    resultPlayer = std::move(results);
}

NormalizedMatchResult::NormalizedMatchResult(const TeamResult& teamResultOwn,
                                             const TeamResult& teamResultOpponent)
    : ScoreOwn(teamResultOwn.Score()), ScoreOpponent(teamResultOpponent.Score()) {
    const AbortReason own = teamResultOwn.abortReason;
    // The own side is checked first: when both sides gave up, the result is 0:30, not 30:0.
    if (own == AbortReason::GiveUp || own == AbortReason::Disconnect || own == AbortReason::Background) {
        ScoreOwn = 0;
        ScoreOpponent = 30;
    } else if (teamResultOpponent.abortReason == AbortReason::GiveUp) {
        ScoreOwn = 30;
        ScoreOpponent = 0;
    } else if (own != AbortReason::None) {
        engine::Log::Error("NormalizedMatchResult: Unhandled abortReason");
    }
}

TeamResultAverage::TeamResultAverage(std::span<const std::optional<TeamResult>> gameHistory, int32_t max) {
    int32_t taken = 0;
    int64_t possession = 0, attempts = 0, dunks = 0, passes = 0;
    for (const std::optional<TeamResult>& entry : gameHistory) {
        // Entries without a result do not use up the limit: with max 2, the history result, gap,
        // result, result averages the first two results.
        if (taken >= max) break;
        if (!entry) continue;
        possession += entry->BallPossession;
        attempts += entry->FieldGoalAttempts;
        dunks += entry->DunkCount;
        passes += entry->PassCount;
        ++taken;
    }
    // Leaves the averages at 0 instead of dividing by zero; a max of 0 or less also ends here.
    if (taken == 0) return;
    const auto average = [taken](int64_t sum) { return static_cast<float>(sum) / static_cast<float>(taken); };
    ballPossession = average(possession);
    attemptFieldGoals = average(attempts);
    dunksCompleted = average(dunks);
    passesCompleted = average(passes);
}

}  // namespace courtrover
