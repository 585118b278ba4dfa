// The user's players as the game's player manager keeps them: the owned players read from "Players" once the
// catalog is in, the pushes of changed players, the badge counts and an upgrade through the back end.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/CharacterManager.h"
#include "collection/PlayerManager.h"
#include "collection/PlayersConfiguration.h"
#include "engine/data/JsonMapping.h"
#include "game/GameRegistration.h"
#include "kit/LogCapture.h"
#include "match/Player.h"
#include "match/TeamsFixture.h"
#include "ui/GameEngineMenu.h"

namespace courtrover::testing {
namespace {

using engine::ScriptedAnswer;
using Texts = PlayerAccount::UserDataTexts;

// A character whose table has three levels: 10 then 20 cards, 100 then 200 coins, 15 then 30 XP.
std::shared_ptr<CharacterDefinition> Character(const std::string& itemID, PlayerRole role) {
    auto character = std::make_shared<CharacterDefinition>();
    character->itemID = itemID;
    character->itemName = itemID + " name";
    CharacterConfiguration& configuration = character->characterConfiguration;
    configuration.Rarity = "Common";
    configuration.RoleDefault = role;
    configuration.Attributes = std::vector<int32_t>{50, 50, 50, 50, 50, 50};
    // The index in these three lists is the level reached. Going from level 0 to 1 takes Cards[1]
    // = 10 cards and Price[1] = 100 coins and earns XP[1] = 15; index 2 is the last level.
    configuration.Cards = std::vector<int32_t>{0, 10, 20};
    configuration.Price = std::vector<int32_t>{0, 100, 200};
    configuration.XP = std::vector<int32_t>{0, 15, 30};
    configuration.StatsInc = 2;
    // Called last, once the lists above are filled.
    configuration.BuildUpgrades();
    return character;
}

// Four characters and the manager's cards for them, on top of the account that TeamsFixture
// provides. Data comes in by two ways: Read hands a "Players" text to the account as user data,
// and Push hands a parsed record straight to the manager. The results are looked at from two sides
// as well, Card for the player the game shows and Listed for the stored records. The two can
// differ, and several tests are about just that.
class Players : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        game::RegisterGame();
        // The characters must be in place before OnCatalogItemsReceived, which makes one card for
        // each of them. Two of them are guards, so that the counts by position have something to
        // tell apart.
        CharacterManager::Instance()->characterDefinitions = {
            Character("GuardA", PlayerRole::Guard), Character("GuardB", PlayerRole::Guard),
            Character("Wing", PlayerRole::Wing), Character("Post", PlayerRole::Post)};
        manager = PlayerManager::Instance();
        // No catalog is downloaded here, so the flag is set by hand. While it is false a "Players"
        // text is not taken in.
        account->didReceiveCatalog = true;
        manager->OnCatalogItemsReceived();
    }

    void Read(const std::string& players) {
        account->OnUserDataReceived(account->userProfile, std::nullopt, Texts{{"Players", players}});
    }
    void Push(const std::string& players) {
        manager->UpdatePlayers(engine::FromJsonText<PlayersConfiguration>(players).value());
    }
    std::shared_ptr<Player> Card(const std::string& itemID) const {
        return manager->GetPlayerWithItemID(itemID);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        // Needs a reading to have been stored: before the first one PlayersConfiguration is unset
        // and must not be followed.
        for (const auto& record : manager->PlayersConfiguration->Players)
            ids.push_back(record->ItemID);
        return ids;
    }

    PlayerManager* manager = nullptr;
};

TEST_F(Players, AreOneNewUnownedCardPerCharacterInTheCharacterListsOrder) {
    std::vector<std::string> ids;
    for (const auto& [id, card] : manager->players)
        ids.push_back(id);
    // The comparison includes the order. Sorted by ID, Post would come before Wing, so this list
    // tells the characters' order from an alphabetical one.
    EXPECT_EQ(ids, (std::vector<std::string>{"GuardA", "GuardB", "Wing", "Post"}));
    // Pointers are compared: the lookup by definition and the lookup by ID must give the same card
    // object, not two equal ones.
    EXPECT_EQ(
        manager->GetPlayerWithCharacterDefinition(*CharacterManager::Instance()->characterDefinitions[2]),
        Card("Wing"));

    Read(R"({"Players":[{"ItemID":"GuardA","Level":1,"Cards":4}]})");
    // Holding the old card keeps it alive through the reload. Its address cannot be used again for
    // the new card, so the inequality below really means a new object.
    const std::shared_ptr<Player> before = Card("GuardA");
    ASSERT_TRUE(before->isOwning());
    // A catalog reload makes new cards: none is owned until "Players" is read again.
    manager->OnCatalogItemsReceived();
    EXPECT_NE(Card("GuardA"), before);
    EXPECT_FALSE(Card("GuardA")->isOwning());
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 0);
    Read(R"({"Players":[{"ItemID":"GuardA","Level":1,"Cards":4}]})");
    EXPECT_TRUE(Card("GuardA")->isOwning());
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 1);
}

TEST_F(Players, AreReadOnlyOnceTheCatalogIsInAndEachReadingOwnsExactlyThoseItLists) {
    // Takes back the flag that SetUp set, to get the state before the catalog.
    account->didReceiveCatalog = false;
    Read(R"({"Players":[{"ItemID":"GuardA","Level":1}]})");
    EXPECT_FALSE(manager->PlayersConfiguration) << "nothing stored before the catalog";
    EXPECT_FALSE(Card("GuardA")->isOwning());

    account->didReceiveCatalog = true;
    // Three cases in one reading: GuardA is ordinary, Gone has no character, and Wing's level 9
    // lies beyond the table, whose last level is 2.
    Read(R"({"Players":[{"ItemID":"GuardA","Level":1,"Cards":4},{"ItemID":"Gone","Level":2},
                        {"ItemID":"Wing","Level":9,"Cards":3}]})");
    EXPECT_TRUE(Card("GuardA")->isOwning());
    EXPECT_TRUE(Card("Wing")->isOwning());
    EXPECT_FALSE(Card("GuardB")->isOwning());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"GuardA", "Gone", "Wing"}))
        << "an entry of no player's is kept";
    EXPECT_EQ(Card("Wing")->upgradeLevel, 2) << "capped at the last level";

    // A later reading that no longer lists a player takes him back; he keeps his level and cards.
    Read(R"({"Players":[{"ItemID":"Wing","Level":1}]})");
    EXPECT_FALSE(Card("GuardA")->isOwning());
    // The second reading says nothing about GuardA, so level 1 and the 4 cards can only be left
    // over from the first.
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 1);
    EXPECT_EQ(Card("GuardA")->cards(), 4);
    EXPECT_TRUE(Card("Wing")->isOwning());
}

TEST_F(Players, APushBeforeAnyReadingChangesNothing) {
    Push(R"({"Players":[{"ItemID":"GuardA","Level":1}],"StaminaAutoFill":true})");
    // Without a stored list the push has nothing to be merged into, and its stamina choice is
    // dropped along with its players.
    EXPECT_FALSE(manager->PlayersConfiguration);
    EXPECT_FALSE(Card("GuardA")->isOwning());
}

// A push owns and shows every player it names; only a player not yet listed joins the list, and a listed
// one's entry stays as it was. The stamina choice changes only when the push carries one.
TEST_F(Players, APushAppendsOnlyUnlistedPlayersAndTheStaminaChoiceOnlyWhenGiven) {
    Read(R"({"Players":[{"ItemID":"GuardA","Level":0,"Cards":2}],"StaminaAutoFill":true})");
    // Kept to check after the push that the list still holds this same record object, and that its
    // fields were not changed either.
    const std::shared_ptr<PlayerConfiguration> listed = manager->GetPlayerConfiguration("GuardA");

    // GuardA is listed already, Wing is known but not listed, and Gone has no character. A reading
    // keeps an entry like Gone's in the list; a push does not add it.
    Push(R"({"Players":[{"ItemID":"GuardA","Level":1,"Cards":5},{"ItemID":"Wing","Level":2,"Cards":1},
                        {"ItemID":"Gone","Level":1}]})");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"GuardA", "Wing"}));
    EXPECT_EQ(manager->GetPlayerConfiguration("GuardA"), listed);
    EXPECT_EQ(listed->Level, 0) << "the listed entry is not rewritten";
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 1) << "the card shows the pushed level";
    EXPECT_EQ(Card("GuardA")->cards(), 5);
    EXPECT_TRUE(Card("Wing")->isOwning());
    EXPECT_EQ(Card("Wing")->upgradeLevel, 2);
    EXPECT_EQ(manager->PlayersConfiguration->StaminaAutoFill, true) << "absent: kept";

    // An empty player list is a valid push. The false given here must replace the stored true,
    // whereas the push before, with no choice in it, left that alone.
    Push(R"({"Players":[],"StaminaAutoFill":false})");
    EXPECT_EQ(manager->PlayersConfiguration->StaminaAutoFill, false);
}

TEST_F(Players, OneRecordOfNoPlayersIsLogged) {
    // Made after SetUp, so only what is logged from here on is captured.
    testkit::LogCapture log;
    auto record = MakeRecord("Gone", 1);
    manager->UpdatePlayer(record);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Received player configuration for invalid player Gone"));
    // No reading came before this in the test: a single record is applied to its card without a
    // stored list, unlike a push of the whole configuration.
    manager->UpdatePlayer(MakeRecord("Wing", 1));
    EXPECT_TRUE(Card("Wing")->isOwning());
}

// GuardA can upgrade and is new, GuardB is new only, Wing has the cards but not the coins, Post has
// neither; GuardA and Wing are lined up in the user's team.
TEST_F(Players, CountEachPlayerOnceAndLeaveOutTheLinedUpOnesWhereAsked) {
    // 50 coins are fewer than the 100 of the first upgrade, so a count that looked at coins would
    // find no player to upgrade.
    account->userProfile.userVirtualCurrency.insert_or_assign("CN", 50);
    // An entry without "Level" stands at level 0, where the next level takes 10 cards: GuardA has
    // exactly 10, Wing 15 and Post 1.
    Read(R"({"Players":[{"ItemID":"GuardA","Cards":10},{"ItemID":"GuardB"},{"ItemID":"Wing","Cards":15},
                        {"ItemID":"Post","Cards":1}]})");
    Card("GuardA")->isNewPlayer = true;
    Card("GuardB")->isNewPlayer = true;
    account->OnUserDataReceived(account->userProfile, std::nullopt,
                                Texts{{"Team", R"({"Players":[{"ItemID":"GuardA"},{"ItemID":"Wing"}]})"}});
    // The bench and team counts below depend on the user's team being read.
    ASSERT_TRUE(TeamManager::Instance()->teamOwn);

    EXPECT_EQ(manager->CountUpgradablePlayers(), 2) << "coins play no part";
    EXPECT_EQ(manager->CountNewPlayers(), 2);
    // Two upgradable and two new players make three, not four, because GuardA is both and counts
    // once.
    EXPECT_EQ(manager->CountUpgradableOrNewPlayers(), 3);
    // GuardA and Wing are lined up and drop out, which leaves GuardB.
    EXPECT_EQ(manager->CountUpgradableOrNewBenchPlayers(), 1);
    EXPECT_EQ(manager->CountUpgradableTeamPlayers(), 2);
    EXPECT_EQ(manager->CountUpgradableOrNewPlayersForPosition(PlayerRole::Guard, false), 2);
    // With true the lined-up players are left out: of the two guards GuardA goes and GuardB stays.
    EXPECT_EQ(manager->CountUpgradableOrNewPlayersForPosition(PlayerRole::Guard, true), 1);
    EXPECT_EQ(manager->CountUpgradableOrNewPlayersForPosition(PlayerRole::Post, false), 0);

    manager->MarkAllPlayersAsNonNew();
    EXPECT_EQ(manager->CountNewPlayers(), 0);
    // GuardB counted only for being new and falls out; GuardA and Wing still have the cards.
    EXPECT_EQ(manager->CountUpgradableOrNewPlayers(), 2);
}

// Adds a signed-in user, a menu and a record of what an upgrade reports. The static progress event
// and the upgrade's own callback write into the one list, heard, so the tests can check the order
// between them and not just that each came.
class PlayerUpgrade : public Players {
protected:
    void SetUp() override {
        Players::SetUp();
        SignIn();
        account->userProfile.userVirtualCurrency.insert_or_assign("CN", 150);
        // GuardA has exactly the 10 cards for level 1, and the 150 coins cover its price of 100.
        // Wing already stands at the last level.
        Read(R"({"Players":[{"ItemID":"GuardA","Cards":10},{"ItemID":"Wing","Level":2}]})");
        menu = &engine::SceneObject::Create("Menu").AddComponent<GameEngineMenu>();
        progressConnection = PlayerManager::onPlayerUpgradeProgress.Subscribe(
            [this](bool running) { heard.push_back(running ? "progress true" : "progress false"); });
        // Cleared last, so that the reports the tests read come from the upgrade and not from the
        // set-up.
        GameEngineAnalytics::Instance()->reportedEvents.clear();
    }
    // The event is static and its callback holds this fixture. Left subscribed, it would be called
    // on a destroyed object by the next upgrade.
    void TearDown() override { PlayerManager::onPlayerUpgradeProgress.Unsubscribe(progressConnection); }

    void Upgrade(const std::string& itemID) {
        manager->UpgradePlayer(*Card(itemID), menu, false,
                               [this](bool success, std::optional<RankEvaluation>) {
                                   heard.push_back(success ? "done true" : "done false");
                               });
    }
    std::vector<std::string> XpReports() const {
        std::vector<std::string> reports;
        for (const std::string& event : GameEngineAnalytics::Instance()->reportedEvents)
            if (event.rfind("XpEarned", 0) == 0) reports.push_back(event);
        return reports;
    }

    GameEngineMenu* menu = nullptr;
    engine::Connection progressConnection;
    std::vector<std::string> heard;
};

TEST_F(PlayerUpgrade, ReportsTheReachedLevelsExperienceBetweenTheProgressEvents) {
    // The answer is queued before the upgrade asks for it.
    transport->Enqueue(
        ScriptedAnswer::Ok(R"({"UpdatePlayers":{"Players":[{"ItemID":"GuardA","Level":1}]}})"));
    Upgrade("GuardA");
    EXPECT_EQ(heard, (std::vector<std::string>{"progress true"})) << "while the request runs";
    // Three entries make a finished upgrade: progress on, the result, progress off.
    ASSERT_TRUE(harness.StepUntil([&] { return heard.size() == 3; }, 100));
    EXPECT_EQ(heard, (std::vector<std::string>{"progress true", "done true", "progress false"}));
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 1);
    // 15 is XP[1], the entry of the level reached; the level left behind would give 0. The space
    // at the end belongs to the expected text.
    EXPECT_EQ(XpReports(), (std::vector<std::string>{"XpEarned 15 player_upgrade "}));
}

TEST_F(PlayerUpgrade, FailsAtOnceWithoutARequestAtTheLastLevelAndReportsNothing) {
    Upgrade("Wing");
    // Nothing is stepped between the call and this check, so all three entries must have come from
    // within Upgrade itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"progress true", "done false", "progress false"}));
    // Gives a request that was only put off a few frames to show up before the list is found
    // empty.
    harness.StepFrames(5);
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_TRUE(XpReports().empty());
}

TEST_F(PlayerUpgrade, AFailedRequestReportsNothing) {
    // The request itself succeeds and the refusal stands in the body, so the manager has to look
    // there and not only at the transport's result.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Player not owned"}})"));
    Upgrade("GuardA");
    ASSERT_TRUE(harness.StepUntil([&] { return heard.size() == 3; }, 100));
    EXPECT_EQ(heard, (std::vector<std::string>{"progress true", "done false", "progress false"}));
    EXPECT_TRUE(XpReports().empty());
    EXPECT_EQ(Card("GuardA")->upgradeLevel, 0);
}

// Short of coins the shortfall goes to the team screen; neither done nor the progress event's end follows.
TEST_F(PlayerUpgrade, ShortOfCoinsTheShortfallIsHandedOnAndNothingElseFollows) {
    std::vector<InsufficientFunds> shortfalls;
    const auto connection = Player::onInsufficientFunds.Subscribe(
        [&](const InsufficientFunds& funds) { shortfalls.push_back(funds); });
    // The refusal comes from the reply: by the local table the 150 coins would cover the price of
    // 100. The reply's price is a text, "200", and 200 - 150 gives the 50 missing that is checked
    // below.
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN","InsufficientFundsPrice":"200"})"));
    Upgrade("GuardA");
    ASSERT_TRUE(harness.StepUntil([&] { return !shortfalls.empty(); }, 100));
    // Leaves time for a late result or progress event, which would then show up in heard.
    harness.StepFrames(5);
    Player::onInsufficientFunds.Unsubscribe(connection);
    EXPECT_EQ(heard, (std::vector<std::string>{"progress true"}));
    EXPECT_EQ(shortfalls[0].amountMissing, 50);
    EXPECT_TRUE(XpReports().empty());
}

}  // namespace
}  // namespace courtrover::testing
