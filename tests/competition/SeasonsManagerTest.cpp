// Which season is active, upcoming and joined as the clock moves, and when the pass's perks hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/SeasonsFixture.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using seasonstest::SeasonAt;

// Drives the season manager through its states by placing seasons around the harness's clock,
// moving that clock and asking the same questions again. Configure and Join both act on the one
// manager instance, so a later Configure replaces the seasons seen through any reference taken
// earlier. Most cases call Configure first, since a record only joins a season the manager already
// knows as active. The title data cases instead fill the account's title data and let the manager
// read it. Times are hours relative to now, so a second is written as 1.0 / 3600.
class Seasons : public testing::Test {
protected:
    void Wait(double seconds) { harness.Clock().Advance(seconds); }

    testkit::EngineHarness harness;
};

TEST_F(Seasons, ASeasonIsActiveStrictlyBetweenItsStartAndItsExpiry) {
    SeasonConfiguration season = SeasonAt("S7", 1.0 / 3600, 2.0 / 3600);  // starts in 1 s, ends in 2 s
    // SeasonAt puts the expiry two hours after the end; pulling it in to one second lets the short
    // waits below reach it.
    season.ExpireDate = season.EndDate.AddSeconds(1);                     // expires in 3 s
    SeasonsManager& seasons = seasonstest::Configure({season});
    EXPECT_EQ(seasons.GetActiveSeason(), nullptr);
    EXPECT_EQ(seasons.GetUpcomingSeason()->ID, "S7");
    Wait(1);
    EXPECT_EQ(seasons.GetActiveSeason(), nullptr) << "at the start itself";
    // The start is exclusive, so the clock has to pass it: at 1.000 s nothing is active, at 1.001
    // s the season is.
    Wait(0.001);
    ASSERT_NE(seasons.GetActiveSeason(), nullptr);
    EXPECT_FALSE(seasons.GetActiveSeason()->hasEnded());
    // The clock is now at 2.001 s, past the end at 2 s but before the expiry at 3 s, so the season
    // is active and ended at once.
    Wait(1);
    EXPECT_TRUE(seasons.GetActiveSeason()->hasEnded()) << "ended, still collecting";
    EXPECT_EQ(seasons.GetUpcomingSeason(), nullptr) << "an ended season is no longer upcoming";
    // 2.001 s plus 0.999 s lands exactly on the expiry at 3 s, which is already outside the active
    // span.
    Wait(0.999);
    EXPECT_EQ(seasons.GetActiveSeason(), nullptr) << "at the expiry itself";
}

TEST_F(Seasons, OverlappingSeasonsActivateInTitleDataOrderAndTheEarliestStartIsUpcoming) {
    // Later and Earlier are both running. The active one is the first in the list, although
    // Earlier began an hour before it, while the upcoming one is chosen by the smallest start: -2
    // comes before -1 and 30.
    SeasonsManager& seasons = seasonstest::Configure(
        {SeasonAt("Later", -1, 48), SeasonAt("Earlier", -2, 24), SeasonAt("Next", 30, 60)});
    EXPECT_EQ(seasons.GetActiveSeason()->ID, "Later");
    EXPECT_EQ(seasons.GetUpcomingSeason()->ID, "Earlier") << "running seasons count as upcoming";
    // Neither of these has begun, and the nearer start (10 h) wins although it is listed second,
    // so list order plays no part in the upcoming season.
    SeasonsManager& fresh = seasonstest::Configure({SeasonAt("Next", 30, 60), SeasonAt("Sooner", 10, 60)});
    EXPECT_EQ(fresh.GetUpcomingSeason()->ID, "Sooner");
}

TEST_F(Seasons, TheSecondsLeftAreWholeAndNeverBelowZero) {
    SeasonConfiguration season = SeasonAt("S7", -1, 10.0 / 3600);
    SeasonsManager& seasons = seasonstest::Configure({season});
    // Taken from the manager, because Configure received a copy and the local season is not the
    // one that was prepared.
    const SeasonConfiguration& running = *seasons.GetActiveSeason();
    EXPECT_EQ(running.GetSecondsUntilStart(), 0);
    EXPECT_EQ(running.GetSecondsUntilEnd(), 10);
    // 10 s less 8.5 s leaves 1.5 s, which is cut to 1 and not rounded to 2.
    Wait(8.5);
    EXPECT_EQ(running.GetSecondsUntilEnd(), 1);
    Wait(0.501);
    EXPECT_EQ(running.GetSecondsUntilEnd(), 0) << "under a second";
    // The expiry was 7210 s away and 9.001 s have passed; the 7200.999 s left are cut to 7200.
    EXPECT_EQ(running.GetSecondsUntilExpire(), 7200);
}

TEST_F(Seasons, OnlyARecordOfTheActiveSeasonIsJoined) {
    // S6 ended five hours ago and its collect window closed two hours later, so it is known to the
    // manager but no longer active.
    SeasonsManager& seasons = seasonstest::Configure({SeasonAt("S6", -30, -5), SeasonAt("S7", -1, 24)});
    seasonstest::Join("S7");
    ASSERT_TRUE(seasons.joinedSeason);
    EXPECT_EQ(seasons.GetPlayingSeason(), seasons.GetActiveSeason());
    EXPECT_TRUE(seasons.GetActiveSeason()->isPlaying());
    seasonstest::Join("S6");  // the previous season, expired
    EXPECT_FALSE(seasons.joinedSeason);
    seasonstest::Join("Nowhere");
    EXPECT_FALSE(seasons.joinedSeason);
    // Joined again first, so that the missing playing season below comes from the switch and not
    // from the failed joins above.
    seasonstest::Join("S7");
    seasons.SeasonsDisabled = true;
    EXPECT_EQ(seasons.GetPlayingSeason(), nullptr);
    EXPECT_FALSE(seasons.IsSeasonActive("S7"));
}

TEST_F(Seasons, TheReadOnlySeasonIsJoinedAndANewTitleDataKeepsItLinked) {
    SeasonsManager& seasons = seasonstest::Configure({SeasonAt("S7", -1, 24)});
    // The record arrives as JSON text under the key "Season" in the second argument; the first
    // stays empty throughout this test.
    seasons.OnUserDataReceived(
        std::nullopt,
        SeasonsManager::UserDataTexts{{"Season", R"({"SeasonID":"S7","IsPremium":true,"Redeemed":[16]})"}});
    ASSERT_TRUE(seasons.joinedSeason);
    EXPECT_TRUE(seasons.joinedSeason->IsPremium);
    seasons.OnUserDataReceived(std::nullopt, SeasonsManager::UserDataTexts{{"Other", "{}"}});
    EXPECT_TRUE(seasons.joinedSeason) << "a delivery without the key keeps the season";
    seasons.SeasonsDisabled = true;
    // S8 is not configured, so taking this record would have cleared the joined season; that S7
    // survives shows the record was not looked at.
    seasons.OnUserDataReceived(std::nullopt,
                               SeasonsManager::UserDataTexts{{"Season", R"({"SeasonID":"S8"})"}});
    EXPECT_EQ(seasons.joinedSeason->SeasonID, "S7") << "ignored while seasons are off";
    seasons.SeasonsDisabled = false;

    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData.emplace();
    account->titleData->Seasons = engine::Json::parse(
        R"({"Seasons":[{"ID":"S7","StartDate":"2025-12-31T00:00:00Z","EndDate":"2026-01-05T00:00:00Z",
            "ExpireDate":"2026-01-06T00:00:00Z","Rewards":[{"Points":0,"Lanes":[{"CardPacks":[{}]}]}]}]})");
    // This replaces the configuration that the joined season points into, so the link has to be
    // set anew to the season of the same ID.
    seasons.OnTitleDataReceived();
    ASSERT_TRUE(seasons.joinedSeason);
    // Compares addresses, not IDs: a pointer left on the old configuration would fail here.
    EXPECT_EQ(seasons.joinedSeason->seasonConfiguration, &seasons.seasonsConfiguration->Seasons[0]);
    // The JSON gives the pack no UID. It is filled in while the title data is taken: the season's
    // ID, then zeros for the first step, lane and pack.
    EXPECT_EQ(seasons.seasonsConfiguration->Seasons[0].Rewards[0].GetLane(0)->GetCardPack(0)->UID,
              "S7,0,0,0");
    PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_FALSE(seasons.joinedSeason) << "an account reset forgets it";
}

TEST_F(Seasons, ASeasonsDebugDatesReplaceItsOwnOutsideProductionOnly) {
    using BuildType = GameEngineBuildSettings::BuildType;
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData.emplace();
    account->titleData->Seasons = engine::Json::parse(
        R"({"Seasons":[{"ID":"S7","StartDate":"2025-12-31T00:00:00Z","EndDate":"2026-01-05T00:00:00Z",
            "ExpireDate":"2026-01-06T00:00:00Z","Rewards":[{"Points":0,"Lanes":[{"CardPacks":[{}]}]}],
            "Debug":{"StartDate":"2026-02-01T00:00:00Z","EndDate":"2026-02-02T00:00:00Z",
                     "ExpireDate":"2026-02-03T00:00:00Z"}}]})");
    const BuildType kept = account->buildValues.buildType;
    // The same title data is read under both builds, so the build type alone decides which dates
    // count.
    for (const BuildType build : {BuildType::Staging, BuildType::Production}) {
        account->buildValues.buildType = build;
        SeasonsManager& seasons = *SeasonsManager::Instance();
        seasons.OnTitleDataReceived();
        ASSERT_TRUE(seasons.seasonsConfiguration);
        const SeasonConfiguration& season = seasons.seasonsConfiguration->Seasons.at(0);
        const bool debug = build != BuildType::Production;
        EXPECT_EQ(season.debug, debug);
        EXPECT_EQ(season.StartDate.ToString("yyyy-MM-dd"), debug ? "2026-02-01" : "2025-12-31");
        EXPECT_EQ(season.EndDate.ToString("yyyy-MM-dd"), debug ? "2026-02-02" : "2026-01-05");
        EXPECT_EQ(season.ExpireDate.ToString("yyyy-MM-dd"), debug ? "2026-02-03" : "2026-01-06");
        // The original dates hold the season's own start in both builds, also where StartDate
        // shows the debug one.
        EXPECT_EQ(season.StartDateOriginal.ToString("yyyy-MM-dd"), "2025-12-31") << "its own dates kept";
    }
    account->buildValues.buildType = kept;
}

TEST_F(Seasons, APremiumPlayersPerksHoldUntilTheSeasonEnds) {
    SeasonConfiguration season = SeasonAt("S7", -1, 1.0 / 3600);
    // GoldenFrame has the value 0 and still counts as active below, so a perk holds by being
    // listed, not by its value.
    season.SeasonPerks = std::vector<SeasonPerk>{{"VictoryPackUnlockSpeedUp", 150}, {"GoldenFrame", 0}};
    SeasonsManager& seasons = seasonstest::Configure({season});
    seasonstest::Join("S7", true);
    EXPECT_TRUE(seasons.IsPerkActive("GoldenFrame"));
    EXPECT_FALSE(seasons.IsPerkActive("PremiumIcon"));
    // The second argument is the fallback: a held perk gives its own 150, and one the season does
    // not list gives back the 100.
    EXPECT_EQ(seasons.GetPerkValue("VictoryPackUnlockSpeedUp", 100), 150);
    EXPECT_EQ(seasons.GetPerkValue("HoopPacksPercentage", 100), 100);
    seasonstest::Join("S7", false);
    EXPECT_FALSE(seasons.IsPerkActive("GoldenFrame")) << "no pass";
    seasonstest::Join("S7", true);
    // Lands exactly on the end. The perks stop there, while the season stays joined for its two
    // hours of collecting.
    Wait(1);
    EXPECT_TRUE(seasons.joinedSeason) << "still collecting";
    EXPECT_FALSE(seasons.IsPerkActive("GoldenFrame"));
    EXPECT_EQ(seasons.GetPerkValue("VictoryPackUnlockSpeedUp", 100), 100);
}

// The reminders of a seven-day season running for an hour and of one starting in two days: the day before and
// the day each opens, half way (three whole days in) and the last day of the running one.
TEST_F(Seasons, TheRemindersFallOnTheDaysOfTheSeasonsDates) {
    // From one hour ago to 167 hours ahead makes exactly seven days. Half of that is 3.5 days, cut
    // to the three whole days the third reminder is set at.
    SeasonConfiguration running = SeasonAt("S7", -1, 7 * 24 - 1);
    SeasonConfiguration next = SeasonAt("S8", 48, 72);
    next.Name = "WINTER";
    SeasonsManager& seasons = seasonstest::Configure({running, next});
    const std::string app = GameEngine::buildConfiguration().appName;
    const std::vector<SeasonNotification> due = seasons.GetLocalPushNotifications();
    const struct {
        engine::DateTime at;
        std::string text;
    } kExpected[] = {
        // The running season is the upcoming one: its opening reminders lie in the past.
        {running.StartDate.AddDays(-1),
         "An all new Season of " + app + " with tons of rewards! Opening tomorrow!"},
        {running.StartDate, app + " SUMMER is now open! Play now and win exclusive rewards!"},
        {running.StartDate.AddDays(3), app + " SUMMER ends in 3 days! Rank up and collect the rewards!"},
        {running.EndDate.AddDays(-1), app + " SUMMER ends today! Last chance to win all the rewards!"},
    };
    // Stops the test on a different count, since the loop indexes the expected rows by the
    // position of the reminder.
    ASSERT_EQ(due.size(), std::size(kExpected));
    for (size_t i = 0; i < due.size(); ++i) {
        ASSERT_TRUE(due[i].fireAt) << i;
        EXPECT_EQ(*due[i].fireAt, kExpected[i].at) << i;
        EXPECT_EQ(due[i].text, kExpected[i].text) << i;
    }

    // A season of one day has no half way; without seasons there is nothing to remind of.
    seasonstest::Configure({SeasonAt("S9", -1, 23)});
    // Half of one day is no whole day, so the half-way reminder drops out and the other three
    // remain. The older reference sees the new season because both name the same manager.
    EXPECT_EQ(seasons.GetLocalPushNotifications().size(), 3u);
    seasons.SeasonsDisabled = true;
    EXPECT_TRUE(seasons.GetLocalPushNotifications().empty());
    seasons.SeasonsDisabled = false;
}

}  // namespace
}  // namespace courtrover
