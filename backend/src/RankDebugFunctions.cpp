#include "RankDebugFunctions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"

namespace courtrover::backend {

namespace {

constexpr const char* kDebugAddXp = "DebugAddXP";
constexpr const char* kDebugResetXp = "DebugResetXP";
constexpr const char* kXp = "XP";

struct RankDebugServices {
    const TeamContent& teams;
    const StatisticSettings& statistics;
    RankUpServices rankUps;
};

int64_t StoredXp(FunctionCall& call, const StatisticSettings& statistics) {
    const std::optional<int32_t> value = ReadStatistic(call.store, statistics, call.player.playerId, kXp);
    if (call.store.Failed()) StoreFailed(call);
    return value.value_or(0);
}

void StoreXp(FunctionCall& call, const StatisticSettings& statistics, int64_t xp) {
    if (!WriteStatistic(call.store, statistics, call.player.playerId, kXp, static_cast<int32_t>(xp)))
        StoreFailed(call);
}

// The rank as the match results count it: 1 while the table's first level is not passed.
int64_t ShownRank(const TeamContent& teams, int64_t xp) {
    return std::max<int64_t>(1, teams.RankOf(xp));
}

// What a change of experience answers: the rank's move and the statistic, in the keys a match result
// uses, so that the client's experience follows at once.
Json XpReply(const TeamContent& teams, int64_t xpBefore, int64_t xpAfter) {
    const int64_t rankBefore = ShownRank(teams, xpBefore);
    const int64_t rankAfter = ShownRank(teams, xpAfter);
    return {{"RankEvaluation",
             {{"RankBefore", rankBefore}, {"RankAfter", rankAfter}, {"RankUp", rankAfter > rankBefore}}},
            {"UpdatePlayerStatistics", {{kXp, xpAfter}}},
            {"UserStatistics", Json::array({{{"StatisticName", kXp}, {"Value", xpAfter}}})}};
}

FunctionReply DebugAddXp(FunctionCall& call, const RankDebugServices& services) {
    const auto asked = call.argument.find(kXp);
    if (asked == call.argument.end() || !asked->is_number_integer() || asked->get<int64_t>() <= 0)
        return InvalidArgument(kXp, "XP must be a positive whole number");
    const int64_t xpBefore = StoredXp(call, services.statistics);
    // The player names how much; the rank table caps it at the next rank, so one press is one rank at most.
    const int64_t added = std::min(asked->get<int64_t>(), services.teams.XpMissingForNextRank(xpBefore));
    const int64_t xpAfter = std::min<int64_t>(xpBefore + added, INT32_MAX);
    if (xpAfter != xpBefore) StoreXp(call, services.statistics, xpAfter);
    Json reply = XpReply(services.teams, xpBefore, xpAfter);
    if (HoldRankUpPacks(call, services.rankUps, services.teams.RankOf(xpBefore),
                        services.teams.RankOf(xpAfter)))
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kRankUpKey});
    return FunctionReply::Data(std::move(reply));
}

FunctionReply DebugResetXp(FunctionCall& call, const RankDebugServices& services) {
    const int64_t xpBefore = StoredXp(call, services.statistics);
    StoreXp(call, services.statistics, 0);
    return FunctionReply::Data(XpReply(services.teams, xpBefore, 0));
}

}  // namespace

void RegisterRankDebugFunctions(FunctionRegistry& functions, const TeamContent& teams,
                                const StatisticSettings& statistics, const RankUpServices& rankUps) {
    const RankDebugServices services{teams, statistics, rankUps};
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const RankDebugServices&)) {
        RegisterReplayed(functions, name, handle, services, FunctionAccess::TestUsersOnly);
    };
    add(kDebugAddXp, &DebugAddXp);
    add(kDebugResetXp, &DebugResetXp);
}

}  // namespace courtrover::backend
