#include "competition/RankManager.h"

#include <algorithm>

namespace courtrover {

bool RankManager::ContainsRankEvaluation(const RankEvaluation& evaluation) const {
    return std::any_of(
        rankEvaluationsToHandle.begin(), rankEvaluationsToHandle.end(),
        [&](const RankEvaluation& queued) { return queued.RankAfter == evaluation.RankAfter; });
}

void RankManager::AddRankEvaluationToHandle(const RankEvaluation& evaluation) {
    if (ContainsRankEvaluation(evaluation)) return;
    const auto later = std::upper_bound(
        rankEvaluationsToHandle.begin(), rankEvaluationsToHandle.end(), evaluation,
        [](const RankEvaluation& a, const RankEvaluation& b) { return a.RankAfter < b.RankAfter; });
    rankEvaluationsToHandle.insert(later, evaluation);
}

}  // namespace courtrover
