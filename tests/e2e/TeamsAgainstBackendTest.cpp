// Player cards and the player's team as the game runs them against the local back end over loopback: the
// owned players and the team arrive with the read-only data, an upgrade raises a card's level for its cards
// and coins, the line-up and formation are stored with the back end's strength, and what the back end refuses
// (an outfit item not owned, a name with a control character) changes nothing on either side.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "ReceivedCalls.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "backend/BackendServer.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "goals/screens/MenuTeam.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabEconomyModels.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/screens/MenuManager.h"

namespace backend = courtrover::backend;
using courtrover::Player;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

// Each record is picked for one case against the upgrade costs. Card 01 has 12 cards and level 1
// takes 10, so 2 remain. Card 04 at level 3 has the 100 cards for level 4 but not its 1500 coins.
// Card 05 at level 4 stands at the top of a five-level table that starts at 0. Card 06 carries a
// bench time that lining up has to remove. Card 03 is left out and so counts as not owned;
// changing a number here changes the sums the tests expect.
constexpr const char* kOwnedPlayers = R"({"Players":[
    {"Level":0,"Cards":12,"Stamina":3,"ItemID":"CharacterPlayer01"},
    {"Level":1,"Cards":4,"Stamina":5,"ItemID":"CharacterPlayer02"},
    {"Level":3,"Cards":150,"Stamina":5,"ItemID":"CharacterPlayer04"},
    {"Level":4,"Cards":500,"Stamina":5,"ItemID":"CharacterPlayer05"},
    {"Level":0,"Cards":0,"Stamina":2,"ItemID":"CharacterPlayer06","TimeBenched":"2025-12-31T23:00:00.000Z"},
    {"Level":0,"Cards":0,"Stamina":5,"ItemID":"CharacterPlayer09"},
    {"Level":0,"Cards":0,"Stamina":5,"ItemID":"CharacterPlayer10"}]})";

// The order of the players is the order of the slots: 01 stands in slot 0, so exchanging him puts
// the newcomer first in the stored list. Cards 04 and 06 are owned but not lined up. The outfit
// names a shirt only, which leaves the other slots to the fallbacks.
constexpr const char* kTeam = R"({"TeamName":"Bay Runners","TeamNameShort":"BAY","TeamCountryCode":"US",
    "Players":[{"ItemID":"CharacterPlayer01"},{"ItemID":"CharacterPlayer02"},{"ItemID":"CharacterPlayer05"},
               {"ItemID":"CharacterPlayer09"},{"ItemID":"CharacterPlayer10"}],
    "Cloth":{"Shirt":"ClothShirtBlue"},"Formation":{"ItemID":"formation_2_1_2"}})";

// The jersey the team wears and the build's fallbacks of the other slots; not the red jersey.
constexpr const char* kOwnedClothes = R"({"Clothes":[{"ItemID":"ClothShirtBlue"},{"ItemID":"ClothShortRed"},
    {"ItemID":"ClothShoesRed"},{"ItemID":"ClothLogoLions"},{"ItemID":"ClothBallStandard"},
    {"ItemID":"ClothMascotBear"},{"ItemID":"ClothCheerleaderClassic"}]})";

// Runs a real back end and the game's account in one process. Tests act through the game's own
// objects and then check two sides: the device's state through `account`, `team` and `Card`, and
// the back end's state through `Stored`, `StoredPlayer` and `ReadOnlyVersion`, which read the
// server's store directly and so cannot be misled by what the device believes.
class TeamsAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        options.titleId = e2e::kTitleId;
        // The test keeps a handle to the same clock the server reads, so a time stamp the back end
        // writes can be compared exactly with `serverClock->NowMilliseconds()` instead of within a
        // tolerance.
        options.clock = serverClock;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        // Recording begins before the account makes its first request, so an empty or one-entry
        // list in a test covers the whole run and not just the part after the set-up.
        RecordCalls();
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
        account->buildValues.catalogVersion = "dev-1";
        const auto framesUntil = [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        };
        e2e::SignInWithDevice(*account, "teams-device", framesUntil);
        // The id exists only after the sign-in, and all seeding and reading of the store below is
        // keyed by it, so this has to come before the first `Seed`.
        playerId = account->userProfile.userPlayerAccountID;
        ASSERT_NO_FATAL_FAILURE(e2e::ReceiveTitleDataAndCatalog(*account, framesUntil));

        // The seeds go straight into the server's store, past the account. The device learns of
        // them only through `ReceiveReadOnlyData`, which therefore follows all three. The upgrade
        // test counts these three keys again afterwards, so a fourth seed would have to be
        // reflected there.
        Seed("Players", kOwnedPlayers);
        Seed("Team", kTeam);
        Seed("Clothes", kOwnedClothes);
        ASSERT_NO_FATAL_FAILURE(ReceiveReadOnlyData());
        // Taken only now, because the team is built from the read-only data just received. The
        // tests keep reading this same object after an update, so they also see whether the reply
        // reached it.
        team = courtrover::TeamManager::Instance()->teamOwn;
        ASSERT_TRUE(team);
    }

    // Keeps stepping the engine while it waits, since replies are delivered to the game as its
    // frames run. The result is false when the condition did not come true in time, so callers
    // have to check it or check what they waited for.
    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
    }

    void Seed(const std::string& key, const std::string& record) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), playerId, key, record));
    }
    Json Stored(const std::string& key) { return testkit::StoredReadOnly(server->GetStore(), playerId, key); }
    Json StoredPlayer(const std::string& itemId) {
        return testkit::StoredPlayer(server->GetStore(), playerId, itemId);
    }
    // Read before and after an action, an equal version shows that the player's read-only data was
    // not written at all, which is stronger than finding one record unchanged.
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), playerId); }

    // The player's read-only data as the back end holds it reaches the account as a login's would.
    void ReceiveReadOnlyData() {
        playfab::GetPlayerCombinedInfoRequest request;
        request.InfoRequestParameters.GetUserReadOnlyData = true;
        request.InfoRequestParameters.GetUserVirtualCurrency = true;
        std::optional<playfab::GetPlayerCombinedInfoResult> info;
        // Both callbacks run during the frames stepped below, while `info` is still in scope. A
        // refused request reports its message and leaves `info` empty, so the wait then fails as
        // well and the payload is never read from an empty optional.
        account->playFabClient->GetPlayerCombinedInfo(
            request, [&](const playfab::GetPlayerCombinedInfoResult& result) { info = result; },
            [](const playfab::PlayFabError& failure) { ADD_FAILURE() << failure.ErrorMessage; });
        ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
        const auto& payload = *info->InfoResultPayload;
        // The coins are set along with the records because upgrades are paid from them: the tests
        // count on the device starting at the same 1000 coins as the store.
        account->UpdateLocalEconomy(std::nullopt, payload.UserVirtualCurrency, std::nullopt);
        account->OnUserDataReceived(account->userProfile, std::nullopt, payload.UserReadOnlyData);
    }

    // Every call of the team functions as it reached the back end.
    void RecordCalls() {
        // Only these four functions are asked for, so the requests of the sign-in and the
        // catalogue do not count in `Calls` and `OnlyCall`.
        calls.Record(server->Functions(),
                     {"PlayerUpgrade", "UpdateTeam", "UpdateTeamCloth", "UpdateTeamConfiguration"});
    }
    std::vector<std::pair<std::string, Json>> Calls() const { return calls.All(); }

    // The one call of the team functions that reached the back end.
    Json OnlyCall() {
        const auto sent = Calls();
        // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
        // noted and the test goes on. The check for an empty list below keeps `front` from being
        // called on it; the caller then gets a null value.
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Json() : sent.front().second;
    }
    // The first keys of an argument: the caller's, before the account's defaults.
    static std::vector<std::string> LeadingKeys(const Json& argument, size_t count) {
        // This rests on the JSON type keeping its keys in the order they were written: the orders
        // the tests expect, such as "ItemID" before "DirtyPlayerConfiguration", are not
        // alphabetical. An argument with fewer keys than `count` yields all it has.
        std::vector<std::string> keys;
        for (const auto& [key, value] : argument.items())
            if (keys.size() < count) keys.push_back(key);
        return keys;
    }

    std::shared_ptr<Player> Card(const std::string& itemId) {
        return courtrover::PlayerManager::Instance()->GetPlayerWithItemID(itemId);
    }

    // Two flags, because "refused" and "never answered" must be told apart: a refusal gives `done`
    // true with `success` false, silence leaves both false.
    struct Upgrade {
        bool done = false;
        bool success = false;
    };
    Upgrade UpgradeCard(const Player& card) {
        Upgrade outcome;
        card.Upgrade(nullptr, false, [&](bool success, std::optional<courtrover::RankEvaluation>) {
            outcome.done = true;
            outcome.success = success;
        });
        // The result of the wait is dropped on purpose of the return value: `done` says the same,
        // and the caller asserts it.
        FramesUntil([&] { return outcome.done; });
        return outcome;
    }

    // Sends and waits for the callback, which every road ends in.
    void UntilDone(const std::function<void(std::function<void()>)>& send) {
        // Ends on the callback alone and says nothing about success, since a refused update calls
        // back too. Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a fatal failure in here
        // returns only from this helper and the test would otherwise carry on.
        bool done = false;
        send([&] { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }

    std::shared_ptr<backend::ManualClock> serverClock = std::make_shared<backend::ManualClock>();
    // Members are destroyed in reverse order, so standing before `server` means the record
    // outlives the server whose calls are written into it. Keep it above.
    e2e::ReceivedCalls calls;
    // Outlives the engine: the client's connections close with it first.
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    // Borrowed from `PlayerAccount::Instance()`, not owned by the fixture.
    PlayerAccount* account = nullptr;
    std::string playerId;
    std::shared_ptr<courtrover::Team> team;
};

TEST_F(TeamsAgainstBackend, TheReadOnlyDataOwnsTheCardsAndBuildsTheTeamOfThem) {
    const auto card = Card("CharacterPlayer04");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isOwning());
    EXPECT_EQ(card->upgradeLevel, 3);
    EXPECT_EQ(card->cards(), 150);
    // Card 03 is known from the catalogue but is in no seeded record, so the card object exists
    // and is merely not owned.
    EXPECT_FALSE(Card("CharacterPlayer03")->isOwning());
    EXPECT_EQ(team->teamName, "Bay Runners");
    EXPECT_EQ(team->players[0], Card("CharacterPlayer01")) << "the team holds the player manager's cards";
    EXPECT_EQ(team->formationDefinition->itemID, "formation_2_1_2");
}

// The upgrade tables the players have always had: five levels of 0, 10, 20, 50 and 100 cards, 0, 100, 250,
// 600 and 1500 coins and 0, 10, 25, 60 and 150 XP, every attribute four higher a level.
struct ShippedTable {
    // `first` and `last` are the six attributes at level 0 and at the top level 4. With four
    // points a level they differ by 16 throughout: 52 becomes 52 + 4 * 4 = 68.
    const char* itemID;
    std::vector<int32_t> first, last;
};
const ShippedTable kShippedTables[] = {
    {"CharacterPlayer01", {52, 48, 70, 40, 62, 38}, {68, 64, 86, 56, 78, 54}},
    {"CharacterPlayer02", {52, 48, 70, 40, 62, 38}, {68, 64, 86, 56, 78, 54}},
    {"CharacterPlayer03", {55, 51, 73, 43, 65, 41}, {71, 67, 89, 59, 81, 57}},
    {"CharacterPlayer04", {52, 48, 70, 40, 62, 38}, {68, 64, 86, 56, 78, 54}},
    {"CharacterPlayer05", {60, 60, 58, 55, 55, 58}, {76, 76, 74, 71, 71, 74}},
    {"CharacterPlayer06", {63, 63, 61, 58, 58, 61}, {79, 79, 77, 74, 74, 77}},
    {"CharacterPlayer07", {66, 66, 64, 61, 61, 64}, {82, 82, 80, 77, 77, 80}},
    {"CharacterPlayer08", {60, 60, 58, 55, 55, 58}, {76, 76, 74, 71, 71, 74}},
    {"CharacterPlayer09", {70, 68, 50, 66, 48, 64}, {86, 84, 66, 82, 64, 80}},
    {"CharacterPlayer10", {73, 71, 53, 69, 51, 67}, {89, 87, 69, 85, 67, 83}},
    {"CharacterPlayer11", {76, 74, 56, 72, 54, 70}, {92, 90, 72, 88, 70, 86}},
    {"CharacterPlayer12", {70, 68, 50, 66, 48, 64}, {86, 84, 66, 82, 64, 80}},
    {"CharacterPlayer13", {61, 57, 79, 49, 71, 47}, {77, 73, 95, 65, 87, 63}},
    {"CharacterPlayer14", {63, 63, 61, 58, 58, 61}, {79, 79, 77, 74, 74, 77}},
    {"CharacterPlayer15", {70, 68, 50, 66, 48, 64}, {86, 84, 66, 82, 64, 80}},
    {"CharacterPlayer16", {58, 54, 76, 46, 68, 44}, {74, 70, 92, 62, 84, 60}},
    {"CharacterPlayer17", {60, 60, 58, 55, 55, 58}, {76, 76, 74, 71, 71, 74}},
    {"CharacterPlayer18", {73, 71, 53, 69, 51, 67}, {89, 87, 69, 85, 67, 83}},
    {"CharacterPlayer19", {64, 60, 82, 52, 74, 50}, {80, 76, 98, 68, 90, 66}},
    {"CharacterPlayer20", {60, 60, 58, 55, 55, 58}, {76, 76, 74, 71, 71, 74}},
};

// The catalog's custom data carries the lists each player's table is built from; the tables built are the
// ones the game has always shipped.
TEST_F(TeamsAgainstBackend, TheCatalogBuildsThePlayersUpgradeTablesTheGameHasAlwaysShipped) {
    const auto* characters = courtrover::CharacterManager::Instance();
    // Comparing the sizes first catches a character that was added to the catalogue but not to the
    // table above, which the loop over the table alone would pass over.
    ASSERT_EQ(characters->characterDefinitions.size(), std::size(kShippedTables));
    for (const ShippedTable& shipped : kShippedTables) {
        const auto character = characters->GetCharacterDefinition(shipped.itemID);
        ASSERT_TRUE(character) << shipped.itemID;
        const auto& table = character->characterConfiguration.Upgrades;
        ASSERT_EQ(table.size(), 5u) << shipped.itemID;
        // The entry at an index is the cost of reaching that level from the one below: going from
        // level 0 to 1 takes index 1, that is 10 cards and 100 coins. Index 0 is the level a card
        // starts at and costs nothing.
        const int32_t cards[] = {0, 10, 20, 50, 100}, price[] = {0, 100, 250, 600, 1500},
                      xp[] = {0, 10, 25, 60, 150};
        for (size_t level = 0; level < table.size(); ++level) {
            EXPECT_EQ(table[level].Cards, cards[level]) << shipped.itemID << " level " << level;
            EXPECT_EQ(table[level].Price, price[level]) << shipped.itemID << " level " << level;
            EXPECT_EQ(table[level].XP, xp[level]) << shipped.itemID << " level " << level;
        }
        // Only the two ends are compared with fixed numbers here; the levels between are checked
        // against the catalogue's growth formula in
        // TheCatalogsUpgradeTablesAndSlotRolesAreTheBuildDatas.
        EXPECT_EQ(table.front().Attributes, shipped.first) << shipped.itemID;
        EXPECT_EQ(table.back().Attributes, shipped.last) << shipped.itemID;
    }
}

TEST_F(TeamsAgainstBackend, AnUpgradeRaisesTheCardsLevelForItsCardsAndCoins) {
    const auto card = Card("CharacterPlayer01");
    // Marked by hand so that two later checks mean something: the mark must travel in the
    // argument, and it must be gone afterwards because the reply's record took the place of this
    // one. Without it the final check would hold even if the reply were ignored.
    card->playerConfiguration->Dirty = true;
    const Upgrade outcome = UpgradeCard(*card);
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.success);

    const Json argument = OnlyCall();
    EXPECT_THAT(LeadingKeys(argument, 3),
                testing::ElementsAre("ItemID", "Rewarded", "DirtyPlayerConfiguration"));
    EXPECT_EQ(argument["ItemID"], "CharacterPlayer01");
    EXPECT_EQ(argument["Rewarded"], false);
    EXPECT_EQ(argument["DirtyPlayerConfiguration"]["Dirty"], true);
    EXPECT_FALSE(argument.contains("DebugPlayers"));

    // Level 1 takes 10 of the 12 cards and 100 of the 1,000 coins, on the device as in the store.
    EXPECT_EQ(card->upgradeLevel, 1);
    EXPECT_EQ(card->cards(), 2);
    EXPECT_FALSE(card->playerConfiguration->Dirty) << "the card holds the back end's record";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 900);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["Level"], 1);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["Cards"], 2);
    // Still the three seeded keys: the upgrade changes the player record in place and adds no
    // record of its own.
    EXPECT_EQ(server->GetStore().BeginRead().UserData(playerId, backend::DataScope::ReadOnly).size(), 3u);
}

TEST_F(TeamsAgainstBackend, AnUpgradeShortOfCoinsTellsTheTeamScreenAndChangesNothing) {
    std::optional<courtrover::InsufficientFunds> shortfall;
    // Heard until the test ends: a later test's refusal must not reach this one's locals.
    const auto heard = Player::onInsufficientFunds.Subscribe(
        [&](const courtrover::InsufficientFunds& funds) { shortfall = funds; });
    const uint32_t version = ReadOnlyVersion();
    // This card has 150 cards where level 4 takes 100, so only the coins are short: 1500 are
    // needed and 1000 are there.
    const auto card = Card("CharacterPlayer04");
    bool done = false;
    card->Upgrade(nullptr, false, [&](bool, std::optional<courtrover::RankEvaluation>) { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return shortfall.has_value(); }));
    // The shortfall has already been heard, so these extra frames give a late callback or a late
    // write the chance to show up before the checks that neither happened.
    for (int frame = 0; frame < 30; ++frame)
        harness.Step();
    Player::onInsufficientFunds.Unsubscribe(heard);
    EXPECT_FALSE(done) << "a shortfall is the team screen's to tell, not the upgrade's";
    EXPECT_EQ(shortfall->currency, "CN");
    EXPECT_EQ(shortfall->amountRequired, 1500);
    EXPECT_EQ(card->upgradeLevel, 3);
    EXPECT_EQ(card->cards(), 150);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 1000);
    EXPECT_EQ(ReadOnlyVersion(), version);
    EXPECT_EQ(StoredPlayer("CharacterPlayer04")["Level"], 3);
}

TEST_F(TeamsAgainstBackend, AMaxedOutPlayerSendsNothing) {
    const auto card = Card("CharacterPlayer05");
    ASSERT_TRUE(card->IsMaxedOut());
    bool done = false;
    // Starts out true so that the later check proves the callback delivered a false, and not
    // merely that nothing touched the variable.
    bool success = true;
    card->Upgrade(nullptr, false, [&](bool ok, std::optional<courtrover::RankEvaluation>) {
        done = true;
        success = ok;
    });
    // No frame has been stepped since the call, so this holds only if the callback ran inside
    // `Upgrade` itself. The frames after it are there to let a request go out, if one had been
    // made.
    EXPECT_TRUE(done) << "at once";
    EXPECT_FALSE(success);
    for (int frame = 0; frame < 30; ++frame)
        harness.Step();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TeamsAgainstBackend, TheLineUpAndFormationAreStoredWithTheStrengthTheGameShows) {
    team->ExchangePlayers(Card("CharacterPlayer01"), Card("CharacterPlayer06"));
    team->SetFormation(courtrover::FormationManager::Instance()->GetFormationDefinition("formation_1_2_2"));
    // Worked out after both changes and before the sending, so it is the device's own sum for the
    // new line-up in the new formation. The back end sums independently, and the stored value is
    // compared with this one below.
    const int32_t strength = team->GetOverallSkillAverage(true);
    ASSERT_NO_FATAL_FAILURE(
        UntilDone([&](std::function<void()> done) { team->UpdateTeam(std::move(done)); }));

    const Json argument = OnlyCall();
    EXPECT_THAT(LeadingKeys(argument, 5), testing::ElementsAre("PlayerRank", "Formation", "TeamPlayers",
                                                               "DirtyPlayerConfigurations", "TeamStrength"));
    EXPECT_EQ(argument["DirtyPlayerConfigurations"].size(), 2u) << "the one benched and the one lined up";

    const Json stored = Stored("Team");
    // Card 06 takes over slot 0 from card 01 and the other four keep their places, so the order of
    // this list matters as much as its content.
    EXPECT_EQ(stored["Players"],
              Json::parse(R"([{"ItemID":"CharacterPlayer06"},{"ItemID":"CharacterPlayer02"},
        {"ItemID":"CharacterPlayer05"},{"ItemID":"CharacterPlayer09"},{"ItemID":"CharacterPlayer10"}])"));
    EXPECT_EQ(stored["Formation"], Json({{"ItemID", "formation_1_2_2"}}));
    EXPECT_EQ(stored["TeamStrength"], strength) << "the back end's sum is the game's";
    EXPECT_EQ(stored["TeamName"], "Bay Runners") << "the rest of the team stays";
    const std::string now = backend::FormatUtc(serverClock->NowMilliseconds());
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["TimeBenched"], now);
    EXPECT_EQ(StoredPlayer("CharacterPlayer06")["TimeLinedUp"], now);
    // The seeded record of card 06 had a bench time, so its absence shows that lining a player up
    // removes the old stamp besides writing the new one.
    EXPECT_FALSE(StoredPlayer("CharacterPlayer06").contains("TimeBenched"));

    EXPECT_EQ(team->formationDefinition->itemID, "formation_1_2_2");
    EXPECT_TRUE(courtrover::PlayerManager::Instance()->GetDirtyPlayerConfigurations().empty())
        << "the reply's players replaced the changed records";
}

TEST_F(TeamsAgainstBackend, AnItemNotOwnedAndANameWithAControlCharacterAreRefusedAndNothingIsWritten) {
    const courtrover::ClothManager* clothes = courtrover::ClothManager::Instance();
    const Json storedTeam = Stored("Team");
    const uint32_t version = ReadOnlyVersion();
    // Blue shorts the player does not own (and no stand-in the team shows in place of an empty slot).
    team->Equip(courtrover::Cloth::ClothType::Short, {clothes->GetClothDefinition("ClothShortBlue")});
    ASSERT_NO_FATAL_FAILURE(
        UntilDone([&](std::function<void()> done) { team->UpdateCloth(std::move(done)); }));
    ASSERT_NO_FATAL_FAILURE(UntilDone([&](std::function<void()> done) {
        team->UpdateTeamConfiguration("Bay\tRunners", "BAY", "US", std::move(done));
    }));
    // Both requests were sent, which places the refusals at the back end: the device did not hold
    // either of them back. The unchanged version and team then show that neither was stored in
    // part.
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(ReadOnlyVersion(), version);
    EXPECT_EQ(Stored("Team"), storedTeam);
    EXPECT_EQ(team->teamName, "Bay Runners");

    // What the back end accepts goes through the same roads.
    team->Equip(courtrover::Cloth::ClothType::Short, {clothes->GetClothDefinition("ClothShortRed")});
    team->Equip(courtrover::Cloth::ClothType::Shirt, {clothes->GetClothDefinition("ClothShirtBlue")});
    ASSERT_NO_FATAL_FAILURE(
        UntilDone([&](std::function<void()> done) { team->UpdateCloth(std::move(done)); }));
    ASSERT_NO_FATAL_FAILURE(UntilDone([&](std::function<void()> done) {
        team->UpdateTeamConfiguration("Rhein Hawks", "RHK", "DE", std::move(done));
    }));
    const Json stored = Stored("Team");
    EXPECT_EQ(stored["Cloth"]["Shirt"], "ClothShirtBlue");
    // The seeded team named only a shirt, so a stored mascot shows that the outfit is sent with
    // the fallbacks of its empty slots filled in. They are in the seeded clothes for that reason.
    EXPECT_EQ(stored["Cloth"]["Mascot"], "ClothMascotBear");
    EXPECT_EQ(stored["TeamName"], "Rhein Hawks");
    EXPECT_EQ(team->teamName, "Rhein Hawks");
    EXPECT_EQ(team->teamCountryCode, "DE");
}

// The back end charges and sums by its own catalog; the game shows cards and strength from its build data.
// Both must describe the same players and formations.
TEST_F(TeamsAgainstBackend, TheCatalogsUpgradeTablesAndSlotRolesAreTheBuildDatas) {
    const auto& characters = courtrover::CharacterManager::Instance()->characterDefinitions;
    ASSERT_EQ(characters.size(), 20u);
    for (const auto& character : characters) {
        ASSERT_TRUE(character->_catalogItem && character->_catalogItem->CustomData) << character->itemID;
        const Json custom = Json::parse(*character->_catalogItem->CustomData);
        const auto& upgrades = character->characterConfiguration.Upgrades;
        // The lengths are asserted before the loop because it indexes the catalogue's lists by the
        // levels of the build's table.
        ASSERT_EQ(custom["Cards"].size(), upgrades.size()) << character->itemID;
        for (size_t level = 0; level < upgrades.size(); ++level) {
            EXPECT_EQ(custom["Cards"][level], upgrades[level].Cards) << character->itemID;
            EXPECT_EQ(custom["Price"][level], upgrades[level].Price) << character->itemID;
            EXPECT_EQ(custom["XP"][level], upgrades[level].XP) << character->itemID;
            for (size_t a = 0; a < 6; ++a) {
                const int32_t base = custom["Attributes"][a];
                // The catalogue holds one base value per attribute and one step for all of them,
                // and the level multiplies the step: base 52 with a step of 4 gives 52 + 4 * 3 =
                // 64 at level 3. A base of 0 stays 0 at every level instead of growing.
                const int32_t grown =
                    base == 0 ? 0 : base + custom["StatsInc"].get<int32_t>() * int32_t(level);
                EXPECT_EQ(grown, upgrades[level].Attributes.at(a)) << character->itemID << " level " << level;
            }
        }
        EXPECT_EQ(engine::EnumFromName<courtrover::PlayerRole>(custom["RoleDefault"].get<std::string>()),
                  character->characterConfiguration.RoleDefault);
        EXPECT_EQ(custom["Rarity"], character->characterConfiguration.Rarity);
    }
    for (const auto& formation : courtrover::FormationManager::Instance()->formationDefinitions) {
        const auto& positions = formation->formationConfiguration.Positions;
        // Five positions are asserted first, since the loop reads slots 0 to 4 without a further
        // check. Each slot's role is then compared between the formation's configuration and its
        // template.
        ASSERT_TRUE(positions && positions->size() == 5) << formation->itemID;
        for (int32_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ((*positions)[size_t(slot)].Position,
                      formation->templateFormation->GetFormationPlayer(slot)->role)
                << formation->itemID << " slot " << slot;
    }
}

}  // namespace

// ---- the player node ----

namespace {

// The team screen hears the shortfall a node hands it.
class RecordingMenuTeam : public courtrover::MenuTeam {
public:
    // Only records and does not call the base class, so a test sees exactly what was handed over
    // without the real screen's reaction.
    void OnInsufficientFunds(const courtrover::InsufficientFunds& insufficientFunds) override {
        shortfalls.push_back(insufficientFunds);
    }
    std::vector<courtrover::InsufficientFunds> shortfalls;
};

class PlayerNodeAgainstBackend : public TeamsAgainstBackend {
protected:
    void SetUp() override {
        TeamsAgainstBackend::SetUp();
        // `Node` looks its template up by name, so the templates have to be registered before the
        // first node is made.
        courtrover::RegisterPlayerNodeTemplates();
        auto& menus = engine::SceneObject::Create("Menus").AddComponent<courtrover::MenuManager>();
        teamScreen = &engine::SceneObject::Create("Team").AddComponent<RecordingMenuTeam>();
        // The recording screen takes the team screen's place in the menu manager, which is how a
        // shortfall from a node ends up in `shortfalls`.
        menus.MenuTeam = teamScreen;
    }
    courtrover::PanelPlayerNodeView& Node(const std::shared_ptr<Player>& player) {
        const auto rarity = player->characterDefinition->characterConfiguration.GetRarity();
        const engine::Template* big =
            engine::Templates::Find(courtrover::PanelPlayerNodeView::BigTemplateName(rarity.value()));
        EXPECT_TRUE(big);
        auto& node = *engine::Instantiate(*big).GetComponent<courtrover::PanelPlayerNodeView>();
        node.SetPlayer(player, false, true, -1);
        // Results are appended, not overwritten, so the tests can tell one report from two by
        // comparing the whole list.
        node.onUpgradeFinished = [this](bool success) { finished.push_back(success); };
        return node;
    }
    // Taps the node's upgrade button and waits until the node is idle again.
    void UpgradeThrough(courtrover::PanelPlayerNodeView& node) {
        ASSERT_TRUE(node.buttonUpgrade->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(node.buttonUpgrade->Owner()));
        // Waits for both the report and the end of the progress state, as either alone could leave
        // the node still busy. The frames stepped afterwards would bring out a second report or a
        // second request, which the exact counts in the tests would then catch.
        ASSERT_TRUE(FramesUntil([&] { return !finished.empty() && !node.IsUpgradeInProgress(); }));
        for (int frame = 0; frame < 30; ++frame)
            harness.Step();
    }

    RecordingMenuTeam* teamScreen = nullptr;
    std::vector<bool> finished;
};

TEST_F(PlayerNodeAgainstBackend, AnUpgradeThroughTheNodeTakesTheCardsAndCoinsOnTheBackEnd) {
    const auto card = Card("CharacterPlayer01");
    courtrover::PanelPlayerNodeView& node = Node(card);
    ASSERT_NO_FATAL_FAILURE(UpgradeThrough(node));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_EQ(card->upgradeLevel, 1);
    EXPECT_EQ(card->cards(), 2);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 900);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["Level"], 1);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["Cards"], 2);
    // The label counts from one while `upgradeLevel` counts from zero, so level 1 reads "2".
    EXPECT_EQ(node.panelUpgrade->labelLevel->GetText(), "2") << "the node shows the level reached";
    EXPECT_TRUE(teamScreen->shortfalls.empty());
}

// The device believes in coins the back end does not hold: the back end refuses, the team screen shows the
// shortfall, and the node is idle with nothing changed.
TEST_F(PlayerNodeAgainstBackend, AStaleBalanceEndsInTheShortfallWithTheNodeIdle) {
    const auto card = Card("CharacterPlayer04");
    // Changes the device's balance only: 5000 covers the price of 1500, so the request goes out,
    // while the store still holds 1000 and turns it down. The single recorded call below confirms
    // that the refusal came from the back end.
    account->SetLocalVirtualCurrencyBalance("CN", 5000);
    courtrover::PanelPlayerNodeView& node = Node(card);
    ASSERT_NO_FATAL_FAILURE(UpgradeThrough(node));
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(Calls().size(), 1u);
    ASSERT_EQ(teamScreen->shortfalls.size(), 1u);
    EXPECT_EQ(teamScreen->shortfalls[0].currency, "CN");
    EXPECT_EQ(teamScreen->shortfalls[0].amountRequired, 1500);
    EXPECT_EQ(card->upgradeLevel, 3);
    EXPECT_EQ(StoredPlayer("CharacterPlayer04")["Level"], 3);
    EXPECT_TRUE(node.buttonClose->ActiveSelf());
}

}  // namespace
