// Profiles: reset, identities, display names, statistics, the top players, the profile widgets and the
// profile update a reply asks for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "collection/PlayerConfiguration.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"

namespace {

using accounttest::AccountFixture;
using courtrover::PlayerAccount;
using courtrover::PlayerAccountProfile;
using engine::Json;
using engine::ScriptedAnswer;

// Builds account info from a JSON literal through the engine's own mapping, so a test writes just
// the fields it needs and leaves out the rest.
playfab::UserAccountInfo Info(const char* json) {
    return engine::FromJson<playfab::UserAccountInfo>(Json::parse(json));
}

// Nothing is signed in or stored here, so each value read is a fallback. The harness is declared
// before the reference to the profile and, as locals are destroyed in reverse order, outlives it.
TEST(Profile, AFreshLocalProfileReadsItsDefaults) {
    testkit::EngineHarness run;
    const PlayerAccountProfile& profile = PlayerAccount::Instance()->userProfile;
    EXPECT_TRUE(profile.isLocalUser);
    EXPECT_EQ(profile.tier(), 1);
    EXPECT_EQ(profile.xp(), 0);
    EXPECT_EQ(profile.league(), 0);
    EXPECT_EQ(profile.sp(), 0);
    // "ROW" is the code read for a player with no stored country. The flag test further down
    // relies on the same case: no country there gives the table's spriteRow.
    EXPECT_EQ(profile.countryCode(), "ROW");
    EXPECT_EQ(profile.Gender(), courtrover::GameEnginePlayerAccountGender::Unknown);
    EXPECT_TRUE(profile.IsGuest());
}

// Sets a value in each field checked below, except the picture, before the reset, so that a field
// that was kept can be told from one that was cleared.
TEST(Profile, ResetKeepsWhoThePlayerIsAndDropsWhatWasDelivered) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    // Set on the account before Reset(), which takes the default picture from there. Without a
    // picture here, the last check could hold between two nulls.
    account->userDefaultProfilePicture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    PlayerAccountProfile profile(false);
    profile.userPlayerAccountID = "P1";
    profile.entityToken = "TOKEN";
    profile.installVersion = "1.0.0";
    // Default contents are enough, because the check after the reset looks at presence alone.
    profile.treatmentAssignment.emplace();
    profile.userTotalValue = 499;
    profile.userLastLogin = engine::Time::UtcNow();
    profile.userDisplayName = "Name";
    profile.userAccountInfo = Info(R"({"PlayFabId":"P1","Username":"u"})");
    profile.userVirtualCurrency.insert_or_assign("CN", 5);
    profile.userStatistics.insert_or_assign("XP", 5);
    profile.playerStatistics.insert_or_assign("GamesWon", 5);
    profile.userInventory.resize(1);
    profile.playerSegments.resize(1);
    profile.userReadOnlyData.Gender.emplace();
    profile.Reset();

    // The first group survives: who the player is, the token, the install version, the treatment,
    // the total value and the last login. A reset before a fresh delivery must not lose them.
    EXPECT_FALSE(profile.isLocalUser);
    EXPECT_EQ(profile.userPlayerAccountID, "P1");
    EXPECT_EQ(profile.entityToken, "TOKEN");
    EXPECT_EQ(profile.installVersion, "1.0.0");
    EXPECT_TRUE(profile.treatmentAssignment);
    EXPECT_EQ(profile.userTotalValue, 499u);
    EXPECT_TRUE(profile.userLastLogin);
    // From here on everything counts as delivered by the back end and must be gone, or old
    // balances, items and segments would mix with the next delivery.
    EXPECT_TRUE(profile.userDisplayName.empty());
    EXPECT_TRUE(profile.userAccountInfo.PlayFabId.empty());
    EXPECT_TRUE(profile.userVirtualCurrency.empty() && profile.userStatistics.empty() &&
                profile.playerStatistics.empty() && profile.userInventory.empty() &&
                profile.playerSegments.empty());
    EXPECT_FALSE(profile.userReadOnlyData.Gender);
    // The picture is not left empty: the profile falls back to the one default the account holds.
    EXPECT_EQ(profile.userProfilePicture, account->userDefaultProfilePicture);
}

// The stored total of 99 is ignored and 7 + 5 = 12 is returned, so the total cannot drift away
// from its two parts.
TEST(Profile, GamesTotalIsWonPlusLostWhateverIsStored) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    auto& statistics = account->userProfile.playerStatistics;
    statistics.insert_or_assign("GamesWon", 7);
    statistics.insert_or_assign("GamesLost", 5);
    statistics.insert_or_assign("GamesTotal", 99);
    EXPECT_EQ(account->GetPlayerStatisticValue("GamesTotal", 0), 12);
    // A statistic that is not stored gives the caller's fallback. The fallback is -3 so that a
    // plain zero could not pass for it.
    EXPECT_EQ(account->GetPlayerStatisticValue("Missing", -3), -3);
    // The third argument chooses whose statistics are read. Here GamesLost is missing and counts
    // as 0, so the total is 2 + 0 = 2; reading the account's own profile would give 12.
    PlayerAccountProfile other(false);
    other.playerStatistics.insert_or_assign("GamesWon", 2);
    EXPECT_EQ(account->GetPlayerStatisticValue("GamesTotal", 0, &other), 2);
}

// Gives the same account info to a local and to another profile, so that any difference in the
// answers comes from the constructor's flag.
TEST(Profile, LinkedIdentitiesCountOnlyForTheLocalPlayer) {
    testkit::EngineHarness run;
    PlayerAccountProfile local(true);
    // A GoogleId of "0" counts as no linked account, which is why GooglePlayID() is empty below
    // although the field is present.
    local.userAccountInfo = Info(R"({"FacebookInfo":{"FacebookId":"FB1"},"GoogleInfo":{"GoogleId":"0"}})");
    EXPECT_EQ(local.FacebookID(), "FB1");
    EXPECT_FALSE(local.GooglePlayID());
    EXPECT_TRUE(local.IsRegisteredAccount());
    // A Facebook account is never counted as registered by e-mail.
    local.userAccountInfo.PrivateInfo = playfab::UserPrivateAccountInfo{"a@b.test"};
    EXPECT_FALSE(local.IsFerncastleAccount());

    PlayerAccountProfile other(false);
    // For another player the Facebook link is not read, so it no longer hides the e-mail: the same
    // info that gave false for the local profile now gives true.
    other.userAccountInfo = local.userAccountInfo;
    EXPECT_FALSE(other.FacebookID());
    EXPECT_TRUE(other.IsFerncastleAccount());

    // With no account info at all, the local player is a guest, and asking about Facebook is
    // answered with false.
    PlayerAccountProfile guest(true);
    EXPECT_TRUE(guest.IsGuest());
    EXPECT_FALSE(guest.IsFacebookAccountAndLoggedIn());
}

// One row of the display name table: what is known about a player, and the name that must come out
// of it.
struct NameCase {
    bool local;
    // JSON for the profile's account info, read by Info().
    const char* info;
    // Filled in one row, where the player has no other name; there it is shown in place of the
    // guest name.
    const char* autoPlayId;
    // What the game service's name supplier returns; nullopt means that it has no name to give.
    std::optional<std::string> gameServiceName;
    const char* name;
};

class DisplayName : public testing::TestWithParam<NameCase> {};

// The three sources have to be in place before GetDisplayUserName() runs: the game service's
// supplier, the autoplay ID on the account and the profile's own account info.
TEST_P(DisplayName, FollowsThePlatformNameThenTheTitleNameThenTheGuestName) {
    testkit::EngineHarness run;
    const NameCase& c = GetParam();
    // GetParam() returns a reference that stays valid while the test runs, so the supplier may
    // capture the row by reference.
    PlayerAccountProfile::SetGameServicePlayerName([&c] { return c.gameServiceName; });
    // Written in every row, the empty ID included, so that no row depends on what another one left
    // on the account.
    PlayerAccount::Instance()->autoPlayClientID = c.autoPlayId;
    PlayerAccountProfile profile(c.local);
    profile.userAccountInfo = Info(c.info);
    EXPECT_EQ(profile.GetDisplayUserName(), c.name);
}

// A platform name loses its last word even when it is short: "Ann Lee" gives "Ann", and "Pat  Doe"
// gives "Pat" with no blank left over. A title name keeps its words, but runs of blanks shrink to
// one and the end is trimmed. The guest name uses the first six characters of the PlayFabId, and a
// Username goes before it.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayName,
    testing::Values(
        // 28 characters: cut to 19, then before the last blank.
        NameCase{
            true,
            R"({"PlayFabId":"ABCDEF1234","FacebookInfo":{"FacebookId":"1","FullName":"Leonardo Abcdefghijklmnopqrs"}})",
            "", std::nullopt, "Leonardo"},
        NameCase{true, R"({"PlayFabId":"ABCDEF1234","FacebookInfo":{"FacebookId":"1","FullName":"Ann Lee"}})",
                 "", std::nullopt, "Ann"},
        NameCase{false, R"({"PlayFabId":"ABCDEF1234"})", "", std::nullopt, "Guest_ABCDEF"},
        NameCase{true, R"({"PlayFabId":"ABCDEF1234"})", "autoplay-7", std::nullopt, "autoplay-7"},
        NameCase{true, R"({"PlayFabId":"ABCDEF1234","GoogleInfo":{"GoogleId":"G1"}})", "",
                 std::string("Pat  Doe"), "Pat"},
        // The game service's name needs a linked Google or Game Center account.
        NameCase{true, R"({"PlayFabId":"ABCDEF1234","TitleInfo":{"DisplayName":"Big   Baller "}})", "",
                 std::string("Pat Doe"), "Big Baller"},
        // Another player's platform name is not read.
        NameCase{
            false,
            R"({"PlayFabId":"AB","FacebookInfo":{"FacebookId":"1","FullName":"Ann Lee"},"Username":"ann"})",
            "", std::nullopt, "ann"}),
    testkit::CaseIndex());

// The prefix "Guest_" takes six of the twelve characters, so at most six of the ID remain. A
// shorter ID such as "A1B2" is neither cut nor padded.
TEST(GuestNames, AreCutToTwelveCharacters) {
    EXPECT_EQ(PlayerAccount::GetGuestName("A1B2"), "Guest_A1B2");
    EXPECT_EQ(PlayerAccount::NormalizeGuestName("Guest_ABCDEFGHIJKLMN"), "Guest_ABCDEF");
    // Normalizing cuts names that start with "Guest_". A name with another prefix passes
    // unchanged, however long, and so does the empty one.
    EXPECT_EQ(PlayerAccount::NormalizeGuestName("Player_ABCDEFGHIJKLMN"), "Player_ABCDEFGHIJKLMN");
    EXPECT_EQ(PlayerAccount::NormalizeGuestName(""), "");
}

// A and B tie at 30 points and the earlier one, A, is taken. B wins passes with 9 against 4 and is
// the only one with steals.
TEST(TopPlayers, TheBestOfEachCategoryWithTiesToTheEarlierAndNobodyWithoutAScore) {
    // The vector gets its full size at once. The results are compared with the addresses of its
    // elements, and growing it later could move them.
    std::vector<courtrover::PlayerConfiguration> players(3);
    players[0].ItemID = "A";
    players[0].PlayerResult =
        engine::FromJson<courtrover::PlayerResult>(Json::parse(R"({"points":30,"passes":4})"));
    players[1].ItemID = "B";
    players[1].PlayerResult =
        engine::FromJson<courtrover::PlayerResult>(Json::parse(R"({"points":30,"passes":9,"steals":1})"));
    players[2].ItemID = "C";  // no career result
    // The result points into the vector passed in and holds no copies, so it must not be used
    // after the vector is changed or gone.
    const auto top = PlayerAccount::GetTopPlayers(players);
    EXPECT_EQ(top.topPlayerPoints, &players[0]);
    EXPECT_EQ(top.topPlayerPasses, &players[1]);
    EXPECT_EQ(top.topPlayerSteals, &players[1]);
    // No player has a score in this category, so there is no best one and the pointer is null;
    // callers have to check it.
    EXPECT_EQ(top.topPlayerFouls, nullptr);
    EXPECT_EQ(top.topPlayerFreeThrows, nullptr);
}

// Drives a profile update from end to end: a server function's reply carries "UpdateProfile", the
// account applies it, and a second request may follow for the data it asks for.
class ProfileUpdate : public AccountFixture {
protected:
    // A server function whose reply asks for a profile update.
    std::shared_ptr<Outcome> CallWithUpdate(const Json& update, const Json& extra = Json::object()) {
        // Starts from the caller's extra fields, which belong to the function's own result, and
        // adds the update beside them.
        Json reply = extra;
        reply["UpdateProfile"] = update;
        // Queued before the call goes out. Answers are used in the order they were queued, so a
        // test that expects a fetch adds that answer after this method returns.
        transport->Enqueue(ScriptedAnswer::Ok(reply.dump()));
        return Call("FinishMatch");
    }
    // Gives the parsed bodies of the requests whose URL ends with the given call, in the order
    // they were sent.
    std::vector<Json> PlayFabRequests(const char* call) const {
        std::vector<Json> bodies;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.ends_with(call)) bodies.push_back(Json::parse(request.body));
        return bodies;
    }
};

// The update brings its values with it and has no "Get" entry, so the account applies them
// directly from the reply.
TEST_F(ProfileUpdate, AnUpdateThatAsksForNothingEndsWithoutACall) {
    SignIn();
    // The Location is a string that itself holds JSON. The profile has to parse it a second time
    // to reach the code "FR".
    auto call = CallWithUpdate(Json::parse(
        R"({"UserReadOnlyData":{"Location":"{\"country\":{\"code\":\"FR\"}}"},"PlayerStatistics":{"GamesWon":3}})"));
    Finish(call);
    ASSERT_TRUE(call->result);
    // The one request is the function call itself; a fetch would make it two.
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(account->userProfile.countryCode(), "FR");
    EXPECT_EQ(account->GetPlayerStatisticValue("GamesWon", 0), 3);
    // Read-only data from the update is also copied into the call's result under its own key, as
    // the unparsed string.
    EXPECT_EQ((*call->result)["Location"], R"({"country":{"code":"FR"}})");
}

// "Get" entries name what to fetch, while "UserData" delivers a value at once. The value of Note
// arrives twice, first with the reply and then with the fetch.
TEST_F(ProfileUpdate, AnEmptyKeyListFetchesEveryKeyAndTheFirstWriterOfAKeyWins) {
    SignIn();
    auto call = CallWithUpdate(
        Json::parse(R"({"GetUserReadOnlyData":[],"GetStatistics":["XP"],"GetPlayerProfile":true,)"
                    R"("UserData":{"Note":"from the reply"}})"),
        Json{{"Own", 1}});
    // The fetch's answer, queued behind the reply's.
    transport->Enqueue(ScriptedAnswer::Ok(Json{{"code", 200}, {"status", "OK"}, {"data", Json::parse(R"({
        "PlayFabId":"PLAYER1","InfoResultPayload":{
        "UserReadOnlyData":{"Note":{"Value":"from the fetch"},"Gender":{"Value":"{\"Gender\":\"Male\"}"}},
        "PlayerStatistics":[{"StatisticName":"XP","Value":250}],
        "PlayerProfile":{"PlayerId":"PLAYER1","TitleId":"C0FFEE","TotalValueToDateInUSD":199,
                         "LastLogin":"2026-01-01T08:00:00Z"}}})")}}
                                              .dump())
                           .AfterFrames(5));
    // The fetch is sent after the function's reply has been handled, so frames are stepped until
    // it shows up, 200 at most.
    ASSERT_TRUE(harness.StepUntil([&] { return PlayFabRequests("GetPlayerCombinedInfo").size() == 1; }, 200));
    const Json asked = PlayFabRequests("GetPlayerCombinedInfo")[0];
    EXPECT_EQ(asked["PlayFabId"], "PLAYER1");
    const Json& parameters = asked["InfoRequestParameters"];
    EXPECT_EQ(parameters["GetUserReadOnlyData"], true);
    // The empty list turns into the plain flag with no key list beside it, which asks for
    // everything. The statistics list below has an entry and is passed on as names.
    EXPECT_FALSE(parameters.contains("UserReadOnlyDataKeys"));
    // "UserData" in the update carried values and did not ask for any, so it must not switch on a
    // fetch of user data.
    EXPECT_EQ(parameters["GetUserData"], false);
    EXPECT_EQ(parameters["PlayerStatisticNames"], Json::array({"XP"}));
    // "GetPlayerProfile" alone is not enough for these two values: the request has to name them in
    // its constraints.
    EXPECT_EQ(parameters["ProfileConstraints"]["ShowTotalValueToDateInUsd"], true);
    EXPECT_EQ(parameters["ProfileConstraints"]["ShowLastLogin"], true);
    // The result waits for the fetch.
    harness.StepFrames(2);
    // The fetch's answer is held back for 5 frames and just 2 have been stepped since its request
    // was seen, so the call must still be open.
    EXPECT_FALSE(call->Done());

    Finish(call);
    ASSERT_TRUE(call->result);
    // The reply wrote Note first, so the fetched value does not replace it in the result. Own
    // comes from the function's own fields and stays as well.
    EXPECT_EQ((*call->result)["Note"], "from the reply");
    EXPECT_EQ((*call->result)["Own"], 1);
    EXPECT_EQ(account->userProfile.Gender(), courtrover::GameEnginePlayerAccountGender::Male);
    EXPECT_EQ(account->userProfile.xp(), 250);
    EXPECT_EQ(account->userProfile.userTotalValue, 199u);
    ASSERT_TRUE(account->userProfile.userLastLogin);
    // The time is kept in UTC, as the delivered text gives it: "08:00:00Z" reads as hour 8.
    EXPECT_EQ(account->userProfile.userLastLogin->Hour(), 8);
}

// The function itself succeeded, so a failed fetch must not take its result away or leave the
// caller waiting.
TEST_F(ProfileUpdate, AFailedFetchIsLoggedAndTheCallStillEnds) {
    SignIn();
    // Created before the call, so that it is listening when the failure is logged.
    testkit::LogCapture log;
    auto call = CallWithUpdate(Json::parse(R"({"GetUserInventory":true})"));
    transport->Enqueue(
        ScriptedAnswer::Status(500, R"({"code":500,"status":"Error","error":"X","errorCode":1123})"));
    Finish(call);
    EXPECT_EQ(PlayFabRequests("GetPlayerCombinedInfo").size(), 1u);
    EXPECT_TRUE(call->result);
    EXPECT_TRUE(log.Contains("UpdateProfile"));
}

// With no player ID the stats are put together on the device, so the callback runs inside
// GetPlayerStats() itself and no frame is stepped before the checks.
TEST(PlayerStats, TheLocalPlayersComeAtOnceFromTheManagers) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    account->userProfile.userReadOnlyData.GameHistory.emplace();
    account->userProfile.userReadOnlyData.GameHistory->Games.resize(2);
    // The supplier fills in the part that comes from the managers. The game history is not its
    // work: that is taken from the profile prepared above.
    PlayerAccount::SetLocalPlayerStats([](courtrover::PlayerAccountPlayerStats& stats) {
        stats.TeamConfiguration = {{"Name", "Own"}};
    });
    std::optional<courtrover::PlayerAccountPlayerStats> got;
    account->GetPlayerStats(std::nullopt, [&](courtrover::PlayerAccountPlayerStats& stats) { got = stats; },
                            {});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->TeamConfiguration["Name"], "Own");
    EXPECT_EQ(got->GameHistory->Games.size(), 2u);
    // The stats point at the account's own profile, not at a copy, so a change made through them
    // reaches the account.
    EXPECT_EQ(got->profile.get(), &account->userProfile);
}

// Runs two harnesses one after the other, because the supplier is set through a static call and
// could otherwise carry over into the next run.
TEST(PlayerStats, TheManagersHandedOverServeOnlyTheirRun) {
    // Asks for the instance on each call, so that no pointer from the first run is used in the
    // second.
    const auto localStats = [] {
        std::optional<courtrover::PlayerAccountPlayerStats> got;
        PlayerAccount::Instance()->GetPlayerStats(
            std::nullopt, [&](courtrover::PlayerAccountPlayerStats& stats) { got = stats; }, {});
        return got;
    };
    {
        testkit::EngineHarness run;
        PlayerAccount::SetLocalPlayerStats([](courtrover::PlayerAccountPlayerStats& stats) {
            stats.TeamConfiguration = {{"Name", "Own"}};
        });
        // Shows that the supplier works in its own run. Without this, the last check would also
        // pass if it had never been called.
        ASSERT_TRUE(localStats());
        ASSERT_EQ(localStats()->TeamConfiguration["Name"], "Own");
    }
    testkit::EngineHarness next;
    const auto got = localStats();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->TeamConfiguration.contains("Name")) << "the next run starts without the managers";
}

class ProfileWidgets : public AccountFixture {};

// 150 XP lies between the levels at 100 and 300. That is the entry at index 1, hence rank 1, with
// 150 - 100 = 50 XP into it.
TEST_F(ProfileWidgets, NameInUpperCaseRankAndXPAndAHiddenFlagWithoutOne) {
    SignIn();
    account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
        R"({"PlayerProgression":{"Levels":[{"XP":0},{"XP":100},{"XP":300}]}})");
    // The title data is put in by hand here, so the step that follows its arrival has to be called
    // by hand too, before SetProfile() reads the levels.
    account->titleData->OnTitleDataReceived();
    PlayerAccountProfile profile(false);
    profile.userDisplayName = "Leonardo";
    profile.userStatistics.insert_or_assign("XP", 150);
    profile.userStatistics.insert_or_assign("League", 2);
    engine::SceneObject& object = engine::SceneObject::Create("Widgets");
    auto& label = object.AddComponent<engine::Text>();
    auto& picture = engine::SceneObject::Create("Picture").AddComponent<engine::Image>();
    // The flag sits on an object of its own, because hiding it switches off the owner; on a shared
    // object the label would go with it.
    auto& flag = engine::SceneObject::Create("Flag").AddComponent<engine::Image>();
    // Both callbacks write into one list, so the check covers their order as well: rank first,
    // then XP.
    std::vector<std::string> shown;
    account->SetProfile(
        profile, label, picture,
        [&](const courtrover::RankInfo& info, int32_t league) {
            shown.push_back("rank " + std::to_string(info.rank) + " league " + std::to_string(league));
        },
        &flag,
        [&](const courtrover::RankInfo& info) {
            shown.push_back("xp " + std::to_string(info.xpRelativeToRank));
        },
        false);
    EXPECT_EQ(label.GetText(), "LEONARDO");
    EXPECT_EQ(shown, (std::vector<std::string>{"rank 1 league 2", "xp 50"}));
    // Without a game profile there is no country table, so no flag: the flag's object is hidden.
    EXPECT_FALSE(flag.Owner().ActiveSelf());
}

// The flag comes from the game profile's country table: the country's own, "UK" read as "GB", and the rest of
// the world's for a player without a country.
TEST_F(ProfileWidgets, TheFlagIsTheCountryTablesForThePlayersCountry) {
    SignIn();
    account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
        R"({"PlayerProgression":{"Levels":[{"XP":0},{"XP":100}]}})");
    account->titleData->OnTitleDataReceived();
    auto table = std::make_shared<courtrover::CountryFlags>();
    // One country is enough: "uk" must find it, and "XX" must miss it and fall to spriteRow.
    table->countryFlags = {std::make_shared<engine::Sprite>()};
    table->countryFlags[0]->name = "GB";
    table->spriteRow = std::make_shared<engine::Sprite>();
    table->countryFlagROW.sprite = table->spriteRow;
    // Called after the entries are filled in, since the table is put together by hand here.
    table->OnBuild();
    courtrover::GameProfile::Instance()->countryFlags = table;
    // "uk" is in lower case, so this row checks the change of case together with the reading of UK
    // as GB. An unknown code and a missing one end at the same sprite.
    const struct {
        const char* country;  // nullptr: none stored
        std::shared_ptr<engine::Sprite> shown;
    } cases[] = {{"uk", table->countryFlags[0]}, {"XX", table->spriteRow}, {nullptr, table->spriteRow}};
    for (const auto& c : cases) {
        PlayerAccountProfile profile(false);
        // A new profile already has its Location, so it can be written to directly, unlike Gender
        // and GameHistory, which the tests above create first.
        if (c.country) profile.userReadOnlyData.Location->country.code = c.country;
        engine::SceneObject& object = engine::SceneObject::Create("Widgets");
        auto& label = object.AddComponent<engine::Text>();
        auto& picture = engine::SceneObject::Create("Picture").AddComponent<engine::Image>();
        auto& flag = engine::SceneObject::Create("Flag").AddComponent<engine::Image>();
        // Switched off first, so that the check below proves that SetProfile() shows the flag
        // again; widgets may be reused after a player without one.
        flag.Owner().SetActive(false);
        // The rank and XP callbacks are left null, which SetProfile() accepts.
        account->SetProfile(profile, label, picture, nullptr, &flag, nullptr, false);
        EXPECT_TRUE(flag.Owner().ActiveSelf()) << (c.country ? c.country : "none");
        EXPECT_EQ(flag.GetSprite(), c.shown) << (c.country ? c.country : "none");
    }
}

// ---- the display name kept in step with the title display name the back end holds ----

struct NameSyncCase {
    std::optional<std::string> held;  // the title display name the back end holds
    const char* answer;               // the back end's reply to the update; nullptr: no call expected
    // The name expected in the request; nullptr goes together with a null answer, when no request
    // may be sent.
    const char* sent;
    // The name the profile must end with, which is also the one given to the callback when a
    // request was made.
    const char* kept;
};

// An empty held name counts as different and leads to a call. If the answer brings another name,
// "Guest_12x" here, that one is kept; if its name is empty or missing, the name that was sent
// stays.
const NameSyncCase kNameSyncs[] = {
    {"Guest_12", nullptr, nullptr, "Guest_12"},
    {std::nullopt, R"({"DisplayName":"Guest_12"})", "Guest_12", "Guest_12"},
    {"Old name", R"({"DisplayName":"Guest_12x"})", "Guest_12", "Guest_12x"},
    {"", R"({"DisplayName":""})", "Guest_12", "Guest_12"},
    {"Old name", R"({})", "Guest_12", "Guest_12"},
};

// AccountFixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class DisplayNameSync : public AccountFixture, public testing::WithParamInterface<NameSyncCase> {};

TEST_P(DisplayNameSync, SendsTheNameOnlyWhenTheBackEndHoldsAnotherAndKeepsTheNameItAnswers) {
    const NameSyncCase& sync = GetParam();
    SignIn();
    PlayerAccountProfile& profile = account->userProfile;
    profile.userDisplayName = "Guest_12";
    // With nullopt no TitleInfo is created at all, which is a different case from a TitleInfo
    // whose name is empty.
    if (sync.held) profile.userAccountInfo.TitleInfo.emplace().DisplayName = *sync.held;
    if (sync.answer)
        transport->Enqueue(ScriptedAnswer::Ok(
            Json{{"code", 200}, {"status", "OK"}, {"data", Json::parse(sync.answer)}}.dump()));
    std::optional<std::string> named;
    account->UpdateTitleUserDisplayName(profile, [&](const std::string& name) { named = name; }, {});
    // The frames matter for the row without a call too: they give an unwanted request the time to
    // appear.
    harness.StepFrames(5);
    if (!sync.sent) {
        EXPECT_TRUE(transport->Requests().empty());
        // The callback reports a name the back end has answered with, so it stays silent when
        // nothing was sent.
        EXPECT_FALSE(named);
    } else {
        ASSERT_EQ(transport->Requests().size(), 1u);
        EXPECT_TRUE(transport->Requests()[0].url.ends_with("/Client/UpdateUserTitleDisplayName"));
        EXPECT_EQ(Json::parse(transport->Requests()[0].body), (Json{{"DisplayName", sync.sent}}));
        EXPECT_EQ(named, sync.kept);
    }
    EXPECT_EQ(profile.userDisplayName, sync.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayNameSync, testing::ValuesIn(kNameSyncs), testkit::CaseIndex());

class TitleDisplayName : public AccountFixture {};

// The refused name is "AB". The profile must end with the name it had, and just one of the two
// callbacks may run.
TEST_F(TitleDisplayName, ARefusalKeepsTheNameAndReachesTheErrorCallback) {
    SignIn();
    account->userProfile.userDisplayName = "Guest_12";
    transport->Enqueue(ScriptedAnswer::Status(
        400,
        R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,"errorMessage":"too short"})"));
    // Empty until the error callback runs, so the wait below can tell "not yet" from any error
    // code.
    std::optional<int32_t> refused;
    bool named = false;
    account->SetTitleUserDisplayName(
        "AB", [&](const std::string&) { named = true; },
        [&](const playfab::PlayFabError& error) { refused = error.Error; });
    ASSERT_TRUE(harness.StepUntil([&] { return refused.has_value(); }, 60));
    EXPECT_EQ(*refused, 1000);
    EXPECT_FALSE(named);
    EXPECT_EQ(account->userProfile.userDisplayName, "Guest_12");
}

}  // namespace
