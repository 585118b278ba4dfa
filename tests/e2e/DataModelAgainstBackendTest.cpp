// The account's data model against the local back end over loopback: leaderboards by version and their
// cache, another player's stats, avatars through the back end and its content-delivery files, consent, and
// the shipped title data read into its records.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "account/GameEngineCache.h"
#include "account/GameEngineDownload.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Statistics.h"
#include "competition/PlayerAccountTitleDataLeaguesConfiguration.h"
#include "competition/PlayerAccountTitleDataTournamentsConfiguration.h"
#include "competition/PlayerAccountTitleDataWinStreak.h"
#include "competition/StadiumsConfiguration.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "goals/PlayerAccountTitleDataCommunityChallenges.h"
#include "kit/EngineHarness.h"
#include "kit/TestFilesFolder.h"
#include "match/MatchConfiguration.h"
#include "match/Team.h"
#include "match_screens/PlayerAccountTitleDataSlamDunkConfiguration.h"
#include "match_screens/StaminaConfiguration.h"
#include "services/FacebookLogin.h"
#include "shop/PlayerAccountTitleDataRankUp.h"
#include "shop/PlayerAccountTitleDataThrowbackKits.h"

namespace backend = courtrover::backend;
namespace fs = std::filesystem;
using courtrover::Leaderboard;
using courtrover::LeaderboardRequest;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

// Runs the account's own requests against a back end started inside the test process, with the
// harness's frames carrying each call to its callback. The fixture gives every test a fresh server
// and a server clock moved by hand, but the account is a shared instance that is pointed at the
// new server each time. A test signs in first, prepares players and values directly in the
// server's store, acts through the account, then checks what the callbacks delivered or what the
// store now holds. The two tests outside the fixture start no server: they map the data files on
// disk into the game's records and report each mapping problem.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

class DataModelAgainstBackend : public testing::Test {
protected:
    // The server keeps a pointer to the same clock object as the fixture, so advancing serverClock
    // moves the server's time. The account is pointed at the server only after the start has been
    // asserted, because the address comes from the running server.
    void SetUp() override {
        backend::BackendOptions options;
        options.clock = serverClock;
        options.titleId = e2e::kTitleId;
        // Tests move the server's clock by days, and a session must outlive those jumps: the
        // version test passes seven days while signed in. Thirty days are 2,592,000,000 ms, more
        // than 32 bits signed can hold, which is why kDayMs is 64 bits wide.
        options.sessionLifetimeMs = 30 * kDayMs;
        options.entityTokenLifetimeMs = 30 * kDayMs;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
    }
    // The loaded settings are static and outlive the fixture. Clearing them keeps a cache duration
    // set by one test from reaching the next.
    void TearDown() override { courtrover::GameSettings::SetLoaded(std::nullopt); }

    // Every wait in the fixture goes through here, so the harness and both durations are chosen in
    // one place. The result must be checked by the caller, since a wait can end without the
    // condition being met.
    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(10), std::chrono::milliseconds(1));
    }
    // Sign-in is given the fixture's own wait, so its requests progress on the same harness frames
    // as everything else in the test. The default device serves every test because each has its
    // own server.
    void SignIn(const std::string& device = "data-model-device") {
        e2e::SignInWithDevice(*account, device, [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        });
    }
    // Another player of the back end, signed in over its own client API.
    std::string OtherPlayer(const std::string& customId) {
        // The account is written straight into the store, without a sign-in request, so the
        // signed-in player of the test is not disturbed. Commit runs only if the creation
        // succeeded; otherwise a failure is recorded and the returned id is empty.
        backend::StoreTransaction store = server->GetStore().Begin();
        const auto player = store.CreateAccount(backend::IdentityKind::CustomId, customId, "CustomId");
        EXPECT_TRUE(player && store.Commit());
        return player ? player->playerId : std::string();
    }
    // Goes through WriteStatistic with the server's own settings, so the value lands in the
    // version that is current by the server's clock. Advance the clock before calling this to
    // write into a later version. A failed assertion here leaves only this helper, not the test
    // that called it.
    void Write(const std::string& playerId, const std::string& name, int32_t value) {
        backend::StoreTransaction store = server->GetStore().Begin();
        ASSERT_TRUE(backend::WriteStatistic(store, server->GetStatisticSettings(), playerId, name, value));
        ASSERT_TRUE(store.Commit());
    }
    // A cached board depends on both sides: the harness's clock for the time passed in the game,
    // the server's clock for the daily reset. Moving one alone would let them disagree about when
    // the board runs out.
    void AdvanceBothClocks(double seconds) {
        serverClock->AdvanceSeconds(seconds);
        harness.Clock().Advance(seconds);
    }

    // Holds whichever of the two callbacks ran. Both members are empty while the request is still
    // pending, so a test asserts the one it expects before reading it.
    struct BoardOutcome {
        std::optional<Leaderboard> board;
        std::optional<courtrover::GameEnginePlayerAccountError> error;
        bool Done() const { return board || error; }
    };
    // The outcome, and whether it came at once (from the cache) rather than after calls.
    std::pair<BoardOutcome, bool> Get(const LeaderboardRequest& request) {
        BoardOutcome outcome;
        // Both callbacks write into the local outcome by reference, so frames are run until one of
        // them has filled it before it is copied into the result.
        account->GetLeaderboard(
            request, [&](const Leaderboard& board) { outcome.board = board; },
            [&](const courtrover::GameEnginePlayerAccountError& error) { outcome.error = error; });
        // Read before any frame runs, so it is true only if a callback was called inside
        // GetLeaderboard itself. Reading it after the wait would make it true for every answered
        // request.
        const bool atOnce = outcome.Done();
        EXPECT_TRUE(FramesUntil([&] { return outcome.Done(); }));
        return {outcome, atOnce};
    }

    // Members are built in this order and destroyed in reverse. The folder is taken from files and
    // has to follow it, and the harness goes before the server, so the server still exists while
    // the harness shuts down. The account is only pointed to, not owned.
    std::shared_ptr<backend::ManualClock> serverClock = std::make_shared<backend::ManualClock>();
    std::unique_ptr<backend::BackendServer> server;
    testkit::TestFilesFolder files{"data-model"};
    const fs::path folder = files.Path();
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
};

TEST_F(DataModelAgainstBackend, VersionsFiveSixAndSevenServeTheCurrentAndThePreviousOnly) {
    SignIn();
    const std::string id = account->userProfile.userPlayerAccountID;
    // A daily statistic that reaches its seventh reset, with the player's value in its first and last three
    // versions.
    for (int day = 0; day <= 7; ++day) {
        // Writes 100 on day 0, then 105, 106 and 107 on days 5, 6 and 7. The value names its
        // version, so a board from the wrong version shows at once in its score.
        if (day == 0 || day >= 5) Write(id, "LeaderPointsDaily", 100 + day);
        // Seven advances of one day lead from version 0 to version 7. There is no advance after
        // the last write, so 107 stays in the current version.
        if (day < 7) serverClock->AdvanceSeconds(24 * 3600);
    }
    LeaderboardRequest request;
    request.StatisticName = "LeaderPointsDaily";
    // No version is set in the request, which asks for the current one.
    auto [latest, latestAtOnce] = Get(request);
    ASSERT_TRUE(latest.board) << latest.error->errorMessage;
    EXPECT_EQ(latest.board->StatisticVersionCurrent->Version, 7u);
    EXPECT_EQ(latest.board->StatisticVersionPrevious->Version, 6u);
    ASSERT_EQ(latest.board->entries.size(), 1u);
    EXPECT_EQ(latest.board->entries[0].Score, 107);

    request.Version = 6;
    auto [previous, previousAtOnce] = Get(request);
    ASSERT_TRUE(previous.board);
    EXPECT_EQ(previous.board->entries.at(0).Score, 106);

    // Version 5 does hold a value, 105, so the error comes from the version's age and not from an
    // empty board.
    request.Version = 5;
    auto [older, olderAtOnce] = Get(request);
    ASSERT_TRUE(older.error);
    EXPECT_EQ(older.error->playFabError.Error, playfab::PlayFabErrorCode::VersionUnavailable);
}

// Uses one zero score in both kinds of board: the world board drops it, while the friends board
// lists the friend in spite of it. The signed-in player has no XP value at all, which is the other
// case covered here.
TEST_F(DataModelAgainstBackend, ZeroScoresAreLeftOutAndFriendsWithoutOneFillTheBoard) {
    SignIn();
    const std::string scorer = OtherPlayer("scorer");
    const std::string idle = OtherPlayer("idle");
    Write(scorer, "XP", 800);
    Write(idle, "XP", 0);
    LeaderboardRequest world;
    world.StatisticName = "XP";
    auto [board, atOnce] = Get(world);
    ASSERT_TRUE(board.board);
    ASSERT_EQ(board.board->entries.size(), 1u);
    EXPECT_EQ(board.board->entries[0].PlayFabId, scorer);
    // The signed-in player never scored, so the world board carries no entry for them.
    EXPECT_FALSE(board.board->playerEntry);

    LeaderboardRequest friends = world;
    friends.GetFriendsLeaderboard = true;
    playfab::FriendInfo friendInfo;
    friendInfo.FriendPlayFabId = idle;
    friendInfo.TitleDisplayName = "Idle Friend";
    // The friend list travels in the request, so no friendship has to exist on the back end. The
    // display name expected below also comes from this list, as the account was created without
    // one.
    friends.Friends = std::vector<playfab::FriendInfo>{friendInfo};
    auto [friendsBoard, friendsAtOnce] = Get(friends);
    ASSERT_TRUE(friendsBoard.board);
    ASSERT_EQ(friendsBoard.board->entries.size(), 1u);
    EXPECT_EQ(friendsBoard.board->entries[0].DisplayName, "Idle Friend");
    EXPECT_EQ(friendsBoard.board->entries[0].Position, 1);
    ASSERT_TRUE(friendsBoard.board->playerEntry);
    // Neither the friend nor the player has a score above zero, yet both get a place: the friend
    // is first and the player follows as second.
    EXPECT_EQ(friendsBoard.board->playerEntry->Position, 2);
}

// Each step reads the second value of Get, true when the board came without waiting for a frame.
// The order matters, because every fetch that is not served at once stores a new board and starts
// its time again.
TEST_F(DataModelAgainstBackend, ACachedBoardIsServedWithoutCallsUntilItsSecondsOrTheNextResetComeFirst) {
    SignIn();
    Write(account->userProfile.userPlayerAccountID, "LeaderPointsDaily", 30);
    courtrover::GameSettings::SetLoaded(
        engine::FromJsonText<courtrover::GameSettings>(R"({"LeaderboardCacheSeconds":600})"));
    LeaderboardRequest request;
    request.StatisticName = "LeaderPointsDaily";
    EXPECT_FALSE(Get(request).second);
    EXPECT_TRUE(Get(request).second);
    // One second past the 600 seconds of the setting, so the stored board has run out.
    AdvanceBothClocks(601);
    EXPECT_FALSE(Get(request).second);

    // Ten minutes before midnight the next reset comes before the cache's seconds.
    const double toLastTenMinutes = (kDayMs - serverClock->NowMilliseconds() % kDayMs) / 1000.0 - 600;
    // Brings the server's clock to 23:50. At 18:00, for example, 21,600 seconds remain in the day,
    // and 21,600 - 600 = 21,000 seconds are advanced. The clock has to stand well before 23:50 at
    // this point, so that the step is positive and also outlasts the board stored just before.
    AdvanceBothClocks(toLastTenMinutes);
    courtrover::GameSettings::SetLoaded(
        engine::FromJsonText<courtrover::GameSettings>(R"({"LeaderboardCacheSeconds":3600})"));
    // Fetches the board again under the longer setting, at ten minutes to midnight. The next two
    // steps are measured from here.
    EXPECT_FALSE(Get(request).second);
    AdvanceBothClocks(300);
    EXPECT_TRUE(Get(request).second);
    // Together with the 300 seconds before, 601 have passed since the fetch and the time is one
    // second after midnight. The 3600 seconds are far from over, so only the reset can have ended
    // the cached board.
    AdvanceBothClocks(301);
    EXPECT_FALSE(Get(request).second);
}

// The other player is assembled from separate read-only records plus one statistic, each with its
// own distinct value, so every check below points to the record it came from.
TEST_F(DataModelAgainstBackend, GetPlayerStatsBuildsAnotherPlayersTeamAndAnUnknownIdFails) {
    SignIn();
    const std::string other = OtherPlayer("rival");
    {
        backend::StoreTransaction store = server->GetStore().Begin();
        store.SetUserData(other, backend::DataScope::ReadOnly, "Team", R"({"Name":"Rivals"})");
        store.SetUserData(other, backend::DataScope::ReadOnly, "Players", R"({"Players":[{"ItemID":"P9"}]})");
        store.SetUserData(other, backend::DataScope::ReadOnly, "Statistics",
                          R"({"GamesWon":4,"GamesLost":1})");
        store.SetUserData(other, backend::DataScope::ReadOnly, "Location", R"({"country":{"code":"BR"}})");
        store.SetUserData(other, backend::DataScope::ReadOnly, "PlayTime", R"({"TotalPlayedSeconds":5400})");
        ASSERT_TRUE(store.Commit());
    }
    Write(other, "XP", 120);
    std::vector<std::string> built;
    // Replaces the team builder with one that notes its input. It is handed the inner list of
    // players, not the object around it, which is why at(0) reaches the first player directly.
    PlayerAccount::SetTeamBuilder([&](const Json& team, const Json& players) {
        built.push_back(team.value("Name", "") + " with " + players.at(0).value("ItemID", ""));
        return std::make_shared<courtrover::Team>();
    });
    std::optional<courtrover::PlayerAccountPlayerStats> stats;
    bool failed = false;
    account->GetPlayerStats(
        other, [&](courtrover::PlayerAccountPlayerStats& got) { stats = got; }, [&] { failed = true; });
    ASSERT_TRUE(FramesUntil([&] { return stats || failed; }));
    ASSERT_TRUE(stats);
    // Comparing the whole list also proves that the builder ran exactly once.
    EXPECT_EQ(built, std::vector<std::string>{"Rivals with P9"});
    EXPECT_TRUE(stats->team);
    EXPECT_EQ(stats->TotalPlayedSeconds, 5400);
    ASSERT_TRUE(stats->profile);
    EXPECT_EQ(stats->profile->userPlayerAccountID, other);
    EXPECT_EQ(stats->profile->xp(), 120);
    EXPECT_EQ(stats->profile->countryCode(), "BR");
    // The total is not stored anywhere in the records above: it is worked out from 4 games won and
    // 1 lost.
    EXPECT_EQ(account->GetPlayerStatisticValue("GamesTotal", 0, stats->profile.get()), 5);
    // No display name was given to this player, so the profile falls back to the guest name made
    // from the id.
    EXPECT_EQ(stats->profile->userDisplayName, PlayerAccount::GetGuestName(other));

    bool unknownFailed = false;
    // The success callback does nothing, so a wrongly reported success would show as a wait that
    // ends without the flag being set.
    account->GetPlayerStats(
        std::string("FFFFFFFFFFFFFFFF"), [&](courtrover::PlayerAccountPlayerStats&) {},
        [&] { unknownFailed = true; });
    EXPECT_TRUE(FramesUntil([&] { return unknownFailed; }));
}

TEST_F(DataModelAgainstBackend, AnOwnedAvatarsUrlGoesToTheBackEndAndItsPictureComesFromTheCdn) {
    SignIn();
    // The last part of the test reads AvatarUrl through TitleInfo, so the optional needs a value
    // from the start.
    account->userProfile.userAccountInfo.TitleInfo.emplace();
    // Only an owned avatar's address is taken; its picture is on the back end's content-delivery files.
    {
        backend::StoreTransaction store = server->GetStore().Begin();
        // Ownership is read from the player's read-only data on the back end, so this record has
        // to be committed before the avatar is set.
        ASSERT_TRUE(store.SetUserData(account->userProfile.userPlayerAccountID, backend::DataScope::ReadOnly,
                                      "Avatars", R"({"Avatars":[{"ItemID":"avatar_01"}]})"));
        ASSERT_TRUE(store.Commit());
    }
    const std::string url = "cdnazure://avatars/01.png";
    bool set = false;
    account->SetAvatarURL([&] { set = true; }, url);
    ASSERT_TRUE(FramesUntil([&] { return set; }));
    // The callback comes after the picture has been fetched and decoded, so the profile already
    // holds it here.
    ASSERT_TRUE(account->userProfile.userProfilePicture);
    EXPECT_EQ(account->userProfile.userProfilePicture->texture->Width(), 64);
    {
        backend::StoreTransaction store = server->GetStore().Begin();
        EXPECT_EQ(store.AvatarUrl(account->userProfile.userPlayerAccountID), url);
    }

    // A corrupt cache file is deleted and the picture fetched again from the back end.
    const fs::path file =
        courtrover::GameEngineCache::GetCachePath(courtrover::GameEngineCache::GetCacheKey(url, ""));
    // The bytes open like a real PNG file, so a look at the first four would not reveal the
    // damage; only decoding does. The temporary stream closes at the end of this statement, which
    // puts the bytes on disk before the download starts.
    std::ofstream(file, std::ios::binary) << "\x89PNG but not a picture";
    std::shared_ptr<engine::Texture2D> again;
    bool delivered = false;
    courtrover::GameEngineCache::Request diskOnly;
    // Both flags are needed: reading makes the download meet the damaged file, and writing stores
    // the fetched picture where the check below looks for it.
    diskOnly.ReadFromDisk = diskOnly.WriteToDisk = true;
    courtrover::GameEngineDownload::Instance()->DownloadImage(
        url,
        [&](std::shared_ptr<engine::Texture2D> texture, courtrover::GameEngineCache::Result) {
            again = std::move(texture);
            delivered = true;
        },
        diskOnly);
    ASSERT_TRUE(FramesUntil([&] { return delivered; }));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Height(), 64);
    // The delivered texture alone would not show that the damaged file was replaced, so the file
    // is read back and decoded on its own.
    std::ifstream stored(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stored.rdbuf();
    engine::Texture2D decoded(1, 1);
    EXPECT_TRUE(engine::ImageConversion::LoadImage(decoded, bytes.str()));

    bool removed = false;
    account->RemoveAvatarURL([&] { removed = true; });
    ASSERT_TRUE(FramesUntil([&] { return removed; }));
    // Removal has to show on both sides, in the account's local profile here and in the back end's
    // store below.
    EXPECT_FALSE(account->userProfile.userAccountInfo.TitleInfo->AvatarUrl);
    backend::StoreTransaction store = server->GetStore().Begin();
    EXPECT_FALSE(store.AvatarUrl(account->userProfile.userPlayerAccountID));
}

TEST_F(DataModelAgainstBackend, TheConsentChoicesReachTheBackEnd) {
    SignIn();
    courtrover::PlayerAccountUserReadOnlyDataConsent consent;
    consent.ConsentGivenPolicy = consent.ConsentAskedPolicy = true;
    consent.UpdateConsent();
    const std::string id = account->userProfile.userPlayerAccountID;
    // UpdateConsent takes no callback, so the store itself is polled, with a new transaction each
    // time. The check relies on a newly made player having no read-only data, which makes the
    // first record to appear the consent.
    ASSERT_TRUE(FramesUntil([&] {
        backend::StoreTransaction store = server->GetStore().Begin();
        return !store.UserData(id, backend::DataScope::ReadOnly).empty();
    }));
    backend::StoreTransaction store = server->GetStore().Begin();
    const Json stored = Json::parse(store.UserData(id, backend::DataScope::ReadOnly).at(0).value);
    // The whole object is compared, so the two choices left untouched must arrive as false and no
    // additional field may be present.
    EXPECT_EQ(stored, (Json{{"ConsentGivenTargettedAds", false},
                            {"ConsentGivenPolicy", true},
                            {"ConsentAskedTargettedAds", false},
                            {"ConsentAskedPolicy", true}}));
}

// Every title-data key whose record the account builds reads into that record without a problem.
template <class Record>
void ExpectReads(const fs::path& folder, const char* key) {
    // The key is also the file's name: "Rate" is read from Rate.json. A missing file ends this
    // call only, so the remaining keys are still checked. Mapping problems are reported one by
    // one, which lets a single run list them all.
    std::ifstream file(folder / (std::string(key) + ".json"), std::ios::binary);
    ASSERT_TRUE(file) << key;
    std::stringstream text;
    text << file.rdbuf();
    engine::MappingProblems problems;
    const auto record = engine::FromJsonText<Record>(text.str(), &problems);
    EXPECT_TRUE(record) << key;
    for (const engine::MappingProblem& problem : problems)
        ADD_FAILURE() << key << ": " << problem.ToString();
}

// The pairs are listed by hand because key and record often differ in name, as with
// "RankUpCardPacks" and its RankUp record. A new key is covered only once it has a line here.
TEST(ShippedTitleData, EveryKeyReadsIntoItsRecord) {
    const fs::path folder = fs::path(backend::BackendServer::DefaultDataDirectory()) / "title";
    ExpectReads<courtrover::PlayerAccountTitleDataPlayerProgression>(folder, "PlayerProgression");
    ExpectReads<courtrover::PlayerAccountTitleDataGameConfiguration>(folder, "GameConfiguration");
    ExpectReads<courtrover::PlayerAccountTitleDataCardPacks>(folder, "CardPacks");
    ExpectReads<courtrover::PlayerAccountTitleDataStatistics>(folder, "Statistics");
    ExpectReads<courtrover::PlayerAccountTitleDataFacebook>(folder, "Facebook");
    ExpectReads<courtrover::PlayerAccountTitleDataLeaderboard>(folder, "Leaderboard");
    ExpectReads<courtrover::PlayerAccountTitleDataConversions>(folder, "Conversions");
    ExpectReads<courtrover::PlayerAccountTitleDataDebugging>(folder, "Debugging");
    ExpectReads<courtrover::PlayerAccountTitleDataAchievements>(folder, "Achievements");
    ExpectReads<courtrover::PlayerAccountTitleDataMissionsConfiguration>(folder, "Missions");
    ExpectReads<courtrover::PlayerAccountTitleDataTournamentsConfiguration>(folder, "Tournaments");
    ExpectReads<courtrover::PlayerAccountTitleDataRate>(folder, "Rate");
    ExpectReads<courtrover::PlayerAccountTitleDataCommunityChallenges>(folder, "CommunityChallenges");
    ExpectReads<courtrover::PlayerAccountTitleDataPiggyBank>(folder, "PiggyBank");
    ExpectReads<courtrover::PlayerAccountTitleDataLeaguesConfiguration>(folder, "Leagues");
    ExpectReads<courtrover::PlayerAccountTitleDataSlamDunkConfiguration>(folder, "SlamDunk");
    ExpectReads<courtrover::PlayerAccountTitleDataRankUp>(folder, "RankUpCardPacks");
    ExpectReads<courtrover::PlayerAccountTitleDataWinStreak>(folder, "WinStreak");
    ExpectReads<courtrover::PlayerAccountTitleDataHoopPack>(folder, "HoopPack");
    ExpectReads<courtrover::PlayerAccountTitleDataThrowbackKits>(folder, "ThrowbackKits");
    ExpectReads<courtrover::PlayerAccountTitleDataAdsPacks>(folder, "AdsPacks");
    ExpectReads<courtrover::GameSettings>(folder, "GameSettings");
    ExpectReads<courtrover::StadiumsConfiguration>(folder, "Stadiums");
    ExpectReads<courtrover::StaminaConfiguration>(folder, "Stamina");
    // A kit read without its catalog id would never be sold: the record names it "ItemId".
    std::ifstream kitsFile(folder / "ThrowbackKits.json", std::ios::binary);
    std::stringstream kitsText;
    kitsText << kitsFile.rdbuf();
    const auto kits = engine::FromJsonText<courtrover::PlayerAccountTitleDataThrowbackKits>(kitsText.str());
    // Guards the loop below twice over: the optionals are dereferenced there, and an empty list
    // would pass without a single kit being checked.
    ASSERT_TRUE(kits && kits->Kits && !kits->Kits->empty());
    for (const courtrover::ThrowbackKitDefinition& kit : *kits->Kits)
        EXPECT_FALSE(kit.ItemId.empty()) << kit.DisplayName;
    // The Facebook key carries the offer's record of the Facebook service, and no app secret.
    std::ifstream facebook(folder / "Facebook.json", std::ios::binary);
    std::stringstream text;
    text << facebook.rdbuf();
    const auto settings = engine::FromJsonText<courtrover::PlayerAccountTitleDataFacebook>(text.str());
    engine::MappingProblems problems;
    // The Facebook service's part is mapped in a step of its own, so the read of the whole key
    // above does not report problems inside it.
    engine::FromJson<courtrover::FacebookLogin>(settings->FacebookLogin, &problems);
    EXPECT_TRUE(problems.empty());
    // Looks at the parsed text instead of the record, since a key without a matching member would
    // not be visible in the mapped value.
    EXPECT_FALSE(engine::Json::parse(text.str()).contains("AppAccessToken"));
}

// The records the match functions hand out read into the game's records, and every stadium plays in a
// scene of the build.
TEST(ShippedMatchContent, ReadsIntoTheGamesRecordsAndPlaysInTheBuildsScenes) {
    const auto read = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return engine::Json::parse(text.str());
    };
    const fs::path backendData = backend::BackendServer::DefaultDataDirectory();
    const engine::Json matches = read(backendData / "matches.json");
    // The record argument serves to choose the type. It arrives empty, is filled from the JSON and
    // is then dropped; only the problems found on the way matter.
    const auto expectReads = [](auto record, const engine::Json& value, const std::string& what) {
        engine::MappingProblems problems;
        engine::FromJson(value, record, &problems);
        for (const engine::MappingProblem& problem : problems)
            ADD_FAILURE() << what << ": " << problem.ToString();
    };
    // Each opponent is checked in three separate parts, and its name is passed along so that a
    // failure tells which one is at fault.
    for (const engine::Json& opponent : matches["Opponents"]) {
        const std::string name = opponent["Opponent"]["Name"].get<std::string>();
        expectReads(courtrover::OpponentConfiguration{}, opponent["Opponent"], name);
        expectReads(courtrover::TeamConfiguration{}, opponent["Team"], name);
        expectReads(courtrover::WeatherConfiguration{}, opponent["Weather"], name);
    }

    // Scenes come from the game's data folder, named by the environment variable
    // COURTROVER_DATA_DIR, which must be set for this test. The stadiums come from the back end's
    // folder, so the test holds two separately kept sets of data together.
    const engine::Json sceneTable =
        read(fs::path(std::getenv("COURTROVER_DATA_DIR")) / "arenas" / "scenes.json");
    std::set<std::string> scenes;
    for (const engine::Json& scene : sceneTable["scenes"])
        scenes.insert(scene["name"].get<std::string>());
    const engine::Json stadiums = read(backendData / "title" / "Stadiums.json");
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(stadiums["Stadiums"].empty());
    // The stadium's "Stadium" value must equal a scene's "name" exactly; its "ID" is used only in
    // the failure message.
    for (const engine::Json& stadium : stadiums["Stadiums"])
        EXPECT_TRUE(scenes.contains(stadium["Stadium"].get<std::string>())) << stadium["ID"];
}

}  // namespace
