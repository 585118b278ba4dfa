// Whether an arena may be offered in this build, version and time, and whether the own team unlocks it.

#include <gtest/gtest.h>

#include <functional>

#include "account/PlayerAccount.h"
#include "competition/StadiumManager.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Sprite.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using BuildType = GameEngineBuildSettings::BuildType;

struct EligibleCase {
    BuildType build;
    std::function<void(StadiumConfiguration&)> change;
    bool eligibleVersion;
    bool eligible;
};

const EligibleCase kEligibleCases[] = {
    {BuildType::Production, [](StadiumConfiguration& s) { s.MinVersion = "1.4.2"; }, true, true},
    {BuildType::Production, [](StadiumConfiguration& s) { s.MaxVersion = "1.4.2"; }, true, true},
    {BuildType::Production, [](StadiumConfiguration& s) { s.MinVersion = "1.5"; }, false, false},
    {BuildType::Production, [](StadiumConfiguration& s) { s.MaxVersion = "1.4.1"; }, false, false},
    // Only the end date, in the past: whatever the versions.
    {BuildType::Production, [](StadiumConfiguration& s) { s.EndDate = "2001-01-01T00:00:00Z"; }, false,
     false},
    {BuildType::Production, [](StadiumConfiguration& s) { s.StartDate = "2999-01-01T00:00:00Z"; }, false,
     false},
    {BuildType::Production,
     [](StadiumConfiguration& s) {
         s.StartDate = "2001-01-01T00:00:00Z";
         s.EndDate = "2999-01-01T00:00:00Z";
     },
     true, true},
    {BuildType::Production, [](StadiumConfiguration& s) { s.Staging = true; }, false, false},
    {BuildType::Staging, [](StadiumConfiguration& s) { s.Staging = true; }, true, true},
    // A development build offers every arena, whatever its versions.
    {BuildType::Development, [](StadiumConfiguration& s) { s.MinVersion = "9.0"; }, true, true},
    // Disabled: offered by version, yet never eligible.
    {BuildType::Production, [](StadiumConfiguration& s) { s.IsDisabled = true; }, true, false},
};

class StadiumEligibility : public testing::TestWithParam<EligibleCase> {
protected:
    testkit::EngineHarness harness;
};

TEST_P(StadiumEligibility, FollowsTheBuildTheVersionsTheDatesAndTheDisabledMark) {
    PlayerAccount* account = PlayerAccount::Instance();
    account->buildValues.gameVersion = "1.4.2";
    account->buildValues.buildType = GetParam().build;
    StadiumDefinition stadium;
    stadium.stadiumConfiguration = StadiumConfiguration{};
    GetParam().change(*stadium.stadiumConfiguration);
    EXPECT_EQ(stadium.IsEligibleVersion(), GetParam().eligibleVersion);
    EXPECT_EQ(stadium.IsEligible(), GetParam().eligible);
}

INSTANTIATE_TEST_SUITE_P(Table, StadiumEligibility, testing::ValuesIn(kEligibleCases), testkit::CaseIndex());

TEST(StadiumLock, OpensAtTheArenasTeamStrength) {
    testkit::EngineHarness harness;
    StadiumDefinition stadium;
    stadium.stadiumConfiguration = StadiumConfiguration{};
    stadium.stadiumConfiguration->MinTeamStrength = 250;
    EXPECT_TRUE(stadium.IsLocked(249));
    EXPECT_FALSE(stadium.IsLocked(250));
}

TEST(StadiumManagerArenas, TakesTheTitleDatasArenasInOrderAndSelectsTheFirstMatchArena) {
    testkit::EngineHarness harness;
    StadiumManager* stadiums = StadiumManager::Instance();
    stadiums->stadiums.clear();
    stadiums->selectedStadium.reset();
    StadiumConfiguration dunk;
    dunk.ID = "dunk";
    dunk.IsSlamDunk = true;
    StadiumConfiguration block;
    block.ID = "block";
    block.Prize = StadiumCurrencyAmount{"CN", 100};
    StadiumConfiguration pinnacle;
    pinnacle.ID = "pinnacle";
    pinnacle.Prize = StadiumCurrencyAmount{"LP", 5};
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData = PlayerAccountTitleData{};
    account->titleData->Stadiums = engine::ToJson(StadiumsConfiguration{{dunk, block, pinnacle}});
    stadiums->OnTitleDataReceived();
    ASSERT_EQ(stadiums->stadiums.size(), 3u);
    EXPECT_EQ(stadiums->stadiums[0]->itemID, "dunk");
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("block"));
    EXPECT_TRUE(StadiumManager::HasStadiumCoinPrize(stadiums->GetStadium("block").get()));
    EXPECT_FALSE(StadiumManager::HasStadiumCoinPrize(stadiums->GetStadium("pinnacle").get()));
    // A second arrival keeps the definitions and the choice.
    stadiums->OnTitleDataReceived();
    EXPECT_EQ(stadiums->stadiums.size(), 3u);
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("block"));
}

// Each arena shows the background the build holds for its scene; a scene the build has no pictures of
// shows none.
TEST(StadiumManagerArenas, TakeTheBackgroundOfTheirSceneFromTheBuildsPictures) {
    testkit::EngineHarness harness;
    StadiumManager* stadiums = StadiumManager::Instance();
    const auto background = std::make_shared<engine::Sprite>();
    const auto preview = std::make_shared<engine::Sprite>();
    stadiums->stadiumResources = {{"StadiumOther", nullptr, nullptr},
                                  {"StadiumTheBlock", preview, background}};
    EXPECT_EQ(stadiums->GetStadiumBackground("StadiumTheBlock"), background);
    EXPECT_EQ(stadiums->GetStadiumPreview("StadiumTheBlock"), preview);
    EXPECT_EQ(stadiums->GetStadiumBackground("StadiumElsewhere"), nullptr);

    StadiumConfiguration block;
    block.ID = "block";
    block.Stadium = "StadiumTheBlock";
    StadiumConfiguration unknown;
    unknown.ID = "unknown";
    unknown.Stadium = "StadiumElsewhere";
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData = PlayerAccountTitleData{};
    account->titleData->Stadiums = engine::ToJson(StadiumsConfiguration{{block, unknown}});
    stadiums->OnTitleDataReceived();
    EXPECT_EQ(stadiums->GetStadium("block")->spriteBackground, background);
    EXPECT_EQ(stadiums->GetStadium("unknown")->spriteBackground, nullptr);
}

}  // namespace
}  // namespace courtrover
