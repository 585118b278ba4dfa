// Teams: building them from the stored record, a match set-up, another player's records and the build's
// debug teams; the line-up, formation and outfit; strength and stamina; the three server functions.

#include <gtest/gtest.h>

#include <vector>

#include "TeamsFixture.h"
#include "account/GameSettings.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/UserPics.h"
#include "engine/core/SceneObject.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "framework/GameEngineCobalt.h"
#include "kit/CallersPart.h"
#include "kit/LogCapture.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/Game.h"
#include "match/MatchConfiguration.h"
#include "match/Stick.h"

namespace courtrover::testing {
namespace {

using engine::Json;
using engine::ScriptedAnswer;

// Each test gives a team its source data, as a stored JSON record, a configuration or slots set by
// hand, and then checks the slots, roles, outfit and records that come out. The cards belong to
// the shared player manager and a team refers to the same objects, so a test can follow one card
// through the manager, the team and its back pointer. Cards must therefore be registered with
// OwnCard before FromStored looks them up. The request tests add a signed-in account and a
// scripted reply, and check both the body sent and the team afterwards.
class Teams : public TeamsFixture {
protected:
    // The player manager is reached through a shared instance, so the cards and records that
    // OwnCard put there are taken out again, or a later test could find them.
    void TearDown() override {
        PlayerManager::Instance()->players.clear();
        PlayerManager::Instance()->PlayersConfiguration.reset();
    }

    // The user's cards of the catalogue's players, as the player manager holds them.
    static std::shared_ptr<Player> OwnCard(const std::string& itemID) {
        // Call this once per id: a second call would replace the card in the map but append
        // another record to the list, leaving two records for one character.
        PlayerManager* owned = PlayerManager::Instance();
        auto card = MakeCard(CharacterManager::Instance()->GetCharacterDefinition(itemID));
        owned->players.insert_or_assign(itemID, card);
        // TearDown leaves this optional empty, so the first card of a test has to create it before
        // a record can be appended.
        if (!owned->PlayersConfiguration) owned->PlayersConfiguration.emplace();
        // The list gets the card's own record, not a copy, so a change made through the card is
        // seen when the manager collects the dirty records.
        owned->PlayersConfiguration->Players.push_back(card->playerConfiguration);
        return card;
    }

    static std::shared_ptr<Team> FromStored(const Json& team) {
        // The player data maps each key to text, so the record is serialised first and the team
        // has to parse it again, as it would a stored one.
        return Team::CreateFromPlayerData({{"Team", team.dump()}});
    }

    static std::shared_ptr<FormationDefinition> Formation(const std::string& itemID) {
        return FormationManager::Instance()->GetFormationDefinition(itemID);
    }

    static Cloth Item(const std::string& itemID) {
        // The definition comes from the catalogue, so the id has to be one the cloth manager knows
        // for the item to carry a definition.
        return {ClothManager::Instance()->GetClothDefinition(itemID)};
    }
};

// A line-up of five Posts with the given level averages, none in his own role.
std::shared_ptr<Team> LineUp(std::initializer_list<int32_t> averages) {
    // There are five slots, so pass at most five averages. With fewer, the remaining slots stay
    // null.
    auto team = std::make_shared<Team>();
    size_t slot = 0;
    for (const int32_t average : averages) {
        // A total of six times the average gives six equal attributes: 70 becomes 420, or six
        // times 70, so no rounding enters the expected values.
        team->players[slot] = MakeCard(
            MakeCharacter("P" + std::to_string(slot), PlayerRole::Post, {LevelWithTotal(average * 6)}));
        ++slot;
    }
    return team;
}

TEST_F(Teams, TheStrengthSumsTheRoundedSkillValuesAndTheMaximaFollowTheTitleData) {
    // 70 + 71 + 72 + 73 + 74 = 360. No role is applied to these cards, so asking for the boosts
    // must not change the sum.
    auto team = LineUp({70, 71, 72, 73, 74});
    EXPECT_EQ(team->GetOverallSkillAverage(false), 360) << "a sum, not an average";
    EXPECT_EQ(team->GetOverallSkillAverage(true), 360) << "nobody in his own role";
    EXPECT_EQ(team->GetPlayersSkillAverages(true), (std::vector<int32_t>{70, 71, 72, 73, 74}));

    // 50.5 rounds to 50 in the team and the boost of 3 comes on top: 53, while the card shows 54.
    auto boosted = std::make_shared<Team>();
    // A total of 303 gives five attributes of 50 and one of 53, a mean of exactly 50.5. The team
    // rounds first and then adds, 50 + 3 = 53, while the card adds first and then rounds, 53.5 to
    // 54. A half is the one fraction here that shows the order of the two steps.
    boosted->players[0] = MakeCard(MakeCharacter("Post", PlayerRole::Post, {LevelWithTotal(303)}));
    boosted->players[0]->SetRole(PlayerRole::Post);
    EXPECT_EQ(boosted->GetOverallSkillAverage(true), 53);
    EXPECT_EQ(boosted->GetOverallSkillAverage(false), 50);
    EXPECT_EQ(boosted->players[0]->GetOverallSkillAverage(true, PlayerRole::Bench, -1), 54);

    GameSettings settings;
    // With 100 per player the average's maximum is 5 x 100 = 500, and the total's is five times
    // that, 2500. Counting boosts raises both by a twentieth, to 525 and 2625.
    settings.MaxPlayerStrength = 100;
    GameSettings::SetLoaded(settings);
    EXPECT_EQ(team->GetMaxOverallSkillTotal(false), 2500);
    EXPECT_EQ(team->GetMaxOverallSkillAverage(false), 500);
    EXPECT_EQ(team->GetMaxOverallSkillTotal(true), 2625);
    EXPECT_EQ(team->GetMaxOverallSkillAverage(true), 525);
    // Clearing the settings checks that the maximum is 0 without title data, and also keeps the
    // 100 from reaching other tests.
    GameSettings::SetLoaded(std::nullopt);
    EXPECT_EQ(team->GetMaxOverallSkillTotal(true), 0);
}

TEST_F(Teams, TheStoredTeamLinesUpTheUsersCardsOfItsFirstFiveEntriesInTheirSlotRoles) {
    std::vector<std::shared_ptr<Player>> cards;
    for (const char* itemID :
         {"CharacterPlayer01", "CharacterPlayer02", "CharacterPlayer05", "CharacterPlayer09",
          "CharacterPlayer12", "CharacterPlayer13", "CharacterPlayer14"})
        cards.push_back(OwnCard(itemID));
    // The entries say level 4 while the cards were made at level 0, so the level check below shows
    // which of the two sources the team uses.
    Json players = Json::array();
    for (const auto& card : cards)
        players.push_back({{"ItemID", card->characterDefinition->itemID}, {"Level", 4}});
    auto team = FromStored(
        {{"TeamName", "Riverside"}, {"Players", players}, {"Formation", {{"ItemID", "formation_1_2_2"}}}});
    ASSERT_TRUE(team);
    for (size_t slot = 0; slot < 5; ++slot) {
        // Pointers are compared here: an equal copy would not do, because later changes to the
        // card must reach the manager's record.
        EXPECT_EQ(team->players[slot], cards[slot]) << "the user's own card, slot " << slot;
        EXPECT_EQ(cards[slot]->team, team.get());
    }
    EXPECT_EQ(cards[5]->team, nullptr) << "entries after the fifth are not used";
    EXPECT_EQ(cards[0]->upgradeLevel, 0) << "the entries' levels are not the user's";
    EXPECT_TRUE(team->IsValid());
    EXPECT_EQ(team->teamName, "Riverside");
    EXPECT_EQ(team->teamCountryCode, "ROW") << "no country of its own: the user's";
    EXPECT_EQ(team->formationDefinition, Formation("formation_1_2_2"));
    // The slots run from the Posts to the Guard, so formation_1_2_2 puts two Posts in slots 0 and
    // 1, two Wings in 2 and 3 and the Guard in 4.
    const std::vector<PlayerRole> roles = {cards[0]->roleApplied, cards[1]->roleApplied,
                                           cards[2]->roleApplied, cards[3]->roleApplied,
                                           cards[4]->roleApplied};
    EXPECT_EQ(roles, (std::vector<PlayerRole>{PlayerRole::Post, PlayerRole::Post, PlayerRole::Wing,
                                              PlayerRole::Wing, PlayerRole::Guard}));

    // The same cards go into a second, shorter team without a formation. It is still built, but
    // two empty slots make it invalid.
    auto three = FromStored({{"Players", Json::array({players[0], players[1], players[2]})}});
    EXPECT_FALSE(three->IsValid());
    EXPECT_EQ(three->players[3], nullptr);
    EXPECT_EQ(three->players[4], nullptr);
    // An empty slot keeps its place in the list as an empty optional, so the list's index is still
    // the slot number.
    EXPECT_EQ(three->GetPlayerList()[3], std::nullopt);
    EXPECT_EQ(three->GetPlayerList()[0], "CharacterPlayer01");
    EXPECT_EQ(three->formationDefinition, FormationManager::Instance()->defaultFormationDefinition);
    EXPECT_EQ(cards[2]->roleApplied, PlayerRole::Wing) << "without a formation the roles are not touched";
}

TEST_F(Teams, AnUnreadableStoredTeamIsNoTeamAndTheCardsForgetATeamThatIsGone) {
    // The capture has to exist before the first call, because it can only hold what is logged
    // during its lifetime.
    testkit::LogCapture log;
    EXPECT_EQ(Team::CreateFromPlayerData({{"Team", "{broken"}}), nullptr);
    // A record without the "Team" key ends the same way as one with broken JSON: no team at all,
    // rather than an empty one.
    EXPECT_EQ(Team::CreateFromPlayerData({{"Players", "{}"}}), nullptr);
    EXPECT_TRUE(log.Contains("\"Team\" cannot be read"));

    // The card outlives the team: the manager and this variable hold it, while the team is
    // released at the end of the inner block. Its link to the team must be cleared then, or it
    // would point to a destroyed object.
    auto card = OwnCard("CharacterPlayer01");
    {
        auto team = FromStored({{"Players", Json::array({{{"ItemID", "CharacterPlayer01"}}})}});
        EXPECT_EQ(card->team, team.get());
    }
    EXPECT_EQ(card->team, nullptr);
}

TEST_F(Teams, TheOutfitTakesKnownItemsAndFillsEveryEmptySlotFromTheFallbacks) {
    // There are no players in this record, which does not stop the team from being built. Short,
    // Cheerleader, Logo and Ball are left out on purpose so that their slots have to be filled.
    auto team = FromStored({{"Cloth",
                             {{"Shirt", "ClothShirtBlue"},
                              {"Shoes", "Unknown"},
                              {"Mascot", "ClothShirtRed"},
                              {"Celebrations", {"ClothCelebrationJoy", "Unknown", "ClothCelebrationJump"}},
                              {"Dunks", {"ClothDunkTomahawk"}}}}});
    const TeamManager& holder = *TeamManager::Instance();
    EXPECT_EQ(team->clothDefinitionShirt->itemID, "ClothShirtBlue");
    EXPECT_EQ(team->clothDefinitionShoes, holder.fallbackClothShoes) << "an unknown id";
    EXPECT_EQ(team->clothDefinitionMascot, holder.fallbackClothMascot) << "an item of another kind";
    EXPECT_EQ(team->clothDefinitionShort->itemID, "ClothShortRed");
    EXPECT_EQ(team->clothDefinitionCheerleader->itemID, "ClothCheerleaderClassic");
    // Unknown ids are dropped from a list and the rest move up: of three entries two remain, and
    // the jump moves from index 2 to index 1. No fallback takes the place of the dropped one.
    ASSERT_EQ(team->clothDefinitionsCelebration.size(), 2u);
    EXPECT_EQ(team->clothDefinitionsCelebration[1]->itemID, "ClothCelebrationJump");
    EXPECT_TRUE(team->IsEquipped("ClothDunkTomahawk"));
    // The logo was not in the record, so a fallback item counts as equipped just like a chosen
    // one.
    EXPECT_TRUE(team->IsEquipped("ClothLogoLions"));
    EXPECT_FALSE(team->IsEquipped("ClothDunkBackflip"));
    EXPECT_EQ(Team().clothDefinitionBall, nullptr) << "a bare team has no outfit";
}

TEST_F(Teams, CelebrationsToggleAndKeepThePreviousChoiceBesideTheNewOne) {
    auto team = std::make_shared<Team>();
    // The lambda reads the team's list anew at each call, so it can be used after each change.
    const auto celebrations = [&] {
        std::vector<std::string> ids;
        for (const auto& item : team->clothDefinitionsCelebration)
            ids.push_back(item->itemID);
        return ids;
    };
    // The list holds two celebrations. Joy and Jump fill it, then Baby pushes out the oldest, Joy,
    // and leaves Jump and Baby.
    for (const char* itemID : {"ClothCelebrationJoy", "ClothCelebrationJump", "ClothCelebrationBaby"})
        team->Equip(Cloth::ClothType::Celebration, Item(itemID));
    EXPECT_EQ(celebrations(), (std::vector<std::string>{"ClothCelebrationJump", "ClothCelebrationBaby"}));
    // Equipping an item that is already in the list takes it out, which leaves Jump alone.
    team->Equip(Cloth::ClothType::Celebration, Item("ClothCelebrationBaby"));
    EXPECT_EQ(celebrations(), (std::vector<std::string>{"ClothCelebrationJump"}));

    team->Equip(Cloth::ClothType::Shirt, Item("ClothShirtBlue"));
    team->Equip(Cloth::ClothType::Mascot, Item("ClothMascotEagle"));
    // The type passed in and the kind of the item must agree. On a mismatch the slot keeps the
    // eagle instead of becoming empty or falling back.
    team->Equip(Cloth::ClothType::Mascot, Item("ClothShirtRed"));
    // The None type must change nothing, which the shirt check below proves, since it still finds
    // the blue one.
    team->Equip(Cloth::ClothType::None, Item("ClothShirtRed"));
    EXPECT_EQ(team->clothDefinitionShirt->itemID, "ClothShirtBlue");
    EXPECT_EQ(team->clothDefinitionMascot->itemID, "ClothMascotEagle") << "a shirt is no mascot";
    // A single slot is changed by equipping something else. Unequipping its item is ignored, so
    // the slot never becomes empty this way.
    team->Unequip(Cloth::ClothType::Shirt, Item("ClothShirtBlue"));
    EXPECT_TRUE(team->IsEquipped("ClothShirtBlue")) << "only the lists unequip";
}

TEST_F(Teams, ABenchPlayerDraggedOntoASlotComesInLinedUpAndTheOldOneGoesToTheBenchBenched) {
    // The clock is set before the exchange, because the exchange stamps both records with the
    // server's time.
    SetServerTime(At(10));
    std::vector<std::shared_ptr<Player>> cards;
    Json players = Json::array();
    for (const char* itemID : {"CharacterPlayer01", "CharacterPlayer02", "CharacterPlayer05",
                               "CharacterPlayer09", "CharacterPlayer12"}) {
        cards.push_back(OwnCard(itemID));
        players.push_back({{"ItemID", itemID}});
    }
    auto bench = OwnCard("CharacterPlayer06");
    // He went to the bench an hour before the server's time. The exchange has to end that period
    // by clearing this value and writing TimeLinedUp instead.
    bench->playerConfiguration->TimeBenched = "2026-03-14T09:00:00Z";
    auto team = FromStored({{"Players", players}, {"Formation", {{"ItemID", "formation_2_1_2"}}}});
    ASSERT_EQ(cards[2]->roleApplied, PlayerRole::Wing);
    // The card in the line-up gives the slot: cards[2] stands in slot 2, so the bench player takes
    // over that slot and its role, Wing.
    team->ExchangePlayers(cards[2], bench);

    EXPECT_EQ(team->players[2], bench);
    EXPECT_EQ(bench->team, team.get());
    EXPECT_EQ(bench->roleApplied, PlayerRole::Wing) << "the formation gives the slot's role";
    EXPECT_TRUE(bench->HasBoost(PlayerRole::Bench));
    EXPECT_FALSE(bench->playerConfiguration->TimeBenched);
    EXPECT_EQ(bench->playerConfiguration->TimeLinedUp, "2026-03-14T10:00:00Z");
    EXPECT_EQ(cards[2]->team, nullptr);
    EXPECT_EQ(cards[2]->roleApplied, PlayerRole::Bench);
    EXPECT_EQ(cards[2]->playerConfiguration->TimeBenched, "2026-03-14T10:00:00Z");
    // This is read before the second exchange, so the two records are those of the player coming
    // in and the player going out.
    const auto dirty = PlayerManager::Instance()->GetDirtyPlayerConfigurations();
    ASSERT_EQ(dirty.size(), 2u) << "both records wait for the next request";

    // Both are in the line-up now, so neither goes to the bench. Slot 0 is a Post's and slot 4 a
    // Guard's, and each player takes the role of his new slot.
    team->ExchangePlayers(team->players[0], team->players[4]);
    EXPECT_EQ(team->players[0], cards[4]);
    EXPECT_EQ(cards[4]->roleApplied, PlayerRole::Post) << "two line-up players swap slots and roles";
    EXPECT_EQ(cards[0]->roleApplied, PlayerRole::Guard);
    auto nobody = OwnCard("CharacterPlayer07");
    // The earlier exchange left cards[2] outside the line-up, so neither argument gives a slot to
    // fill.
    team->ExchangePlayers(nobody, cards[2]);
    EXPECT_FALSE(team->HasPlayer(*nobody)) << "two bench players change nothing";
}

TEST_F(Teams, TheOpponentOfAMatchPlaysHisOwnPlayersAtTheSetUpsLevelsUnderThePicturesNames) {
    MatchConfiguration configuration;
    // The modulo of 1 with the gender "Male" selects the entry at index 1 of the male pictures,
    // the one read back below for the expected names.
    configuration.Opponent.AvatarModulo = 1;
    configuration.Opponent.Gender = "Male";
    configuration.Opponent.Name = "Guest 77";
    TeamConfiguration opponent;
    opponent.TeamName = "Own Name";
    opponent.TeamNameShort = "OWN";
    // Three cases in a row: a level that exists, an unknown character and a level beyond the
    // table. The unknown one leaves slot 1 empty and the third still goes to slot 2, so positions
    // are kept.
    opponent.Players = std::vector<TeamPlayerConfiguration>{
        {"CharacterPlayer03", 3}, {"Nobody", 2}, {"CharacterPlayer10", 9}};
    opponent.Formation = TeamPlayerConfigurationFormation{"formation_2_2_1"};
    configuration.OpponentTeamConfiguration = opponent;

    // The tables have a row for each rarity and a column for each level. With a maximum of 5 in
    // force, a stamina of 0 tells a fresh record from a full one.
    SetStamina(600, {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}});
    testkit::LogCapture log;
    auto team = Team::CreateFromMatchConfiguration(configuration);
    EXPECT_TRUE(log.Contains("Invalid characterDefinition for Debug team"));
    ASSERT_TRUE(team->players[0]);
    EXPECT_EQ(team->players[0]->upgradeLevel, 3);
    EXPECT_EQ(team->players[0]->playerConfiguration->ItemID, "CharacterPlayer03");
    EXPECT_EQ(team->players[0]->GetStaminaCurrent(0), 0) << "a fresh record of only its id and level";
    EXPECT_EQ(team->players[1], nullptr);
    // Levels count from 0 and the last is 4, so the 9 asked for is lowered to 4 while the 3 above
    // passes unchanged.
    EXPECT_EQ(team->players[2]->upgradeLevel, 4) << "lowered to the last level";
    EXPECT_EQ(team->players[2]->team, team.get());
    EXPECT_EQ(team->formationDefinition, Formation("formation_2_2_1"));
    const auto& picture = *UserPics::Instance()->userPicsMale.at(1);
    EXPECT_EQ(team->teamName, picture.teamName);
    EXPECT_EQ(team->teamNameShort, picture.teamAbbr);
    EXPECT_EQ(team->teamCountryCode, picture.countryCode);

    // Only the guest flag changes between the two teams. It switches both team names to the
    // configuration's own, but the country code still comes from the picture.
    configuration.Opponent.IsGuest = true;
    auto guest = Team::CreateFromMatchConfiguration(configuration);
    EXPECT_EQ(guest->teamName, "Own Name") << "a guest shows his own team names";
    EXPECT_EQ(guest->teamNameShort, "OWN");
    EXPECT_EQ(guest->teamCountryCode, picture.countryCode);
}

TEST_F(Teams, AnotherPlayersTeamTakesHisRecordsByCharacterElseByPosition) {
    TeamConfiguration configuration;
    configuration.Players =
        std::vector<TeamPlayerConfiguration>{{"CharacterPlayer01", 0}, {"CharacterPlayer02", 0}};
    // The order of the records separates the two lookups. Slot 0 finds its character at index 1
    // and gets level 3, where its position would have given 1. Slot 1 has no record of its own
    // character and takes the one at index 1, so one record serves both slots.
    auto team = Team::CreateFromTeamConfiguration(
        configuration, {MakeRecord("CharacterPlayer09", 1), MakeRecord("CharacterPlayer01", 3)});
    EXPECT_EQ(team->players[0]->upgradeLevel, 3) << "his record of that character";
    EXPECT_EQ(team->players[1]->upgradeLevel, 3) << "none of it: the record at the same index";
}

TEST_F(Teams, TheDebugTeamsOfTheBuildAreCompleteTeams) {
    TeamManager* holder = TeamManager::Instance();
    holder->BuildDebugTeams();
    // The list holds copies of the shared pointers for the length of the loop, so the holder is
    // still the one to release the teams afterwards.
    for (const auto& team : {holder->teamOwn, holder->teamOpponent}) {
        ASSERT_TRUE(team);
        EXPECT_TRUE(team->IsValid());
        EXPECT_TRUE(team->formationDefinition);
        EXPECT_TRUE(team->clothDefinitionMascot);
        for (const auto& player : team->players)
            EXPECT_NE(player->roleApplied, PlayerRole::Bench) << player->playerName;
    }
    EXPECT_EQ(holder->teamOpponent->teamName, "Harbor Sharks");
    EXPECT_EQ(holder->teamOpponent->players[0]->upgradeLevel, 2);
    EXPECT_EQ(holder->teamOwn->clothDefinitionShirt->itemID, "ClothShirtRed");
    EXPECT_EQ(holder->refereeClothDefinitionShirt->itemID, "ClothShirtReferee");
    // The holder keeps the teams it has built, so they are released here instead of staying behind
    // after the test.
    holder->teamOwn.reset();
    holder->teamOpponent.reset();
}

TEST_F(Teams, TheStaminaQueriesPassOverEmptySlots) {
    // The maximum is 5 at every level, and one refilled unit costs 2 in the first rarity row and 4
    // in the second.
    SetStamina(600, {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}}, {{2, 2, 2, 2, 2}, {4, 4, 4, 4, 4}});
    auto team = std::make_shared<Team>();
    team->players[1] =
        MakeCard(CharacterManager::Instance()->GetCharacterDefinition("CharacterPlayer01"), 0, 0, 0);
    team->players[3] =
        MakeCard(CharacterManager::Instance()->GetCharacterDefinition("CharacterPlayer03"), 0, 0, 0);
    // This card has 3 of 5 units left. It is not full but not depleted either, so it must appear
    // neither in the count nor in the cost.
    team->players[4] =
        MakeCard(CharacterManager::Instance()->GetCharacterDefinition("CharacterPlayer04"), 0, 0, 3);
    EXPECT_EQ(team->GetStaminaDepletedPlayers().size(), 2u);
    // The two cards at 0 each miss 5 units, one at a unit cost of 2 and the other at 4: 10 + 20 =
    // 30.
    EXPECT_EQ(team->GetStaminaDepletedPlayersCost(), 2 * 5 + 4 * 5);
    // The count above is already 2, so this false comes from the experiment and not from the
    // cards.
    EXPECT_FALSE(team->HasStaminaDepletedPlayer()) << "only while the stamina experiment is on";
    GameEngineCobalt::Instance()->SetDebugOverride("stamina", "A");
    EXPECT_TRUE(team->HasStaminaDepletedPlayer());
    // The override is set on the shared engine instance, so it is taken back before the test ends.
    GameEngineCobalt::Instance()->ResetDebugOverride("stamina");
}

TEST_F(Teams, HeightsWithinACentimetreAndRunTargetsWithinAMetreCompareEqual) {
    const auto stick = [](double height, float runToX) {
        Stick& figure = engine::SceneObject::Create("Figure").AddComponent<Stick>();
        figure.player =
            std::make_shared<Player>(MakeCharacter("Tall", PlayerRole::Post, {}, "Common", height));
        figure.runTo = {runToX, 0, 0};
        return &figure;
    };
    // The heights of a and b differ by 0.005, under the tolerance of 0.01, while c is 0.19 taller
    // than a. The run targets are compared by distance from the centre without the sign: 10.5 and
    // 11 differ by 0.5 and count as equal, although they lie on opposite sides.
    Stick* a = stick(2.01, -10.5);
    Stick* b = stick(2.015, 11);
    Stick* c = stick(2.2, 3);
    EXPECT_EQ(Game::CompareHeight(*a, *b), 0);
    // A positive result puts the second argument first, so sorting with this comparison runs from
    // tall to short.
    EXPECT_GT(Game::CompareHeight(*a, *c), 0) << "the taller first";
    EXPECT_LT(Game::CompareHeight(*c, *a), 0);
    EXPECT_EQ(Game::CompareRunTargetX(*a, *b), 0);
    EXPECT_LT(Game::CompareRunTargetX(*a, *c), 0) << "the run target farther from the centre first";
    engine::Vector3 one{1, 0, 0}, two{2, 0, 0};
    Game::Swap(one, two);
    EXPECT_EQ(one.x, 2);
    EXPECT_EQ(two.x, 1);
}

// ---- server functions ----

class TeamRequests : public Teams {
protected:
    void SetUp() override {
        Teams::SetUp();
        SignIn();
        // Rank 3 takes 2 XP in the fixture's table, and UpdateTeam sends it as PlayerRank.
        SetRank(3);
    }
    // Three of the five slots are filled, so a request also shows how empty slots are sent: as
    // null at their own positions.
    std::shared_ptr<Team> Stored() {
        Json players = Json::array();
        for (const char* itemID : {"CharacterPlayer01", "CharacterPlayer02", "CharacterPlayer05"}) {
            OwnCard(itemID);
            players.push_back({{"ItemID", itemID}});
        }
        return FromStored({{"Players", players}, {"Formation", {{"ItemID", "formation_2_1_2"}}}});
    }
    // Runs the call and answers it; the number of times onDone ran.
    int Answer(const std::function<void(std::function<void()>)>& call, ScriptedAnswer answer) {
        // The answer has to be in the queue before the call, since the request may be sent as soon
        // as the call runs.
        transport->Enqueue(std::move(answer));
        int done = 0;
        call([&done] { ++done; });
        harness.StepUntil([&] { return done > 0; }, 200);
        // The extra frames give a second, wrong call of onDone the time to show up in the count.
        // The counter is local, so the callback must not run after this returns.
        harness.StepFrames(3);
        return done;
    }
};

TEST_F(TeamRequests, UpdateTeamSendsRankFormationLineUpChangedRecordsAndStrengthAndTakesTheFormation) {
    auto team = Stored();
    // One of the three records is marked, so the request must carry exactly that one and leave out
    // the unchanged ones.
    team->players[0]->playerConfiguration->Dirty = true;
    // Taken before the call, because the request carries the strength under the old formation and
    // the reply then changes the roles it depends on.
    const int32_t strength = team->GetOverallSkillAverage(true);
    const int done = Answer([&](auto onDone) { team->UpdateTeam(onDone); },
                            ScriptedAnswer::Ok(R"({"Formation":"{\"ItemID\":\"formation_1_3_1\"}"})"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(
        testkit::CallersPart(transport->Requests().at(0).body),
        R"({"Agent":"client","FunctionName":"UpdateTeam","FunctionArgument":{"PlayerRank":3,)"
        R"("Formation":"formation_2_1_2","TeamPlayers":["CharacterPlayer01","CharacterPlayer02",)"
        R"("CharacterPlayer05",null,null],"DirtyPlayerConfigurations":[{"Level":0,"Cards":0,"Stamina":0,)"
        R"("TimeBenched":null,"TimeLinedUp":null,"ItemID":"CharacterPlayer01","PlayerResult":null,)"
        R"("Dirty":true}],"TeamStrength":)" +
            std::to_string(strength) + ",");
    EXPECT_NE(team->GetOverallSkillAverage(true), strength) << "the new formation gives other roles";
    // The reply's formation must reach both the stored record and the definition in use, or the
    // two would disagree.
    EXPECT_EQ(team->teamConfiguration.Formation->ItemID, "formation_1_3_1");
    EXPECT_EQ(team->formationDefinition, Formation("formation_1_3_1"));

    testkit::LogCapture log;
    const int failed = Answer([&](auto onDone) { team->UpdateTeam(onDone); },
                              ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"unknown formation"}})"));
    EXPECT_EQ(failed, 1) << "a failure still ends the call";
    // The formation of the first reply stays in force: the error neither clears it nor brings back
    // the one from the stored record.
    EXPECT_EQ(team->formationDefinition, Formation("formation_1_3_1")) << "the local team stays";
}

TEST_F(TeamRequests, UpdateClothSendsTheOutfitInItsOrderAndTakesTheReplysOutfit) {
    auto team = Stored();
    // One dunk and no celebration show a filled and an empty list side by side in the request, and
    // the cleared mascot shows an empty slot.
    team->Equip(Cloth::ClothType::Dunk, Item("ClothDunkTomahawk"));
    team->clothDefinitionMascot = nullptr;
    const int done =
        Answer([&](auto onDone) { team->UpdateCloth(onDone); },
               ScriptedAnswer::Ok(R"({"Cloth":{"Shirt":"ClothShirtBlue","Dunks":["ClothDunkBackflip"]}})"));
    EXPECT_EQ(done, 1);
    // In its order, an empty slot as null.
    EXPECT_EQ(
        testkit::CallersPart(transport->Requests().at(0).body),
        R"({"Agent":"client","FunctionName":"UpdateTeamCloth","FunctionArgument":{"Short":"ClothShortRed",)"
        R"("Shirt":"ClothShirtRed","Shoes":"ClothShoesRed","Logo":"ClothLogoLions",)"
        R"("Ball":"ClothBallStandard","Mascot":null,"Cheerleader":"ClothCheerleaderClassic",)"
        R"("Celebrations":[],"Dunks":["ClothDunkTomahawk"],)");
    EXPECT_EQ(team->clothDefinitionShirt->itemID, "ClothShirtBlue");
    // The reply's list replaces the old one instead of adding to it, so the tomahawk equipped
    // above is gone.
    ASSERT_EQ(team->clothDefinitionsDunks.size(), 1u);
    EXPECT_EQ(team->clothDefinitionsDunks[0]->itemID, "ClothDunkBackflip");
}

TEST_F(TeamRequests, UpdateTeamConfigurationTakesTheReplysNamesButKeepsTheStoredRecord) {
    auto team = Stored();
    const int done = Answer(
        [&](auto onDone) { team->UpdateTeamConfiguration("Night Owls", "NOW", "DE", onDone); },
        ScriptedAnswer::Ok(
            R"({"TeamConfiguration":{"TeamName":"Night Owls","TeamNameShort":"NOW","TeamCountryCode":"DE"}})"));
    EXPECT_EQ(done, 1);
    const Json sent = Argument(0);
    EXPECT_EQ(sent["TeamName"], "Night Owls");
    EXPECT_EQ(sent["TeamNameShort"], "NOW");
    EXPECT_EQ(sent["TeamCountryCode"], "DE");
    EXPECT_EQ(team->teamName, "Night Owls");
    EXPECT_EQ(team->teamNameShort, "NOW");
    EXPECT_EQ(team->teamCountryCode, "DE");
    // The stored record had no name and still has none: the new names live in the team's own
    // fields, so code that reads teamConfiguration does not see them.
    EXPECT_FALSE(team->teamConfiguration.TeamName);
}

}  // namespace
}  // namespace courtrover::testing
