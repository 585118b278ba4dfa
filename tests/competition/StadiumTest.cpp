// Whether an arena may be offered in this build, version and time, and whether the own team unlocks it.

#include <gtest/gtest.h>

#include <functional>

#include "account/PlayerAccount.h"
#include "competition/StadiumManager.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineCobalt.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using BuildType = GameEngineBuildSettings::BuildType;

// Checks which arenas a player is offered, what they cost and pay, and which one is selected. A
// table of changes to a default configuration covers eligibility, another covers the team strength
// that opens each tier. The pricing cases share a catalogue that SetUp passes through the
// account's title data as JSON, so the manager reads it by its normal route. The manager is a
// single instance that keeps its definitions and selection between arrivals, so cases that depend
// on a fresh catalogue clear both before OnTitleDataReceived. Login tier, league, balance and
// strength are then varied around it.
struct EligibleCase {
    BuildType build;
    // Applied to a default configuration, so a row names only what it sets and the rest stays
    // unrestricted.
    std::function<void(StadiumConfiguration&)> change;
    // Expected from IsEligibleVersion, which also answers for the dates and the staging mark, not
    // just the version numbers.
    bool eligibleVersion;
    bool eligible;
};

// The test sets the game version to 1.4.2. Both version bounds are inclusive, so 1.4.2 passes as
// minimum and as maximum, while a minimum of 1.5 or a maximum of 1.4.1 shuts the arena out.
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
         // Both dates together, with the present between them: a date only excludes an arena when
         // now falls outside it.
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
    // The build type and game version are read from the account, so they are set before the arena
    // is asked.
    PlayerAccount* account = PlayerAccount::Instance();
    account->buildValues.gameVersion = "1.4.2";
    account->buildValues.buildType = GetParam().build;
    StadiumDefinition stadium;
    stadium.stadiumConfiguration = StadiumConfiguration{};
    GetParam().change(*stadium.stadiumConfiguration);
    EXPECT_EQ(stadium.IsEligibleVersion(), GetParam().eligibleVersion);
    EXPECT_EQ(stadium.IsEligible(), GetParam().eligible);
}

// Each row becomes a test of its own with its own harness, so a failing row neither hides nor
// affects the others.
INSTANTIATE_TEST_SUITE_P(Table, StadiumEligibility, testing::ValuesIn(kEligibleCases), testkit::CaseIndex());

// The lock is the tier's strength in the team-strength group (75 and 125 for tiers 2 and 3 in the group
// the back end checks; league arenas 250), never the arena's own "MinTeamStrength".
TEST(StadiumLock, OpensAtTheStrengthItsTierTakes) {
    testkit::EngineHarness harness;
    // Tiers 6 and 9 share 250, so the strength stops rising with the tier. The last row has tier
    // 2, which alone would take 75, and shows that the league mark overrides the tier.
    const struct {
        int32_t tier;
        bool league;
        int32_t strength;
    } kLocks[] = {{1, false, 0},   {2, false, 75},  {3, false, 125},
                  {6, false, 250}, {9, false, 250}, {2, true, 250}};
    for (const auto& lock : kLocks) {
        StadiumDefinition stadium;
        stadium.stadiumConfiguration = StadiumConfiguration{};
        stadium.stadiumConfiguration->Tier = lock.tier;
        stadium.stadiumConfiguration->IsLeagueStadium = lock.league;
        // Higher than any strength in the table, so an arena that used its own value would stay
        // locked at the strengths tested and fail.
        stadium.stadiumConfiguration->MinTeamStrength = 400;
        EXPECT_EQ(stadium.RequiredTeamStrength(), lock.strength) << lock.tier;
        // The bound is inclusive: a team of exactly 75 opens a tier 2 arena, and 74 does not.
        EXPECT_FALSE(stadium.IsLocked(lock.strength)) << lock.tier;
        // IsLocked without an argument asks this function for the team's strength. It reads the
        // row by reference, so it is set again for each row.
        CobaltTestTeamStrengthUnlock::SetUserTeamStrength([&lock] { return lock.strength; });
        EXPECT_FALSE(stadium.IsLocked()) << lock.tier;
        // A lock of 0 is open to any team, so there is no strength below it to test.
        if (lock.strength == 0) continue;
        EXPECT_TRUE(stadium.IsLocked(lock.strength - 1)) << lock.tier;
        // The strength the game hands over locks it the same way.
        CobaltTestTeamStrengthUnlock::SetUserTeamStrength([&lock] { return lock.strength - 1; });
        EXPECT_TRUE(stadium.IsLocked()) << lock.tier;
    }
}

// Arenas of the shipped kinds: one paying by league, one by session tier, two plain ones.
class StadiumPricing : public testing::Test {
protected:
    void SetUp() override {
        account = PlayerAccount::Instance();
        account->titleData = PlayerAccountTitleData{};
        // The position in this list is the league number: 0 is STREET and 1 is COLLEGE, matching
        // the order of the league arena's progression rows.
        account->titleData->Leagues = engine::ParseJson(
            R"({"LeagueConfigurations":[{"Name":"STREET","Image":"S"},{"Name":"COLLEGE","Image":"C"}]})");
        StadiumConfiguration block = Arena("block", 1, 50, 100, 10);
        StadiumConfiguration harbor = Arena("harbor", 2, 200, 400, 20);
        StadiumConfiguration league = Arena("league", 3, 500, 1000, 30);
        league.IsLeagueStadium = true;
        league.Stadium = "TheBlock";
        // Each row holds fee, prize, leader points and scene. One scene carries the "Stadium"
        // prefix and the other does not, so both ways of forming a pack name are covered.
        league.LeagueProgression = {
            {StadiumCurrencyAmount{"CN", 300}, StadiumCurrencyAmount{"CN", 600}, 25, "StadiumStreet"},
            {StadiumCurrencyAmount{"CN", 600}, StadiumCurrencyAmount{"CN", 1200}, 35, "College"}};
        StadiumConfiguration rooftop = Arena("rooftop", 2, 150, 300, 15);
        rooftop.UseSessionTier = true;
        // Matches no rake expected below, so the arena's own value showing through in place of the
        // tier's would be noticed.
        rooftop.RakePercentage = 7;
        // The order matters to the preferred arena, which is the last in this list that qualifies:
        // rooftop comes after league although its tier is lower.
        StadiumsConfiguration configuration{{block, harbor, league, rooftop}, {}};
        // Of the numbers after fee and prize, the second is the rake and the third the leader
        // points: 5 and 12 for the first row. The second row has no fee or prize, to test falling
        // back to the arena's own.
        configuration.SessionTiers = {
            {StadiumCurrencyAmount{"CN", 100}, StadiumCurrencyAmount{"CN", 220}, 2, 5, 12},
            {std::nullopt, std::nullopt, 2, 10, 18}};
        account->titleData->Stadiums = engine::ToJson(configuration);
        stadiums = StadiumManager::Instance();
        // Definitions from an earlier arrival are kept by the manager, so without clearing them
        // this catalogue would not start fresh.
        stadiums->stadiums.clear();
        stadiums->selectedStadium.reset();
        stadiums->OnTitleDataReceived();
    }
    static StadiumConfiguration Arena(const char* id, int32_t tier, int32_t fee, int32_t prize,
                                      int32_t points) {
        StadiumConfiguration arena;
        arena.ID = id;
        arena.Name = id;
        arena.Tier = tier;
        arena.EntryFee = StadiumCurrencyAmount{"CN", fee};
        arena.Prize = StadiumCurrencyAmount{"CN", prize};
        arena.Leaderpoints = points;
        arena.RakePercentage = 10;
        return arena;
    }
    // Dereferences the lookup, so it is only for the ids that SetUp installs.
    StadiumDefinition& Get(const char* id) { return *stadiums->GetStadium(id); }

    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    StadiumManager* stadiums = nullptr;
};

TEST_F(StadiumPricing, ASessionTierArenaTakesTheRowOfTheLoginsTier) {
    // Session tiers count from 1: tier 1 takes the first row, and 0 means no tier. Tier 3 is one
    // past the two rows and must behave like 0, not read beyond them.
    const struct {
        int32_t sessionTier;
        int32_t fee, prize, leaderPoints, rake;
    } kTiers[] = {
        {1, 100, 220, 12, 5},
        // A row without fee or prize keeps the arena's own.
        {2, 150, 300, 18, 10},
        // No tier, or one past the rows: its own fee and prize, no leader points and no rent.
        {0, 150, 300, 0, 0},
        {3, 150, 300, 0, 0},
    };
    for (const auto& tier : kTiers) {
        // Changing the login's tier is enough; prices are worked out at each call, with no new
        // title data needed.
        account->loginSession.SessionTier = tier.sessionTier;
        const StadiumDefinition* rooftop = &Get("rooftop");
        EXPECT_EQ(StadiumManager::GetStadiumFee(rooftop)->Amount, tier.fee) << tier.sessionTier;
        EXPECT_EQ(StadiumManager::GetStadiumPrize(rooftop)->Amount, tier.prize) << tier.sessionTier;
        EXPECT_EQ(StadiumManager::GetStadiumLeaderPoints(rooftop), tier.leaderPoints) << tier.sessionTier;
        EXPECT_EQ(StadiumManager::GetStadiumRake(rooftop), tier.rake) << tier.sessionTier;
        // Other arenas pay their own whatever the tier.
        EXPECT_EQ(StadiumManager::GetStadiumFee(&Get("harbor"))->Amount, 200);
        EXPECT_EQ(StadiumManager::GetStadiumLeaderPoints(&Get("harbor")), 20);
        EXPECT_EQ(StadiumManager::GetStadiumRake(&Get("harbor")), 10);
    }
}

TEST_F(StadiumPricing, ALeagueArenaTakesTheRowAndNameOfThePlayersLeagueAndKeepsItsOwnWithoutOne) {
    account->userProfile.userStatistics["League"] = 1;
    // Writes the league's row into the arena's own configuration, which is why the checks below
    // read the fields directly.
    StadiumManager::ApplyProgression(Get("league"));
    const StadiumConfiguration& league = *Get("league").stadiumConfiguration;
    EXPECT_EQ(league.Name, "COLLEGE LEAGUE ARENA");
    EXPECT_EQ(league.EntryFee->Amount, 600);
    EXPECT_EQ(league.Prize->Amount, 1200);
    EXPECT_EQ(league.Leaderpoints, 35);
    // The row's scene is "College", which gets the prefix "Stadium" to form the pack name.
    EXPECT_EQ(StadiumManager::GetStadiumAssetPackName(Get("league")), "StadiumCollege");
    // Here the league is given by the caller and the player's own is left aside: league 0 pays 600
    // although the player is in league 1.
    EXPECT_EQ(StadiumManager::GetPrizeForLeagueProgression(Get("league"), 0)->Amount, 600);
    EXPECT_EQ(StadiumManager::GetLeaderpointsForLeagueProgression(Get("league"), 0), 25);
    // The arena has rows 0 and 1 only. Past them there is no prize at all, while the points fall
    // to 0.
    EXPECT_FALSE(StadiumManager::GetPrizeForLeagueProgression(Get("league"), 2));
    EXPECT_EQ(StadiumManager::GetLeaderpointsForLeagueProgression(Get("league"), 2), 0);
    // An arena that does not pay by league has no league values and is left as it is.
    EXPECT_FALSE(StadiumManager::GetPrizeForLeagueProgression(Get("harbor"), 0));
    StadiumManager::ApplyProgression(Get("harbor"));
    EXPECT_EQ(Get("harbor").stadiumConfiguration->EntryFee->Amount, 200);

    // No progression row exists for league 5, so applying it must leave the arena's values alone.
    account->userProfile.userStatistics["League"] = 5;
    StadiumDefinition fresh = Get("league");
    // The first ApplyProgression already wrote 600 into the league arena, so its own fee is put
    // back before the second one is tried.
    fresh.stadiumConfiguration->EntryFee = StadiumCurrencyAmount{"CN", 500};
    StadiumManager::ApplyProgression(fresh);
    EXPECT_EQ(fresh.stadiumConfiguration->EntryFee->Amount, 500);
    // A scene named "Stadium..." already is its own pack name.
    account->userProfile.userStatistics["League"] = 0;
    EXPECT_EQ(StadiumManager::GetStadiumAssetPackName(Get("league")), "StadiumStreet");
    // The block arena names no scene, which leaves the bare prefix.
    EXPECT_EQ(StadiumManager::GetStadiumAssetPackName(Get("block")), "Stadium");
}

TEST_F(StadiumPricing, ThePreferredArenaIsTheLastUnlockedTheCoinsPayOrWithTheMostExpensiveTheLastUnlocked) {
    // Opens tiers 1 to 3, whose highest lock is 125, but not the league arena at 250. The function
    // reads this variable by reference, so the later assignments take effect at once.
    int32_t strength = 125;
    CobaltTestTeamStrengthUnlock::SetUserTeamStrength([&strength] { return strength; });
    account->userProfile.userStatistics["League"] = 0;
    // Enough for block (50), harbor (200) and rooftop (150); rooftop is chosen because it stands
    // last, not because of its price.
    account->SetLocalVirtualCurrencyBalance("CN", 250);
    // The league arena is locked below 250; the rooftop's own fee (150) is what is compared.
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(false), stadiums->GetStadium("rooftop"));
    // Now only block's fee of 50 can be paid, as harbor and rooftop cost more than 120.
    account->SetLocalVirtualCurrencyBalance("CN", 120);
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(false), stadiums->GetStadium("block"));
    // With true the balance is ignored, so rooftop wins again although its 150 cannot be paid.
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(true), stadiums->GetStadium("rooftop"));
    strength = 250;
    // The league arena is open now and costs more, yet rooftop still stands later in the list.
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(true), stadiums->GetStadium("rooftop"));
    account->SetLocalVirtualCurrencyBalance("CN", 0);
    strength = 0;
    // Nothing qualifies: the first arena.
    Get("block").stadiumConfiguration->EntryFee = StadiumCurrencyAmount{"CN", 10};
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(false), stadiums->GetStadium("block"));
    // A new arena qualifies whatever it costs.
    Get("harbor").isNew = true;
    // Harbor is tier 2 and takes 75, while the strength is 0, so the new mark outweighs the lock
    // as well as the fee.
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(false), stadiums->GetStadium("harbor"));
}

TEST(StadiumManagerArenas, AnEmptyCatalogueHasNoArenaAndNoSelection) {
    testkit::EngineHarness harness;
    StadiumManager* stadiums = StadiumManager::Instance();
    stadiums->stadiums.clear();
    stadiums->selectedStadium.reset();
    PlayerAccount::Instance()->titleData = PlayerAccountTitleData{};
    PlayerAccount::Instance()->titleData->Stadiums = engine::ToJson(StadiumsConfiguration{});
    stadiums->OnTitleDataReceived();
    EXPECT_TRUE(stadiums->stadiums.empty());
    EXPECT_EQ(stadiums->selectedStadium, nullptr);
    // The fall back to the first arena needs an arena to fall back to; with none the answer is
    // null.
    EXPECT_EQ(stadiums->GetPreferredSelectedStadium(true), nullptr);
}

TEST(StadiumManagerArenas, TakesTheTitleDatasArenasInOrderAndSelectsTheFirstMatchArena) {
    testkit::EngineHarness harness;
    StadiumManager* stadiums = StadiumManager::Instance();
    stadiums->stadiums.clear();
    stadiums->selectedStadium.reset();
    StadiumConfiguration dunk;
    dunk.ID = "dunk";
    // Stands first in the list to show that the selection passes over slam dunk arenas, while the
    // list itself still keeps it.
    dunk.IsSlamDunk = true;
    StadiumConfiguration block;
    block.ID = "block";
    block.Prize = StadiumCurrencyAmount{"CN", 100};
    StadiumConfiguration pinnacle;
    pinnacle.ID = "pinnacle";
    // A prize in a currency other than "CN" does not count as a coin prize, though the arena has
    // one.
    pinnacle.Prize = StadiumCurrencyAmount{"LP", 5};
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData = PlayerAccountTitleData{};
    account->titleData->Stadiums = engine::ToJson(StadiumsConfiguration{{dunk, block, pinnacle}, {}});
    stadiums->OnTitleDataReceived();
    ASSERT_EQ(stadiums->stadiums.size(), 3u);
    EXPECT_EQ(stadiums->stadiums[0]->itemID, "dunk");
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("block"));
    EXPECT_TRUE(StadiumManager::HasStadiumCoinPrize(stadiums->GetStadium("block").get()));
    EXPECT_FALSE(StadiumManager::HasStadiumCoinPrize(stadiums->GetStadium("pinnacle").get()));
    // A second arrival keeps the definitions and the choice.
    stadiums->OnTitleDataReceived();
    // Still three: arenas already known by their id are not added a second time.
    EXPECT_EQ(stadiums->stadiums.size(), 3u);
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("block"));
    // Chosen by id, as a tournament chooses its arena; an id no arena has changes nothing.
    stadiums->SelectStadiumByID("pinnacle");
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("pinnacle"));
    stadiums->SelectStadiumByID("harbor");
    EXPECT_EQ(stadiums->selectedStadium, stadiums->GetStadium("pinnacle"));
}

// Each arena shows the background the build holds for its scene; a scene the build has no pictures of
// shows none.
TEST(StadiumManagerArenas, TakeTheBackgroundOfTheirSceneFromTheBuildsPictures) {
    testkit::EngineHarness harness;
    StadiumManager* stadiums = StadiumManager::Instance();
    // The sprites are empty and serve as identities only; the checks compare pointers, not
    // pictures.
    const auto background = std::make_shared<engine::Sprite>();
    const auto preview = std::make_shared<engine::Sprite>();
    // Each entry is scene name, preview, background. The first has no pictures, so a lookup that
    // took the first entry instead of matching the name would return null.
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
    account->titleData->Stadiums = engine::ToJson(StadiumsConfiguration{{block, unknown}, {}});
    // Backgrounds are handed to the arenas during this call, so the build's pictures have to be in
    // place before it.
    stadiums->OnTitleDataReceived();
    EXPECT_EQ(stadiums->GetStadium("block")->spriteBackground, background);
    // A scene without an entry leaves the background null and does not keep the arena out of the
    // list.
    EXPECT_EQ(stadiums->GetStadium("unknown")->spriteBackground, nullptr);
}

}  // namespace
}  // namespace courtrover
