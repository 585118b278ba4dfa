#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "competition/RankEvaluation.h"
#include "competition/RankUpCardPack.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's rank-up rewards.
class RankManager : public GameEngineSingleton<RankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The rank-up card packs the player holds; they arrive with the rank-up data.
    std::vector<RankUpCardPack> rankUpCardPacks;

    int32_t GetCountRankUpCardPacks() const { return static_cast<int32_t>(rankUpCardPacks.size()); }

    // Rank evaluations waiting to be presented, kept in order of the rank reached.
    std::vector<RankEvaluation> rankEvaluationsToHandle;

    // One for the same rank reached is queued.
    bool ContainsRankEvaluation(const RankEvaluation& evaluation) const {
        return std::any_of(
            rankEvaluationsToHandle.begin(), rankEvaluationsToHandle.end(),
            [&](const RankEvaluation& queued) { return queued.RankAfter == evaluation.RankAfter; });
    }
    void AddRankEvaluationToHandle(const RankEvaluation& evaluation) {
        const auto at = std::upper_bound(
            rankEvaluationsToHandle.begin(), rankEvaluationsToHandle.end(), evaluation,
            [](const RankEvaluation& a, const RankEvaluation& b) { return a.RankAfter < b.RankAfter; });
        rankEvaluationsToHandle.insert(at, evaluation);
    }
    void RemoveRankEvaluationToHandle(const RankEvaluation& evaluation) {
        std::erase_if(rankEvaluationsToHandle,
                      [&](const RankEvaluation& queued) { return queued.RankAfter == evaluation.RankAfter; });
    }
    bool HasCardPacks() const { return !rankUpCardPacks.empty(); }
    const std::vector<RankUpCardPack>& GetCardPacks() const { return rankUpCardPacks; }
};

}  // namespace courtrover
