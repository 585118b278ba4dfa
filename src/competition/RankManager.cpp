#include "competition/RankManager.h"

#include <algorithm>

#include "engine/core/RunService.h"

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

namespace {

struct FormationsLookUp {
    std::function<std::vector<std::string>(int32_t rank, bool markNew)> unlockingAt;
};

}  // namespace

std::function<std::vector<std::string>(int32_t rank, bool markNew)>& RankManager::formationsUnlockingAt() {
    return engine::RunService<FormationsLookUp>().unlockingAt;
}

std::vector<std::string> RankManager::GetUnlockedFormations(int32_t rank, bool markNew) {
    const auto& lookUp = formationsUnlockingAt();
    return lookUp ? lookUp(rank, markNew) : std::vector<std::string>{};
}

}  // namespace courtrover
