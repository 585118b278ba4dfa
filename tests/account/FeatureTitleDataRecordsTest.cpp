// The small rules the feature title-data records carry: rating-prompt conditions, rank-up prizes, the
// throwback kit of the day, community-challenge ids, win-streak day events, achievement versions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/PlayerAccountTitleDataWinStreak.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/PlayerAccountTitleDataCommunityChallenges.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "shop/PlayerAccountTitleDataRankUp.h"
#include "shop/PlayerAccountTitleDataThrowbackKits.h"

namespace {

using courtrover::PlayerAccount;
using courtrover::PlayerAccountTitleDataRatePlatform;

// A parse error or any mapping problem fails the test and prints the JSON, but a default record
// still comes back, so the calling test runs on instead of reading an empty optional.
template <class Record>
Record Read(const std::string& json) {
    engine::MappingProblems problems;
    auto record = engine::FromJsonText<Record>(json, &problems);
    EXPECT_TRUE(record && problems.empty()) << json;
    return record.value_or(Record{});
}

// Every rating condition holds for this player; each case then breaks one of them.
struct RateCase {
    const char* breaks;
    std::function<void(courtrover::PlayerAccountTitleDataRatePlatform&)> change;
};

// SetUp puts save, session, statistics and title data at values that satisfy every condition
// together, mostly exactly on the limit. Each case of the table then moves one value just past its
// limit, so a refusal can only come from that one condition.
class RateConditions : public testing::TestWithParam<RateCase> {
protected:
    void SetUp() override {
        PlayerAccountTitleDataRatePlatform::SetLastMatchWin([] { return true; });
        // The local save outlives a test: every key is set here.
        auto& save = courtrover::GameEngineStorage::Instance()->plist;
        save.setBool("RateDoneVersion", false);
        // One question asked against a limit of 2 leaves one more; the case that sets 2 uses up
        // the allowance.
        save.setInt("RateCountVersion", 1);
        save.setInt("PlayedSessions", 5);
        // Three days lie between the 2.5 asked for by the record and the 3.5 that the "asked too
        // recently" case sets, so raising the interval is enough to flip the answer.
        save.setDate("RateLastDate", engine::Time::UtcNow() - engine::TimeSpan::FromDays(3));
        courtrover::GameProfile::Instance()->sessionGamesPlayed = 2;
        PlayerAccount::Instance()->userProfile.playerStatistics.insert_or_assign("GamesWon", 10);
        // 61 seconds pass the 60 of MinActiveTimePerSession but not the 120 that the "too little
        // time" case asks for.
        run.Advance(61);
        prompt = Read<courtrover::PlayerAccountTitleDataRate>(
                     R"({"Android":{"IsEnabled":true,"IsLastMatchWinNeeded":true,"MinWonGames":10,)"
                     R"("MinStartedSessions":5,"MinGamesPerSession":2,"MinActiveTimePerSession":60,)"
                     R"("QuestionLimitPerVersion":2,"MinDaysInterval":2.5}})")
                     .Platform();
    }
    // As a member, the harness is built before SetUp runs, so the singletons and the clock used
    // there already belong to this test's run.
    testkit::EngineHarness run;
    courtrover::PlayerAccountTitleDataRatePlatform prompt;
};

TEST_P(RateConditions, EachConditionAloneKeepsThePromptAway) {
    // Without this check a case could pass because some other condition had failed from the start.
    // It has to come before the change.
    ASSERT_TRUE(prompt.IsEligible());
    GetParam().change(prompt);
    EXPECT_FALSE(prompt.IsEligible()) << GetParam().breaks;
}

// The table's lambdas capture nothing and run inside a test body, so they look the save up at that
// moment instead of holding a reference from when the table was built.
auto& Save() {
    return courtrover::GameEngineStorage::Instance()->plist;
}

// Building the table only stores the lambdas; none of them runs before its test has been set up.
// The parameter is generic, so the cases that change only outside state can leave it unnamed.
INSTANTIATE_TEST_SUITE_P(
    Table, RateConditions,
    testing::Values(
        RateCase{"enabled", [](auto& rate) { rate.IsEnabled = false; }},
        RateCase{"rated in this version", [](auto&) { Save().setBool("RateDoneVersion", true); }},
        RateCase{"asked as often as allowed", [](auto&) { Save().setInt("RateCountVersion", 2); }},
        // A limit of 0 never lets the prompt show.
        RateCase{"no question allowed", [](auto& rate) { rate.QuestionLimitPerVersion = 0; }},
        RateCase{"asked too recently", [](auto& rate) { rate.MinDaysInterval = 3.5f; }},
        RateCase{"too few sessions", [](auto&) { Save().setInt("PlayedSessions", 4); }},
        RateCase{"too few games this session",
                 [](auto&) { courtrover::GameProfile::Instance()->sessionGamesPlayed = 1; }},
        RateCase{"too little time this session", [](auto& rate) { rate.MinActiveTimePerSession = 120; }},
        RateCase{"too few games won",
                 [](auto&) {
                     // One win short: SetUp stored 10, which just meets MinWonGames.
                     PlayerAccount::Instance()->userProfile.playerStatistics.insert_or_assign("GamesWon", 9);
                 }},
        RateCase{"last match lost",
                 [](auto&) { PlayerAccountTitleDataRatePlatform::SetLastMatchWin([] { return false; }); }}),
    testkit::CaseIndex());

TEST(RateConditionsFresh, AFreshInstallHasWaitedLongEnough) {
    testkit::EngineHarness run;
    auto& save = courtrover::GameEngineStorage::Instance()->plist;
    // The save outlives a test, so the keys have to be removed for it to look like a first start.
    save.Remove("RateLastDate");
    save.Remove("RateDoneVersion");
    save.Remove("RateCountVersion");
    auto prompt =
        Read<courtrover::PlayerAccountTitleDataRate>(
            R"({"Android":{"IsEnabled":true,"QuestionLimitPerVersion":1,"MinDaysInterval":100000}})")
            .Platform();
    // With no last date stored, even an interval of 100000 days does not hold the prompt back, and
    // a missing question count stays under the limit of 1. The conditions omitted from the JSON do
    // not block it either.
    EXPECT_TRUE(prompt.IsEligible());
}

TEST(RankUpContent, TheFirstDefinitionNamingTheRankWinsAndCoinsJoinForThePlayersSegment) {
    testkit::EngineHarness run;
    // Rank 5 is named twice, by the single "Rank" of the first definition and by the "Ranks" list
    // of the second, so the order of definitions decides. Segment B starts with a coin entry of 99
    // that names no rank, which must be passed over for the 250 listed for rank 5.
    const auto rankUp = Read<courtrover::PlayerAccountTitleDataRankUp>(
        R"({"Definitions":[{"Rank":5,"Content":[{"Type":"Player","Amount":1}]},)"
        R"({"Ranks":[5,6],"Content":[{"Type":"Cloth","Amount":2}]}],)"
        R"("CoinSegmentDefinitions":[{"Segment":"coins","SegmentValue":"A","Definitions":[{"Ranks":[1]}]},)"
        R"({"Segment":"coins","SegmentValue":"B","Definitions":[{"Amount":99},{"Ranks":[5],"Amount":250}]}]})");
    ASSERT_EQ(rankUp.GetRankUpContent(5, false)->at(0).Type, "Player");
    ASSERT_EQ(rankUp.GetRankUpContent(6, false)->at(0).Type, "Cloth");
    // Without a definition for the rank the result is empty, not an empty list, and asking for
    // coins does not change that.
    EXPECT_FALSE(rankUp.GetRankUpContent(7, true));

    // In no coin segment: the definition's content alone.
    EXPECT_EQ(rankUp.GetRankUpContent(5, true)->size(), 1u);

    // From here on the player is in segment B. The same record, asked again, gives another answer,
    // so the segment is looked up at each call and not when the record is read.
    courtrover::GameEngineCobalt::Instance()->ReceivedValues({{"coins", "B"}});
    const auto withCoins = rankUp.GetRankUpContent(5, true);
    ASSERT_EQ(withCoins->size(), 2u);
    // The coins are appended after the definition's own content, as an entry of type "Currency"
    // whose currency name stays empty.
    EXPECT_EQ(withCoins->back().Type, "Currency");
    EXPECT_EQ(withCoins->back().Amount, 250);
    EXPECT_EQ(withCoins->back().Currency, "");
    // A rank the segment's coins do not list gets none.
    EXPECT_EQ(rankUp.GetRankUpContent(6, true)->size(), 1u);
}

TEST(ThrowbackKits, TodaysKitIsTheOneActiveAtTodaysMidnightOnTheServersClock) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    account->buildValues.gameVersion = "1.4.2";
    // The server's clock says 2026-03-10 15:00 UTC.
    account->SyncServerTime(*engine::DateTime::ParseIso8601("2026-03-10T15:00:00Z"), true);
    // Only the last two kits carry today's midnight. The first has the exact current instant and
    // the second is yesterday's, so neither comparing with the current time nor taking the latest
    // past date would give the expected kit.
    const auto kits = Read<courtrover::PlayerAccountTitleDataThrowbackKits>(
        R"({"Kits":[{"ActiveDate":"2026-03-10T15:00:00Z","MinVersion":""},)"
        R"({"ActiveDate":"2026-03-09T00:00:00Z","MinVersion":""},)"
        R"({"ActiveDate":"2026-03-10T00:00:00Z","MinVersion":"1.4"},)"
        R"({"ActiveDate":"2026-03-10T00:00:00Z","MinVersion":""}]})");
    // A kit whose date carries a time of day is never today's; the first at midnight is.
    const courtrover::ThrowbackKitDefinition* kit = kits.GetCurrentKit();
    ASSERT_NE(kit, nullptr);
    // Comparing addresses shows that the result points into the record's own list, so it is valid
    // only as long as the record lives.
    EXPECT_EQ(kit, &kits.Kits->at(2));

    // 1.3.9 is below the 1.4 that the kit at index 2 needs. The answer is null although the kit at
    // index 3 has the same date and no minimum, so the version is judged on the first kit of the
    // day and the search does not go on.
    account->buildValues.gameVersion = "1.3.9";
    EXPECT_EQ(kits.GetCurrentKit(), nullptr);
    EXPECT_EQ(courtrover::PlayerAccountTitleDataThrowbackKits{}.GetCurrentKit(), nullptr);
}

TEST(CommunityChallenge, IdsAndTheLastGradesTarget) {
    // The last target, 5000000000, is larger than a 32-bit integer can hold, so it also checks
    // that targets are read and returned in a wider type.
    const auto challenges = Read<courtrover::PlayerAccountTitleDataCommunityChallenges>(
        R"({"ActiveChallenge":{"TitleID":"CC","Iteration":3,"StartDate":"2026-05-01T00:00:00Z",)"
        R"("Grades":[{"Target":100},{"Target":5000000000}]}})");
    const auto& challenge = challenges.ActiveChallenge;
    EXPECT_EQ(challenge.GetID(true, false), "CC_3");
    EXPECT_EQ(challenge.GetID(false, false), "CC");
    // The first flag appends the iteration, the second the start date with the month first: 1 May
    // 2026 becomes 05/01/2026.
    EXPECT_EQ(challenge.GetID(true, true), "CC_3_05/01/2026");
    EXPECT_EQ(challenge.GetFinaleGradeTarget(), 5000000000);
    // A challenge without grades answers -1, which a caller has to tell apart from a real target.
    EXPECT_EQ(courtrover::PlayerAccountTitleDataCommunityChallenges::Challenge{}.GetFinaleGradeTarget(), -1);
    EXPECT_EQ(courtrover::PlayerAccountTitleDataCommunityChallenges::Challenge{}.EndDateTime(),
              engine::DateTime::MinValue());
}

TEST(WinStreakEvents, OnlyAnEventWithBothDaysCounts) {
    using WinStreak = courtrover::PlayerAccountTitleDataWinStreak;
    EXPECT_FALSE(Read<WinStreak>("{}").HasEventsByDay());
    // Start and end are both present here, but in different events; they are not combined across
    // the list.
    EXPECT_FALSE(Read<WinStreak>(R"({"Events":[{"StartDay":1},{"EndDay":4}]})").HasEventsByDay());
    // One complete event is enough, even behind an incomplete one.
    EXPECT_TRUE(Read<WinStreak>(R"({"Events":[{"StartDay":1},{"StartDay":2,"EndDay":4}]})").HasEventsByDay());
}

TEST(AchievementVersions, AnAchievementNeedsItsGameVersion) {
    testkit::EngineHarness run;
    PlayerAccount::Instance()->buildValues.gameVersion = "1.4.2";
    courtrover::PlayerAccountTitleDataAchievement achievement;
    // A record without a minimum version is open to every game version; an equal version also
    // passes, and only a higher minimum shuts the achievement out.
    EXPECT_TRUE(achievement.IsEligible());
    achievement.MinVersion = "1.4.2";
    EXPECT_TRUE(achievement.IsEligible());
    achievement.MinVersion = "1.5";
    EXPECT_FALSE(achievement.IsEligible());
}

}  // namespace
