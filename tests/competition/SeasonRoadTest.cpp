// The season road: ranks from season points, redeem indices, what is left to collect, and the packs'
// identities and kits as the road's preparation and the collection's cloth catalogue give them.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/SeasonsFixture.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using seasonstest::Road;

// One points total and what GetRank should make of it: relative is the part of the points already
// earned inside the current rank, required the full size of the step to the next.
struct RankCase {
    int32_t sp;
    int32_t rank;
    int32_t relative;
    int32_t required;
    bool freeRank;
    bool endOfRoad;
    bool lastRank;
    int32_t rewardIndex;
};

TEST(SeasonRank, FollowsTheRoadThenEveryFurther75PointsIsAnEndOfRoadRank) {
    SeasonConfiguration season;
    season.ID = "S7";
    // The numbers are the points each step costs. The first costs nothing and counts as free,
    // which leaves three paid steps: 300 points in total and a highest road rank of 3.
    season.Rewards = Road({0, 100, 100, 100});
    season.PrepareSeason();
    ASSERT_EQ(season.totalPoints, 300);
    ASSERT_EQ(season.freeRewards, 1);
    ASSERT_EQ(season.maxRank, 3);
    // For 150 points, the first 100 reach rank 1 and 50 of the next 100 remain. Beyond 300 each
    // rank costs 75: 374 is still rank 3 with 74 of 75, 375 is rank 4, and 450, which is 300 plus
    // twice 75, is rank 5. The reward index stays at 3 there, and lastRank marks rank 2, the one
    // before the road's end.
    const RankCase cases[] = {
        {0, 0, 0, 100, true, false, false, 0},     {99, 0, 99, 100, true, false, false, 0},
        {150, 1, 50, 100, false, false, false, 1}, {250, 2, 50, 100, false, false, true, 2},
        {300, 3, 0, 75, false, true, false, 3},    {374, 3, 74, 75, false, true, false, 3},
        {375, 4, 0, 75, false, true, false, 3},    {450, 5, 0, 75, false, true, false, 3},
    };
    for (const RankCase& c : cases) {
        const SeasonRank r = season.GetRank(c.sp);
        EXPECT_EQ(r.rank, c.rank) << c.sp;
        EXPECT_EQ(r.spRelativeToRank, c.relative) << c.sp;
        EXPECT_EQ(r.spRequiredForNextRank, c.required) << c.sp;
        EXPECT_EQ(r.freeRank, c.freeRank) << c.sp;
        EXPECT_EQ(r.endOfRoadRank, c.endOfRoad) << c.sp;
        EXPECT_EQ(r.lastRank, c.lastRank) << c.sp;
        EXPECT_EQ(r.rewardIndex, c.rewardIndex) << c.sp;
        // The rank points into the season's own Rewards, so it must not be used after that vector
        // is destroyed or reallocated.
        EXPECT_EQ(r.reward, &season.Rewards[c.rewardIndex]) << c.sp;
        EXPECT_EQ(r.spTotal, c.sp);
        EXPECT_EQ(r.spMaximum, 300);
    }
}

TEST(SeasonRank, TheShownStepStaysOnTheRoadWhereverItsFreeStepsStand) {
    SeasonConfiguration freeLast;
    // The free steps stand behind the paid one here, so position on the road and rank no longer
    // run in parallel.
    freeLast.Rewards = Road({100, 0, 0});
    freeLast.PrepareSeason();
    // The first step still ahead is step 0 while two steps are free: it would point before the road.
    const SeasonRank atStart = freeLast.GetRank(0);
    EXPECT_EQ(atStart.rewardIndex, 0);
    EXPECT_EQ(atStart.reward, &freeLast.Rewards[0]);

    // A road without steps gives index -1 and a null reward, so callers must check before
    // following it. Even 40 points leave the rank at 0.
    SeasonConfiguration empty;
    empty.PrepareSeason();
    const SeasonRank none = empty.GetRank(40);
    EXPECT_EQ(none.rewardIndex, -1);
    EXPECT_EQ(none.reward, nullptr);
    EXPECT_EQ(none.rank, 0);
}

TEST(SeasonPreparation, StepsWithoutLanesAreLeftOutAndEveryPackNamesItsPlaceOnTheRoad) {
    SeasonConfiguration season;
    season.ID = "S7";
    // Step 2 loses its lanes below, so its 50 points drop out of the total: 0 + 100 + 100 = 200.
    season.Rewards = Road({0, 100, 50, 100});
    season.Rewards[2].Lanes.reset();
    season.Rewards[3].Lanes->at(1).CardPacks.emplace_back(std::nullopt);  // an empty entry stays empty
    season.PrepareSeason();
    EXPECT_EQ(season.totalPoints, 200);
    // The rank skips the step without lanes while the index still counts it, so the last step has
    // rank 2 but index 3.
    EXPECT_EQ(season.Rewards[3].rank, 2);
    EXPECT_EQ(season.Rewards[3].index, 3);
    EXPECT_TRUE(season.Rewards[0].isFree);
    const CardPack* pack = season.Rewards[3].GetLane(1)->GetCardPack(0);
    ASSERT_NE(pack, nullptr);
    // Season ID, step index, lane and pack. The step is given by its index 3, not by its rank 2.
    EXPECT_EQ(pack->UID, "S7,3,1,0");
    EXPECT_EQ(pack->Type, "SeasonCardPack");
    // An empty entry and a lane beyond the two that exist both give null rather than failing.
    EXPECT_EQ(season.Rewards[3].GetLane(1)->GetCardPack(1), nullptr);
    EXPECT_EQ(season.Rewards[3].GetLane(2), nullptr);
    std::vector<std::string> visited;
    // Each entry reads step, lane, pack. Step 2 is missing for want of lanes, and 311 is missing
    // because that pack entry is empty.
    season.ForEachRewardLaneCardPack([&](int32_t step, int32_t lane, int32_t k, const CardPack&) {
        visited.push_back(std::to_string(step) + std::to_string(lane) + std::to_string(k));
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"000", "010", "100", "110", "300", "310"}));
}

class SeasonClaims : public testing::Test {
protected:
    void SetUp() override {
        SeasonConfiguration season = seasonstest::SeasonAt("S7", -1, 24);
        season.Rewards = Road({0, 100, 100, 100});
        seasonstest::Configure({season});
        // Points at the configured season rather than the local one, so claims are checked against
        // the road the manager holds.
        road = &SeasonsManager::Instance()->seasonsConfiguration->Seasons[0];
    }
    // GetClaimableRewards takes no rank, so the points have to be set in the profile for it to
    // count with.
    void Points(int32_t sp) { PlayerAccount::Instance()->userProfile.userStatistics["SP"] = sp; }

    testkit::EngineHarness harness;
    SeasonConfiguration* road = nullptr;
};

TEST_F(SeasonClaims, RedeemIndicesAreRankLaneAndPackInTheirOwnDigits) {
    // The index is rank * 256 + lane * 16 + pack: 4 * 256 + 16 = 1040, 16 + 2 = 18, and 2 * 256 +
    // 3 = 515. A pack number of 16 or more would therefore run into the lane's digit.
    EXPECT_EQ(Season::MakeRedeemIndex(4, 1, 0), 1040u);
    EXPECT_EQ(Season::MakeRedeemIndex(0, 1, 2), 18u);
    EXPECT_EQ(Season::MakeRedeemIndex(road->Rewards[2], 0, 3), 515u);
}

TEST_F(SeasonClaims, At450PointsWithNothingTakenTheFreeLanePaysThreeAndThePassNine) {
    Points(450);
    Season& joined = seasonstest::Join("S7");
    const SeasonRank rank = road->GetRank(450);
    // 450 points is rank 5. The free lane pays on steps 0 to 2, which makes 3. The pass doubles
    // that to 6 and adds the end-of-road ranks 3, 4 and 5, which makes 9.
    EXPECT_EQ(joined.GetClaimableRewards(false), 3);
    EXPECT_EQ(joined.GetClaimableRewards(true), 9);
    EXPECT_EQ(joined.GetClaimableEndOfRoadRewards(rank), 3);
    EXPECT_EQ(joined.GetFirstClaimableEndOfRoadReward(rank), 3);
    joined.IsPremium = true;
    EXPECT_EQ(joined.GetClaimableRewards(false), 9) << "the pass counts its own lane";
}

TEST_F(SeasonClaims, TheEndOfRoadPaysItsPremiumPackOncePerRankReachedAndNeverItsFreeLane) {
    Season& joined = seasonstest::Join(
        "S7", true,
        std::vector<uint32_t>{Season::MakeRedeemIndex(3, 1, 0), Season::MakeRedeemIndex(5, 1, 0)});
    const SeasonConfigurationReward& end = road->Rewards[3];
    const SeasonRank at450 = road->GetRank(450);
    EXPECT_FALSE(joined.CanCollectReward(end, 0, 0, at450));
    EXPECT_TRUE(joined.CanCollectReward(end, 1, 0, at450)) << "rank 4 is still to collect";
    EXPECT_EQ(joined.GetClaimableEndOfRoadRewards(at450), 1);
    EXPECT_EQ(joined.GetFirstClaimableEndOfRoadReward(at450), 4);
    joined.Redeemed->push_back(Season::MakeRedeemIndex(4, 1, 0));
    EXPECT_FALSE(joined.CanCollectReward(end, 1, 0, at450));
    // With 3, 4 and 5 all redeemed there is no rank left to name, and -1 says so.
    EXPECT_EQ(joined.GetFirstClaimableEndOfRoadReward(at450), -1);
    EXPECT_FALSE(joined.CanCollectReward(end, 1, 0, road->GetRank(200))) << "not reached";
}

TEST_F(SeasonClaims, AFreeStepIsCollectableAtNoPointsUnderItsLaneAndPackAlone) {
    // Rank 0, lane 1, pack 0: on a free step the rank's part is zero, so only lane and pack remain
    // in the index.
    Season& joined = seasonstest::Join("S7", false, std::vector<uint32_t>{1u * 16 + 0});
    const SeasonRank start = road->GetRank(0);
    EXPECT_TRUE(joined.CanCollectReward(road->Rewards[0], 0, 0, start));
    EXPECT_FALSE(joined.CanCollectReward(road->Rewards[0], 1, 0, start)) << "index 16 taken";
    EXPECT_FALSE(joined.CanCollectReward(road->Rewards[1], 0, 0, start));
    // No offer on step 0, because its premium pack is already taken, and none on step 1 until its
    // 100 points are reached.
    EXPECT_FALSE(joined.IsPremiumUpsellAvailable(road->Rewards[0], start));
    EXPECT_FALSE(joined.IsPremiumUpsellAvailable(road->Rewards[1], start));
    EXPECT_TRUE(joined.IsPremiumUpsellAvailable(road->Rewards[1], road->GetRank(100)));
    joined.Redeemed.reset();
    EXPECT_TRUE(joined.IsPremiumUpsellAvailable(road->Rewards[0], start)) << "no list: nothing taken";
}

TEST(SeasonFullKit, ALogoAShirtAndShortsOfOneNameAreAKit) {
    testkit::EngineHarness harness;
    using Cloth = SeasonConfigurationFullKitContent::Cloth;
    // Each cloth has a kit name and a number for its kind. Locked matches Short in both and
    // differs only in its last value, so that value alone must break the kit.
    const std::vector<std::pair<std::string, std::optional<Cloth>>> catalogue = {
        {"Logo", Cloth{"Comet", 0}},  {"Shirt", Cloth{"Comet", 1}},         {"Short", Cloth{"Comet", 2}},
        {"Other", Cloth{"Storm", 2}}, {"Locked", Cloth{"Comet", 2, false}},
    };
    // The lookup is shared beyond this test, and the lambda refers to the local catalogue by
    // reference.
    SeasonConfigurationFullKitContent::ClothLookup() = [&](const std::string& id) -> std::optional<Cloth> {
        for (const auto& [name, cloth] : catalogue)
            if (name == id) return cloth;
        return std::nullopt;
    };
    // Builds one pack per item, so a kit has to be recognised across the packs of a lane and not
    // inside a single one.
    const auto lane = [](std::vector<std::string> items) {
        SeasonConfigurationLane made;
        for (const std::string& item : items) {
            CardPack pack;
            pack.Content.push_back({});
            pack.Content.back().Type = "Cloth";
            pack.Content.back().ItemID = item;
            made.CardPacks.emplace_back(pack);
        }
        return made;
    };
    EXPECT_TRUE(lane({"Logo", "Shirt", "Short"}).IsFullKit());
    EXPECT_FALSE(lane({"Logo", "Shirt"}).IsFullKit());
    EXPECT_FALSE(lane({"Logo", "Shirt", "Other"}).IsFullKit()) << "shorts of another name";
    EXPECT_FALSE(lane({"Logo", "Shirt", "Locked"}).IsFullKit()) << "shorts the player may not have";
    // Two of the three cloths are called Comet, yet the name comes from the first one, not from
    // the majority.
    SeasonConfigurationLane named = lane({"Other", "Logo", "Shirt"});
    EXPECT_EQ(named.GetFullKitContent().KitName, "Storm") << "the first cloth names the kit";
    // Must be cleared before the test returns, or the shared lookup would keep a reference to the
    // destroyed catalogue.
    SeasonConfigurationFullKitContent::ClothLookup() = nullptr;
}

}  // namespace
}  // namespace courtrover
