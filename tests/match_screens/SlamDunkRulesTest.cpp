// The slam-dunk rules the title data decides: prizes by landed dunks, the difficulty and meter of each
// sub-dunk, the pauses, and the draw of a dunk sequence.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"
#include "match_screens/SlamDunkRules.h"

using courtrover::PlayerAccountTitleDataSlamDunkConfiguration;
using courtrover::SlamDunkRules;
using Difficulty = courtrover::SlamDunkRules::Difficulty;
using engine::Json;

namespace {

// A slot with one pack per variant, each pack's sub type naming table, slot and variant.
Json Slot(const char* table, int slot, int variants, int required) {
    // For example, Slot("N", 2, 2, 4) holds the packs "N20" and "N21" and asks for 4 dunks, so a
    // sub type alone tells which entry a lookup found.
    Json prizes = Json::array();
    for (int v = 0; v < variants; ++v)
        prizes.push_back(
            {{"CardPack", {{"SubType", std::string(table) + std::to_string(slot) + std::to_string(v)}}}});
    return {{"Prizes", prizes}, {"DunksRequired", required}};
}

// The record passes through the JSON mapping, so a test names only the fields it is about and
// leaves the others missing.
SlamDunkRules Rules(Json record) {
    return SlamDunkRules(engine::FromJson<PlayerAccountTitleDataSlamDunkConfiguration>(record));
}

// Normal slots need 2, 3 and 4 dunks, golden ones 1, 3 and 5; the top slot has two variants only.
SlamDunkRules WithPrizeTables(int dunks) {
    // Slots are listed from the fewest dunks to the most. Prize numbers run the other way: slot 0
    // is prize 3 and slot 2 is prize 1.
    const Json normal = {{"SlotPrizes", {Slot("N", 0, 4, 2), Slot("N", 1, 4, 3), Slot("N", 2, 2, 4)}}};
    const Json golden = {{"SlotPrizes", {Slot("G", 0, 4, 1), Slot("G", 1, 4, 3), Slot("G", 2, 4, 5)}}};
    // One configuration with one tier, whose prize configuration holds the normal table first and
    // the golden one second. The golden flag chooses between them by that position.
    return Rules({{"Dunks", dunks},
                  {"SlamDunkConfigurations", {{{"Tiers", {{{"PrizeConfiguration", {normal, golden}}}}}}}}});
}

// The highest slot whose requirement is met decides the prize. Prize 1 is the best, 3 the lowest,
// and 0 means nothing was won.
TEST(SlamDunkPrizes, LandedDunksWinTheSlotTheyReach) {
    struct Case {
        SlamDunkRules rules;
        bool golden;
        int landed, prize;
    };
    const SlamDunkRules builtIn = Rules({{"Dunks", 3}});
    const SlamDunkRules tables = WithPrizeTables(5);
    // With the tables, 5 normal dunks exceed the top requirement of 4 and still win prize 1. Four
    // golden dunks lie between the requirements 3 and 5, so they win the middle prize, 2.
    for (const Case& one :
         {// Without a prize table 3, 4 and 5 dunks: three sub-dunks reach the lowest prize only.
          Case{builtIn, false, 2, 0}, Case{builtIn, false, 3, 3}, Case{builtIn, true, 3, 3},
          Case{tables, false, 1, 0}, Case{tables, false, 2, 3}, Case{tables, false, 3, 2},
          Case{tables, false, 5, 1}, Case{tables, true, 1, 3}, Case{tables, true, 4, 2},
          Case{tables, true, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << "golden " << one.golden << ", landed " << one.landed);
        EXPECT_EQ(one.rules.GetWonPrize(one.landed, one.golden, 0), one.prize);
        // Both methods must agree: a prize is won exactly when its number is not 0.
        EXPECT_EQ(one.rules.DidWinPrize(one.landed, one.golden, 0), one.prize != 0);
    }
    EXPECT_EQ(builtIn.GetSubDunksAmount(), 3);
}

// The lookup takes the golden flag, then the variant, then the slot, both counted from 0. The
// variant is brought into range, while a slot outside the table gives no prize.
TEST(SlamDunkPrizes, AVariantPastTheSlotsLastShowsItsLast) {
    const SlamDunkRules rules = WithPrizeTables(5);
    // Slot 2 of the normal table has the variants 0 and 1 only, so variant 3 becomes 1 and finds
    // "N21". Slot 1 has four variants, so the same 3 finds "N13" below.
    EXPECT_EQ(rules.GetSlamDunkPrize(false, 3, 2)->prize.CardPack.SubType, "N21");
    EXPECT_EQ(rules.GetSlamDunkPrize(false, 3, 1)->prize.CardPack.SubType, "N13");
    EXPECT_EQ(rules.GetSlamDunkPrize(true, 1, 0)->prize.CardPack.SubType, "G01");
    // A negative variant still finds the slot; the requirement belongs to the slot and is the same
    // for all its variants.
    EXPECT_EQ(rules.GetSlamDunkPrize(true, -2, 2)->requiredDunks, 5);
    EXPECT_FALSE(rules.GetSlamDunkPrize(false, 0, 3));
    // Without any prize table even slot 0 gives nothing.
    EXPECT_FALSE(Rules(Json::object()).GetSlamDunkPrize(false, 0, 0));
}

TEST(SlamDunkDifficulty, SubDunksRampFromEasyToExtreme) {
    struct Case {
        int dunks;
        std::vector<Difficulty> expected;
    };
    // Five sub-dunks use each level once. Three keep both ends and the middle, a single one is the
    // hardest, and a count of 0 is treated as five.
    for (const Case& one :
         {Case{5,
               {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::VeryHard,
                Difficulty::Extreme}},
          Case{3, {Difficulty::Easy, Difficulty::Hard, Difficulty::Extreme}}, Case{1, {Difficulty::Extreme}},
          Case{0,
               {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::VeryHard,
                Difficulty::Extreme}}}) {
        const SlamDunkRules rules = Rules({{"Dunks", one.dunks}});
        std::vector<Difficulty> got;
        // Sub-dunks are numbered from 1, and the last number is still included.
        for (int subDunk = 1; subDunk <= rules.GetSubDunksAmount(); ++subDunk)
            got.push_back(rules.DifficultyOfSubDunk(subDunk));
        EXPECT_EQ(got, one.expected) << one.dunks << " dunks";
    }
}

// A difficulty table counts only with exactly five rows, one for each level. With any other size
// the values are computed from the sub-dunk's place in the sequence.
TEST(SlamDunkDifficulty, TheMeterComesFromAFullTableElseFromTheRamp) {
    Json five = Json::array();
    for (int i = 0; i < 5; ++i)
        five.push_back(
            {{"ShotMeterSpeed", 10 + i}, {"GreenZonePercentFrom", 0.5}, {"GreenZonePercentTo", 0.6}});
    // The level chooses the row, not the sub-dunk number: VeryHard is the fourth row, with speed
    // 10 + 3 = 13, although the sub-dunk passed is 1.
    const auto values = Rules({{"SlamDunkDifficulty", {{{"Difficulty", five}}}}})
                            .GetDifficultyValues(Difficulty::VeryHard, 1);
    EXPECT_FLOAT_EQ(values.shotMeterSpeed, 13);
    EXPECT_FLOAT_EQ(values.greenZonePercentFrom, 0.5f);

    for (size_t size : {size_t{4}, size_t{6}, size_t{0}}) {
        Json table = Json::array();
        // These rows carry speed 10 and a zone from 0.5 to 0.6, far from any ramp value, so a
        // table of the wrong size that was used after all would be noticed.
        for (size_t i = 0; i < size; ++i)
            table.push_back(five[0]);
        const SlamDunkRules rules = Rules({{"SlamDunkDifficulty", {{{"Difficulty", table}}}}});
        SCOPED_TRACE(size);
        struct Expected {
            int subDunk;
            float speed, from, to;
        };
        // Over five sub-dunks the speed rises from 1 to 2 while the green zone moves from 0.2-0.25
        // down to 0.1-0.15, keeping its width of 0.05. Sub-dunk 3 is halfway, at 1.5 and 0.15-0.2.
        // Sub-dunk 9 is past the end and takes the values of the fifth.
        for (const Expected& e : {Expected{1, 1, 0.2f, 0.25f}, Expected{3, 1.5f, 0.15f, 0.2f},
                                  Expected{5, 2, 0.1f, 0.15f}, Expected{9, 2, 0.1f, 0.15f}}) {
            const auto ramp = rules.GetDifficultyValues(rules.DifficultyOfSubDunk(e.subDunk), e.subDunk);
            EXPECT_FLOAT_EQ(ramp.shotMeterSpeed, e.speed) << e.subDunk;
            EXPECT_FLOAT_EQ(ramp.greenZonePercentFrom, e.from) << e.subDunk;
            EXPECT_FLOAT_EQ(ramp.greenZonePercentTo, e.to) << e.subDunk;
        }
    }
    // A sequence of one has no distance between its first and last sub-dunk to ramp over, so this
    // case needs its own result: speed 2, not the starting 1.
    const auto single = Rules({{"Dunks", 1}}).GetDifficultyValues(Difficulty::Extreme, 1);
    EXPECT_FLOAT_EQ(single.shotMeterSpeed, 2) << "one sub-dunk takes the end values";
}

TEST(SlamDunkDelays, ZeroOrMissingValuesTakeTheBuiltInPauses) {
    // Given and zero values alternate, so each fallback is tested beside a value that must
    // survive. A zero cannot switch a pause off: it gives the built-in one, such as 1 for
    // DelayNextDunks.
    const SlamDunkRules given = Rules({{"DelayFirstDunk", 4},
                                       {"DelayNextDunks", 0},
                                       {"DelayShotmeterFrom", 0.25},
                                       {"DelayShotmeterTo", 0},
                                       {"DelayAfterDunkSuccess", 3},
                                       {"DelayAfterDunkFail", 0}});
    EXPECT_EQ((std::vector<float>{given.DelayFirstDunk(), given.DelayNextDunks(), given.DelayShotmeterFrom(),
                                  given.DelayShotmeterTo(), given.DelayAfterDunkSuccess(),
                                  given.DelayAfterDunkFail()}),
              (std::vector<float>{4, 1, 0.25f, 1, 3, 1.5f}));
    // No record at all gives the same built-in pauses as zero fields, and five sub-dunks.
    const SlamDunkRules none(std::nullopt);
    EXPECT_EQ((std::vector<float>{none.DelayFirstDunk(), none.DelayNextDunks(), none.DelayShotmeterFrom(),
                                  none.DelayShotmeterTo(), none.DelayAfterDunkSuccess(),
                                  none.DelayAfterDunkFail()}),
              (std::vector<float>{2, 1, 0.5f, 1, 2, 1.5f}));
    EXPECT_EQ(none.GetSubDunksAmount(), 5);
}

TEST(SlamDunkDraw, DunksAreDistinctWhileDistinctOnesAreLeftThenRepeat) {
    testkit::EngineHarness harness;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The draw uses the engine's shared random state, so a fixed seed makes a failing round
        // repeatable.
        engine::Random::InitState(seed);
        // The list already holds one entry, and the 6 passed below is the total size to reach.
        // Five dunks are therefore drawn and appended behind the 0.
        std::vector<int32_t> dunks{0};
        SlamDunkRules::DrawDistinct(dunks, {-997, -996, -995, -994, -993, -992, -991}, 6);
        ASSERT_EQ(dunks.size(), 6u);
        // Seven candidates cover the five draws, so nothing may repeat.
        EXPECT_EQ(std::set<int32_t>(dunks.begin(), dunks.end()).size(), 6u) << "seed " << seed;

        // Two dunks for five sub-dunks: both are used before either repeats.
        std::vector<int32_t> few{0};
        SlamDunkRules::DrawDistinct(few, {-997, -996}, 6);
        ASSERT_EQ(few.size(), 6u);
        // The range skips the leading 0 and covers the first two draws, which must be the two
        // different candidates.
        EXPECT_EQ(std::set<int32_t>(few.begin() + 1, few.begin() + 3).size(), 2u) << "seed " << seed;
        EXPECT_TRUE(
            std::all_of(few.begin() + 1, few.end(), [](int32_t d) { return d == -997 || d == -996; }));
    }
    // With no candidates the size of 6 cannot be reached; the draw has to end and leave the list
    // as it was.
    std::vector<int32_t> none{0};
    SlamDunkRules::DrawDistinct(none, {}, 6);
    EXPECT_EQ(none, std::vector<int32_t>{0}) << "nothing to draw from draws nothing";
}

}  // namespace
