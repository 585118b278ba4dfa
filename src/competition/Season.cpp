/*
 * Works out which season rewards are collected, which can be collected now and how many are
 * waiting. A reward is reduced to one number made from its rank, lane and pack, and it counts as
 * collected once that number stands in Redeemed. An ordinary step needs one such check, while the
 * end-of-road step repeats, with a reward for each rank from its own up to the player's. Without a
 * seasonConfiguration the counts are 0.
 */
#include "competition/Season.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "competition/SeasonsConfiguration.h"

namespace courtrover {

uint32_t Season::MakeRedeemIndex(int32_t rank, int32_t laneIndex, int32_t cardPackIndex) {
    // Rank 3, lane 1, pack 2 gives 768 + 16 + 2 = 786.
    return static_cast<uint32_t>(rank) * 256u + static_cast<uint32_t>(laneIndex) * 16u +
           static_cast<uint32_t>(cardPackIndex);
}

uint32_t Season::MakeRedeemIndex(const SeasonConfigurationReward& step, int32_t laneIndex,
                                 int32_t cardPackIndex) {
    return MakeRedeemIndex(step.rank, laneIndex, cardPackIndex);
}

bool Season::IsRedeemed(uint32_t index) const {
    return Redeemed && std::find(Redeemed->begin(), Redeemed->end(), index) != Redeemed->end();
}

bool Season::HasRedeemedReward(const SeasonConfigurationReward& step, int32_t laneIndex,
                               int32_t cardPackIndex) const {
    return IsRedeemed(MakeRedeemIndex(step, laneIndex, cardPackIndex));
}

std::vector<int32_t> Season::ClaimableEndOfRoadRanks(const SeasonRank& seasonRank, int32_t laneIndex,
                                                     int32_t cardPackIndex) const {
    std::vector<int32_t> ranks;
    if (!seasonConfiguration || seasonConfiguration->Rewards.empty()) return ranks;
    // With the last step at rank 30 and the player at 32, the ranks 30, 31 and 32 are tried; below
    // rank 30 the loop does not run and the list stays empty.
    for (int32_t r = seasonConfiguration->Rewards.back().rank; r <= seasonRank.rank; ++r)
        if (!IsRedeemed(MakeRedeemIndex(r, laneIndex, cardPackIndex))) ranks.push_back(r);
    return ranks;
}

bool Season::CanCollectReward(const SeasonConfigurationReward& step, int32_t laneIndex, int32_t cardPackIndex,
                              const SeasonRank& seasonRank) const {
    if (seasonRank.rank < step.rank) return false;
    if (!step.EndOfRoad) return !HasRedeemedReward(step, laneIndex, cardPackIndex);
    // The end-of-road step gives nothing on the free lane, lane 0.
    if (laneIndex == 0) return false;
    // One open rank is enough here, so a player who collected rank 30 but not 31 can still collect
    // from the step.
    for (int32_t r = step.rank; r <= seasonRank.rank; ++r)
        if (!IsRedeemed(MakeRedeemIndex(r, laneIndex, cardPackIndex))) return true;
    return false;
}

int32_t Season::GetClaimableEndOfRoadRewards(const SeasonRank& seasonRank) const {
    return static_cast<int32_t>(
        ClaimableEndOfRoadRanks(seasonRank, SeasonConfiguration::PREMIUM_LANE_INDEX, 0).size());
}

int32_t Season::GetFirstClaimableEndOfRoadReward(const SeasonRank& seasonRank) const {
    const auto ranks = ClaimableEndOfRoadRanks(seasonRank, SeasonConfiguration::PREMIUM_LANE_INDEX, 0);
    return ranks.empty() ? -1 : ranks.front();
}

bool Season::IsPremiumUpsellAvailable(const SeasonConfigurationReward& step,
                                      const SeasonRank& seasonRank) const {
    if (seasonRank.rank < step.rank) return false;
    const SeasonConfigurationLane* lane = step.GetLane(SeasonConfiguration::PREMIUM_LANE_INDEX);
    if (!lane) return false;
    // Empty slots are skipped but still use up a position, because k goes into the redeem index.
    for (size_t k = 0; k < lane->CardPacks.size(); ++k)
        if (lane->CardPacks[k] &&
            !HasRedeemedReward(step, SeasonConfiguration::PREMIUM_LANE_INDEX, static_cast<int32_t>(k)))
            return true;
    return false;
}

int32_t Season::GetClaimableRewards(bool includePremium) const {
    if (!seasonConfiguration) return 0;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const SeasonRank rank = seasonConfiguration->GetRank(account ? account->userProfile.sp() : 0);
    const bool premium = IsPremium || includePremium;
    // The visit below meets the end-of-road step once, however many of its ranks are open. With
    // one premium pack on it and three open ranks, the visit adds 1 and the later correction adds
    // 2.
    int32_t count = 0;
    seasonConfiguration->ForEachRewardLaneCardPack([&](int32_t step, int32_t lane, int32_t pack,
                                                       const CardPack&) {
        if ((lane == 0 || premium) && CanCollectReward(seasonConfiguration->Rewards[step], lane, pack, rank))
            ++count;
    });
    // The pack visit already counted the first end-of-road rank.
    if (premium)
        if (const int32_t endOfRoad = GetClaimableEndOfRoadRewards(rank); endOfRoad > 0)
            count += endOfRoad - 1;
    return count;
}

}  // namespace courtrover
