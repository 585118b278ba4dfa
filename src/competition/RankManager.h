#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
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

    // Rank-ups waiting to be celebrated, lowest rank reached first.
    std::vector<RankEvaluation> rankEvaluationsToHandle;
    // One reaching the same rank is queued.
    bool ContainsRankEvaluation(const RankEvaluation& evaluation) const;
    // Queues it unless one reaching the same rank is queued already.
    void AddRankEvaluationToHandle(const RankEvaluation& evaluation);
    void RemoveRankEvaluationToHandle(const RankEvaluation& evaluation) {
        std::erase_if(rankEvaluationsToHandle,
                      [&](const RankEvaluation& queued) { return queued.RankAfter == evaluation.RankAfter; });
    }
    bool HasCardPacks() const { return !rankUpCardPacks.empty(); }
    const std::vector<RankUpCardPack>& GetCardPacks() const { return rankUpCardPacks; }

    // The item ids of the formations whose configuration unlocks at exactly that rank, in the formations'
    // own order; with markNew each is flagged new for the team screens. The formations belong to the match,
    // which sits above the ranks: the game hands over the look-up (formationsUnlockingAt); without it no
    // formation unlocks.
    static std::vector<std::string> GetUnlockedFormations(int32_t rank, bool markNew);
    static std::function<std::vector<std::string>(int32_t rank, bool markNew)>& formationsUnlockingAt();
};

}  // namespace courtrover
