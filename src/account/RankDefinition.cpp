/*
 * Turns an XP total into a rank and its progress, using the account's level table or one passed
 * in. The overloads without a table fetch it through AccountLevels on each call and pass it on,
 * null included. GetRankInfo reads the distances that UpdateRankDefinition writes, so that must
 * run first on a new table.
 */
#include "account/RankDefinition.h"

#include <limits>

#include "account/PlayerAccount.h"

namespace courtrover {

namespace {

// The pointer leads into the account's own title data, so it is fetched anew for each call and not
// kept.
RankDefinition::Levels* AccountLevels() {
    if (!PlayerAccount::IsAwake()) return nullptr;
    auto& titleData = PlayerAccount::Instance()->titleData;
    if (!titleData || !titleData->PlayerProgression) return nullptr;
    return &titleData->PlayerProgression->Levels;
}

}  // namespace

int32_t RankDefinition::maxRank() {
    return maxRank(AccountLevels());
}

void RankDefinition::UpdateRankDefinition() {
    if (Levels* levels = AccountLevels()) UpdateRankDefinition(*levels);
}

int32_t RankDefinition::xpToRank(int32_t xp) {
    return xpToRank(AccountLevels(), xp);
}

RankInfo RankDefinition::GetRankInfo(int32_t xp) {
    return GetRankInfo(AccountLevels(), xp);
}

int32_t RankDefinition::maxRank(const Levels* levels) {
    const auto count = levels ? static_cast<int32_t>(levels->size()) : 0;
    return count - 1 > 1 ? count - 1 : 1;
}

void RankDefinition::UpdateRankDefinition(Levels& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].XPRequiredForNextLevel =
            i + 1 < levels.size() ? levels[i + 1].XP - levels[i].XP : std::numeric_limits<int32_t>::max();
    }
}

int32_t RankDefinition::xpToRank(const Levels* levels, int32_t xp) {
    const size_t count = levels ? levels->size() : 0;
    // The search relies on levels in ascending XP. With starts 0, 100 and 250, an XP of 120 stops
    // at index 2 and gives rank 1; 300 finds no higher start and gives rank 2.
    for (size_t i = 1; i < count; ++i) {
        if ((*levels)[i].XP > xp) return static_cast<int32_t>(i) - 1;
    }
    return maxRank(levels);
}

RankInfo RankDefinition::GetRankInfo(const Levels* levels, int32_t xp) {
    RankInfo info;
    if (!levels || levels->empty()) return info;
    info.rank = xpToRank(levels, xp);
    info.xp = xp;
    // A table of one level still answers with that level.
    const size_t index =
        static_cast<size_t>(info.rank) < levels->size() ? static_cast<size_t>(info.rank) : levels->size() - 1;
    info.level = (*levels)[index];
    info.xpRelativeToRank = xp - info.level->XP;
    // Leaving here keeps the last level's largest-int distance out of the result.
    if (info.rank >= maxRank(levels)) {
        info.xpRequiredForNextRankPercent = 1.0;
        info.maxRankReached = true;
        return info;
    }
    info.xpRequiredForNextRank = info.level->XPRequiredForNextLevel;
    // With the same starts, 120 XP is 20 of 150, about 0.13, with 130 missing. The test avoids
    // dividing by a distance still at 0.
    info.xpRequiredForNextRankPercent =
        info.xpRequiredForNextRank != 0
            ? static_cast<double>(info.xpRelativeToRank) / static_cast<double>(info.xpRequiredForNextRank)
            : 0.0;
    info.xpRelativeRequiredForNextRank = info.xpRequiredForNextRank - info.xpRelativeToRank;
    return info;
}

}  // namespace courtrover
