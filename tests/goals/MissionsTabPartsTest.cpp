// Parts of the missions popup on the engine clock: the master-pack bar filling with a claim's point tokens,
// and the prizes the challenge's introduction previews.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "goals/screens/IntroductionPrizes.h"
#include "goals/screens/MasterPackBar.h"
#include "kit/EngineHarness.h"
#include "ui/SpawnCoin.h"

namespace courtrover {
namespace {

// Feeds the master-pack bar a claim's token events by hand and checks how it fills, then checks
// which prizes PickIntroductionPrizes selects from lists of grades. One inactive coin stands in
// for all ten tokens: FlyTokens stamps an index on it and hands it to the bar's spawned and
// arrived callbacks at each token's time, stepping the harness in between. A claim has to be begun
// before its tokens fly, since BeginClaim tells the bar the points held, the points gained and the
// cost.
class MasterPackBarFill : public testing::Test {
protected:
    void SetUp() override {
        bar = &engine::SceneObject::Create("MasterPackBar").AddComponent<MasterPackBar>();
        // A token that only carries its index: it does not fly on its own.
        engine::SceneObject& token = engine::SceneObject::Create("Token");
        coin = &token.AddComponent<SpawnCoin>();
        token.SetActive(false);
        // Keeps the order of the start and stop calls, so a test can demand exactly one of each.
        bar->arrivalSound = [this](bool play) { sounds.push_back(play); };
    }
    // Ten tokens released 0.125 s apart, each landing 0.9 s after its release, as the spawner flies them.
    void FlyTokens(std::vector<float>& barAtArrivals) {
        const float kRelease = 0.125f, kFlight = 0.9f;
        // The last token lands at 9 * 0.125 + 0.9 = 2.025 s. The ticks after that give the bar
        // time to finish filling.
        for (int tick = 0; tick <= 400; ++tick) {
            const float t = static_cast<float>(tick) * testkit::EngineHarness::kFrame;
            for (int i = 0; i < MasterPackBar::kCountSpawnPoints; ++i) {
                // Half a frame either side picks the tick nearest the release, because summed
                // frame times rarely equal it exactly.
                if (std::abs(t - kRelease * static_cast<float>(i)) < testkit::EngineHarness::kFrame / 2) {
                    coin->spawnIndex = i;
                    bar->OnCoinSpawned(*coin);
                }
                if (std::abs(t - (kRelease * static_cast<float>(i) + kFlight)) <
                    testkit::EngineHarness::kFrame / 2) {
                    // The index has to be written again here, as later releases have overwritten
                    // it: when token 0 lands at 0.9 s, the coin still carries 7 from the release
                    // at 0.875 s.
                    coin->spawnIndex = i;
                    bar->OnCoinArrived(*coin);
                    // Read before the frame is stepped, so the first entry is still the value from
                    // before any filling.
                    barAtArrivals.push_back(bar->barValue);
                }
            }
            harness.Step();
        }
    }

    testkit::EngineHarness harness;
    MasterPackBar* bar = nullptr;
    SpawnCoin* coin = nullptr;
    std::vector<bool> sounds;
};

TEST_F(MasterPackBarFill, AClaimOf40At60Of200FillsFrom03To05AndEndsOn100Of200) {
    bar->SetProgress(60, 200);
    EXPECT_FLOAT_EQ(bar->barValue, 0.3f);
    EXPECT_EQ(bar->labelText, "60/200");
    // 60 + 40 = 100 points of 200, so the bar must travel from 0.3 to 0.5.
    bar->BeginClaim(60, 40, 200);
    harness.StepFrames(10);
    EXPECT_FLOAT_EQ(bar->barValue, 0.3f) << "the bar waits for the first token to land";
    std::vector<float> atArrivals;
    FlyTokens(atArrivals);
    ASSERT_EQ(atArrivals.size(), 10u);
    EXPECT_FLOAT_EQ(atArrivals.front(), 0.3f);
    EXPECT_GT(atArrivals[5], 0.3f);
    EXPECT_LT(atArrivals[5], 0.5f) << "it fills while the tokens land";
    EXPECT_FLOAT_EQ(bar->barValue, 0.5f);
    EXPECT_EQ(bar->labelText, "100/200");
    EXPECT_FALSE(bar->IsFilling());
    EXPECT_EQ(sounds, (std::vector<bool>{true, false}))
        << "the arrival sound runs from the first to the last";
}

TEST_F(MasterPackBarFill, APackThatCostsNothingIsAFullBar) {
    bar->SetProgress(30, 0);
    EXPECT_EQ(bar->labelText, "") << "no cost, no count";
    bar->BeginClaim(30, 40, 0);
    std::vector<float> atArrivals;
    FlyTokens(atArrivals);
    EXPECT_FLOAT_EQ(bar->barValue, 1.0f);
    // With a zero cost the claim still writes its total, 30 + 40, while SetProgress left the label
    // empty.
    EXPECT_EQ(bar->labelText, "70/0");
}

TEST_F(MasterPackBarFill, AResetStopsTheFilling) {
    bar->SetProgress(60, 200);
    bar->BeginClaim(60, 40, 200);
    coin->spawnIndex = 0;
    bar->OnCoinArrived(*coin);
    harness.StepFrames(5);
    // Taken just before the reset, so a filling left running would show as a change over the next
    // thirty frames.
    const float reached = bar->barValue;
    bar->ResetAutoProcess();
    harness.StepFrames(30);
    EXPECT_FLOAT_EQ(bar->barValue, reached);
}

CardPackContent Currency(const std::string& currency, int32_t amount) {
    CardPackContent reward("Currency", "", amount);
    reward.Currency = currency;
    return reward;
}

// Flattens prizes to comparable text: a currency gives its code and amount, such as GM5, and a
// prize without a currency gives its SubType, such as Gold.
std::vector<std::string> Names(const std::vector<CardPackContent>& prizes) {
    std::vector<std::string> names;
    for (const auto& p : prizes)
        names.push_back(p.Currency.empty() ? p.SubType : p.Currency + std::to_string(p.Amount));
    return names;
}

TEST(IntroductionPrizes, PickedAsTheGradesGiveThem) {
    using Grade = PlayerAccountTitleDataCommunityChallenges::Challenge::Grade;
    CardPackContent gold("CardPack", "", 1);
    gold.SubType = "Gold";
    CardPackContent silver("CardPack", "", 1);
    silver.SubType = "Silver";
    struct Case {
        const char* name;
        std::vector<Grade> grades;
        std::vector<std::string> shown;
    };
    // In the first case GM5 opens, CN500 adds a new currency, and the walk back from the last
    // grade adds GM10 and GM5 again. Five prizes in the first grade all stay, but then CN9 is left
    // out.
    const Case cases[] = {
        {"GemsThenCoinsThenGemsAgainWalkingBack",
         {Grade{100, {Currency("GM", 5)}}, Grade{200, {Currency("GM", 10), Currency("CN", 500)}}},
         {"GM5", "CN500", "GM10", "GM5"}},
        {"AFirstGradeOfFiveIsShownWhole",
         {Grade{100,
                {Currency("GM", 1), Currency("GM", 2), Currency("GM", 3), Currency("GM", 4),
                 Currency("GM", 5)}},
          Grade{200, {Currency("CN", 9)}}},
         {"GM1", "GM2", "GM3", "GM4", "GM5"}},
        {"ANewSubTypeIsAddedAndAKnownOneIsNot",
         {Grade{100, {gold}}, Grade{200, {gold, silver}}, Grade{300, {Currency("CN", 7)}}},
         {"Gold", "Silver", "CN7"}},
        {"NoGradesShowNothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(PickIntroductionPrizes(c.grades)), c.shown);
    }
}

}  // namespace
}  // namespace courtrover
