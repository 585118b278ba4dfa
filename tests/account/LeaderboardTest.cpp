// Leaderboards: the calls one board takes, its prizes, how entries and positions are built, and the cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "engine/data/JsonMapping.h"

namespace {

using accounttest::AccountFixture;
using courtrover::Leaderboard;
using courtrover::LeaderboardRequest;
using courtrover::LeaderboardResponse;
using engine::Json;
using engine::ScriptedAnswer;

// Drives GetLeaderboard against a scripted transport and checks both the requests that go out and
// the board that comes back, then builds boards directly from ready answers. Data and Entry shape
// the replies, and the first fixture signs in, loads a prize table and queues answers. Those are
// used up in call order, so they must be queued in the order the account asks. The second fixture
// hands its response straight to BuildLeaderboard, which is where the rules for zero scores,
// friends and positions are tested.
Json Data(const Json& data) {
    return Json{{"code", 200}, {"status", "OK"}, {"data", data}};
}

// Position counts from 0 as on the wire, while a finished board counts from 1, so an entry made
// with position 1 is expected back as 2. The xp ends up only in the statistics, and a player's
// rank on the board is worked out from it.
Json Entry(const std::string& id, int value, int position, int xp = 0) {
    Json entry = {
        {"PlayFabId", id}, {"DisplayName", "Name " + id}, {"StatValue", value}, {"Position", position}};
    entry["Profile"] = {
        {"PlayerId", id},
        {"TitleId", "C0FFEE"},
        {"Locations", Json::array({{{"CountryCode", "FR"}}})},
        {"Statistics", Json::array({{{"Name", "League"}, {"Value", 3}}, {{"Name", "XP"}, {"Value", xp}}})}};
    return entry;
}

// A friend carries a name but no score or position, so whatever the board shows for one has to be
// filled in by the code that builds it.
playfab::FriendInfo Friend(const std::string& id) {
    playfab::FriendInfo info;
    info.FriendPlayFabId = id;
    info.TitleDisplayName = "Friend " + id;
    return info;
}

class Leaderboards : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Without this sign-in GetLeaderboard ends in NotAuthenticated before a single request is
        // sent.
        SignIn();
        // The prize table names "Country" while the test asks for "Country_FR", so the match has
        // to work on the beginning of the name. The first rank holds two rewards, GM 50 and then
        // CN 9, which shows which one is taken as the prize; the second rank holds none.
        account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
            R"({"PlayerProgression":{"Levels":[{"XP":0},{"XP":100},{"XP":300}]},)"
            R"("Leaderboard":{"Definitions":[{"Type":"Weekly","Leaderboards":["Country"],"Ranks":[)"
            R"({"RankMin":1,"RankMax":1,"CardPack":{"Content":[{"Type":"Currency","Currency":"GM","Amount":50},)"
            R"({"Type":"Currency","Currency":"CN","Amount":9}]}},{"RankMin":2,"RankMax":10,"CardPack":{"Content":[]}}]}]}})");
    }

    // The three answers of one board, each a call later than the last.
    void AnswerBoard(const Json& versions, const Json& own, const Json& board) {
        transport->Enqueue(ScriptedAnswer::Ok(Data({{"StatisticVersions", versions}}).dump()));
        transport->Enqueue(ScriptedAnswer::Ok(Data(own).dump()));
        transport->Enqueue(ScriptedAnswer::Ok(Data(board).dump()));
    }

    // Holds copies of whatever the callbacks receive, so a test can read them after the call has
    // ended. Either member being set counts as done.
    struct Outcome {
        std::optional<Leaderboard> board;
        std::optional<courtrover::GameEnginePlayerAccountError> error;
        bool Done() const { return board || error; }
    };
    // Steps the harness until one of the two callbacks has filled the outcome. Running into the
    // limit only fails an EXPECT, so an outcome with neither member set can still come back; tests
    // therefore ASSERT the member they need before reading it.
    Outcome Get(const LeaderboardRequest& request) {
        Outcome outcome;
        account->GetLeaderboard(
            request, [&](const Leaderboard& board) { outcome.board = board; },
            [&](const courtrover::GameEnginePlayerAccountError& error) { outcome.error = error; });
        EXPECT_TRUE(harness.StepUntil([&] { return outcome.Done(); }, 300));
        return outcome;
    }
    // The call's name is whatever follows the last slash of the URL, so a path ending in
    // "/GetLeaderboard" is listed as "GetLeaderboard" whatever the host.
    std::vector<std::pair<std::string, Json>> Calls() const {
        std::vector<std::pair<std::string, Json>> calls;
        for (const engine::HttpRequest& request : transport->Requests())
            calls.emplace_back(request.url.substr(request.url.rfind('/') + 1), Json::parse(request.body));
        return calls;
    }
};

TEST_F(Leaderboards, VersionsThenTheOwnEntryThenTheBoardWithTheirFixedValues) {
    AnswerBoard(Json::array({{{"Version", 6}}, {{"Version", 7}}}),
                {{"Leaderboard", Json::array({Entry("PLAYER1", 40, 1)})}},
                {{"Leaderboard", Json::array({Entry("A", 90, 0), Entry("PLAYER1", 40, 1)})}});
    LeaderboardRequest request;
    request.StatisticName = "Country_FR";
    const Outcome outcome = Get(request);
    ASSERT_TRUE(outcome.board);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "GetPlayerStatisticVersions");
    EXPECT_EQ(calls[0].second["StatisticName"], "Country_FR");
    EXPECT_EQ(calls[1].first, "GetLeaderboardAroundPlayer");
    EXPECT_EQ(calls[1].second["MaxResultsCount"], 1);
    // Both later calls carry the current version, 7. With the version fixed, the own entry and the
    // board describe the same period even if the statistic is reset between the calls.
    EXPECT_EQ(calls[1].second["Version"], 7);
    EXPECT_EQ(calls[2].first, "GetLeaderboard");
    EXPECT_EQ(calls[2].second["StartPosition"], 0);
    EXPECT_EQ(calls[2].second["MaxResultsCount"], 100);
    EXPECT_EQ(calls[2].second["Version"], 7);
    // Starts at 1 because the versions call at index 0 asks for no player profiles.
    for (size_t i = 1; i < 3; ++i) {
        const Json& constraints = calls[i].second["ProfileConstraints"];
        EXPECT_TRUE(constraints["ShowDisplayName"] && constraints["ShowAvatarUrl"] &&
                    constraints["ShowStatistics"] && constraints["ShowLocations"]);
    }

    const Leaderboard& board = *outcome.board;
    // A statistic beginning with "Country" takes the prizes listed under "Country"; the first content entry
    // is the prize.
    ASSERT_TRUE(board.Prizes);
    // The second rank has no content but is still listed, so the ranks stay in step with the
    // table.
    ASSERT_EQ(board.Prizes->Ranks.size(), 2u);
    EXPECT_EQ(board.Prizes->Ranks[0].Currency, "GM");
    EXPECT_EQ(board.Prizes->Ranks[0].Amount, 50);
    EXPECT_EQ(board.Prizes->Ranks[1].RankMax, 10);
    EXPECT_EQ(board.StatisticVersionCurrent->Version, 7u);
    EXPECT_EQ(board.StatisticVersionPrevious->Version, 6u);
    ASSERT_EQ(board.entries.size(), 2u);
    EXPECT_EQ(board.entries[1].Position, 2);
    EXPECT_EQ(board.entries[1].Country, "FR");
    // League is the value of the statistic named "League", and the country above comes from the
    // profile's location.
    EXPECT_EQ(board.entries[1].League, 3);
    ASSERT_TRUE(board.playerEntry);
    EXPECT_EQ(board.playerEntry->Position, 2);
}

TEST_F(Leaderboards, AFriendsBoardAsksForFacebookFriendsAndIsNeverCached) {
    // Two full sets of answers are queued because the second Get has to ask everything again.
    for (int i = 0; i < 2; ++i)
        AnswerBoard(Json::array({{{"Version", 1}}}), {{"Leaderboard", Json::array()}},
                    {{"Leaderboard", Json::array()}});
    LeaderboardRequest request;
    request.StatisticName = "XP";
    request.GetFriendsLeaderboard = true;
    request.Friends = std::vector<playfab::FriendInfo>{};
    ASSERT_TRUE(Get(request).board);
    ASSERT_TRUE(Get(request).board);
    const auto calls = Calls();
    // Two boards of three calls each; a board served from the cache would have left this at 3.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2].first, "GetFriendLeaderboard");
    EXPECT_EQ(calls[2].second["IncludeFacebookFriends"], true);
    EXPECT_TRUE(account->leaderboardCache.empty());
}

TEST_F(Leaderboards, AFailureInAnyStepEndsWithTheErrorAndCachesNothing) {
    // Only two answers are queued: the versions succeed and the own entry is refused. The board
    // itself must then never be asked for, which the count of two calls confirms.
    transport->Enqueue(
        ScriptedAnswer::Ok(Data({{"StatisticVersions", Json::array({{{"Version", 0}}})}}).dump()));
    transport->Enqueue(ScriptedAnswer::Status(
        400,
        R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,"errorMessage":"no"})"));
    LeaderboardRequest request;
    request.StatisticName = "XP";
    const Outcome outcome = Get(request);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->playFabError.Error, 1000);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_TRUE(account->leaderboardCache.empty());
}

TEST_F(Leaderboards, WithoutASessionNothingIsAsked) {
    // Undoes the sign-in from SetUp. No answer is queued, since the error has to come from the
    // account itself.
    account->playFabClient->ForgetAllCredentials();
    LeaderboardRequest request;
    request.StatisticName = "XP";
    const Outcome outcome = Get(request);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->playFabError.Error, playfab::PlayFabErrorCode::NotAuthenticated);
    EXPECT_TRUE(transport->Requests().empty());
}

// The key is the statistic's name, then "_Friends" for a friends board, then the version if one is
// set. A part left out of the key would let two different boards share one cache slot.
TEST_F(Leaderboards, CacheKeysTellBoardsApart) {
    LeaderboardRequest request;
    request.StatisticName = "XP";
    EXPECT_EQ(courtrover::PlayerAccount::GetCacheLeaderboardKey(request), "XP");
    request.Version = 3;
    EXPECT_EQ(courtrover::PlayerAccount::GetCacheLeaderboardKey(request), "XP_3");
    request.GetFriendsLeaderboard = true;
    EXPECT_EQ(courtrover::PlayerAccount::GetCacheLeaderboardKey(request), "XP_Friends_3");
}

// Builds a board from answers without any call.
class BuildLeaderboard : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
    }
    // NextReset is put only into the own-entry half, so a board's reset time can have come from
    // nowhere else.
    static LeaderboardResponse Response(const Json& own, const Json& entries) {
        LeaderboardResponse response;
        response.PlayerEntry = engine::FromJson<playfab::GetLeaderboardAroundPlayerResult>(
            Json{{"Leaderboard", own}, {"NextReset", "2026-01-05T00:00:00Z"}});
        response.Leaderboard =
            engine::FromJson<playfab::GetLeaderboardResult>(Json{{"Leaderboard", entries}});
        return response;
    }
};

TEST_F(BuildLeaderboard, ZeroScoresAreLeftOutAndAPlayerWithoutOneHasNoEntryOnAWorldBoard) {
    LeaderboardRequest request;
    // The request has no friends list, which makes this a world board. B and PLAYER1 both score 0,
    // so of three entries only A remains.
    const Leaderboard board = account->BuildLeaderboard(
        request, Response(Json::array({Entry("PLAYER1", 0, 2)}),
                          Json::array({Entry("A", 50, 0), Entry("B", 0, 1), Entry("PLAYER1", 0, 2)})));
    ASSERT_EQ(board.entries.size(), 1u);
    EXPECT_EQ(board.entries[0].PlayFabId, "A");
    EXPECT_FALSE(board.playerEntry);
    ASSERT_TRUE(board.nextReset);
    EXPECT_EQ(board.nextReset->Day(), 5);
}

TEST_F(BuildLeaderboard, FriendsWithoutAScoreFollowInOrderUpToOneHundredAndThePlayerAfterThem) {
    LeaderboardRequest request;
    // A already has a score and must not be repeated; F1 and F2 have none. B is on the board
    // without being in this list and stays there.
    request.Friends = std::vector<playfab::FriendInfo>{Friend("A"), Friend("F1"), Friend("F2")};
    Json scored = Json::array({Entry("A", 50, 0), Entry("B", 20, 1)});
    const Leaderboard board =
        account->BuildLeaderboard(request, Response(Json::array({Entry("PLAYER1", 0, 7)}), scored));
    ASSERT_EQ(board.entries.size(), 4u);
    // The scored friend is not added twice.
    EXPECT_EQ(board.entries[2].PlayFabId, "F1");
    // Positions run on from the scored entries: A and B take 1 and 2, F1 and F2 take 3 and 4, and
    // the player without a score gets 5, not the position 7 from the answer.
    EXPECT_EQ(board.entries[2].Position, 3);
    EXPECT_EQ(board.entries[2].DisplayName, "Friend F1");
    EXPECT_EQ(board.entries[2].Score, 0);
    EXPECT_EQ(board.entries[3].Position, 4);
    ASSERT_TRUE(board.playerEntry);
    EXPECT_EQ(board.playerEntry->Position, 5);

    std::vector<playfab::FriendInfo> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(Friend("F" + std::to_string(i)));
    request.Friends = many;
    // Two scored entries and 150 friends would make 152; the limit of 100 leaves room for 98 of
    // the friends.
    EXPECT_EQ(account->BuildLeaderboard(request, Response(Json::array(), scored)).entries.size(), 100u);
}

TEST_F(BuildLeaderboard, ThePlayersOwnEntryTakesItsPlaceOnTheBoardAndItsOwnAvatar) {
    // TitleInfo is optional and has to exist before its avatar can be set.
    account->userProfile.userAccountInfo.TitleInfo.emplace();
    account->userProfile.userAccountInfo.TitleInfo->AvatarUrl = "https://avatars.test/own.png";
    // The entry's 150 XP lies between the second threshold, 100, and the third, 300, which gives
    // rank 1 counted from 0.
    account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
        R"({"PlayerProgression":{"Levels":[{"XP":0},{"XP":100},{"XP":300}]}})");
    LeaderboardRequest request;
    Json guest = Entry("C", 10, 2);
    guest["DisplayName"] = "Guest_1234567890ABCDEF";
    // The own answer puts the player at wire position 40 and the board's list at 1. The result is
    // 2, so the place on the board wins over the one from the own answer.
    const Leaderboard board = account->BuildLeaderboard(
        request, Response(Json::array({Entry("PLAYER1", 30, 40, 150)}),
                          Json::array({Entry("A", 50, 0), Entry("PLAYER1", 30, 1, 150), guest})));
    ASSERT_TRUE(board.playerEntry);
    EXPECT_EQ(board.playerEntry->Position, 2);
    EXPECT_EQ(board.playerEntry->Avatar, "https://avatars.test/own.png");
    EXPECT_EQ(board.playerEntry->Rank, 1);
    // A long guest name keeps "Guest_" and the six characters after it.
    EXPECT_EQ(board.entries[2].DisplayName, "Guest_123456");
}

}  // namespace
