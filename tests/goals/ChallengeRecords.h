#pragma once

// The community challenge "Dunks_2" as the tests hand it to the client: its title definition and the
// player's record of a run.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/Json.h"
#include "engine/text/DateTime.h"
#include "goals/CommunityChallengesUserData.h"

namespace goalstest {

// "Dunks_2" from `start` to `end`, counted by "CommunityDunks", whose grades target 500, 1,000, 1,500…
// from the start value, each paying 5 gems.
inline engine::Json DunksChallengeTitle(const engine::DateTime& start, const engine::DateTime& end,
                                        int grades, bool overflow) {
    engine::Json title = {{"TitleID", "Dunks"},
                          {"Iteration", 2},
                          {"Header", "DUNK CHALLENGE"},
                          {"Description", "DUNK {0} TIMES"},
                          {"GlobalStatistic", "CommunityDunks"},
                          {"StartDate", start.ToString("yyyy-MM-ddTHH:mm:ss.fffZ")},
                          {"EndDate", end.ToString("yyyy-MM-ddTHH:mm:ss.fffZ")},
                          {"Grades", engine::Json::array()}};
    for (int i = 1; i <= grades; ++i)
        title["Grades"].push_back(
            {{"Target", 500 * i}, {"Rewards", {{{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 5}}}}});
    return engine::Json{{"ActiveChallenge", title}, {"ShowOverflowValue", overflow}};
}

inline courtrover::CommunityChallengesUserData DunksRun(std::optional<int64_t> startValue,
                                                        std::optional<int64_t> endValue,
                                                        std::vector<int32_t> redeemed, bool contributed) {
    courtrover::CommunityChallengesUserData data;
    courtrover::CommunityChallengeRun run;
    run.TitleID = "Dunks";
    run.ID = "Dunks_2";
    run.Contributed = contributed;
    run.StartValue = startValue;
    run.EndValue = endValue;
    run.RedeemedGradeIndexes = std::move(redeemed);
    data.ActiveChallenge = run;
    return data;
}

}  // namespace goalstest
