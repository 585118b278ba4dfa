// The team holder: the own team from the read-only data after the catalogue, the formations' marks along
// the rank, the build's fallbacks and referee shirt, and ball possession as percentages.

#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "collection/ClothDefinition.h"
#include "kit/CaseNames.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"

namespace courtrover::testing {
namespace {

using engine::Json;

// Works on the TeamManager singleton, whose state outlives a test. TearDown therefore drops both
// teams and strips the formations of their catalogue data and ownership flags; without that, a
// formation unlocked in one test would already be owned in the next.
class TeamHolder : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        holder = TeamManager::Instance();
    }
    void TearDown() override {
        holder->teamOwn.reset();
        holder->teamOpponent.reset();
        for (const auto& formation : FormationManager::Instance()->formationDefinitions) {
            formation->formationConfiguration = {};
            formation->isNew = formation->isOwning = false;
        }
    }
    static FormationDefinition& Formation(const std::string& itemID) {
        return *FormationManager::Instance()->GetFormationDefinition(itemID);
    }
    // The catalogue gives each formation its unlock rank.
    static void ReceiveCatalog() {
        // Ranks follow the list order: formation_2_1_2 unlocks at 1, formation_1_2_2 at 2,
        // formation_2_2_1 at 3 and formation_1_3_1 at 4. The rank tests rely on this order.
        int32_t minRank = 1;
        for (const auto& formation : FormationManager::Instance()->formationDefinitions)
            ReceiveCatalogEntry(*formation, Json{{"MinRank", minRank++}}.dump());
    }

    TeamManager* holder = nullptr;
};

TEST_F(TeamHolder, TheBuildGivesTheFallbacksAndTheRefereesShirt) {
    EXPECT_EQ(holder->fallbackClothShirt->itemID, "ClothShirtRed");
    EXPECT_EQ(holder->fallbackClothMascot->itemID, "ClothMascotBear");
    EXPECT_EQ(holder->fallbackClothCheerleader->itemID, "ClothCheerleaderClassic");
    // Compares pointers: the referee's shirt must be the very same definition object as the
    // fallback, not just one with an equal ID.
    EXPECT_EQ(holder->refereeClothDefinitionShirt, holder->fallbackClothShirtReferee);
    EXPECT_EQ(holder->refereeClothDefinitionShirt->itemID, "ClothShirtReferee");
    EXPECT_EQ(holder->teamOwn, nullptr);
}

TEST_F(TeamHolder, TheOwnTeamIsBuiltFromReadOnlyDataThatComesAfterTheCatalog) {
    const TeamManager::UserDataTexts readOnly = {{"Team", R"({"TeamName":"Riverside"})"}};
    holder->OnUserDataReceived(std::nullopt, readOnly);
    EXPECT_EQ(holder->teamOwn, nullptr) << "before the catalogue";
    // The flag alone builds nothing; a team appears only when data with a "Team" entry arrives
    // while it is set, so the text refused above has to be sent again.
    account->didReceiveCatalog = true;
    holder->OnUserDataReceived(std::nullopt, TeamManager::UserDataTexts{{"Players", "{}"}});
    EXPECT_EQ(holder->teamOwn, nullptr) << "no \"Team\"";
    holder->OnUserDataReceived(std::nullopt, readOnly);
    ASSERT_TRUE(holder->teamOwn);
    EXPECT_EQ(holder->teamOwn->teamName, "Riverside");

    // Holding a second pointer makes the check below one of identity: a new team with the same
    // name would fail it.
    const auto kept = holder->teamOwn;
    holder->OnUserDataReceived(std::nullopt, TeamManager::UserDataTexts{{"Team", "{broken"}});
    EXPECT_EQ(holder->teamOwn, kept) << "an unreadable team keeps the one there was";
    account->didReceiveCatalog = false;
}

TEST_F(TeamHolder, ARankUpOwnsNewlyReachedFormationsAsNewAndTheFirstLookAfterLoginDoesNot) {
    ReceiveCatalog();
    // Unlock ranks 1, 2, 3, 4 in the build's order.
    FormationDefinition& fourth = Formation("formation_1_3_1");
    EXPECT_TRUE(Formation("formation_2_1_2").isOwning);
    EXPECT_FALSE(Formation("formation_1_2_2").isOwning);
    SetRank(3);
    // The argument is the rank before the change, and 0 stands for none. Going from 0 to 3
    // therefore gives ownership without the new mark, while 3 to 4 below marks the one formation
    // that unlocks at 4.
    holder->OnRankChanged(0);
    EXPECT_TRUE(Formation("formation_2_2_1").isOwning);
    EXPECT_EQ(holder->CountNewFormations(), 0) << "the rank the player logged in with";

    SetRank(4);
    holder->OnRankChanged(3);
    EXPECT_TRUE(fourth.isOwning);
    EXPECT_TRUE(fourth.isNew);
    EXPECT_EQ(holder->CountNewFormations(), 1);
    holder->MarkAllFormationsAsNonNew();
    EXPECT_TRUE(fourth.isOwning);
    EXPECT_FALSE(fourth.isNew);

    SetRank(2);
    // Ownership follows the current rank downwards too: at 2 the formation needing 4 is lost and
    // the one needing 2 stays.
    holder->OnRankChanged(4);
    EXPECT_FALSE(fourth.isOwning) << "a rank below takes it away";
    EXPECT_TRUE(Formation("formation_1_2_2").isOwning);
}

TEST_F(TeamHolder, TheAccountsRankChangeReachesTheHolder) {
    ReceiveCatalog();
    SetRank(2);
    // The holder is not called directly here; the account has to pass the change on with the right
    // previous rank. On the second update that rank is 2, and if it arrived as 0 the formation
    // would not be marked new.
    account->OnStatisticsUpdated();
    EXPECT_TRUE(Formation("formation_1_2_2").isOwning);
    EXPECT_FALSE(Formation("formation_1_2_2").isNew) << "from rank 0, which is none";
    SetRank(3);
    account->OnStatisticsUpdated();
    EXPECT_TRUE(Formation("formation_2_2_1").isNew);
}

TEST_F(TeamHolder, TheDebugFormationsReplaceBothFormationsWithoutTouchingTheRoles) {
    holder->BuildDebugTeams();
    holder->teamOwn->SetFormation(FormationManager::Instance()->GetFormationDefinition("formation_1_3_1"));
    const PlayerRole before = holder->teamOwn->players[2]->roleApplied;
    holder->SetDebugFormations();
    EXPECT_EQ(holder->teamOwn->formationDefinition->itemID, "formation_2_1_2");
    EXPECT_EQ(holder->teamOpponent->formationDefinition->itemID, "formation_1_2_2");
    EXPECT_EQ(holder->teamOwn->players[2]->roleApplied, before);
}

// Ticks go in, whole percentages come out. For 1 and 5 ticks the shares 16.67 and 83.33 are cut to
// 16 and 83, and the missing point makes the larger one 84. With no ticks at all both shares are
// 0, which is a tie, so the opponent gets the full 100.
struct PossessionCase {
    int32_t ownTicks;
    int32_t opponentTicks;
    int32_t own;
    int32_t opponent;
};

// The truncated shares' remainder goes to the larger share, to the opponent on a tie.
const PossessionCase kPossession[] = {
    {1, 2, 33, 67}, {1, 1, 50, 50},     {2, 1, 67, 33}, {0, 0, 0, 100},
    {0, 7, 0, 100}, {300, 700, 30, 70}, {1, 5, 16, 84},
};

class Possession : public TeamHolder, public ::testing::WithParamInterface<PossessionCase> {};

TEST_P(Possession, AddsUpTo100) {
    const PossessionCase c = GetParam();
    holder->teamOwn = std::make_shared<Team>();
    holder->teamOpponent = std::make_shared<Team>();
    holder->teamOwn->teamResult.ballPossessionTicks = c.ownTicks;
    holder->teamOpponent->teamResult.ballPossessionTicks = c.opponentTicks;
    holder->ComputeBallPossession();
    EXPECT_EQ(holder->teamOwn->teamResult.BallPossession, c.own);
    EXPECT_EQ(holder->teamOpponent->teamResult.BallPossession, c.opponent);
}

INSTANTIATE_TEST_SUITE_P(Table, Possession, ::testing::ValuesIn(kPossession), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover::testing
