/*
 * Fetches the player's league from the back end and stores it in LeagueManager. UpdateLeague
 * finishes at once on a valid cache or disabled leagues, and otherwise passes a request to Query,
 * which queues it. SendFirst sends the front request, and its reply, error or missing account ends
 * in Answer, which runs the waiting callback and moves the queue on.
 */
#include "goals/LeagueStandings.h"

#include <algorithm>
#include <utility>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctions.h"
#include "competition/LeagueManager.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

void LeagueStandings::UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                                   std::optional<int32_t> leaderPointsWon, std::optional<bool> set) {
    LeagueManager& leagues = *LeagueManager::Instance();
    // Here force skips the cache only; disabled leagues still end the call below and clear the
    // held league.
    if (leagues.HasFullyCachedAndValidLeage() && !force) {
        if (onDone) onDone();
        return;
    }
    if (leagues.LeaguesDisabled()) {
        leagues.league.reset();
        if (onDone) onDone();
        return;
    }
    QueryLeagueRequest request;
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        request.XP = account->userProfile.xp();
        request.Rank = account->userProfile.rank();
        request.League = account->userProfile.league();
    }
    request.Tag = tag;
    request.LeaderPointsWon = leaderPointsWon;
    request.Set = set;
    Query(std::move(request), [onDone](std::optional<League> answer) {
        // A failed query arrives as nullopt and clears the held league too. Since onDone runs
        // either way, it does not signal success.
        if (LeagueManager* leagues = LeagueManager::InstanceIfAwake()) leagues->league = std::move(answer);
        if (onDone) onDone();
    });
}

void LeagueStandings::Query(QueryLeagueRequest request, std::function<void(std::optional<League>)> onAnswer) {
    queue_.push_back({std::move(request), std::move(onAnswer)});
    // A request stays at the front until it is answered, so a larger size means earlier ones are
    // pending and Answer will get to this one.
    if (queue_.size() == 1) SendFirst();
}

void LeagueStandings::SendFirst() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        Answer(std::nullopt);
        return;
    }
    engine::Ref<LeagueStandings> self(this);
    account->ExecuteTyped(
        ServerFunctions::QueryLeague, QueryLeagueArguments{queue_.front().request},
        [self](const engine::Json& reply) {
            if (!self) return;
            const auto found = reply.find("League");
            if (found == reply.end() || !found->is_object()) return self->Answer(std::nullopt);
            League answer = engine::FromJson<League>(*found);
            if (answer.leagueEntries)
                answer.leagueEntrySelf = LeagueManager::SortLeagueEntries(&*answer.leagueEntries);
            LeagueManager& leagues = *LeagueManager::Instance();
            if (!leagues.lastShownLeague) leagues.lastShownLeague = answer;
            self->Answer(std::move(answer));
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->Answer(std::nullopt);
        });
}

void LeagueStandings::Answer(std::optional<League> answer) {
    if (queue_.empty()) return;
    Queued done = std::move(queue_.front());
    queue_.pop_front();
    if (done.onAnswer) done.onAnswer(std::move(answer));
    if (!queue_.empty()) SendFirst();
}

}  // namespace courtrover
