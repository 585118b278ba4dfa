#pragma once

// The leaderboards' queries of the player's league group: "QueryLeague" sent one at a time, in order, its
// answer sorted and numbered and kept as the league manager's league (the one the popup showed last is the
// first answer until the popup shows another).

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "account/LeagueQueryRecords.h"
#include "competition/League.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class LeagueStandings : public GameEngineSingleton<LeagueStandings> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Asks for the group unless a full running one is held (or force); onDone runs once, after the league
    // manager's league was set to the answer (nothing after a failure).
    void UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                      std::optional<int32_t> leaderPointsWon = std::nullopt, std::optional<bool> set = {});

private:
    struct Queued {
        QueryLeagueRequest request;
        std::function<void(std::optional<League>)> onAnswer;
    };
    // One query is out at a time; the others wait in order.
    std::deque<Queued> queue_;
    void Query(QueryLeagueRequest request, std::function<void(std::optional<League>)> onAnswer);
    void SendFirst();
    void Answer(std::optional<League> answer);
};

}  // namespace courtrover
