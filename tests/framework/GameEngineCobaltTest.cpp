/*
 * These tests check experiment look-ups, the rules built on them and the debug overrides.
 * GetSegment answers its callback once, from an override, from received values or, when the wait
 * runs out, from the caller's default. Time passes only as the tests step the EngineHarness, so
 * the moment of each event is exact to a frame. The static rules read the values of the shared
 * GameEngineCobalt instance, while overrides are stored under a key that ends in the account ID.
 */
#include "framework/GameEngineCobalt.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GameEngineStorageTestFolders.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::TemporaryFolder;

// What the callback was given. received tells a real group from the default: both may carry the
// same text, so the comparison takes in both members.
struct Answer {
    std::string value;
    bool received;
    bool operator==(const Answer&) const = default;
};

// One asynchronous look-up of "stamina" (default "Control", a 2 s limit) and what happens around it.
struct LookupCase {
    // Also becomes part of the test's name through the generator at the end of the table, so it
    // must be unique and made of letters, digits or underscores.
    const char* name;
    const char* build;
    std::optional<float> valueAt;  // seconds after the look-up starts; negative: before it
    bool otherKeyOnly;             // the reply lacks the key
    // Seconds after the look-up starts, like valueAt; empty means that no reset takes place.
    std::optional<float> resetAt;
    // Sets the override "C" before anything else happens. It is expected to win in a Development
    // build and to be ignored in Production.
    bool debugOverride;
    Answer expected;
};

// GoogleTest finds this through argument-dependent look-up, so it has to stay in the namespace of
// LookupCase. Without it a failing case is printed as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class ExperimentLookups : public testing::TestWithParam<LookupCase> {};

TEST_P(ExperimentLookups, AnswerExactlyOnceAndRightly) {
    const LookupCase& c = GetParam();
    TemporaryFolder folder;
    ScopedBuildData data(folder.Path() / "data");
    // The build type decides whether overrides count, so it is written before the harness starts
    // the run.
    data.WriteSettings(c.build, "Test", "1.0.0");
    testkit::LogCapture log;
    testkit::EngineHarness run;
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    const GameEngineCobalt::Values reply = c.otherKeyOnly ? GameEngineCobalt::Values{{"match_making", "A"}}
                                                          : GameEngineCobalt::Values{{"stamina", "B"}};
    if (c.debugOverride) cobalt->SetDebugOverride("stamina", "C");
    // A negative time means that the values are there already when GetSegment is called, so no
    // waiting is needed.
    if (c.valueAt && *c.valueAt < 0) cobalt->ReceivedValues(reply);

    std::vector<Answer> answers;
    cobalt->GetSegment(
        "stamina", "Control",
        [&](const std::string& v, bool r) {
            answers.push_back({v, r});
        },
        2.0f);
    // Runs to 4 s, twice the limit of the look-up, so that a second answer after the wait would be
    // caught. Each event has a window one frame wide: with valueAt 1.0 it fires in the first frame
    // at or past 1 s and not again. Events come before Step, so the frame already sees them.
    for (float t = testkit::EngineHarness::kFrame; t < 4.0f; t += testkit::EngineHarness::kFrame) {
        if (c.valueAt && *c.valueAt >= 0 && t >= *c.valueAt &&
            t < *c.valueAt + testkit::EngineHarness::kFrame)
            cobalt->ReceivedValues(reply);
        if (c.resetAt && t >= *c.resetAt && t < *c.resetAt + testkit::EngineHarness::kFrame) cobalt->Reset();
        run.Step();
    }
    // Stops the test here if there was no answer, as the next line reads the first element; two
    // answers fail as well.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.expected);
}

// The order of events decides each row. In ValueAfterWait the reply comes at 3 s, after the 2 s
// limit, so the default has been given. In ResetDuringWait the reset at 1 s ends the wait with the
// default, and the value at 1.5 s must not add a second answer. A reply that lacks the key leads
// to the default as well.
INSTANTIATE_TEST_SUITE_P(
    Table, ExperimentLookups,
    testing::Values(
        LookupCase{"ValueBefore", "Development", -1.0f, false, std::nullopt, false, {"B", true}},
        LookupCase{"ValueDuringWait", "Development", 1.0f, false, std::nullopt, false, {"B", true}},
        LookupCase{"ValueAfterWait", "Development", 3.0f, false, std::nullopt, false, {"Control", false}},
        LookupCase{"ReplyWithoutTheKey", "Development", 1.0f, true, std::nullopt, false, {"Control", false}},
        LookupCase{
            "NoValueAtAll", "Development", std::nullopt, false, std::nullopt, false, {"Control", false}},
        LookupCase{"ResetDuringWait", "Development", 1.5f, false, 1.0f, false, {"Control", false}},
        LookupCase{"OverrideInDevelopment", "Development", -1.0f, false, std::nullopt, true, {"C", true}},
        LookupCase{
            "OverrideIgnoredInProduction", "Production", -1.0f, false, std::nullopt, true, {"B", true}},
        LookupCase{"OverrideIgnoredInProductionWhileWaiting",
                   "Production",
                   std::nullopt,
                   false,
                   std::nullopt,
                   true,
                   {"Control", false}}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// A negative limit asks for the configured wait. With no title data loaded that is 5 s: nothing
// has come at 4.9 s, and the answer is there at 5.1 s.
TEST(ExperimentLookupsWaits, NegativeOverruleWithoutTitleDataWaitsTheBuiltInFiveSeconds) {
    testkit::EngineHarness run;
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    std::optional<Answer> answer;
    cobalt->GetSegment(
        "stamina", "Control",
        [&](const std::string& v, bool r) {
            answer = Answer{v, r};
        },
        -1.0f);
    run.Advance(4.9f);
    EXPECT_FALSE(answer.has_value());
    run.Advance(0.2f);
    EXPECT_EQ(answer, (Answer{"Control", false}));
}

// Reset ends the look-ups still waiting, but it must not clear the shared OnValueChanged event, to
// which other code subscribes on its own.
TEST(ExperimentLookupsWaits, ResetKeepsOtherValueListeners) {
    testkit::EngineHarness run;
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    int heard = 0;
    GameEngineCobalt::OnValueChanged().Subscribe([&](const std::string&, const std::string&) { ++heard; });
    cobalt->Reset();
    cobalt->ReceivedValues({{"stamina", "A"}});
    // One received key, one call: the subscriber outlived the reset and was not added twice.
    EXPECT_EQ(heard, 1);
}

TEST(ExperimentRules, DeactivatedTrialsAndTheTeamStrengthTable) {
    testkit::EngineHarness run;
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    EXPECT_FALSE(GameEngineCobalt::IsStaminaTestEnabled()) << "nothing arrived yet";
    // One reply puts the player in three experiments, which the checks below use: group A for
    // stamina, B for team strength and C for the piggy bank.
    cobalt->ReceivedValues({{"stamina", "A"}, {"team_strength_unlock2", "B"}, {"piggy_bank_abtest", "C"}});
    EXPECT_TRUE(GameEngineCobalt::IsStaminaTestEnabled());
    // Tiers 0 and 9 show both ends of the table: tier 0 asks for nothing and tier 9 for 300. With
    // the second argument true even tier 2 asks for 300.
    EXPECT_EQ(CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(0, false), 0);
    EXPECT_EQ(CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(9, false), 300);
    EXPECT_EQ(CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(2, true), 300);
    // Without the player's team only the first tier, which asks for nothing, is open.
    EXPECT_TRUE(CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(1, false));
    EXPECT_FALSE(CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(2, false));
    // Group B asks 85 for tier 2: a team of exactly that strength opens it, one point less does not.
    for (const int32_t strength : {84, 85}) {
        // Takes a function, not a number. The strength is captured by value, so the function holds
        // its own copy, and the second turn replaces the first.
        CobaltTestTeamStrengthUnlock::SetUserTeamStrength([strength] { return strength; });
        EXPECT_EQ(CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(2, false), strength == 85)
            << strength;
    }
    EXPECT_EQ(CobaltTestPiggyBank::GetUserRewardsType(), CobaltTestPiggyBank::RewardsType::Reduced);
    EXPECT_TRUE(cobalt->IsInSegment("piggy_bank_abtest", "C"));
    // An empty segment name does not match a player who is in group C.
    EXPECT_FALSE(cobalt->IsInSegment("piggy_bank_abtest", ""));

    GameSettings settings;
    // The received groups are still in place. Listing an experiment here makes its rule answer as
    // if the player had no group, so tier 2 falls from the 85 of group B to the 75 of table C.
    settings.CobaltDeactivatedTrials = std::vector<std::string>{"stamina", "team_strength_unlock2"};
    GameSettings::SetLoaded(settings);
    EXPECT_FALSE(GameEngineCobalt::IsStaminaTestEnabled());
    EXPECT_EQ(CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(2, false), 75) << "table C";

    // A reply replaces the whole set of values and is not merged into it, or the three groups from
    // above would remain.
    cobalt->ReceivedValues({});
    EXPECT_TRUE(cobalt->values.empty()) << "a reply without values empties them";
}

// Code that runs while the application quits may ask after an experiment whose service is gone by then:
// each rule answers as for a player in no group.
TEST(ExperimentRules, AnswerTheirDefaultsWhileTheApplicationQuits) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    // From here on Instance() gives null, so each static rule has to cope without the service.
    run.Engine().NotifyQuit();
    ASSERT_EQ(GameEngineCobalt::Instance(), nullptr);
    EXPECT_FALSE(GameEngineCobalt::IsTestEnabled("stamina"));
    EXPECT_FALSE(GameEngineCobalt::IsStaminaTestEnabled());
    EXPECT_FALSE(GameEngineCobalt::IsProgressiveRewardsTestEnabled());
    // The piggy bank itself stays on without a group, while its extra rewards stay off; "no
    // experiment" does not mean false for every rule.
    EXPECT_TRUE(CobaltTestPiggyBank::IsPiggyBankEnabled());
    EXPECT_FALSE(CobaltTestPiggyBank::HasUserIapRewards());
    EXPECT_FALSE(CobaltTestPiggyBank::HasUserReviewedRewards());
    EXPECT_EQ(CobaltTestPiggyBank::GetUserRewardsType(), CobaltTestPiggyBank::RewardsType::Normal);
    EXPECT_EQ(CobaltTestTeamStrengthUnlock::GetRequiredTeamStrength(2, false), 75) << "table C";
    EXPECT_FALSE(CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(2, false));
    // Tier 1 asks for nothing, so it is open even when no group and no team strength are known.
    EXPECT_TRUE(CobaltTestTeamStrengthUnlock::HasUserRequiredTeamStrength(1, false));
}

}  // namespace
}  // namespace courtrover

namespace courtrover {
namespace {

TEST(ExperimentOverrides, SurviveARestartAndAnEmptyListRemovesTheKey) {
    TemporaryFolder folder;
    ScopedBuildData data(folder.Path() / "data");
    testing_folders::ScopedStorageFolders storage(folder.Path());
    data.WriteSettings("Development", "Test", "1.0.0");
    // Overrides are kept per account: the key is the prefix followed by the account ID, here "P1".
    const std::string key = std::string(GameEngineCobalt::kDebugOverridesKeyPrefix) + "P1";
    {
        testkit::EngineHarness run;
        PlayerAccount::Instance()->userProfile.userPlayerAccountID = "P1";
        GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
        cobalt->SetDebugOverride("stamina", "A");
        // A second override for the same experiment replaces the first, which is why "B" is
        // expected after the restart.
        cobalt->SetDebugOverride("stamina", "B");
        cobalt->SaveDebugOverrides();
    }
    testkit::EngineHarness run;
    // The new run has a new account object. The ID must be set before loading, because the key is
    // built from it.
    PlayerAccount::Instance()->userProfile.userPlayerAccountID = "P1";
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    cobalt->LoadDebugOverrides();
    ASSERT_TRUE(cobalt->GetDebugOverride("stamina").has_value());
    EXPECT_EQ(cobalt->GetDebugOverride("stamina")->Value, "B");
    cobalt->ResetDebugOverride("stamina");
    // Saving an empty list removes the key from the storage instead of writing an empty entry.
    cobalt->SaveDebugOverrides();
    EXPECT_FALSE(GameEngineStorage::Instance()->plist.ContainsKey(key));
}

TEST(ExperimentOverrides, FollowTheAccountsResetAndLogin) {
    TemporaryFolder folder;
    ScopedBuildData data(folder.Path() / "data");
    testing_folders::ScopedStorageFolders storage(folder.Path());
    data.WriteSettings("Development", "Test", "1.0.0");
    testkit::EngineHarness run;
    PlayerAccount::Instance()->userProfile.userPlayerAccountID = "P1";
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    cobalt->SetDebugOverride("stamina", "A");
    // The list has to be stored before the reset below, which drops the copy in memory; the login
    // then has something to load.
    cobalt->SaveDebugOverrides();

    PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_FALSE(cobalt->GetDebugOverride("stamina").has_value()) << "a reset drops the list";
    // Nothing here calls LoadDebugOverrides: the service follows the account's login by itself.
    PlayerAccount::Instance()->OnPlayerLogin({});
    ASSERT_TRUE(cobalt->GetDebugOverride("stamina").has_value()) << "a login loads the stored copy";
    EXPECT_EQ(cobalt->GetDebugOverride("stamina")->Value, "A");
}

}  // namespace
}  // namespace courtrover
