// The opponent bot: its delays, the skill-win adjustment after scores with the upgrade levels it gives or
// takes, and pressing; the tuning record it reads.

#include <gtest/gtest.h>

#include <vector>

#include "CourtFixture.h"
#include "collection/CharacterDefinition.h"
#include "engine/data/Json.h"
#include "match/FakeUser.h"
#include "match/GamePlay.h"

namespace courtrover::testing {
namespace {

// The bot's players are sticks 5 to 9. Their upgrade levels are noted once the characters exist,
// so the tests can check changes without knowing the levels the catalogue gives.
class Bot : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        for (int i = 5; i < 10; ++i)
            levelsBefore.push_back(At(i).player->upgradeLevel);
    }

    FakeUser& bot() { return *court.fakeUser; }

    // Sets both totals outright instead of adding to them, so the cases can move the lead up or
    // down in any order.
    void Score(int user, int opponentScore) {
        own->teamResult.SetScore(user);
        opponent->teamResult.SetScore(opponentScore);
    }

    // One entry for each of sticks 5 to 9, in that order, counted from levelsBefore. A test that
    // sets levels itself has to set levelsBefore to match, or its own change is counted as the
    // bot's.
    std::vector<int> LevelChanges() {
        std::vector<int> changes;
        for (int i = 5; i < 10; ++i)
            changes.push_back(At(i).player->upgradeLevel - levelsBefore[static_cast<size_t>(i - 5)]);
        return changes;
    }

    std::vector<int> levelsBefore;
};

TEST_F(Bot, SkillWinFollowsTheScoreDifferenceStepsFromTheSetUpValue) {
    bot().SetSkillWinValue(0.5f);
    struct Case {
        int user, opponent;
        float skillWin;
    };
    // The default steps: +0.1 at each of 6, 10 and 14 points of user lead, -0.1 at each of the bot's.
    const Case cases[] = {{6, 0, 0.6f},   {9, 0, 0.6f}, {10, 0, 0.7f}, {14, 0, 0.8f}, {30, 0, 0.8f},
                          {5, 0, 0.5f},   {0, 0, 0.5f}, {0, 6, 0.4f},  {0, 13, 0.3f}, {0, 14, 0.2f},
                          {20, 15, 0.5f}, {8, 0, 0.6f}, {3, 0, 0.5f}};
    // The bot is not set up again between cases. After 30:0 gives 0.8, 5:0 has to return to 0.5,
    // which holds only if each call starts from the set-up value and not from the last result.
    // 20:15 gives 0.5 because just the difference of 5 counts, and that is below the first step.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.user << ":" << c.opponent);
        Score(c.user, c.opponent);
        bot().AdjustSkillWinAfterGoal();
        EXPECT_NEAR(bot().skillWin, c.skillWin, 1e-5f);
    }
    // The cases stay between 0.2 and 0.8, so nothing overflows into upgrade levels.
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, 0));
}

TEST_F(Bot, SkillWinBeyondOneBecomesUpgradeLevelsOfTheFieldPlayers) {
    bot().SetSkillWinValue(0.95f);
    // A lead of 10 passes the steps at 6 and 10, so 0.95 becomes 1.15, which is over the limit of
    // 1.
    Score(10, 0);
    bot().AdjustSkillWinAfterGoal();
    // 1.15 -> 1.05 -> 0.95: two levels.
    EXPECT_NEAR(bot().skillWin, 0.95f, 1e-5f);
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, 2));
    const PlayerAttributes raised = At(5).player->attributes;
    // Levels count from 0, so the highest has to be at least 2 for the two levels to fit.
    const int32_t top = At(5).characterDefinition()->characterConfiguration.UpgradeLevelsMax() - 1;
    ASSERT_GE(top, 2);

    // Back inside 0..1: the levels stay where they are until the match is left.
    Score(2, 0);
    bot().AdjustSkillWinAfterGoal();
    EXPECT_NEAR(bot().skillWin, 0.95f, 1e-5f);
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, 2));
    // Puts back the attributes along with the levels, as the comparison with the raised copy
    // shows.
    bot().ResetOpponentTeamAttributes();
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, 0));
    EXPECT_NE(At(5).player->attributes, raised);

    // A fresh overflow starts again from the set-up levels, not on top of the last ones.
    Score(10, 0);
    bot().AdjustSkillWinAfterGoal();
    // The second call sees the same score. Adding to the raised levels would give four, so the
    // result of two shows that the count starts from the set-up levels.
    bot().AdjustSkillWinAfterGoal();
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, 2));
    EXPECT_EQ(At(5).player->attributes, raised);
}

TEST_F(Bot, SkillWinBelowZeroTakesLevelsButNeverBelowTheFirst) {
    // Raised to level 1 so that there is one level to lose, with the attributes brought in line
    // with it.
    for (int i = 5; i < 10; ++i)
        At(i).player->upgradeLevel = 1, At(i).player->UpdateAttributes();
    levelsBefore.assign(5, 1);
    bot().SetSkillWinValue(0.05f);
    // Trailing by 14 passes all three steps: 0.05 - 0.3 = -0.25.
    Score(0, 14);
    bot().AdjustSkillWinAfterGoal();
    // -0.25 -> -0.15 -> -0.05 -> 0.05: three levels down from 1, held at the first.
    EXPECT_NEAR(bot().skillWin, 0.05f, 1e-5f);
    EXPECT_EQ(LevelChanges(), std::vector<int>(5, -1));
}

TEST_F(Bot, ACharacterWithoutAnUpgradeTableKeepsItsFirstLevelAndAttributes) {
    Player& plain = *At(5).player;
    // The player gets a definition of his own with the upgrades cleared. Clearing them on the one
    // he came with would change it for whoever else holds it.
    auto definition = std::make_shared<CharacterDefinition>();
    definition->itemID = plain.characterDefinition->itemID;
    definition->characterConfiguration = plain.characterDefinition->characterConfiguration;
    definition->characterConfiguration.Upgrades.clear();
    plain.characterDefinition = definition;
    const PlayerAttributes attributes = plain.attributes;
    bot().SetSkillWinValue(0.95f);
    Score(14, 0);
    bot().AdjustSkillWinAfterGoal();
    EXPECT_EQ(plain.upgradeLevel, 0);
    EXPECT_EQ(plain.attributes, attributes);
    // His neighbour, stick 6, still has a table and takes all three levels: 1.25 -> 1.15 -> 1.05
    // -> 0.95.
    EXPECT_EQ(LevelChanges()[1], 3);
}

TEST_F(Bot, PressesAfterTheUserTeamPassedAroundInItsOwnHalf) {
    bot().behaviourDefending = 0.3f;
    bot().behaviourRunning = 0.4f;
    bot().SetSkillWinValue(0);  // passing around for 8 s before pressing
    ASSERT_EQ(bot().passingAroundTimerStart, 8);
    using Side = Game::TeamSide;

    // Each of these three calls misses one condition: the time is just short of 8 s, the ball is
    // in the other half, or the bot's team has it. The 20 s of the last show that time alone is
    // not enough.
    bot().AdjustDefense(Side::Team1, 7.9f, true);
    EXPECT_FALSE(bot().attackPlayerPassingAround);
    bot().AdjustDefense(Side::Team1, 8, false);  // in the attacking half
    EXPECT_FALSE(bot().attackPlayerPassingAround);
    bot().AdjustDefense(Side::Team2, 20, true);  // the bot's own possession
    EXPECT_FALSE(bot().attackPlayerPassingAround);

    // Pressing sets the three values to 1, but the earlier ones have to be kept, since they come
    // back when it ends.
    bot().AdjustDefense(Side::Team1, 8, true);
    EXPECT_TRUE(bot().attackPlayerPassingAround);
    EXPECT_EQ(bot().behaviourDefending, 1);
    EXPECT_EQ(bot().behaviourRunning, 1);
    EXPECT_EQ(bot().skillWin, 1);
    EXPECT_EQ(bot().passingAroundCount, 1);

    // Each pressing frame brings the threshold one second nearer, down to 3 s.
    for (int frame = 0; frame < 10; ++frame)
        bot().AdjustDefense(Side::Team1, 8, true);
    // One pressing call above and ten here make 11. Taking 11 from 8 would go below zero, yet 2.9
    // s doesn't press and 3 s does, so the threshold stops at 3.
    EXPECT_EQ(bot().passingAroundCount, 11);
    bot().AdjustDefense(Side::Team1, 2.9f, true);
    EXPECT_FALSE(bot().attackPlayerPassingAround);
    EXPECT_FLOAT_EQ(bot().behaviourDefending, 0.3f);
    EXPECT_FLOAT_EQ(bot().behaviourRunning, 0.4f);
    EXPECT_EQ(bot().skillWin, 0);
    bot().AdjustDefense(Side::Team1, 3, true);
    EXPECT_TRUE(bot().attackPlayerPassingAround);
}

TEST_F(Bot, PassingAroundTimeFollowsTheSkillWin) {
    // More skill means pressing sooner, in whole seconds. Dropping the fraction of 8 - 3 * skill
    // fits each case: 0.5 gives 6.5 and so 6, 0.7 gives 5.9 and so 5.
    const std::pair<float, int> cases[] = {{0, 8}, {0.5f, 6}, {0.7f, 5}, {1, 5}};
    for (const auto& [skill, seconds] : cases) {
        bot().SetSkillWinValue(skill);
        EXPECT_EQ(bot().passingAroundTimerStart, seconds) << skill;
    }
}

TEST_F(Bot, DelaysAreDrawnFromTheTimingsAndAgainEveryTenSeconds) {
    game().gamePlay = GamePlay::Built();
    game().gamePlay.ThrowIn.OpponentTimeRange = {7, 7.5f};
    game().gamePlay.EndReplay.OpponentTimeRange = {2, 2};
    bot().SetRandomValues();
    EXPECT_GE(bot().randomThrowin, 7);
    EXPECT_LE(bot().randomThrowin, 7.5f);
    EXPECT_FLOAT_EQ(bot().randomEndReplays, 8);  // times the replay's 4 s
    EXPECT_GE(bot().randomStartNextPeriod, 5);
    EXPECT_LE(bot().randomStartNextPeriod, 10);

    // A changed range doesn't touch a delay already drawn. At 60 frames a second, 570 frames are
    // 9.5 s, so the old draw still holds; 60 more pass the ten seconds and draw from the new
    // range.
    game().gamePlay.ThrowIn.OpponentTimeRange = {1, 1};
    harness.StepFrames(570);
    EXPECT_GE(bot().randomThrowin, 7);
    harness.StepFrames(60);
    EXPECT_FLOAT_EQ(bot().randomThrowin, 1);
    // The timer starts over with the new draw, so it has counted only the frames since then.
    EXPECT_LT(bot().timer, 1);
}

// The draws come from the engine's generator.
class GamePlayRecord : public ::testing::Test {
protected:
    testkit::EngineHarness harness;
};

TEST_F(GamePlayRecord, TheBuiltRecordAndTheValuesReadInPlaceOfZero) {
    const GamePlay built = GamePlay::Built();
    EXPECT_EQ(built.ThrowIn.TimeLimit, 5);
    EXPECT_EQ(built.StartPeriod.OpponentTimeRange, (std::vector<float>{5, 10}));
    EXPECT_EQ(built.BackToMenuAfterMatchSeconds, 16);
    // The zero stays in the record and is replaced only when read through the InUse method, so a
    // zero here means "use the default" and can't switch the value off.
    EXPECT_EQ(built.StealBlockMaxProbability, 0);
    EXPECT_FLOAT_EQ(built.StealBlockMaxProbabilityInUse(), 0.1f);
    EXPECT_FLOAT_EQ(built.StealBlockMaxProbabilityNear3PointLineInUse(), 0.15f);
    EXPECT_FLOAT_EQ(built.UserNeedsHelpToWinSkillWinLimitInUse(), 0.4f);
    EXPECT_FLOAT_EQ(built.PreventAccidentalShotSecondsInUse(), 0.5f);
    EXPECT_EQ(built.StealFoulLimitInUse(), 3);
    EXPECT_EQ(built.StealFoulLimit2pointAreaInUse(), 4);
    EXPECT_EQ(built.StealSuccessLimitWhenLosingToInUse(), 2);
    ASSERT_EQ(built.AIIngameAdjustments.size(), 6u);

    GamePlay set = built;
    set.StealBlockMaxProbability = 0.3f;
    set.StealFoulLimit = 7;
    EXPECT_FLOAT_EQ(set.StealBlockMaxProbabilityInUse(), 0.3f);
    EXPECT_EQ(set.StealFoulLimitInUse(), 7);
}

TEST_F(GamePlayRecord, ATitleDataRecordKeepsItsZerosAndMendsShortRanges) {
    const auto json = engine::ParseJson(R"({"ThrowIn": {"TimeLimit": 8, "OpponentTimeRange": [4]},
        "Penalty": {"TimeLimit": 6, "OpponentTimeRange": []}, "StartReplay": {"OpponentTimeRange": [9, 9.5]},
        "ShotSuccessRateRanges": [0.5, 0.4, 0.3, 0.2]})");
    ASSERT_TRUE(json);
    const auto read = GamePlay::FromJson(*json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ThrowIn.TimeLimit, 8);
    // Fewer than two entries: the built record's range.
    EXPECT_EQ(read->ThrowIn.OpponentTimeRange, (std::vector<float>{1, 2}));
    EXPECT_EQ(read->Penalty.OpponentTimeRange, (std::vector<float>{1, 2}));
    // This one is missing from the JSON altogether and gets the same range as a list that is too
    // short.
    EXPECT_EQ(read->StartKickoff.OpponentTimeRange, (std::vector<float>{1, 2}));
    EXPECT_EQ(read->StartReplay.OpponentTimeRange, (std::vector<float>{9, 9.5f}));
    // The mended range has to be the one drawn from: the lone 4 of the record would fall outside 1
    // to 2.
    for (int i = 0; i < 50; ++i) {
        const float draw = read->ThrowIn.OpponentTimeRangeRandom();
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 2);
    }
    // The time-outs are the built record's only.
    EXPECT_EQ(read->BackToMenuAfterMatchSeconds, 0);
    EXPECT_TRUE(read->AIIngameAdjustments.empty());

    // Four success entries: the dunk and two-point bands from the record, the rest the shot model's.
    const float defaults[] = {1, 0.85f, 0.95f, 0.75f, 0.85f, 0.1f, 0.1f, 0.01f};
    const float expected[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.85f, 0.1f, 0.1f, 0.01f};
    // An index within the record's list takes its entry and a later one the default passed in. The
    // record has no distance list, so all eight distances are defaults.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(read->GetShotSuccessRange(i, defaults[i]), expected[i]) << i;
        EXPECT_FLOAT_EQ(read->GetShotDistanceRange(i, defaults[i]), defaults[i]) << i;
    }
    // A negative index gives the default too, instead of reading before the list.
    EXPECT_FLOAT_EQ(read->GetShotSuccessRange(-1, 0.25f), 0.25f);
}

TEST_F(GamePlayRecord, ARecordOfTheWrongShapeIsRefused) {
    // The text is valid JSON, so the refusal comes from the mapping and not from the parser. One
    // field of the wrong shape refuses the whole record, although the limit beside it could be
    // read.
    const auto json = engine::ParseJson(R"({"ThrowIn": "soon", "StealFoulLimit": 2})");
    ASSERT_TRUE(json);
    EXPECT_FALSE(GamePlay::FromJson(*json));
}

}  // namespace
}  // namespace courtrover::testing
