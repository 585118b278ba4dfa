// The rank service: the rank-ups waiting to be celebrated come out lowest rank first, one per rank; the
// rank-up packs are picked by the rank they were granted for; an account reset forgets both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/RankManager.h"
#include "kit/EngineHarness.h"

namespace {

using courtrover::RankEvaluation;
using courtrover::RankManager;
using courtrover::RankUpCardPack;

// Each test works on the RankManager that Instance() hands out, so SetUp empties it before
// anything is queued or held.
class RankService : public testing::Test {
protected:
    void SetUp() override {
        ranks = RankManager::Instance();
        ranks->Reset();
    }
    // Replaces the held packs, keeping the given order, which the lookups below are expected to
    // preserve.
    void Hold(const std::vector<std::pair<std::string, int32_t>>& packs) {
        ranks->userRankConfiguration.CardPacks.clear();
        for (const auto& [uid, rank] : packs) {
            RankUpCardPack pack;
            pack.UID = uid;
            pack.PlayerRank = rank;
            ranks->userRankConfiguration.CardPacks.push_back(pack);
        }
    }
    // Reads the target ranks in queue order and leaves the queue as it is.
    std::vector<int32_t> QueuedRanks() const {
        std::vector<int32_t> after;
        for (const RankEvaluation& evaluation : ranks->rankEvaluationsToHandle)
            after.push_back(evaluation.RankAfter);
        return after;
    }
    static std::vector<std::string> Uids(const std::vector<RankUpCardPack>& packs) {
        std::vector<std::string> uids;
        for (const RankUpCardPack& pack : packs)
            uids.push_back(pack.UID);
        return uids;
    }

    testkit::EngineHarness harness;
    RankManager* ranks = nullptr;
};

TEST_F(RankService, RankUpsComeOutLowestFirstAndOnlyOncePerRank) {
    // Each evaluation is the rank before, the rank after and whether it was a rise. They are added
    // as 5, 3, 4, so the sorted result cannot come from insertion order.
    for (int32_t after : {5, 3, 4})
        ranks->AddRankEvaluationToHandle({after - 1, after, true});
    EXPECT_EQ(QueuedRanks(), (std::vector<int32_t>{3, 4, 5}));
    // It starts from 2 where the queued one started from 3: the rank reached decides what counts
    // as a duplicate, not the rank left.
    ranks->AddRankEvaluationToHandle({2, 4, true});
    EXPECT_EQ(QueuedRanks(), (std::vector<int32_t>{3, 4, 5})) << "a second rank-up to 4 changes nothing";

    // Only a queued rank-up blocks its rank: a change that raised nothing does not.
    ranks->Reset();
    ranks->AddRankEvaluationToHandle({4, 4, false});
    EXPECT_FALSE(ranks->ContainsRankEvaluation({3, 4, true}));
    ranks->AddRankEvaluationToHandle({3, 4, true});
    EXPECT_EQ(QueuedRanks(), (std::vector<int32_t>{4, 4}));
    // Removal goes by the rank reached too, and takes both entries for 4, including the one that
    // was no rise.
    ranks->RemoveRankEvaluationToHandle({3, 4, true});
    EXPECT_TRUE(QueuedRanks().empty());
}

TEST_F(RankService, PacksArePickedByTheRankTheyWereGrantedFor) {
    // With no packs held the result is an empty optional. Once packs are held, a rank without a
    // pack, such as 2 below, gives a present but empty list instead.
    EXPECT_FALSE(ranks->GetCardPacksWithRank(3)) << "no pack waits at all";
    EXPECT_FALSE(ranks->GetFirstCardPack());
    // Deliberately unsorted, with rank 3 twice. Results keep this order: up to rank 5 gives three,
    // five, three-b, skipping only seven.
    Hold({{"seven", 7}, {"three", 3}, {"five", 5}, {"three-b", 3}});
    struct Case {
        int32_t rank;
        std::vector<std::string> upTo;
        std::vector<std::string> exactly;
    };
    const Case cases[] = {
        {2, {}, {}},
        {3, {"three", "three-b"}, {"three", "three-b"}},
        {5, {"three", "five", "three-b"}, {"five"}},
        {7, {"seven", "three", "five", "three-b"}, {"seven"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(Uids(ranks->GetCardPacksWithMaxRank(c.rank)), c.upTo);
        ASSERT_TRUE(ranks->GetCardPacksWithRank(c.rank));
        EXPECT_EQ(Uids(*ranks->GetCardPacksWithRank(c.rank)), c.exactly);
    }
    // First means first held, not lowest rank.
    EXPECT_EQ(ranks->GetFirstCardPack()->UID, "seven");
    EXPECT_EQ(ranks->GetRankUpCardPackWithUID("five")->PlayerRank, 5);
    EXPECT_FALSE(ranks->GetRankUpCardPackWithUID("nine"));
    EXPECT_EQ(ranks->GetCountRankUpCardPacks(), 4);
}

TEST_F(RankService, AnAccountResetForgetsThePacksAndTheQueue) {
    Hold({{"three", 3}});
    ranks->AddRankEvaluationToHandle({2, 3, true});
    // The reset goes through the account rather than ranks->Reset(), so it also proves that the
    // manager reacts to the account's own reset.
    courtrover::PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_FALSE(ranks->HasCardPacks());
    EXPECT_TRUE(ranks->rankEvaluationsToHandle.empty());
}

}  // namespace
