// The player's league as the manager keeps it: the zones of a group in single precision, the group sorted and
// numbered with the own entry found again, what waits to be shown, the time to the next league and the
// leagues' configurations.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "competition/LeagueManager.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {
namespace {

using engine::Json;

constexpr const char* kLeagues = R"({"LeagueCycleInDays":7,"LeagueConfigurations":[
  {"Name":"STREET","Image":"Street","CardPackBonus":0},{"Name":"COLLEGE","Image":"College","CardPackBonus":5},
  {"Name":"PRO"},{"Name":"ALL-STAR"},{"Name":"LEGEND","CardPackBonus":25}]})";

class Leagues : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        account->titleData = PlayerAccountTitleData{};
        account->titleData->Leagues = Json::parse(kLeagues);
        account->titleData->GameSettings_.emplace();
        manager = LeagueManager::Instance();
        manager->Reset();
    }
    // A group as the back end answers it, the player's own entry first.
    static Json Group(const std::vector<int>& scores, const std::string& ends = "2026-01-01T01:00:00Z") {
        Json entries = Json::array();
        for (size_t i = 0; i < scores.size(); ++i)
            entries.push_back({{"PlayFabId", i == 0 ? "me" : "p" + std::to_string(i)}, {"Score", scores[i]}});
        return {{"leagueUser", {{"ActiveLeague", 1}}},
                {"leagueActive", {{"Current", 4}, {"LeagueEnds", ends}}},
                {"leagueEntries", entries}};
    }

    LeagueManager* manager = nullptr;
};

TEST(LeagueZones, PromotionAndDemotionWorkInSinglePrecision) {
    struct Case {
        int32_t count, promote, demote;
        std::vector<int32_t> promoted, demoted, stay;
    };
    const Case cases[] = {
        {100, 10, 10, {1, 10}, {91, 100}, {11, 90}},
        // Half a place promotes one, demotes none.
        {5, 10, 10, {1}, {}, {2, 5}},
        // 84 / 100 * 75 is 62.999996 in single precision: 62 places, not 63.
        {84, 75, 0, {1, 62}, {}, {63, 84}},
        // Promotion is asked first: all go up, none down.
        {10, 100, 50, {1, 10}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.promote) + " / " +
                     std::to_string(c.demote));
        LeagueConfiguration league;
        league.Promote = c.promote;
        league.Demote = c.demote;
        for (int32_t rank : c.promoted)
            EXPECT_TRUE(league.WillPromote(rank, c.count)) << rank;
        for (int32_t rank : c.demoted)
            EXPECT_TRUE(league.WillDemote(rank, c.count)) << rank;
        for (int32_t rank : c.stay) {
            EXPECT_FALSE(league.WillPromote(rank, c.count)) << rank;
            EXPECT_FALSE(league.WillDemote(rank, c.count)) << rank;
        }
    }
}

TEST(LeagueEntries, TheGroupIsSortedByScoreAndTheOwnEntryKeepsItsNewPosition) {
    std::vector<LeaderboardEntry> entries(4);
    const int scores[] = {30, 50, 30, 10};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].PlayFabId = "p" + std::to_string(i);
        entries[i].Score = scores[i];
    }
    const std::optional<LeaderboardEntry> own = LeagueManager::SortLeagueEntries(&entries);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->PlayFabId, "p0");
    EXPECT_EQ(own->Position, 2) << "a tie keeps the own entry ahead, as received";
    std::vector<std::string> order;
    for (const LeaderboardEntry& entry : entries)
        order.push_back(entry.PlayFabId + "#" + std::to_string(entry.Position));
    EXPECT_EQ(order, (std::vector<std::string>{"p1#1", "p0#2", "p2#3", "p3#4"}));
    std::vector<LeaderboardEntry> none;
    EXPECT_FALSE(LeagueManager::SortLeagueEntries(&none));
    EXPECT_FALSE(LeagueManager::SortLeagueEntries(nullptr));
}

TEST_F(Leagues, TheLeagueEndAndAClimbInTheGroupAreWhatWaitsToBeShown) {
    EXPECT_FALSE(manager->ShouldShowAnyResults());
    League shown = engine::FromJson<League>(Group({40, 60}));
    shown.leagueEntrySelf = LeagueManager::SortLeagueEntries(&*shown.leagueEntries);
    League now = engine::FromJson<League>(Group({70, 60}));
    now.leagueEntrySelf = LeagueManager::SortLeagueEntries(&*now.leagueEntries);
    manager->lastShownLeague = shown;
    manager->league = now;
    EXPECT_TRUE(manager->DidRankUpInLeague()) << "from second to first";
    EXPECT_FALSE(manager->ShouldShowAnyResults());
    std::swap(*manager->league, *manager->lastShownLeague);
    EXPECT_FALSE(manager->DidRankUpInLeague()) << "a fall is no climb";
    manager->league->leagueUser.Results.emplace().ShowLeagueEnd = true;
    EXPECT_TRUE(manager->ShouldShowLeagueResults());
    EXPECT_TRUE(manager->ShouldShowAnyResults());
    account->titleData->GameSettings_->DisableLeagues = true;
    std::swap(*manager->league, *manager->lastShownLeague);
    EXPECT_FALSE(manager->DidRankUpInLeague()) << "not while leagues are off";
}

TEST_F(Leagues, TheNextLeagueStartsWhenTheCycleEndsByTheDevicesClock) {
    const auto endingIn = [this](double seconds) {
        manager->league = engine::FromJson<League>(Group({1}));
        manager->league->leagueActive->LeagueEnds = engine::Time::UtcNow().AddSeconds(seconds);
    };
    endingIn(3600);
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), 3720);
    endingIn(-10);
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), -10) << "past the end, without the offset";
    manager->league.reset();
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), 0);
}

TEST_F(Leagues, ConfigurationsAreFoundByClampedNumberOrByName) {
    EXPECT_EQ(manager->GetLeagueConfiguration(7)->Name, "LEGEND");
    EXPECT_EQ(manager->GetLeagueConfiguration(-1)->Name, "STREET");
    EXPECT_EQ(manager->GetLeagueConfiguration(std::string("PRO"))->Name, "PRO");
    EXPECT_EQ(manager->GetLeagueConfiguration(std::string("NONE"))->Name, "STREET");
    EXPECT_EQ(manager->GetHighestLeague(), 5);
    EXPECT_TRUE(manager->IsLastLeague(4));
    EXPECT_FALSE(manager->IsLastLeague(3));
    EXPECT_EQ(manager->GetLeagueConfiguration(0)->TextBonus(), "STARTING LEAGUE");
    EXPECT_EQ(manager->GetLeagueConfiguration(1)->TextBonus(), "+5% IN ALL CARD PACKS!");
}

}  // namespace
}  // namespace courtrover
