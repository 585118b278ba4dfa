// The shot success model and the hidden help: the distance bands with and without title data, the
// dunker's height, the release timing, the skill-win floor, the bot's sure misses in the first match, the
// drawn outcome; the skill-win factors, the help margins and chances, and the debug upgrade levels.

#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"
#include "collection/CharacterDefinition.h"
#include "framework/GameEngine.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/FakeUser.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using TeamSide = Game::TeamSide;

// Team 1's player 2 shoots at the basket at +x with every attribute at 0 (or as set).
class ShotModel : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Zero attributes make the expected chances simple multiples of the band's values.
        shooter().player->attributesBoosted = {};
        // 0.4 is the limit at which the factors of both teams are 0, so no help enters a test that
        // does not ask for it.
        court.fakeUser->skillWin = 0.4f;  // no side gets a factor
    }
    Stick& shooter() { return At(2); }
    // At that gap from the ring along x, in the middle of a shot at its best release time.
    void ShootFrom(float gap, int points) {
        // The timer stands at the best release, so the timing error is 0 and only distance, points
        // and attributes count.
        Place(shooter(), {Game::BASKETX - gap, 0, 0});
        shooter().shot = 1;
        shooter().timer = Game::BALLBESTSHOT_TIMER;
        game().shotPoints = points;
    }
    void DunkFrom(float gap, double height) {
        ShootFrom(gap, 2);
        // ShootFrom has just started a jump shot. It has to be cleared, so that the move is a dunk
        // and nothing else.
        shooter().shot = 0;
        shooter().dunk = 1;
        shooter().timer = Game::BALLBESTDUNK_TIMER;
        // The accessor hands out a const definition, so the cast writes the height into that very
        // object; anything else that holds it sees the change as well.
        const_cast<CharacterDefinition*>(shooter().characterDefinition())->characterConfiguration.Height =
            height;
    }
    // The band's base chance: with the attribute at 0 the highest chance is 0.8 of it.
    float Base() {
        // Holds only while the attribute of the move is 0, as SetUp leaves it; with another value
        // the division by 0.8 would no longer give the base.
        float low = 0;
        float high = 0;
        game().GetShotMissValuePercentSuccess(2, false, low, high);
        EXPECT_FLOAT_EQ(low, high * 0.01f);
        return high / 0.8f;
    }
    float Green() { return game().GetShotGreenAreaPercent(2); }
    // With improve the side's hidden help may raise the floor of a badly timed release; without it
    // the floor stays at 0.01.
    float Chance(bool improve = false) { return game().GetShotMissValuePercentSuccess(2, improve); }
};

TEST_F(ShotModel, WithoutTitleDataTheBandsStartAndEndAtTheBuiltInValues) {
    ShootFrom(Game::DISTDUNK, 2);
    EXPECT_FLOAT_EQ(Base(), 0.95f);
    EXPECT_FLOAT_EQ(Green(), 1);
    ShootFrom(2, 2);
    EXPECT_FLOAT_EQ(Base(), 0.95f) << "a two from under the basket";
    ShootFrom(Game::DIST3POINTER, 3);
    EXPECT_FLOAT_EQ(Base(), 0.85f);
    EXPECT_FLOAT_EQ(Green(), 0.65f);
    ShootFrom(54, 3);
    EXPECT_FLOAT_EQ(Base(), 0.01f) << "beyond half court, at its far end";
    EXPECT_FLOAT_EQ(Green(), 0.01f);
    // Between the ends the band runs straight, at the distance the table reads.
    ShootFrom(9, 2);
    // The expected values use the distance as the game reads it from its table, since that can
    // differ slightly from the 9 given above.
    const float d = game().distToBasket(2);
    // The band for twos falls from 0.95 to 0.75 at the three-point distance, while a three from
    // there starts at 0.85. The points therefore choose the band where the two meet.
    EXPECT_NEAR(Base(), 0.95f - 0.2f * (d - Game::DISTDUNK) / (Game::DIST3POINTER - Game::DISTDUNK), 1e-5f);
    EXPECT_NEAR(Green(), 1 - 0.5f * (d - Game::DISTDUNK) / (Game::DIST3POINTER - Game::DISTDUNK), 1e-5f);
    // Not in a shot: the distance alone picks the band.
    ShootFrom(54, 2);
    // The shot is still worth two points here, but without a running move that value must not
    // count.
    shooter().shot = 0;
    EXPECT_FLOAT_EQ(Base(), 0.01f);
}

TEST_F(ShotModel, TheDunkersGreenAreaGrowsWithHisHeight) {
    struct Case {
        double height;
        float green;
    };
    // The height counts between 1.85 m and 2.4 m and is held at the ends outside them. 2.125 m is
    // half way, so the green area is half way from 0.75 to 1: 0.875.
    for (const Case c :
         {Case{1.85, 0.75f}, Case{1.7, 0.75f}, Case{2.4, 1}, Case{2.6, 1}, Case{2.125, 0.875f}}) {
        DunkFrom(0, c.height);
        EXPECT_FLOAT_EQ(Green(), c.green) << c.height;
        EXPECT_FLOAT_EQ(Base(), 1) << "the dunk band at the ring";
    }
}

TEST_F(ShotModel, ShortTitleDataArraysKeepTheBuiltInValuesForTheMissingEntries) {
    // Three entries replace the rates of the dunk band and the start of the band for twos (0.9).
    // The three-pointer's rate is missing from the array and stays at 0.85.
    game().gamePlay.ShotSuccessRateRanges = std::vector<float>{0.5f, 0.4f, 0.9f};
    game().gamePlay.ShotDistanceRanges = std::vector<float>{0.9f};
    ShootFrom(Game::DISTDUNK, 2);
    EXPECT_FLOAT_EQ(Base(), 0.9f);
    ShootFrom(Game::DIST3POINTER, 3);
    EXPECT_FLOAT_EQ(Base(), 0.85f);
    EXPECT_FLOAT_EQ(Green(), 0.65f);
    DunkFrom(0, 2.4);
    EXPECT_FLOAT_EQ(Base(), 0.5f);
    // The mean of the height's part, 1 at 2.4 m, and the band's value, now 0.9: 0.95.
    EXPECT_FLOAT_EQ(Green(), (1 + 0.9f) / 2);
}

TEST_F(ShotModel, TheAttributeOfTheShotCountsInTheChance) {
    Player& player = *shooter().player;
    // Three different values, so a move that read the wrong attribute would give another chance.
    player.attributesBoosted.ShootingInside = 50;
    player.attributesBoosted.ShootingOutside = 100;
    player.attributesBoosted.Jumping = 0;
    ShootFrom(Game::DISTDUNK, 2);
    // The attribute moves the chance between 0.7 and 1 of the base: 50 gives 0.15 + 0.7 = 0.85,
    // and 0.95 * 0.85 is about 0.81.
    EXPECT_FLOAT_EQ(Chance(), 0.95f * (0.3f * 0.5f + 0.7f)) << "released at the best time";
    ShootFrom(Game::DIST3POINTER, 3);
    EXPECT_FLOAT_EQ(Chance(), 0.85f * 1);
    DunkFrom(0, 2.4);
    EXPECT_FLOAT_EQ(Chance(), 0.7f);
}

TEST_F(ShotModel, TheTimingErrorIsMeasuredAgainstEachMovesBestReleaseTime) {
    struct Case {
        bool dunk, layUp;
        float timer, error;
    };
    // The error is the distance from the best time divided by that time: a jump shot, best at 0.6
    // s, has |0.3 - 0.6| / 0.6 = 0.5, and 0.9 s gives the same on the late side. At 1.5 s it would
    // be 1.5 and is capped at 1.
    for (const Case c :
         {Case{true, false, 0.5f, 0}, Case{false, true, 0.45f, 0}, Case{false, false, 0.3f, 0.5f},
          Case{false, false, 0.9f, 0.5f}, Case{false, false, 1.5f, 1}, Case{true, false, 0.25f, 0.5f}}) {
        shooter().dunk = c.dunk ? 1 : 0;
        shooter().shotLayUp = c.layUp;
        shooter().timer = c.timer;
        EXPECT_NEAR(game().GetShotMissValueUnified(2), c.error, 1e-5f) << c.timer;
    }
}

TEST_F(ShotModel, ALateReleaseLosesChanceDownToTheFloorAndNothingFromHalfTheGreenArea) {
    ShootFrom(Game::DISTDUNK, 2);     // green area 1: the chance ends at an error of 0.5
    court.fakeUser->skillWin = 0.2f;  // the user's factor 0.5: the floor is 0.1 + 0.5 * 0.75
    shooter().timer = 0.75f;          // error 0.25, half way to the end
    // Half way to the end, the chance is the mean of the full value and the floor: 0.665 * (1 +
    // 0.475) / 2, about 0.49. Without help the floor of 0.01 leaves about 0.34.
    EXPECT_NEAR(Chance(true), 0.95f * 0.7f * (1 + 0.475f) / 2, 1e-5f);
    EXPECT_NEAR(Chance(false), 0.95f * 0.7f * (1 + 0.01f) / 2, 1e-5f);
    // The errors are about 0.53 late, 0.53 early and 1, all beyond the end at 0.5. The floor does
    // not reach that far, so even the helped chance is 0.
    for (const float timer : {0.92f, 0.28f, 1.4f}) {
        shooter().timer = timer;
        EXPECT_EQ(Chance(true), 0) << timer;
    }
}

struct FirstMatchCase {
    int userScore, botScore;
    int shooter;
    bool firstMatch;
    bool mustMiss;
};

class FirstMatch : public ShotModel, public ::testing::WithParamInterface<FirstMatchCase> {};

TEST_P(FirstMatch, TheBotsShotThatWouldTieOrLeadMisses) {
    const FirstMatchCase& c = GetParam();
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    MatchManager::Instance()->GetMatchConfiguration()->FirstMatch = c.firstMatch;
    own->teamResult.SetScore(c.userScore);
    opponent->teamResult.SetScore(c.botScore);
    Stick& shooting = At(c.shooter);
    // The teams attack opposite baskets, so the shooter's side decides the sign of x.
    Place(shooting, {shooting.teamSide == TeamSide::Team1 ? 18.4f : -18.4f, 0, 0});
    shooting.shot = 1;
    shooting.timer = Game::BALLBESTSHOT_TIMER;
    game().shotPoints = 2;
    EXPECT_EQ(game().EnsureBotMisses(static_cast<int32_t>(shooting.teamSide)), c.mustMiss);
    // Asked with the help switched on, which shows that a forced miss outweighs it. The comparison
    // also demands a chance above 0 in the cases without a forced miss.
    EXPECT_EQ(game().GetShotMissValuePercentSuccess(c.shooter, true) == 0, c.mustMiss);
}

// The shot is worth two. From 10:10 it would lead and from 12:10 it would tie, so both must miss;
// at 13:10 the bot stays behind and may score. The last two cases are the user's own shot and a
// later match.
INSTANTIATE_TEST_SUITE_P(Scores, FirstMatch,
                         ::testing::Values(FirstMatchCase{10, 10, 6, true, true},
                                           FirstMatchCase{12, 10, 6, true, true},
                                           FirstMatchCase{13, 10, 6, true, false},
                                           FirstMatchCase{10, 10, 2, true, false},
                                           FirstMatchCase{10, 10, 6, false, false}),
                         testkit::CaseIndex());

TEST_F(ShotModel, TheBotNeverHasToMissInTheTutorialOrTheSlamDunkGame) {
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    MatchManager::Instance()->GetMatchConfiguration()->FirstMatch = true;
    game().isTutor = true;
    EXPECT_FALSE(game().EnsureBotMisses(static_cast<int32_t>(TeamSide::Team2)));
    // One mode is switched off before the other is tried, so each exemption is shown by itself.
    game().isTutor = false;
    game().isSlamDunk = true;
    EXPECT_FALSE(game().EnsureBotMisses(static_cast<int32_t>(TeamSide::Team2)));
}

TEST_F(ShotModel, TheDrawnOutcomeAimsInsideTheRingOnSuccessAndOutsideOnAMiss) {
    ASSERT_FALSE(GameEngine::IsProductionBuild()) << "the tests' build data is a development build";
    ShootFrom(Game::DISTDUNK, 2);
    const float chance = Chance(true);
    const float d = game().distToBasket(2);
    bool success = false;
    // A draw below the chance scores and one above it misses; the margin of 0.01 keeps both clear
    // of the boundary.
    NextDrawIn(0, chance - 0.01f);
    const float made = game().GetShotMissValue(2, success, false);
    EXPECT_TRUE(success);
    // The result counts in ring radii: up to 0.5 lands well inside the ring, and from 1 on it is
    // outside. The upper limit of a miss grows with the distance.
    EXPECT_GE(made, 0);
    EXPECT_LE(made, 0.5f);
    NextDrawIn(chance + 0.01f, 1);
    const float missed = game().GetShotMissValue(2, success, false);
    // The flag was true from the call before, so the miss has to write it as well.
    EXPECT_FALSE(success);
    EXPECT_GE(missed, 1);
    EXPECT_LE(missed, 1.5f + d * 0.01f);
}

TEST_F(ShotModel, TheTutorialScoresEveryShotWithAChanceAndTestSetUpsWithoutOpponentsEveryShot) {
    ShootFrom(Game::DISTDUNK, 2);
    bool success = false;
    game().isTutor = true;
    // The chance from here is about 0.67, so this draw would miss in a normal match.
    NextDrawIn(0.99f, 1);
    game().GetShotMissValue(2, success, false);
    EXPECT_TRUE(success);
    shooter().timer = 1.2f;  // no chance at all
    game().GetShotMissValue(2, success, false);
    EXPECT_FALSE(success);
    game().isTutor = false;
    // Switching off the opponents' first player is enough to count as an empty line-up. The
    // release is still the hopeless one from above, so the score cannot come from the chance.
    At(5).active = false;
    game().GetShotMissValue(2, success, false);
    EXPECT_TRUE(success) << "an empty opponent line-up in a development build";
}

// The hidden help of each side.
using Help = ShotModel;

TEST_F(Help, TheSkillWinValueBecomesEachSidesFactorAroundTheLimit) {
    struct Case {
        float skillWin;
        float team1, team2;
        int margin1, margin2;
    };
    // Below the limit the user's factor is (0.4 - value) / 0.4, above it the bot's is (value -
    // 0.4) / 0.6, so 0.2 and 0.7 both give 0.5. The margins are cut to whole points: int(5.9 / 3)
    // = 1 and int(8.9 / 5) = 1 at a factor of 1, but 0 at 0.5.
    for (const Case c : {Case{0, 1, 0, 1, 0}, Case{0.2f, 0.5f, 0, 0, 0}, Case{0.4f, 0, 0, 0, 0},
                         Case{0.7f, 0, 0.5f, 0, 0}, Case{1, 0, 1, 0, 1}}) {
        court.fakeUser->skillWin = c.skillWin;
        EXPECT_NEAR(At(0).skillWin(), c.team1, 1e-6f) << c.skillWin;
        EXPECT_NEAR(At(5).skillWin(), c.team2, 1e-6f) << c.skillWin;
        EXPECT_EQ(game().NeedsHelpScoreDifference(0), c.margin1) << c.skillWin;
        EXPECT_EQ(game().NeedsHelpScoreDifference(5), c.margin2) << c.skillWin;
    }
    EXPECT_EQ(game().referee->skillWin(), 1) << "anyone else";
    // The limit can come from the title data: (0.5 - 0.2) / 0.5 = 0.6.
    game().gamePlay.UserNeedsHelpToWinSkillWinLimit = 0.5f;
    court.fakeUser->skillWin = 0.2f;
    EXPECT_NEAR(At(0).skillWin(), 0.6f, 1e-6f);
}

TEST_F(Help, ASideGetsHelpUntilItLeadsByItsMarginAndThenByChance) {
    court.fakeUser->skillWin = 0.2f;  // team 1: factor 0.5, margin 0
    EXPECT_FALSE(game().NeedsHelpToWin(0, false)) << "level: no help with margin 0";
    opponent->teamResult.SetScore(2);
    EXPECT_TRUE(game().NeedsHelpToWin(0, false));
    EXPECT_FALSE(game().NeedsHelpToWin(5, false)) << "team 2's factor is 0";
    // The chance runs from 0.1 at a factor of 0 to 0.9 at a factor of 1, so 0.5 lies in the
    // middle. The two draws fall just below and just above it.
    NextDrawIn(0.45f, 0.49f);
    EXPECT_TRUE(game().NeedsHelpToWin(0, true)) << "chance 0.5";
    NextDrawIn(0.51f, 0.55f);
    EXPECT_FALSE(game().NeedsHelpToWin(0, true));
    NextDrawIn(0, 0.09f);
    EXPECT_TRUE(game().NeedsHelpToWin(5, true)) << "a factor of 0 still draws with chance 0.1";

    court.fakeUser->skillWin = 1;  // team 2: factor 1, margin 1
    // Level at 2:2. With a margin of 1 the side is helped until it is a whole point ahead, unlike
    // the level score above with margin 0.
    own->teamResult.SetScore(2);
    EXPECT_TRUE(game().NeedsHelpToWin(5, false)) << "level";
    own->teamResult.SetScore(1);
    EXPECT_FALSE(game().NeedsHelpToWin(5, false)) << "one point ahead";
    own->teamResult.SetScore(2);
    NextDrawIn(0.85f, 0.89f);
    EXPECT_TRUE(game().NeedsHelpToWin(5, true)) << "chance 0.9";

    game().isTutor = true;
    EXPECT_FALSE(game().NeedsHelpToWin(5, false));
}

TEST_F(Help, InDemoModeTheUsersSideHasTheBotsMargins) {
    // Factor 0.55: int(0.55 * 5.9 / 3) = 1 for the user's side, int(0.55 * 8.9 / 5) = 0 as the bot's.
    court.fakeUser->skillWin = 0.18f;
    // The factor is (0.4 - 0.18) / 0.4 = 0.55, picked because the two formulas give 1.08 and 0.98,
    // on either side of a whole point.
    EXPECT_EQ(game().NeedsHelpScoreDifference(0), 1);
    GameProfile::Instance()->demo = true;
    EXPECT_EQ(game().NeedsHelpScoreDifference(0), 0);
    // The profile is a shared instance, so the flag is taken back for whatever runs next.
    GameProfile::Instance()->demo = false;
}

TEST_F(Help, TheDebugUpgradeLevelMapsOntoEachCharactersLevelsOrSetsTheAttributes) {
    GameProfile& profile = *GameProfile::Instance();
    profile.prototypeOwnUpgradeLevel = 5.7f;
    profile.prototypeOpponentUpgradeLevel = 10;
    // A bare player without a character definition, and so without upgrade levels. He still needs
    // his team, which is set on the next line.
    At(7).player = std::make_shared<Player>();
    At(7).player->team = opponent.get();
    game().TestApplyUpgradeLevel();
    const Player& own0 = *At(0).player;
    const int top = own0.characterDefinition->characterConfiguration.UpgradeLevelsMax() - 1;
    // With a single level every setting would map onto 0 and the check below would prove nothing.
    ASSERT_GT(top, 0);
    // The setting loses its fraction first, then the result does: with a top level of 9, 5 * 9 /
    // 10.5 = 4.29 becomes 4.
    EXPECT_EQ(own0.upgradeLevel, static_cast<int>(5.0f * static_cast<float>(top) / 10.5f))
        << "5.7 counts as 5";
    EXPECT_EQ(At(7).player->attributesBoosted.Passing, 100) << "no levels: 10 maps onto 100";
    EXPECT_EQ(At(7).player->attributesBoosted.Speed, 100);
}

}  // namespace
}  // namespace courtrover::testing
