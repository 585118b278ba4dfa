#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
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

    // The rank-up card packs the player holds, as the last "RankUp" the back end sent listed them: a pack
    // leaves only with a new "RankUp" after its opening was redeemed.
    RankConfiguration userRankConfiguration;

    void Awake() override;
    // An account reset forgets the packs and the queue.
    void Reset();
    // The "RankUp" of a user-data delivery replaces the packs held.
    void UpdateRankConfiguration(const RankConfiguration& configuration) {
        userRankConfiguration = configuration;
    }

    int32_t GetCountRankUpCardPacks() const {
        return static_cast<int32_t>(userRankConfiguration.CardPacks.size());
    }
    const RankUpCardPack* GetFirstCardPack() const {
        return HasCardPacks() ? &userRankConfiguration.CardPacks.front() : nullptr;
    }
    const RankUpCardPack* GetRankUpCardPackWithUID(const std::string& uid) const;
    // The packs of that rank and the ranks below, in the list's order.
    std::vector<RankUpCardPack> GetCardPacksWithMaxRank(int32_t maxRank) const;
    // The packs of exactly that rank; nothing while no pack waits at all.
    std::optional<std::vector<RankUpCardPack>> GetCardPacksWithRank(int32_t rank) const;

    // Rank-ups waiting to be celebrated, lowest rank reached first.
    std::vector<RankEvaluation> rankEvaluationsToHandle;
    // A rank-up reaching the same rank is queued.
    bool ContainsRankEvaluation(const RankEvaluation& evaluation) const;
    // Queues it unless one reaching the same rank is queued already.
    void AddRankEvaluationToHandle(const RankEvaluation& evaluation);
    void RemoveRankEvaluationToHandle(const RankEvaluation& evaluation) {
        std::erase_if(rankEvaluationsToHandle,
                      [&](const RankEvaluation& queued) { return queued.RankAfter == evaluation.RankAfter; });
    }
    bool HasCardPacks() const { return !userRankConfiguration.CardPacks.empty(); }
    const std::vector<RankUpCardPack>& GetCardPacks() const { return userRankConfiguration.CardPacks; }

    // The item ids of the formations whose configuration unlocks at exactly that rank, in the formations'
    // own order; with markNew each is flagged new for the team screens. The formations belong to the match,
    // which sits above the ranks: the game hands over the look-up (formationsUnlockingAt); without it no
    // formation unlocks.
    static std::vector<std::string> GetUnlockedFormations(int32_t rank, bool markNew);
    static std::function<std::vector<std::string>(int32_t rank, bool markNew)>& formationsUnlockingAt();
};

}  // namespace courtrover
