// The server functions of player cards and teams against a running back end: upgrades priced by the
// content and paid once, line-ups of owned players in formations the rank reaches, outfits of owned items,
// team names within the content's limits. Every refusal names its argument and writes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "backend/Statistics.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// What the back end's clock reads: the fixture's manual clock starts at 2026-01-01 00:00 UTC.
constexpr const char* kNow = "2026-01-01T00:00:00.000Z";

// Each entry is set up for a certain case. 01 holds 12 cards where level 1 takes 10, 02 is short
// of cards, 04 has cards but not the coins, 05 has no level left, and 06 has sat on the bench
// since an hour before the clock's start. CharacterPlayer03 is left out on purpose: the tests use
// him as the player who is not owned.
Json OwnedPlayers() {
    return Json::parse(R"({"Players":[
        {"Level":0,"Cards":12,"Stamina":3,"ItemID":"CharacterPlayer01","PlayerResult":{"points":40}},
        {"Level":1,"Cards":4,"Stamina":5,"ItemID":"CharacterPlayer02"},
        {"Level":3,"Cards":150,"Stamina":5,"ItemID":"CharacterPlayer04"},
        {"Level":4,"Cards":500,"Stamina":5,"ItemID":"CharacterPlayer05"},
        {"Level":0,"Cards":0,"Stamina":2,"ItemID":"CharacterPlayer06","TimeBenched":"2025-12-31T23:00:00.000Z"},
        {"Level":0,"Cards":0,"Stamina":5,"ItemID":"CharacterPlayer09"},
        {"Level":0,"Cards":0,"Stamina":5,"ItemID":"CharacterPlayer10"}],"StaminaAutoFill":true})");
}

// The stored strength of 1 matches no real line-up. A function that recomputes it therefore shows
// at once, and one that should leave it alone can be checked by comparing the whole record.
Json StoredTeam() {
    return Json::parse(R"({"TeamName":"Bay Runners","TeamNameShort":"BAY","TeamCountryCode":"US",
        "Players":[{"ItemID":"CharacterPlayer01"},{"ItemID":"CharacterPlayer02"},{"ItemID":"CharacterPlayer05"},
                   {"ItemID":"CharacterPlayer09"},{"ItemID":"CharacterPlayer10"}],
        "Cloth":{"Shirt":"ClothShirtBlue"},"Formation":{"ItemID":"formation_2_1_2"},"TeamStrength":1})");
}

// ClothShirtRed and ClothDunkTomahawk are absent, and the refusal cases below depend on that.
// Adding either here would turn those refusals into accepted outfits.
Json OwnedClothes() {
    Json clothes = Json::array();
    for (const char* item : {"ClothShirtBlue", "ClothShortRed", "ClothShoesRed", "ClothLogoLions",
                             "ClothBallStreet", "ClothMascotBear", "ClothCheerleaderClassic",
                             "ClothCelebrationJoy", "ClothCelebrationBaby", "ClothDunkSlamdunk"})
        clothes.push_back({{"ItemID", item}});
    return {{"Clothes", clothes}};
}

// A valid argument for UpdateTeamCloth that uses only items from OwnedClothes. The null mascot
// stands for an empty slot, which the back end stores as an empty string.
Json WholeOutfit() {
    return Json::parse(R"({"Short":"ClothShortRed","Shirt":"ClothShirtBlue","Shoes":"ClothShoesRed",
        "Logo":"ClothLogoLions","Ball":"ClothBallStreet","Mascot":null,"Cheerleader":"ClothCheerleaderClassic",
        "Celebrations":["ClothCelebrationJoy","ClothCelebrationBaby"],"Dunks":["ClothDunkSlamdunk"]})");
}

class TeamFunctions : public backendtest::EconomyFixture {
protected:
    // The base set-up has to run first, because Seed needs its server and player. Tests that need
    // other records seed the same key again afterwards.
    void SetUp() override {
        EconomyFixture::SetUp();
        Seed("Players", OwnedPlayers());
        Seed("Team", StoredTeam());
        Seed("Clothes", OwnedClothes());
    }

    // The record goes straight into the store without passing through a server function, so a test
    // can start from states such as the strength of 1. The ASSERT ends only this helper when it
    // fails, not the test that called it.
    void Seed(const std::string& key, const Json& record) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, key, record.dump()));
    }
    Json Stored(const std::string& key) {
        return testkit::StoredReadOnly(server->GetStore(), player.playFabId, key);
    }
    Json StoredPlayer(const std::string& itemId) {
        return testkit::StoredPlayer(server->GetStore(), player.playFabId, itemId);
    }
    // Tests read this number before and after a call: an equal number means the call wrote no
    // read-only data, a higher one that it did. Take the first reading after any seeding, so that
    // only the call under test lies between the two.
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }

    // The argument a refusal names (its only detail).
    static std::string RefusedField(const Answer& answer) {
        // When the details are not an object with exactly one entry, the whole body comes back in
        // parentheses. That cannot equal a field name, so the comparison in ExpectRefused fails
        // and prints what the server really answered.
        const Json& details = answer.json["Error"]["PlayFabError"]["ErrorDetails"];
        return details.is_object() && details.size() == 1 ? details.begin().key() : "(" + answer.body + ")";
    }
    // Refused with InvalidParams naming the field, and nothing written.
    void ExpectRefused(const std::string& name, const Json& argument, const std::string& field) {
        // The version is read just before the call, so earlier seeds and calls in the same test do
        // not count. The checks after it are EXPECTs, so one failure still lets the others report.
        const uint32_t version = ReadOnlyVersion();
        const Answer answer = Function(name, argument);
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_EQ(RefusedField(answer), field);
        EXPECT_FALSE(answer.json.contains("ResponseData"));
        EXPECT_EQ(ReadOnlyVersion(), version) << "a refusal writes nothing";
    }
};

// ---- PlayerUpgrade ----

TEST_F(TeamFunctions, AnUpgradeTakesTheNextLevelsCardsAndCoinsFromTheContent) {
    const Answer answer = Function("PlayerUpgrade", {{"ItemID", "CharacterPlayer01"}, {"Rewarded", false}});
    const Json reply = Data(answer);
    ASSERT_TRUE(reply.is_object()) << answer.body;
    // The full list of keys is compared, so a reply that gains or loses a part fails here even
    // when the values checked below are right.
    std::vector<std::string> keys;
    for (const auto& [key, value] : reply.items())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("UpdatePlayers", "VirtualCurrency"));
    // Level 1 takes 10 cards and 100 coins; the entry keeps what else it holds.
    const Json upgraded = Json::parse(
        R"({"Level":1,"Cards":2,"Stamina":3,"ItemID":"CharacterPlayer01","PlayerResult":{"points":40}})");
    // Only the upgraded player is answered, not the whole list; UpdateTeam and StaminaUpdate, in
    // contrast, answer the complete Players record.
    EXPECT_EQ(reply["UpdatePlayers"], Json({{"Players", Json::array({upgraded})}}));
    EXPECT_EQ(reply["VirtualCurrency"]["CN"], 900);
    EXPECT_EQ(Balance("CN"), 900);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01"), upgraded);
    // The flag lies beside the player list in the same record. It would be lost if the upgrade
    // wrote back only the list.
    EXPECT_EQ(Stored("Players")["StaminaAutoFill"], true);
    // The stored team keeps its strength in step: in slots Post, Post, Wing, Guard, Guard he is now 56 + 3
    // (was 52 + 3), beside 56 + 3, 74 + 4, 61 + 4 and 64 + 4.
    EXPECT_EQ(Stored("Team")["TeamStrength"], 59 + 59 + 78 + 65 + 68);
}

TEST_F(TeamFunctions, AnUpgradeShortOfCoinsAnswersTheShortfallAndChangesNothing) {
    // Level 4 costs 1,500 coins; the player has 1,000.
    const uint32_t version = ReadOnlyVersion();
    // His 150 cards are enough for level 4, so the coins alone stand in the way. Too few coins is
    // an ordinary reply with data, whereas too few cards is an error that names ItemID. The price
    // is answered as text, not as a number.
    const Answer answer = Function("PlayerUpgrade", {{"ItemID", "CharacterPlayer04"}, {"Rewarded", false}});
    EXPECT_EQ(Data(answer), Json::parse(R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN",)"
                                        R"("InsufficientFundsPrice":"1500"})"));
    EXPECT_EQ(ReadOnlyVersion(), version);
    EXPECT_EQ(StoredPlayer("CharacterPlayer04")["Level"], 3);
    EXPECT_EQ(Balance("CN"), 1000);
}

// One refusal case: the function to call, its argument as JSON text, and the argument the error
// has to name. The field may be a path with an index, such as TeamPlayers[1].
struct Refusal {
    const char* function;
    const char* argument;
    const char* field;
};

// The DebugPlayers case uses a player who is not owned and still expects DebugPlayers to be named,
// so for an ordinary account the flag is refused before ownership is looked at. The same argument
// succeeds for a test account further down.
const Refusal kUpgradeRefusals[] = {
    {"PlayerUpgrade", R"({"ItemID":"CharacterNobody","Rewarded":false})", "ItemID"},
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer03","Rewarded":false})", "ItemID"},  // not owned
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer05","Rewarded":false})", "ItemID"},  // at the last level
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer02","Rewarded":false})", "ItemID"},  // 4 of 20 cards
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer01","Rewarded":true})", "Rewarded"},
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer03","Rewarded":false,"DebugPlayers":true})",
     "DebugPlayers"},
    {"PlayerUpgrade", R"({"ItemID":7,"Rewarded":false})", "ItemID"},
    {"PlayerUpgrade", R"({"ItemID":"CharacterPlayer01","Rewarded":"no"})", "Rewarded"},
};

// One parameterized suite serves several tables: upgrades, line-ups and stamina each instantiate
// it under a prefix of their own. A new table needs another prefix, since gtest builds the test
// names from it.
class TeamRefusals : public TeamFunctions, public testing::WithParamInterface<Refusal> {};

// Beyond the unchanged version, the records and the coins are compared with their seeded values.
// The seeded strength of 1 would reveal a refusal that had recomputed the team on its way.
TEST_P(TeamRefusals, AreErrorsNamingTheArgumentThatChangeNothing) {
    const Refusal& refusal = GetParam();
    ExpectRefused(refusal.function, Json::parse(refusal.argument), refusal.field);
    EXPECT_EQ(Stored("Players"), OwnedPlayers());
    EXPECT_EQ(Stored("Team"), StoredTeam());
    EXPECT_EQ(Balance("CN"), 1000);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, TeamRefusals, testing::ValuesIn(kUpgradeRefusals), testkit::CaseIndex());

TEST_F(TeamFunctions, DebugPlayersLetATestAccountUpgradeAnyPlayerForItsCoins) {
    // Without this the flag itself is refused, as the table above shows. With it, the player need
    // not be owned and no cards are taken, but the 100 coins for level 1 still are: 1,000 becomes
    // 900. The new entry starts with no cards and no stamina.
    MakeTestUser();
    const Json reply = Data(Function(
        "PlayerUpgrade", {{"ItemID", "CharacterPlayer03"}, {"Rewarded", false}, {"DebugPlayers", true}}));
    EXPECT_EQ(reply["UpdatePlayers"]["Players"][0],
              Json::parse(R"({"Level":1,"Cards":0,"Stamina":0,"ItemID":"CharacterPlayer03"})"));
    EXPECT_EQ(StoredPlayer("CharacterPlayer03")["Level"], 1);
    EXPECT_EQ(Balance("CN"), 900);
}

// ---- UpdateTeam ----

TEST_F(TeamFunctions, ALineUpIsStoredWithTheBackEndsStrengthAndBenchTimes) {
    // Rank 99, the strength of 9999 and the level, cards and stamina of the dirty configuration
    // are claims by the caller. The expected records below contain none of them, because the back
    // end works from its own stored data.
    const Json argument = Json::parse(R"({"PlayerRank":99,"Formation":"formation_1_2_2",
        "TeamPlayers":["CharacterPlayer06","CharacterPlayer02","CharacterPlayer05","CharacterPlayer09",null],
        "DirtyPlayerConfigurations":[{"ItemID":"CharacterPlayer06","Level":4,"Cards":999,"Stamina":9,"Dirty":true}],
        "TeamStrength":9999})");
    const Answer answer = Function("UpdateTeam", argument);
    const Json reply = Data(answer);
    ASSERT_TRUE(reply.is_object()) << answer.body;

    // Slots Post, Post, Wing, Wing, Guard: a wing in a post slot has no boost (61), a post at level 1 has
    // (56 + 3), the last-level wing too (74 + 4), a guard in a wing slot has none (61).
    Json team = StoredTeam();
    // The null fifth slot is stored as an entry with an empty ItemID, so the list keeps its five
    // places and each position still matches its slot in the formation.
    team["Players"] = Json::parse(R"([{"ItemID":"CharacterPlayer06"},{"ItemID":"CharacterPlayer02"},
        {"ItemID":"CharacterPlayer05"},{"ItemID":"CharacterPlayer09"},{"ItemID":""}])");
    team["Formation"] = {{"ItemID", "formation_1_2_2"}};
    // The empty slot adds nothing: 61 + 59 + 78 + 61 is 259. The outfit and the names stay as
    // seeded, since the whole team record is compared.
    team["TeamStrength"] = 61 + 59 + 78 + 61;
    EXPECT_EQ(Stored("Team"), team);

    // Only players whose place changes are touched. 01 and 10 leave the line-up and get a bench
    // time; 02, 05 and 09 were in it before and stay as they are; 04 was never in it and gets no
    // time either.
    Json players = OwnedPlayers();
    for (Json& entry : players["Players"]) {
        if (entry["ItemID"] == "CharacterPlayer01" || entry["ItemID"] == "CharacterPlayer10")
            entry["TimeBenched"] = kNow;
        if (entry["ItemID"] == "CharacterPlayer06") {
            // The shipped stamina rules give a unit every 30 minutes: benched an hour ago, he regained two.
            entry["Stamina"] = 4;
            // A player holds either a bench time or a line-up time after the change. If
            // TimeBenched stayed, the hour already turned into two units could be counted again.
            entry.erase("TimeBenched");
            entry["TimeLinedUp"] = kNow;
        }
    }
    EXPECT_EQ(Stored("Players"), players);
    EXPECT_EQ(reply, Json({{"Formation", {{"ItemID", "formation_1_2_2"}}}, {"UpdatePlayers", players}}));
}

// A list may be shorter than five slots but not longer, so six nulls are refused as a whole.
// Faults of a single entry name its index, counted from 0 with nulls included: in the last case
// the number 3 stands at index 2. For a repeated player the second mention is named.
const Refusal kTeamRefusals[] = {
    {"UpdateTeam", R"({"Formation":"formation_9","TeamPlayers":[]})", "Formation"},
    {"UpdateTeam", R"({"TeamPlayers":[]})", "Formation"},
    // Unlocked at rank 3; a player without experience is at rank 1.
    {"UpdateTeam", R"({"PlayerRank":9,"Formation":"formation_2_2_1","TeamPlayers":[]})", "Formation"},
    {"UpdateTeam", R"({"Formation":"formation_2_1_2"})", "TeamPlayers"},
    {"UpdateTeam", R"({"Formation":"formation_2_1_2","TeamPlayers":[null,null,null,null,null,null]})",
     "TeamPlayers"},
    {"UpdateTeam",
     R"({"Formation":"formation_2_1_2","TeamPlayers":["CharacterPlayer01","CharacterPlayer01"]})",
     "TeamPlayers[1]"},
    {"UpdateTeam", R"({"Formation":"formation_2_1_2","TeamPlayers":["CharacterPlayer03"]})",
     "TeamPlayers[0]"},
    {"UpdateTeam", R"({"Formation":"formation_2_1_2","TeamPlayers":["Nobody"]})", "TeamPlayers[0]"},
    {"UpdateTeam", R"({"Formation":"formation_2_1_2","TeamPlayers":[null,"CharacterPlayer01",3]})",
     "TeamPlayers[2]"},
};

INSTANTIATE_TEST_SUITE_P(LineUps, TeamRefusals, testing::ValuesIn(kTeamRefusals), testkit::CaseIndex());

TEST_F(TeamFunctions, TheRankThatUnlocksAFormationComesFromTheStoredExperience) {
    // Ranks 2 and 3 begin at 240 and 420 XP.
    const Json argument = {
        {"PlayerRank", 1}, {"Formation", "formation_2_2_1"}, {"TeamPlayers", Json::array()}};
    // One point below the threshold, then exactly on it. The argument is the same both times and
    // claims rank 1, so only the stored experience can make the difference: a claimed rank neither
    // opens a formation nor closes one.
    SetXp(419);
    ExpectRefused("UpdateTeam", argument, "Formation");
    SetXp(420);
    EXPECT_EQ(Data(Function("UpdateTeam", argument))["Formation"]["ItemID"], "formation_2_2_1");
}

// ---- UpdateTeamCloth ----

TEST_F(TeamFunctions, AnOutfitOfOwnedItemsIsStoredInTheTeam) {
    const Json reply = Data(Function("UpdateTeamCloth", WholeOutfit()));
    // The same items as in the argument, except that the null mascot has become an empty string.
    const Json outfit =
        Json::parse(R"({"Shirt":"ClothShirtBlue","Short":"ClothShortRed","Shoes":"ClothShoesRed",
        "Logo":"ClothLogoLions","Ball":"ClothBallStreet","Mascot":"","Cheerleader":"ClothCheerleaderClassic",
        "Celebrations":["ClothCelebrationJoy","ClothCelebrationBaby"],"Dunks":["ClothDunkSlamdunk"]})");
    EXPECT_EQ(reply, Json({{"Cloth", outfit}}));
    Json team = StoredTeam();
    // Only Cloth is replaced. The strength stays at the seeded 1, so changing clothes does not
    // recompute it.
    team["Cloth"] = outfit;
    EXPECT_EQ(Stored("Team"), team);
}

// Changes one slot of an otherwise valid outfit, so a refusal can only come from that slot.
// Passing a null value empties the slot.
Json OutfitWith(const char* key, const Json& value) {
    Json outfit = WholeOutfit();
    outfit[key] = value;
    return outfit;
}

// The shipped catalogue's shark mascot comes with rank 5: listed or not, a rank-4 player cannot wear it and
// nothing is stored; at rank 5 his team wears it without his list naming it.
TEST_F(TeamFunctions, TheCataloguesRankLockedMascotIsWornFromItsRankOn) {
    Json listed = OwnedClothes();
    listed["Clothes"].push_back({{"ItemID", "ClothMascotShark"}});
    Seed("Clothes", listed);
    // With 640 XP the player is at rank 4, one short of the mascot's rank. The list names the
    // mascot at this point, which shows that being listed does not replace the rank.
    SetXp(640);
    ExpectRefused("UpdateTeamCloth", OutfitWith("Mascot", "ClothMascotShark"), "Mascot");
    EXPECT_EQ(Stored("Team"), StoredTeam());
    // The seed without the shark replaces the list from above, so when the mascot is accepted at
    // 900 XP, only the rank can have granted it.
    Seed("Clothes", OwnedClothes());
    SetXp(900);
    ASSERT_EQ(Data(Function("UpdateTeamCloth", OutfitWith("Mascot", "ClothMascotShark")))["Cloth"]["Mascot"],
              "ClothMascotShark");
    EXPECT_EQ(Stored("Team")["Cloth"]["Mascot"], "ClothMascotShark");
}

// The parameters are the slot to change, its new value as JSON text and the argument the refusal
// must name. Because the value is parsed, a string needs its own quotes inside the raw literal,
// while a bare 5 becomes a number.
class OutfitRefusals : public TeamFunctions,
                       public testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {
};

TEST_P(OutfitRefusals, AreErrorsNamingTheSlotThatChangeNothing) {
    const auto& [key, value, field] = GetParam();
    ExpectRefused("UpdateTeamCloth", OutfitWith(key, Json::parse(value)), field);
    EXPECT_EQ(Stored("Team"), StoredTeam());
}

// Each case breaks one rule: ownership, the kind of item for the slot, existence in the catalogue,
// or the type of the value. A list slot refuses a lone string. The three celebrations are refused
// under the name of the list, but an unowned dunk under its index.
INSTANTIATE_TEST_SUITE_P(
    Outfits, OutfitRefusals,
    testing::Values(std::make_tuple("Shirt", R"("ClothShirtRed")", "Shirt"),   // not owned
                    std::make_tuple("Shirt", R"("ClothLogoLions")", "Shirt"),  // a logo
                    std::make_tuple("Short", R"("ClothShirtGold")", "Short"),  // no such item
                    std::make_tuple("Ball", "5", "Ball"),
                    std::make_tuple("Celebrations",
                                    R"(["ClothCelebrationJoy","ClothCelebrationBaby","ClothCelebrationJoy"])",
                                    "Celebrations"),
                    std::make_tuple("Celebrations", R"("ClothCelebrationJoy")", "Celebrations"),
                    std::make_tuple("Dunks", R"(["ClothDunkSlamdunk","ClothDunkTomahawk"])", "Dunks[1]")),
    testkit::CaseIndex());

// ---- UpdateTeamConfiguration ----

Json Names(const std::string& name, const std::string& shortName, const std::string& country) {
    return {{"TeamName", name}, {"TeamNameShort", shortName}, {"TeamCountryCode", country}};
}

TEST_F(TeamFunctions, TheTeamsNamesAndCountryAreStoredAndAnswered) {
    // The reply wraps the complete team record, not just the three names. Its strength remains the
    // seeded 1, so renaming the team leaves line-up values alone.
    const Json reply = Data(Function("UpdateTeamConfiguration", Names("Rhein Hawks", "RHK", "DE")));
    Json team = StoredTeam();
    team["TeamName"] = "Rhein Hawks";
    team["TeamNameShort"] = "RHK";
    team["TeamCountryCode"] = "DE";
    EXPECT_EQ(Stored("Team"), team);
    EXPECT_EQ(reply, Json({{"TeamConfiguration", team}}));
}

// Lengths count UTF-16 units, as the game's inputs do: five two-byte letters are five, an emoji is two.
TEST_F(TeamFunctions, NamesAreMeasuredInTheUnitsTheGameCounts) {
    // The first name has the minimum of five units, although it takes ten bytes in UTF-8. The
    // second has 18 letters and an emoji, 18 + 2 = 20 units, the maximum. The three-letter country
    // ROW is accepted beside the two-letter ones.
    for (const char* name : {"\u00c4\u00d6\u00dc\u00df\u00e9", "aaaaaaaaaaaaaaaaaa\U0001F600"})
        EXPECT_EQ(Data(Function("UpdateTeamConfiguration",
                                Names(name, "BAY", "ROW")))["TeamConfiguration"]["TeamName"],
                  name);
    // One letter more makes 19 + 2 = 21 units. Counted in code points it would be 20 and pass, so
    // this case tells the two ways of counting apart.
    ExpectRefused("UpdateTeamConfiguration", Names("aaaaaaaaaaaaaaaaaaa\U0001F600", "BAY", "US"), "TeamName");
}

// Here the argument is held as a Json value rather than as text, so that Names can build it and
// control characters can be written as C++ escapes.
class NameRefusals : public TeamFunctions,
                     public testing::WithParamInterface<std::tuple<Json, const char*>> {};

TEST_P(NameRefusals, AreErrorsNamingTheFieldThatChangeNothing) {
    const auto& [argument, field] = GetParam();
    ExpectRefused("UpdateTeamConfiguration", argument, field);
    EXPECT_EQ(Stored("Team"), StoredTeam());
}

// Four units are below the minimum and 22 above the maximum. Tab, delete and U+0085 are control
// characters, and five spaces are long enough but blank. The short name has exactly three units.
// XX has the form of a country code but is not one the content lists. The escape \x7f ends before
// the R only because R is no hex digit; a letter from A to F there would be read into it.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRefusals,
    testing::Values(std::make_tuple(Names("Bays", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("Bay Runners of the Bay", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("Bay\tRunners", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("Bay\x7fRunners", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("Bay\u0085Runners", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("     ", "BAY", "US"), "TeamName"),
                    std::make_tuple(Names("Bay Runners", "BA", "US"), "TeamNameShort"),
                    std::make_tuple(Names("Bay Runners", "BAYS", "US"), "TeamNameShort"),
                    std::make_tuple(Names("Bay Runners", "B\nY", "US"), "TeamNameShort"),
                    std::make_tuple(Names("Bay Runners", "BAY", "XX"), "TeamCountryCode"),
                    std::make_tuple(Json{{"TeamName", "Bay Runners"}, {"TeamNameShort", "BAY"}},
                                    "TeamCountryCode"),
                    std::make_tuple(Json{{"TeamNameShort", "BAY"}, {"TeamCountryCode", "US"}}, "TeamName")),
    testkit::CaseIndex());

// ---- StaminaUpdate ----

// The shipped stamina rules: Common and Rare players at level 0 hold 5 at most, a Common one at level 3
// holds 6; a unit costs 1 gem for both rarities.
TEST_F(TeamFunctions, ARefillIsPricedFromTheStoredPlayersAndTheStaminaRules) {
    // The caller's price of 0 and the stamina of 5 it claims for 01 have no effect. 01 is listed
    // twice but paid for once.
    const Json argument = Json::parse(R"({"Price":0,"EnableAutoRefill":false,"Players":[
        {"ItemID":"CharacterPlayer01","Stamina":5},{"ItemID":"CharacterPlayer06"},{"ItemID":"CharacterPlayer04"},
        {"ItemID":"CharacterPlayer01"}]})");
    const Answer answer = Function("StaminaUpdate", argument);
    const Json reply = Data(answer);
    ASSERT_TRUE(reply.contains("UpdatePlayers")) << answer.body;
    // Missing: 2 (01, stamina 3), 1 (06, stamina 2 and two units regained on the bench), 1 (04, stamina 5).
    EXPECT_EQ(Balance("GM"), 46);
    EXPECT_EQ(reply["VirtualCurrency"]["GM"], 46);
    EXPECT_EQ(StoredPlayer("CharacterPlayer01")["Stamina"], 5);
    EXPECT_EQ(StoredPlayer("CharacterPlayer06")["Stamina"], 5);
    // The bench time moves up to now because the two regained units are already in the stored
    // stamina. With the old time left in place, the same hour would count twice.
    EXPECT_EQ(StoredPlayer("CharacterPlayer06")["TimeBenched"], kNow);
    EXPECT_EQ(StoredPlayer("CharacterPlayer04")["Stamina"], 6);
    // He is not in the argument, so nothing about him may change.
    EXPECT_EQ(StoredPlayer("CharacterPlayer02")["Stamina"], 5);
    EXPECT_EQ(Stored("Players")["StaminaAutoFill"], false);
    EXPECT_EQ(reply["UpdatePlayers"], Stored("Players"));

    // Full players cost nothing; an absent or null choice keeps the stored one.
    ASSERT_TRUE(Data(Function("StaminaUpdate", Json::parse(R"({"Players":[{"ItemID":"CharacterPlayer01"}],
        "EnableAutoRefill":null})")))
                    .contains("UpdatePlayers"));
    EXPECT_EQ(Balance("GM"), 46);
    EXPECT_EQ(Stored("Players")["StaminaAutoFill"], false);
    // An empty player list is valid and still stores the choice, so the setting can be changed
    // without refilling anybody.
    Function("StaminaUpdate", Json::parse(R"({"Players":[],"EnableAutoRefill":true})"));
    EXPECT_EQ(Stored("Players")["StaminaAutoFill"], true);
}

TEST_F(TeamFunctions, ARefillShortOfGemsAnswersTheShortfallAndRefillsNothing) {
    // These two replace the whole player list; neither is in the usual set. The price is 7 * 3 + 6
    // * 2 = 33 gems, which leaves 50 - 33 = 17.
    Seed("Players", Json::parse(R"({"Players":[{"Level":0,"Cards":0,"Stamina":0,"ItemID":"CharacterPlayer19"},
        {"Level":0,"Cards":0,"Stamina":0,"ItemID":"CharacterPlayer13"}]})"));
    // Mythical and Legendary at level 0: 7 and 6 units at 3 and 2 gems, 33 gems; a second time, only 17 are
    // left.
    ASSERT_EQ(Balance("GM"), 50);
    const Json argument =
        Json::parse(R"({"Players":[{"ItemID":"CharacterPlayer19"},{"ItemID":"CharacterPlayer13"}]})");
    ASSERT_TRUE(Data(Function("StaminaUpdate", argument)).contains("UpdatePlayers"));
    EXPECT_EQ(Balance("GM"), 17);
    // Both players are emptied again, so the second call has the same price of 33 against a
    // balance of 17. The version is read only after this seed, which is itself a write.
    Seed("Players", Json::parse(R"({"Players":[{"Level":0,"Cards":0,"Stamina":0,"ItemID":"CharacterPlayer19"},
        {"Level":0,"Cards":0,"Stamina":0,"ItemID":"CharacterPlayer13"}]})"));
    const uint32_t version = ReadOnlyVersion();
    // The shortfall gives the full price, not the 16 gems that are lacking. No player is refilled
    // in part with what the balance would cover.
    EXPECT_EQ(Data(Function("StaminaUpdate", argument)), Json({{"InsufficientFunds", true},
                                                               {"InsufficientFundsCurrency", "GM"},
                                                               {"InsufficientFundsPrice", "33"}}));
    EXPECT_EQ(Balance("GM"), 17);
    EXPECT_EQ(ReadOnlyVersion(), version);
}

// An entry that is not an object, one without an ItemID and one for a player not owned are all
// named by index. In the second-to-last row of mixed entries a valid first player does not help:
// one bad entry refuses the whole call.
const Refusal kStaminaRefusals[] = {
    {"StaminaUpdate", R"({"Price":0})", "Players"},
    {"StaminaUpdate", R"({"Players":[{"ItemID":"CharacterPlayer03"}]})", "Players[0]"},  // not owned
    {"StaminaUpdate", R"({"Players":[{"ItemID":"CharacterPlayer01"},"CharacterPlayer02"]})", "Players[1]"},
    {"StaminaUpdate", R"({"Players":[{"Stamina":5}]})", "Players[0]"},
    {"StaminaUpdate", R"({"Players":[{"ItemID":"CharacterPlayer01"}],"EnableAutoRefill":"yes"})",
     "EnableAutoRefill"},
};
// Reuses the checks of TeamRefusals, so these cases also confirm that players, team and coins stay
// as seeded.
INSTANTIATE_TEST_SUITE_P(Stamina, TeamRefusals, testing::ValuesIn(kStaminaRefusals), testkit::CaseIndex());

// ---- every function ----

// Every send of one call carries its ExecuteID: the repeat gets the first reply and changes nothing more.
class RepeatedCalls : public TeamFunctions,
                      public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(RepeatedCalls, GetTheFirstReplyAndChangeNothingMore) {
    const auto& [name, argumentText] = GetParam();
    Json argument = Json::parse(argumentText);
    // The same argument object is sent twice below, so both calls carry this ID, and that is how
    // the back end recognises the repeat.
    argument["ExecuteID"] = "execute-1";
    const uint32_t before = ReadOnlyVersion();
    const Answer first = Function(name, argument);
    ASSERT_TRUE(Data(first).is_object()) << first.body;
    const uint32_t after = ReadOnlyVersion();
    // Proves that the first call really wrote something. Without it, the check that the repeat
    // writes nothing could pass for a function that never writes at all.
    EXPECT_GT(after, before);
    // With the clock moved on, a reply worked out afresh could differ, for example in the line-up
    // time that UpdateTeam answers. Equal bodies therefore point to the stored first reply.
    clock->AdvanceSeconds(60);
    EXPECT_EQ(Function(name, argument).body, first.body);
    EXPECT_EQ(ReadOnlyVersion(), after);
    // Of these functions only the upgrade costs coins: 100 once leaves 900, and a second charge
    // would leave 800. The name is made a std::string because == on two char pointers would
    // compare addresses, not text.
    EXPECT_EQ(Balance("CN"), std::string(name) == "PlayerUpgrade" ? 900 : 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, RepeatedCalls,
    testing::Values(
        std::make_tuple("PlayerUpgrade", R"({"ItemID":"CharacterPlayer01","Rewarded":false})"),
        std::make_tuple("UpdateTeam",
                        R"({"Formation":"formation_1_2_2","TeamPlayers":["CharacterPlayer06"]})"),
        std::make_tuple("UpdateTeamCloth", R"({"Shirt":"ClothShirtBlue"})"),
        std::make_tuple("UpdateTeamConfiguration",
                        R"({"TeamName":"Rhein Hawks","TeamNameShort":"RHK","TeamCountryCode":"DE"})"),
        std::make_tuple("StaminaUpdate", R"({"Players":[{"ItemID":"CharacterPlayer01"}],"Price":0})")),
    testkit::CaseIndex());

// ---- content of the test's own ----

// The shipped content with stamina rules in the title data and a rank-locked mascot.
class TeamFunctionsOnOwnContent : public TeamFunctions {
protected:
    // The content member is initialised before this body runs, so the folder can already be read
    // and changed here. gtest constructs the fixture before it calls SetUp, so the edited
    // catalogue is in place by then. The mascot is locked until rank 3.
    TeamFunctionsOnOwnContent() {
        Json catalog = content.Read("catalog.json");
        for (Json& item : catalog["Items"])
            if (item["ItemId"] == "ClothMascotEagle") item["CustomData"] = {{"Locked", 3}};
        content.Write("catalog.json", catalog.dump());
    }
    // Keeps the options of the base fixture and redirects only the data directory to the folder of
    // this test.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = TeamFunctions::Options();
        options.dataDirectory = content.DataDirectory();
        return options;
    }

    // A unit every ten minutes, at most 5 for every rarity and level.
    testkit::BackendContentFolder content{{{"Stamina", R"({"SecondsForUnitRefresh":600,
        "SecondsForUnitRefreshStaging":60,"MaxStamina":[[5],[5],[5],[5],[5]],"RefillCost":[[1],[1],[1],[1],[1]]})"}}};
};

// A player who comes into the line-up keeps what he refilled on the bench, which then stops.
TEST_F(TeamFunctionsOnOwnContent, APlayerLinedUpKeepsTheStaminaHeRefilledOnTheBench) {
    // At one unit per ten minutes, 60 minutes give 6 and 20 minutes give 2, on top of the stored
    // 2. The null case seeds TimeBenched as null rather than leaving the key out.
    const std::pair<Json, int> cases[] = {
        {"2025-12-31T23:00:00.000Z", 5},  // 2 + 6, at most 5
        {"2025-12-31T23:40:00.000Z", 4},  // 2 + 2
        {"2026-01-01T01:00:00.000Z", 2},  // benched after now: no time on the bench
        {nullptr, 2},                     // never benched
    };
    for (const auto& [benched, stamina] : cases) {
        Json players = OwnedPlayers();
        for (Json& entry : players["Players"])
            if (entry["ItemID"] == "CharacterPlayer06") entry["TimeBenched"] = benched;
        // Both records are seeded again in each round, because the call before has put the player
        // into the line-up and removed his bench time. Otherwise he would not come from the bench
        // in the next case.
        Seed("Players", players);
        Seed("Team", StoredTeam());
        ASSERT_TRUE(Data(Function("UpdateTeam",
                                  {{"Formation", "formation_2_1_2"}, {"TeamPlayers", {"CharacterPlayer06"}}}))
                        .is_object());
        const Json entry = StoredPlayer("CharacterPlayer06");
        // The bench time is printed on failure, since all cases share this line and the stamina
        // alone would not tell which one failed.
        EXPECT_EQ(entry["Stamina"], stamina) << benched;
        EXPECT_FALSE(entry.contains("TimeBenched"));
        EXPECT_EQ(entry["TimeLinedUp"], kNow);
    }
}

// A rank-locked item is owned from its rank on, whatever the player's list says, and never below it.
TEST_F(TeamFunctionsOnOwnContent, ARankLockedItemIsOwnedFromItsRankOn) {
    Json listed = OwnedClothes();
    listed["Clothes"].push_back({{"ItemID", "ClothMascotEagle"}});
    Seed("Clothes", listed);
    // Without experience the player is at rank 1, below the lock at rank 3, so the mascot is
    // refused even though his list names it.
    ExpectRefused("UpdateTeamCloth", OutfitWith("Mascot", "ClothMascotEagle"), "Mascot");
    Seed("Clothes", OwnedClothes());
    // 420 XP is the start of rank 3, exactly the lock. The list no longer names the mascot, so the
    // rank alone makes it his.
    SetXp(420);
    EXPECT_EQ(Data(Function("UpdateTeamCloth", OutfitWith("Mascot", "ClothMascotEagle")))["Cloth"]["Mascot"],
              "ClothMascotEagle");
}

// ---- the content's checks ----

Json& Item(Json& catalog, const char* itemId) {
    // Returns a reference into the catalogue, so the edits below change the document itself. An
    // unknown ID throws; otherwise a mistyped case would leave the content whole and fail in a
    // misleading way.
    for (Json& item : catalog["Items"])
        if (item["ItemId"] == itemId) return item;
    throw std::runtime_error("no catalog item");
}

// Each row gives a file, one edit that breaks it and the end of the expected start error. The
// numbers in Items[...] are positions in the shipped catalogue, so inserting or moving items there
// means adjusting these texts. The extra price, for example, leaves Price one entry longer than
// Cards and XP.
const testkit::BrokenBackendContent kBrokenContent[] = {
    {"catalog.json", [](Json& c) { Item(c, "CharacterPlayer01")["CustomData"].erase("Cards"); },
     "catalog.json: Items[4].CustomData.Cards: missing"},
    {"catalog.json", [](Json& c) { Item(c, "CharacterPlayer01")["CustomData"]["Price"].push_back(1); },
     "catalog.json: Items[4].CustomData: Cards, Price and XP have one entry per level"},
    {"catalog.json", [](Json& c) { Item(c, "CharacterPlayer02")["CustomData"]["RoleDefault"] = "Bench"; },
     "catalog.json: Items[5].CustomData.RoleDefault: expected Post, Wing or Guard"},
    {"catalog.json", [](Json& c) { Item(c, "formation_1_2_2")["CustomData"]["Positions"].erase(0); },
     "catalog.json: Items[1].CustomData.Positions: expected one entry per line-up slot (5)"},
    {"catalog.json", [](Json& c) { Item(c, "ClothShirtRed")["ItemClass"] = "ClothDefinition"; },
     "catalog.json: Items[24].ItemClass: a Shirt item is a ClothShirtDefinition"},
    {"teams.json", [](Json& t) { t["CountryCodes"][3] = "usa"; },
     "teams.json: CountryCodes[3]: expected two or three capital letters"},
    {"teams.json", [](Json& t) { t["TeamName"]["MinLength"] = 30; },
     "teams.json: TeamName: MinLength is above MaxLength"},
};

// Does not build on TeamFunctions, because these cases expect the back end to refuse to start and
// so have no player or store to work with.
class TeamContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(TeamContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    // Only the end of the message is compared, so whatever stands before the file name may vary.
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Files, TeamContentChecks, testing::ValuesIn(kBrokenContent), testkit::CaseIndex());

}  // namespace
