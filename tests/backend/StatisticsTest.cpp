// Statistics by version, leaderboards, avatar URLs, the profile server functions and the content-delivery
// files of the local back end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "backend/Statistics.h"
#include "kit/CaseNames.h"

namespace {

using backendtest::Answer;
using backendtest::BackendFixture;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;
using backend::StatisticReset;

// Milliseconds, 86,400,000 of them. The LL suffix makes the product 64-bit, so multiples below
// such as 400 * kDay (34,560,000,000) do not overflow a 32-bit int.
constexpr int64_t kDay = 24LL * 3600 * 1000;
// 2026-01-01 00:00 UTC, a Thursday.
constexpr int64_t kNewYear = 1767225600000LL;

// One point on the version clock: a statistic counted from `origin` must be in `version` at the
// moment `now`. Both times are UTC milliseconds.
struct VersionCase {
    StatisticReset reset;
    int64_t origin;
    int64_t now;
    int64_t version;
};

class StatisticVersions : public testing::TestWithParam<VersionCase> {};

// Versions count the calendar boundaries passed since the origin, not full periods elapsed. With a
// daily reset, an origin one millisecond before midnight gives version 1 at midnight, while an
// origin one second after midnight is still in version 0 at the end of that day.
TEST_P(StatisticVersions, AdvanceAtEachResetOfTheClock) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(backend::statistic_versions::At(c.reset, c.origin, c.now), c.version);
}

// The monthly rows cross months of unequal length. Day 30 after New Year is 31 January and day 31
// is 1 February, so one day is enough to reach version 1. 365 days lead to 1 January 2027, twelve
// month starts later, hence version 12. A statistic without a reset stays at 0 even after 400
// days.
INSTANTIATE_TEST_SUITE_P(
    Table, StatisticVersions,
    testing::Values(VersionCase{StatisticReset::None, kNewYear, kNewYear + 400 * kDay, 0},
                    VersionCase{StatisticReset::Daily, kNewYear + 1000, kNewYear + kDay - 1, 0},
                    VersionCase{StatisticReset::Daily, kNewYear + kDay - 1, kNewYear + kDay, 1},
                    VersionCase{StatisticReset::Daily, kNewYear, kNewYear + 7 * kDay + 5, 7},
                    // Thursday to Sunday is one week; Monday begins the next.
                    VersionCase{StatisticReset::Weekly, kNewYear, kNewYear + 4 * kDay - 1, 0},
                    VersionCase{StatisticReset::Weekly, kNewYear, kNewYear + 4 * kDay, 1},
                    VersionCase{StatisticReset::Weekly, kNewYear, kNewYear + 11 * kDay, 2},
                    VersionCase{StatisticReset::Monthly, kNewYear + 30 * kDay, kNewYear + 31 * kDay, 1},
                    VersionCase{StatisticReset::Monthly, kNewYear, kNewYear + 365 * kDay, 12}),
    testkit::CaseIndex());

TEST(StatisticVersionTimes, VersionsStartAtTheirResetAndTheNextResetIsTheNextBoundary) {
    namespace versions = backend::statistic_versions;
    // Version 0 has no boundary before it, so it starts at the origin itself, here five seconds
    // after midnight.
    EXPECT_EQ(versions::StartMs(StatisticReset::Daily, kNewYear + 5000, 0), kNewYear + 5000);
    // Later versions start on the boundary and drop the origin's offset: version 3 begins at
    // midnight on 4 January, not five seconds past it.
    EXPECT_EQ(versions::StartMs(StatisticReset::Daily, kNewYear + 5000, 3), kNewYear + 3 * kDay);
    EXPECT_EQ(versions::StartMs(StatisticReset::Weekly, kNewYear, 1), kNewYear + 4 * kDay);
    EXPECT_EQ(versions::StartMs(StatisticReset::Monthly, kNewYear, 1), kNewYear + 31 * kDay);
    EXPECT_EQ(versions::NextResetMs(StatisticReset::Weekly, kNewYear), kNewYear + 4 * kDay);
    // Day 45 is 15 February. The next month start is 1 March, 31 + 28 = 59 days after New Year, as
    // 2026 is not a leap year.
    EXPECT_EQ(versions::NextResetMs(StatisticReset::Monthly, kNewYear + 45 * kDay), kNewYear + 59 * kDay);
    // Without a reset there is no time to give, so the result is empty rather than zero or a date
    // far ahead.
    EXPECT_FALSE(versions::NextResetMs(StatisticReset::None, kNewYear));
}

TEST(StatisticSettings, ABrokenFileNamesTheField) {
    std::string error;
    // An unknown reset name rejects the whole file instead of falling back to None. The error
    // gives the path to the entry by its index and lists the accepted words.
    EXPECT_FALSE(
        backend::StatisticSettings::FromText(R"({"Statistics":[{"Name":"XP","Reset":"Hourly"}]})", &error));
    EXPECT_EQ(error, "Statistics[0].Reset: expected None, Daily, Weekly or Monthly");
    const auto settings = backend::StatisticSettings::FromText(
        R"({"Statistics":[{"Name":"Points","Reset":"Weekly"}]})", &error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ResetOf("Points"), StatisticReset::Weekly);
    // A name the settings do not list is no error: it counts as a statistic that never resets.
    EXPECT_EQ(settings->ResetOf("Unlisted"), StatisticReset::None);
}

class Leaderboards : public BackendFixture {
protected:
    // Puts a statistic into the store directly, without a client call, and takes its reset from
    // the server's own settings, so the value lands in the version the server would use. The
    // ASSERT macros leave just this helper when they fail; the calling test is marked failed but
    // runs on.
    void Write(const Player& player, const std::string& name, int32_t value) {
        backend::StoreTransaction store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, name, value));
        ASSERT_TRUE(store.Commit());
    }
    // Client calls are authorised by the player's session ticket in a header. The server functions
    // called through CallFunction take the entity token instead, so the two are not
    // interchangeable.
    Answer Client(const std::string& call, const Json& request, const Player& player) {
        return Post("/Client/" + call, request.dump(), {{"X-Authorization", player.sessionTicket}});
    }
    // The player owns the first avatar of the catalog, whose address the avatar calls then take.
    static constexpr const char* kOwnedAvatar = "cdnazure://avatars/01.png";
    // Writes the ownership record straight into the read-only data. Tests call it before
    // UpdateAvatarUrl, which accepts the address of an avatar the player owns. The transaction has
    // to be committed before the request is sent for the server to see it.
    void OwnFirstAvatar(const Player& player) {
        backend::StoreTransaction store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetUserData(player.playFabId, backend::DataScope::ReadOnly, "Avatars",
                                      R"({"Avatars":[{"ItemID":"avatar_01"}]})"));
        ASSERT_TRUE(store.Commit());
    }
};

TEST_F(Leaderboards, PositionsGoByValueWithTiesToWhoReachedItFirstAndTheProfileShowsWhatIsAsked) {
    const Player first = SignIn("first");
    const Player second = SignIn("second");
    const Player third = SignIn("third");
    // The ten-second steps give the two scores of 300 different times: `first` reaches it at 0 s
    // and `third` at 20 s. Without them the tie between the two would have no earlier side.
    Write(first, "XP", 300);
    clock->AdvanceSeconds(10);
    Write(second, "XP", 500);
    clock->AdvanceSeconds(10);
    Write(third, "XP", 300);
    // Writing the same value again does not move a player back.
    Write(first, "XP", 300);

    const Answer board = Client("GetLeaderboard",
                                {{"StatisticName", "XP"},
                                 {"MaxResultsCount", 100},
                                 {"ProfileConstraints", {{"ShowStatistics", true}}}},
                                first);
    ASSERT_EQ(board.status, 200) << board.body;
    const Json& entries = board.json["data"]["Leaderboard"];
    // An ASSERT, because the lines below index into a const array, where reading past the end is
    // undefined.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["PlayFabId"], second.playFabId);
    EXPECT_EQ(entries[1]["PlayFabId"], first.playFabId);
    EXPECT_EQ(entries[2]["PlayFabId"], third.playFabId);
    // Positions count from 0, so the last of three entries is at 2.
    EXPECT_EQ(entries[2]["Position"], 2);
    EXPECT_EQ(entries[1]["Profile"]["Statistics"],
              Json::array({{{"Name", "XP"}, {"Value", 300}, {"Version", 0}}}));
    // The constraints asked for statistics alone, so the profile leaves the other parts out
    // altogether instead of sending them empty.
    EXPECT_FALSE(entries[1]["Profile"].contains("Locations"));
    EXPECT_FALSE(entries[1]["Profile"].contains("AvatarUrl"));
    // A statistic that never resets has no next reset.
    EXPECT_FALSE(board.json["data"].contains("NextReset"));

    // With room for a single entry the window holds just the asking player. The position is still
    // the one on the whole board, 2, and not 0 within the window.
    const Answer around =
        Client("GetLeaderboardAroundPlayer", {{"StatisticName", "XP"}, {"MaxResultsCount", 1}}, third);
    ASSERT_EQ(around.json["data"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(around.json["data"]["Leaderboard"][0]["Position"], 2);
    // A player with no value for the statistic still gets an entry: value 0, placed after the
    // three who have one, at position 3.
    const Player newcomer = SignIn("newcomer");
    const Answer nobody =
        Client("GetLeaderboardAroundPlayer", {{"StatisticName", "XP"}, {"MaxResultsCount", 1}}, newcomer);
    EXPECT_EQ(nobody.json["data"]["Leaderboard"][0]["StatValue"], 0);
    EXPECT_EQ(nobody.json["data"]["Leaderboard"][0]["Position"], 3);

    // No friends were added, so the friends' board comes down to the asking player, though two
    // others have scores.
    const Answer friends =
        Client("GetFriendLeaderboard", {{"StatisticName", "XP"}, {"MaxResultsCount", 100}}, third);
    ASSERT_EQ(friends.json["data"]["Leaderboard"].size(), 1u);
    EXPECT_EQ(friends.json["data"]["Leaderboard"][0]["PlayFabId"], third.playFabId);
}

TEST_F(Leaderboards, VersionsAdvanceOnTheClockAndABoardOfAnOldVersionStays) {
    Player player = SignIn("daily");
    Write(player, "LeaderPointsDaily", 40);
    // Two and a half days from New Year's Day pass two midnights, so the second write falls into
    // version 2 and leaves the 40 in version 0 untouched. Nothing is written in version 1.
    clock->AdvanceSeconds(2.5 * 24 * 3600);
    player = SignIn("daily");
    Write(player, "LeaderPointsDaily", 70);
    // The shipped statistics reset this one daily.
    const Answer versions =
        Client("GetPlayerStatisticVersions", {{"StatisticName", "LeaderPointsDaily"}}, player);
    ASSERT_EQ(versions.status, 200) << versions.body;
    const Json& list = versions.json["data"]["StatisticVersions"];
    // Versions are listed from the oldest, including version 1, in which nobody scored.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]["Version"], 2);
    EXPECT_EQ(list[1]["ActivationTime"], backend::FormatUtc(kNewYear + kDay));
    EXPECT_EQ(list[1]["DeactivationTime"], backend::FormatUtc(kNewYear + 2 * kDay));
    // The running version has not ended, so it carries no deactivation time.
    EXPECT_FALSE(list[2].contains("DeactivationTime"));

    // Without a Version in the request the board is that of the running version. Its next reset is
    // the midnight that begins 4 January, three days after New Year.
    const Answer current = Client("GetLeaderboard", {{"StatisticName", "LeaderPointsDaily"}}, player);
    EXPECT_EQ(current.json["data"]["Version"], 2);
    EXPECT_EQ(current.json["data"]["Leaderboard"][0]["StatValue"], 70);
    EXPECT_EQ(current.json["data"]["NextReset"], backend::FormatUtc(kNewYear + 3 * kDay));
    const Answer old =
        Client("GetLeaderboard", {{"StatisticName", "LeaderPointsDaily"}, {"Version", 0}}, player);
    EXPECT_EQ(old.json["data"]["Leaderboard"][0]["StatValue"], 40);
    // A closed version will not reset again, so its board names no next reset.
    EXPECT_FALSE(old.json["data"].contains("NextReset"));
}

TEST_F(Leaderboards, RefusesWhatNoBoardCanAnswerNamingTheMember) {
    const Player player = SignIn("asker");
    Write(player, "XP", 10);
    // Each request breaks one rule, and `member` is the name the refusal must give. 101 and 0 lie
    // just outside the accepted counts of 1 to 100. Version 1 is refused because XP never resets
    // and so has version 0 alone. A nested member is named by its dotted path.
    const struct Case {
        Json request;
        const char* member;
    } cases[] = {
        {{{"StatisticName", "XP"}, {"MaxResultsCount", 101}}, "MaxResultsCount"},
        {{{"StatisticName", "XP"}, {"MaxResultsCount", 0}}, "MaxResultsCount"},
        {{{"StatisticName", "XP"}, {"Version", 1}}, "Version"},
        {{{"StatisticName", "XP"}, {"StartPosition", -1}}, "StartPosition"},
        {{{"Version", 0}}, "StatisticName"},
        // A member of the wrong type is never read as absent.
        {{{"StatisticName", "XP"}, {"MaxResultsCount", "10"}}, "MaxResultsCount"},
        {{{"StatisticName", 7}}, "StatisticName"},
        {{{"StatisticName", "XP"}, {"PlayFabId", 5}}, "PlayFabId"},
        {{{"StatisticName", "XP"}, {"ProfileConstraints", {{"ShowAvatarUrl", "yes"}}}},
         "ProfileConstraints.ShowAvatarUrl"},
    };
    for (const Case& c : cases) {
        const Answer answer = Client("GetLeaderboard", c.request, player);
        EXPECT_EQ(answer.status, 400) << c.request.dump();
        EXPECT_EQ(answer.json["errorCode"], 1000) << c.request.dump();
        EXPECT_TRUE(answer.json["errorDetails"].contains(c.member)) << c.request.dump() << " " << answer.body;
    }
    // The same kind of request without a session ticket fails on the sign-in, with 1074, and not
    // on its members.
    EXPECT_EQ(Post("/Client/GetLeaderboard", R"({"StatisticName":"XP"})").json["errorCode"], 1074);
}

TEST_F(Leaderboards, CombinedInfoCarriesTheCurrentStatisticsByNameAndTheProfilesParts) {
    const Player player = SignIn("combined");
    // Two statistics are stored and the request names one, so the exact comparison of
    // PlayerStatistics below fails if the name filter lets League through.
    Write(player, "XP", 250);
    Write(player, "League", 3);
    {
        // The block ends the transaction before the requests that follow. The stored country code
        // comes back as the CountryCode of the profile's single location.
        backend::StoreTransaction store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetUserData(player.playFabId, backend::DataScope::ReadOnly, "Location",
                                      R"({"country":{"code":"DE"}})"));
        ASSERT_TRUE(store.Commit());
    }
    OwnFirstAvatar(player);
    ASSERT_EQ(Client("UpdateAvatarUrl", {{"ImageUrl", kOwnedAvatar}}, player).status, 200);
    const Answer answer =
        Client("GetPlayerCombinedInfo",
               {{"InfoRequestParameters",
                 {{"GetPlayerStatistics", true},
                  {"PlayerStatisticNames", {"XP"}},
                  {"GetUserAccountInfo", true},
                  {"GetPlayerProfile", true},
                  {"ProfileConstraints", {{"ShowAvatarUrl", true}, {"ShowLocations", true}}}}}},
               player);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const Json& payload = answer.json["data"]["InfoResultPayload"];
    EXPECT_EQ(payload["PlayerStatistics"],
              Json::array({{{"StatisticName", "XP"}, {"Value", 250}, {"Version", 0}}}));
    EXPECT_EQ(payload["AccountInfo"]["TitleInfo"]["AvatarUrl"], kOwnedAvatar);
    EXPECT_EQ(payload["PlayerProfile"]["AvatarUrl"], kOwnedAvatar);
    EXPECT_EQ(payload["PlayerProfile"]["Locations"], Json::array({{{"CountryCode", "DE"}}}));
    // GetPlayerStatistics fills the payload's own list. The profile would show statistics only if
    // its constraints asked for ShowStatistics, which they do not.
    EXPECT_FALSE(payload["PlayerProfile"].contains("Statistics"));
}

TEST_F(Leaderboards, AnAvatarUrlIsAnOwnedAvatarsAddressAndTheFunctionClearsIt) {
    const Player player = SignIn("avatar");
    OwnFirstAvatar(player);
    // Two addresses have other schemes and one is 10 + 991 = 1001 characters long. The last
    // differs from the owned address by a trailing question mark, so an address that merely begins
    // with the owned one is refused too.
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
                                   "https://h/" + std::string(991, 'a'), std::string(kOwnedAvatar) + "?"}) {
        const Answer answer = Client("UpdateAvatarUrl", {{"ImageUrl", url}}, player);
        EXPECT_EQ(answer.json["errorCode"], 1000) << url.substr(0, 30);
    }
    EXPECT_EQ(Client("UpdateAvatarUrl", {{"ImageUrl", kOwnedAvatar}}, player).status, 200);
    const Answer cleared = CallFunction("ClearPlayerAvatar", Json::object(), player.entityToken);
    ASSERT_EQ(cleared.status, 200);
    EXPECT_EQ(cleared.json["ResponseData"], Json::object());
    backend::StoreTransaction store = server->GetStore().Begin();
    // Clearing leaves no address at all in the store. The function itself answers with an empty
    // object, so the store is the place to check.
    EXPECT_FALSE(store.AvatarUrl(player.playFabId));
}

class StatisticsBesideAWriter : public backendtest::OnFileStore<Leaderboards> {};

TEST_F(StatisticsBesideAWriter, CallsThatOnlyReadAnswerWhileAnotherHoldsTheWriteLock) {
    const Player player = SignIn("reader");
    const Player other = SignIn("other");
    Write(player, "XP", 20);
    OwnFirstAvatar(player);
    // Held in an optional so that the test can end the transaction halfway through. All preparing
    // writes come before this line, as they would otherwise wait for the lock taken here.
    std::optional<backend::StoreTransaction> writer(server->GetStore().Begin());
    // Had the transaction failed to begin, no lock would be held and the reads below would prove
    // nothing.
    ASSERT_FALSE(writer->Failed()) << writer->Error();

    for (const char* call : {"GetPlayerStatisticVersions", "GetLeaderboard", "GetLeaderboardAroundPlayer",
                             "GetFriendLeaderboard"}) {
        const Answer answer = Client(call, {{"StatisticName", "XP"}}, player);
        EXPECT_EQ(answer.status, 200) << call << ": " << answer.body;
    }
    // The server function is read-only as well, and it reads another player's records than the
    // caller's.
    const Answer stats = CallFunction("GetPlayerStats", {{"PlayerID", other.playFabId}}, player.entityToken);
    EXPECT_TRUE(stats.json.contains("ResponseData")) << stats.body;
    // A call that writes waits for the lock, and gives up with the server's failure.
    const Json avatar = {{"ImageUrl", kOwnedAvatar}};
    EXPECT_EQ(Client("UpdateAvatarUrl", avatar, player).status, 500);

    // Ends the transaction without a commit and so frees the lock. The same call then succeeds,
    // which shows that the failure came from the lock and not from the request.
    writer.reset();
    EXPECT_EQ(Client("UpdateAvatarUrl", avatar, player).status, 200);
}

class ProfileFunctions : public BackendFixture {};

TEST_F(ProfileFunctions, GetPlayerStatsAnswersAnotherPlayersPublicRecordsAndNoOneUnknown) {
    const Player asker = SignIn("asker");
    const Player other = SignIn("other");
    {
        // Four records go into the same read-only scope: three that GetPlayerStats publishes and
        // Consent, which it must keep back. The scope alone therefore does not decide what others
        // may see.
        backend::StoreTransaction store = server->GetStore().Begin();
        store.SetUserData(other.playFabId, backend::DataScope::ReadOnly, "Team",
                          R"({"Name":"Harbour Hawks"})");
        store.SetUserData(other.playFabId, backend::DataScope::ReadOnly, "Players",
                          R"({"Players":[{"ItemID":"P7","Level":3}]})");
        store.SetUserData(other.playFabId, backend::DataScope::ReadOnly, "Statistics", R"({"GamesWon":12})");
        store.SetUserData(other.playFabId, backend::DataScope::ReadOnly, "Consent",
                          R"({"ConsentGivenPolicy":true})");
        ASSERT_TRUE(store.Commit());
    }
    const Answer stats = CallFunction("GetPlayerStats", {{"PlayerID", other.playFabId}}, asker.entityToken);
    ASSERT_EQ(stats.status, 200) << stats.body;
    const Json& data = stats.json["ResponseData"];
    // The answer renames the records and unwraps the lists: Team becomes TeamConfiguration, and
    // the array inside Players becomes PlayerConfigurations directly.
    EXPECT_EQ(data["TeamConfiguration"]["Name"], "Harbour Hawks");
    EXPECT_EQ(data["PlayerConfigurations"][0]["ItemID"], "P7");
    EXPECT_EQ(data["PlayerStatistics"]["GamesWon"], 12);
    // No clothes were stored for this player; the member is still present, as an empty array
    // rather than null or missing.
    EXPECT_EQ(data["ClothesConfigurations"], Json::array());
    // Nothing private of the other player travels.
    EXPECT_EQ(stats.body.find("Consent"), std::string::npos);

    // A well-formed id that belongs to nobody gives 1001, whereas an id of the wrong type, as in
    // the next call, gives 1000 and names the member.
    const Answer unknown =
        CallFunction("GetPlayerStats", {{"PlayerID", "FFFFFFFFFFFFFFFF"}}, asker.entityToken);
    EXPECT_EQ(unknown.json["Error"]["PlayFabError"]["Error"], 1001);
    const Answer numbered = CallFunction("GetPlayerStats", {{"PlayerID", 7}}, asker.entityToken);
    EXPECT_EQ(numbered.json["Error"]["PlayFabError"]["Error"], 1000) << numbered.body;
    EXPECT_TRUE(numbered.json["Error"]["PlayFabError"]["ErrorDetails"].contains("PlayerID")) << numbered.body;
}

TEST_F(ProfileFunctions, GetPlayerStatsAnswersThePlayedTimeTheLoginsCounted) {
    const Player asker = SignIn("asker");
    const Player other = SignIn("other");
    // Asks as the other player, so the total is read the way a visitor sees it. The return type is
    // deduced as a value, so the number is copied out before the local answer is destroyed.
    const auto playedSeconds = [&] {
        const Answer stats =
            CallFunction("GetPlayerStats", {{"PlayerID", other.playFabId}}, asker.entityToken);
        EXPECT_EQ(stats.status, 200) << stats.body;
        return stats.json["ResponseData"]["TotalPlayedSeconds"];
    };
    EXPECT_EQ(playedSeconds(), 0) << "nothing played yet";
    // Each login reports the length of the session before it. The ASSERT leaves just the lambda
    // when it fails.
    const auto login = [&](int reported) {
        const Json arguments = {{"GameVersion", "1.0.0"}, {"PlayedSecondsInLastSession", reported}};
        ASSERT_EQ(CallFunction("PlayerLogin", arguments, other.entityToken).status, 200);
    };
    // The reports add up: 0 + 200 + 250 = 450. Both sessions are shorter than the 600 s that pass
    // between the logins.
    login(0);
    clock->AdvanceSeconds(600);
    login(200);
    clock->AdvanceSeconds(600);
    login(250);
    EXPECT_EQ(playedSeconds(), 450);
}

TEST_F(ProfileFunctions, UpdateConsentStoresFourBoolsOrNothing) {
    const Player player = SignIn("consent");
    const Json choices = {{"ConsentGivenTargettedAds", false},
                          {"ConsentGivenPolicy", true},
                          {"ConsentAskedTargettedAds", true},
                          {"ConsentAskedPolicy", true}};
    // Both faulty arguments keep three valid choices, so a function that stored the members one at
    // a time would leave something behind for the check below to find.
    Json wrongType = choices;
    wrongType["ConsentGivenPolicy"] = "yes";
    Json missing = choices;
    missing.erase("ConsentAskedPolicy");
    for (const auto& [argument, member] :
         {std::pair{wrongType, "ConsentGivenPolicy"}, std::pair{missing, "ConsentAskedPolicy"}}) {
        const Answer refused = CallFunction("UpdateConsent", argument, player.entityToken);
        const Json& error = refused.json["Error"]["PlayFabError"];
        EXPECT_EQ(error["Error"], 1000) << refused.body;
        EXPECT_TRUE(error["ErrorDetails"].contains(member)) << refused.body;
    }
    {
        // After both refusals the player has no read-only data at all, not even the valid choices.
        // The block ends this transaction before the call that writes.
        backend::StoreTransaction store = server->GetStore().Begin();
        EXPECT_TRUE(store.UserData(player.playFabId, backend::DataScope::ReadOnly).empty());
    }
    const Answer stored = CallFunction("UpdateConsent", choices, player.entityToken);
    EXPECT_EQ(stored.json["ResponseData"], Json::object());
    backend::StoreTransaction store = server->GetStore().Begin();
    const auto data = store.UserData(player.playFabId, backend::DataScope::ReadOnly);
    // One record holds all four choices. The size is asserted first because the next lines read
    // its first element.
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].key, "Consent");
    // Compared as parsed JSON, so the order of members and the spacing of the stored text do not
    // matter.
    EXPECT_EQ(Json::parse(data[0].value), choices);
}

class Cdn : public BackendFixture {};

TEST_F(Cdn, ServesTheShippedFilesByPlainNamesOnly) {
    const auto picture = http->Get("/cdn/avatar_ball.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file begins with a byte that is not text, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    // Every refusal is the server's own error answer, whatever route the name would have taken.
    for (const char* path :
         {"/cdn/missing.png", "/cdn/.hidden", "/cdn/..%2Ftitle%2FBackend.json", "/cdn/../title/Backend.json",
          "/cdn/%2E%2E/title/Backend.json", "/cdn/a%20b.png", "/cdn/", "/cdn/sub/avatar_ball.png"}) {
        const auto answer = http->Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json") << path;
        // The whole body is compared, so a hidden, encoded or nested name gets the same answer as
        // a file that does not exist, and the reply does not tell which it was.
        EXPECT_EQ(Json::parse(answer->body), (Json{{"Error", {{"ErrorMessage", "No such file"}}}})) << path;
    }
}

TEST_F(Cdn, AnswersOnlyRequestsMeantForThisServer) {
    // The foreign Host header carries the right port, so the host name alone must be enough for
    // the refusal. The picture is one the server does deliver, so the 403 comes from the headers.
    const std::string port = std::to_string(server->Port());
    for (const httplib::Headers& headers : {httplib::Headers{{"Origin", "http://attacker.example"}},
                                            httplib::Headers{{"Host", "attacker.example:" + port}}}) {
        const auto answer = http->Get("/cdn/avatar_ball.png", headers);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 403);
        EXPECT_EQ(Json::parse(answer->body)["Error"]["ErrorMessage"],
                  "This server answers only requests addressed to it");
    }
}

TEST(BackendContent, ABrokenStatisticsFileStopsTheStart) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const fs::path folder = fs::path(testing::TempDir()) / ("statistics-" + std::to_string(::getpid()));
    // Starts from a full copy of the shipped data, so the one file replaced below is the sole
    // reason for the start to fail. Overwriting lets the copy succeed over a folder left by an
    // earlier run.
    fs::copy(backend::BackendServer::DefaultDataDirectory(), folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete when the server reads it. Its entry has a valid Reset but no Name.
    std::ofstream(folder / "statistics.json") << R"({"Statistics":[{"Reset":"Daily"}]})";
    backend::BackendOptions options;
    options.dataDirectory = folder.string();
    std::string error;
    EXPECT_FALSE(backend::BackendServer::Start(options, &error));
    EXPECT_NE(error.find("statistics.json: Statistics[0].Name"), std::string::npos) << error;
    fs::remove_all(folder);
}

}  // namespace
