/*
 * Keeps the player's rank-up card packs and a queue of rank-ups still to handle, and answers
 * look-ups on both. The packs are replaced as a whole, while the queue grows one evaluation at a
 * time, sorted by the rank reached. Awake ties both to the account, so that an account reset
 * empties them together.
 */
#include "competition/RankManager.h"

#include <algorithm>
#include <iterator>

#include "account/PlayerAccount.h"
#include "engine/core/RunService.h"

namespace courtrover {

void RankManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    Reset();
}

void RankManager::Reset() {
    userRankConfiguration = {};
    rankEvaluationsToHandle.clear();
}

// The pointer leads into the held list, so it must not be kept across a new configuration or a
// reset.
const RankUpCardPack* RankManager::GetRankUpCardPackWithUID(const std::string& uid) const {
    const auto& packs = userRankConfiguration.CardPacks;
    const auto found = std::ranges::find(packs, uid, &RankUpCardPack::UID);
    return found == packs.end() ? nullptr : &*found;
}

std::vector<RankUpCardPack> RankManager::GetCardPacksWithMaxRank(int32_t maxRank) const {
    std::vector<RankUpCardPack> packs;
    std::ranges::copy_if(userRankConfiguration.CardPacks, std::back_inserter(packs),
                         [maxRank](const RankUpCardPack& pack) { return pack.PlayerRank <= maxRank; });
    return packs;
}

std::optional<std::vector<RankUpCardPack>> RankManager::GetCardPacksWithRank(int32_t rank) const {
    // Nullopt means that no pack is held at all; an empty list means that packs are held, but none
    // for this rank.
    if (!HasCardPacks()) return std::nullopt;
    std::vector<RankUpCardPack> packs;
    std::ranges::copy_if(userRankConfiguration.CardPacks, std::back_inserter(packs),
                         [rank](const RankUpCardPack& pack) { return pack.PlayerRank == rank; });
    return packs;
}

bool RankManager::ContainsRankEvaluation(const RankEvaluation& evaluation) const {
    return std::any_of(rankEvaluationsToHandle.begin(), rankEvaluationsToHandle.end(),
                       [&](const RankEvaluation& queued) {
                           // A queued entry without RankUp does not count, so it cannot keep out a
                           // rank-up to the same rank.
                           return queued.RankUp && queued.RankAfter == evaluation.RankAfter;
                       });
}

void RankManager::AddRankEvaluationToHandle(const RankEvaluation& evaluation) {
    if (ContainsRankEvaluation(evaluation)) return;
    // Finds the first entry with a higher RankAfter, which keeps the queue sorted without a sort:
    // with 3 and 7 queued, 5 goes between them.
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
