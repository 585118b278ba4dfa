// The eligibility rules of title-data records: who gets a feature on which build.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "account/PlayerAccount.h"
#include "competition/PlayerAccountTitleDataTournamentsConfiguration.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace {

using courtrover::GameEngineBuildSettings;
using courtrover::GameEnginePlayerAccountEligible;
using courtrover::PlayerAccount;

// The defaults describe a player whom an empty record admits, so a case only names the field its
// rule looks at. Rank comes first so that Player{40} can set it alone.
struct Player {
    int32_t rank = 1;
    std::string gameVersion = "1.4.2";
    GameEngineBuildSettings::BuildType build = GameEngineBuildSettings::BuildType::Production;
    std::string id = "P1";
};

struct EligibleCase {
    const char* record;
    Player player;
    bool eligible;
};

// Puts the player's state into the shared account, then asks a record parsed from the case's JSON
// whether that player is eligible.
class Eligibility : public testing::TestWithParam<EligibleCase> {
protected:
    // Rank r needs r × 100 XP.
    void Become(const Player& player) {
        PlayerAccount* account = PlayerAccount::Instance();
        // Rank is not stored but follows from the XP statistic and this level table, so both have
        // to be set. Rank 5 gives 500 XP, which is exactly the entry at index 5.
        account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
            R"({"PlayerProgression":{"Levels":[)" + Levels() + "]}}");
        account->userProfile.userStatistics.insert_or_assign("XP", player.rank * 100);
        account->buildValues.gameVersion = player.gameVersion;
        account->buildValues.buildType = player.build;
        account->userProfile.userPlayerAccountID = player.id;
    }

    // Builds 41 entries whose index is the rank, from {"XP":0} to {"XP":4000}. The highest rank in
    // the cases is 40, so a case with a higher one needs a longer table.
    static std::string Levels() {
        std::string levels;
        for (int rank = 0; rank <= 40; ++rank)
            levels += (rank ? "," : "") + std::string(R"({"XP":)") + std::to_string(rank * 100) + "}";
        return levels;
    }

    testkit::EngineHarness run;
};

TEST_P(Eligibility, FollowsTheRecordsRules) {
    const EligibleCase& c = GetParam();
    Become(c.player);
    // Checks the set-up first, so that a mistake in the level table is not mistaken for a wrong
    // eligibility rule.
    ASSERT_EQ(PlayerAccount::Instance()->userProfile.rank(), c.player.rank);
    const auto record = engine::FromJsonText<GameEnginePlayerAccountEligible>(c.record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->IsEligible(), c.eligible);
}

// These sit on the edges of the rank rules below: 4 is just under MinRank 5, 5 equals it and is
// let in, and 11 is just over MaxRank 10.
const Player kRank5{5};
const Player kRank4{4};
const Player kRank11{11};
// Keeps rank, build and id at their defaults, so that only the version rule can decide the case.
Player WithVersion(const char* version) {
    Player player;
    player.gameVersion = version;
    return player;
}
Player InBuild(GameEngineBuildSettings::BuildType build) {
    Player player;
    player.build = build;
    return player;
}

// Versions compare part by part as numbers, so 1.10 is above 1.9 although it sorts lower as text.
// A missing part counts as lower than a zero, which puts 1.2 below 1.2.0. An empty TestUsers list
// restricts nobody, a filled one admits only those it names, and DisableUsers wins when a player
// is in both.
INSTANTIATE_TEST_SUITE_P(
    Table, Eligibility,
    testing::Values(EligibleCase{"{}", Player{}, true}, EligibleCase{R"({"Disabled":true})", Player{}, false},
                    // MaxRank 0 is no upper limit.
                    EligibleCase{R"({"MinRank":5,"MaxRank":0})", kRank4, false},
                    EligibleCase{R"({"MinRank":5,"MaxRank":0})", Player{40}, true},
                    EligibleCase{R"({"MinRank":5,"MaxRank":10})", kRank5, true},
                    EligibleCase{R"({"MaxRank":10})", kRank11, false},
                    EligibleCase{R"({"MinVersion":"1.2.0"})", WithVersion("1.2"), false},
                    EligibleCase{R"({"MinVersion":"1.2.0"})", WithVersion("1.2.0"), true},
                    EligibleCase{R"({"MinVersion":"1.2.0"})", WithVersion("1.10"), true},
                    EligibleCase{R"({"MaxVersion":"1.9"})", WithVersion("1.10"), false},
                    // A version that cannot be compared keeps the feature off.
                    EligibleCase{R"({"MinVersion":"beta"})", Player{}, false},
                    EligibleCase{R"({"ExcludeBuilds":["Production"]})", Player{}, false},
                    EligibleCase{R"({"ExcludeBuilds":["Production"]})",
                                 InBuild(GameEngineBuildSettings::BuildType::Staging), true},
                    // Build names are compared exactly.
                    EligibleCase{R"({"ExcludeBuilds":["production"]})", Player{}, true},
                    EligibleCase{R"({"TestUsers":["P2"]})", Player{}, false},
                    EligibleCase{R"({"TestUsers":["P1"]})", Player{}, true},
                    EligibleCase{R"({"TestUsers":["P1"],"DisableUsers":["P1"]})", Player{}, false},
                    EligibleCase{R"({"TestUsers":[],"DisableUsers":["P2"]})", Player{}, true}),
    testkit::CaseIndex());

// Each check through the record's own operations, in order, stopping at the first that fails.
struct Recording : GameEnginePlayerAccountEligible {
    // Mutable because the checks that write to it are const.
    mutable std::vector<std::string> asked;
    // Left unset, it matches no check's name and every check passes.
    std::string failing;
    // Notes the name before answering, so the check that fails is itself in the list.
    bool Check(const char* name) const {
        asked.push_back(name);
        return failing != name;
    }
    // These overrides replace the real rules with Check, so only the order and the early stop of
    // IsEligible are under test.
    bool IsEligibleDisabled() const override { return Check("Disabled"); }
    bool IsEligibleMinRank() const override { return Check("MinRank"); }
    bool IsEligibleMaxRank() const override { return Check("MaxRank"); }
    bool IsEligibleMinVersion() const override { return Check("MinVersion"); }
    bool IsEligibleMaxVersion() const override { return Check("MaxVersion"); }
    bool IsEligibleExcludeBuilds() const override { return Check("ExcludeBuilds"); }
    bool IsEligibleTestUsers() const override { return Check("TestUsers"); }
    bool IsEligibleDisabledUsers() const override { return Check("DisabledUsers"); }
};

TEST(EligibilityOrder, AsksTheEightChecksInOrderAndStopsAtTheFirstThatFails) {
    const std::vector<std::string> all = {"Disabled",   "MinRank",       "MaxRank",   "MinVersion",
                                          "MaxVersion", "ExcludeBuilds", "TestUsers", "DisabledUsers"};
    Recording passing;
    EXPECT_TRUE(passing.IsEligible());
    EXPECT_EQ(passing.asked, all);

    Recording refusing;
    // MaxVersion is the fifth check, so the expected list is the first five names, and the three
    // after it must not be asked.
    refusing.failing = "MaxVersion";
    EXPECT_FALSE(refusing.IsEligible());
    EXPECT_EQ(refusing.asked, std::vector<std::string>(all.begin(), all.begin() + 5));
}

TEST(EligibilityOverrides, TournamentRecordsLeaveTheRankLockToTheirManager) {
    testkit::EngineHarness run;
    // Without an XP statistic the player is far below rank 30. The plain record at the end proves
    // it, so the two passes before it come from the tournament types and not from the player's
    // rank.
    PlayerAccount::Instance()->userProfile.userStatistics.clear();
    const auto tournaments = engine::FromJsonText<courtrover::PlayerAccountTitleDataTournamentsConfiguration>(
        R"({"MinRank":30,"Tournaments":[{"ID":"Cup","MinRank":30}]})");
    ASSERT_TRUE(tournaments);
    EXPECT_TRUE(tournaments->IsEligible());
    // The entry inside the configuration carries its own MinRank and has to ignore it as well.
    EXPECT_TRUE(tournaments->Tournaments.at(0).IsEligible());
    // The base record with the same rule refuses the same player.
    EXPECT_FALSE(engine::FromJsonText<GameEnginePlayerAccountEligible>(R"({"MinRank":30})")->IsEligible());
}

}  // namespace
