// The back end's identities: credentials only its identity stand-in issued sign in (an access token until it
// expires, a server auth code once), links refuse another account's identity unless forced, unlinks refuse
// what is not linked, a banned account cannot sign in, and friends lists and boards hold Facebook friends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "backend/Statistics.h"

namespace backendtest {

namespace {

// Exercises the identity calls over HTTP: a credential comes from an /Identity endpoint, a login
// trades it for a player, and later calls act as that player through the session ticket. Refusals
// are told apart by the numeric errorCode in the answer. The tests move the server's clock to make
// credentials expire, and write to its store directly where they need a ban or a statistic, so
// such writes must be committed before the next request.
class Identities : public BackendFixture {
protected:
    // Registers the Facebook identity with its friends' ids and returns the access token issued
    // for it. The status check is an EXPECT because ASSERT needs a void function; a missing
    // AccessToken comes back as an empty string.
    std::string FacebookToken(const std::string& facebookId, const Json& friends = Json::array()) {
        const Answer answer =
            Post("/Identity/FacebookLogin",
                 Json{{"FacebookId", facebookId}, {"Name", "Casey Court"}, {"Friends", friends}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.json["data"].value("AccessToken", "");
    }
    std::string GoogleCode(const std::string& googleId) {
        const Answer answer =
            Post("/Identity/GoogleServerAuthCode",
                 Json{{"GoogleId", googleId}, {"Name", "Gale"}, {"Email", "g@example.org"}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.json["data"].value("ServerAuthCode", "");
    }
    // The credential's field differs by provider, "AccessToken" or "ServerAuthCode", so the caller
    // names it. With create false, an identity without an account is answered with 1001 instead of
    // getting a new account. The requested account info is what fills InfoResultPayload.
    Answer Login(const std::string& call, const char* field, const std::string& credential,
                 bool create = true) {
        return Post("/Client/" + call, Json{{field, credential},
                                            {"CreateAccount", create},
                                            {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}}
                                           .dump());
    }
    // The request body never names the player; the session ticket in the header alone decides
    // whose account the call acts on.
    Answer Call(const Player& player, const std::string& call, const Json& request) {
        return Post("/Client/" + call, request.dump(), {{"X-Authorization", player.sessionTicket}});
    }
    // Lets a player who signed in through a provider be used like one from SignIn. The values are
    // all strings given by position (account id, session ticket, entity token), so a swapped pair
    // would still compile.
    static Player PlayerOf(const Answer& login) {
        const Json& data = login.json["data"];
        return {data.value("PlayFabId", ""), data.value("SessionTicket", ""),
                data["EntityToken"].value("EntityToken", "")};
    }
};

TEST_F(Identities, AFacebookTokenSignsInUntilItExpiresAndAForgedOneNever) {
    const std::string token = FacebookToken("fb-1");
    const Answer created = Login("LoginWithFacebook", "AccessToken", token);
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_TRUE(created.json["data"]["NewlyCreated"]);
    const Json& facebook = created.json["data"]["InfoResultPayload"]["AccountInfo"]["FacebookInfo"];
    EXPECT_EQ(facebook["FacebookId"], "fb-1");
    EXPECT_EQ(facebook["FullName"], "Casey Court");
    // The same token signs in a second time and reaches the same account: unlike a Google code, it
    // is not used up.
    EXPECT_EQ(Login("LoginWithFacebook", "AccessToken", token).json["data"]["PlayFabId"],
              created.json["data"]["PlayFabId"]);
    EXPECT_EQ(Login("LoginWithFacebook", "AccessToken", "forged-token").json["errorCode"], 1013);
    // Three hours is past the token's lifetime, without pinning the exact length. The expired
    // token then gets the same 1013 as the forged one.
    clock->AdvanceSeconds(3 * 3600);
    EXPECT_EQ(Login("LoginWithFacebook", "AccessToken", token).json["errorCode"], 1013);
}

TEST_F(Identities, AGoogleCodeSignsInOnce) {
    const std::string code = GoogleCode("g-1");
    // A sign-in that finds no account uses nothing up.
    EXPECT_EQ(Login("LoginWithGoogleAccount", "ServerAuthCode", code, false).json["errorCode"], 1001);
    // This login creates the account and spends the code. The repeat below is refused although the
    // account now exists, with the same 1026 as a code that was never issued.
    ASSERT_EQ(Login("LoginWithGoogleAccount", "ServerAuthCode", code).status, 200);
    EXPECT_EQ(Login("LoginWithGoogleAccount", "ServerAuthCode", code).json["errorCode"], 1026);
    EXPECT_EQ(Login("LoginWithGoogleAccount", "ServerAuthCode", "made-up").json["errorCode"], 1026);
}

TEST_F(Identities, ABannedAccountCannotSignIn) {
    const Player player = SignIn("banned-one");
    {
        // The ban is written straight to the store, in a block of its own so that the transaction
        // object is gone before the login request is sent.
        auto store = server->GetStore().Begin();
        store.SetBanned(player.playFabId, true);
        ASSERT_TRUE(store.Commit());
    }
    // Posted directly, since the test needs the refused answer itself rather than a player.
    const Answer refused = Post("/Client/LoginWithCustomID", Json{{"CustomId", "banned-one"}}.dump());
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json["errorCode"], 1002);
    EXPECT_EQ(refused.json["error"], "AccountBanned");
}

TEST_F(Identities, AnotherAccountsIdentityLinksOnlyWithForceAndAnUnlinkNeedsALink) {
    const Player owner = PlayerOf(Login("LoginWithFacebook", "AccessToken", FacebookToken("fb-2")));
    const Player other = SignIn("other-player");
    // A second token for the same Facebook id. Links are held by the identity and not by the
    // token, so this one still collides with the owner's link.
    const std::string token = FacebookToken("fb-2");
    EXPECT_EQ(Call(other, "LinkFacebookAccount", {{"AccessToken", token}}).json["errorCode"], 1012);
    // Forcing moves the link rather than sharing it: the login below reaches the other player, and
    // the former owner's unlink finds nothing and gets 1014.
    ASSERT_EQ(Call(other, "LinkFacebookAccount", {{"AccessToken", token}, {"ForceLink", true}}).status, 200);
    EXPECT_EQ(Login("LoginWithFacebook", "AccessToken", token).json["data"]["PlayFabId"], other.playFabId);
    EXPECT_EQ(Call(owner, "UnlinkFacebookAccount", Json::object()).json["errorCode"], 1014);
    ASSERT_EQ(Call(other, "UnlinkFacebookAccount", Json::object()).status, 200);
    // Account creation has to be off here. With it on, the unlinked identity would simply get a
    // new account and the missing link would not show.
    EXPECT_EQ(Login("LoginWithFacebook", "AccessToken", token, false).json["errorCode"], 1001);

    EXPECT_EQ(Call(other, "LinkAndroidDeviceID", {{"AndroidDeviceId", "device-9"}}).status, 200);
    // A device held by another account is refused with its own code, 1184, where a Facebook
    // identity gives 1012.
    EXPECT_EQ(Call(owner, "LinkAndroidDeviceID", {{"AndroidDeviceId", "device-9"}}).json["errorCode"], 1184);
    EXPECT_EQ(Call(owner, "UnlinkAndroidDeviceID", {{"AndroidDeviceId", "device-9"}}).json["errorCode"],
              1014);
    // Succeeds only if the owner's two refused calls above left the link in place.
    EXPECT_EQ(Call(other, "UnlinkAndroidDeviceID", {{"AndroidDeviceId", "device-9"}}).status, 200);
}

// The device's messaging token is kept for its player, a newer one replacing it; a token that is empty,
// too long or holds a control character is refused and changes nothing.
TEST_F(Identities, APushTokenIsKeptForItsPlayerAndABrokenOneRefused) {
    const Player player = SignIn("push-player");
    // Opens a new read on each call, so it sees what the latest request committed; without an
    // entry it gives a null Json.
    const auto stored = [&] {
        auto store = server->GetStore().BeginRead();
        const std::vector<std::string> keys = {"PushNotificationRegistration"};
        const auto entries = store.UserData(player.playFabId, backend::DataScope::ReadOnly, &keys);
        return entries.empty() ? Json() : Json::parse(entries.front().value);
    };
    const auto registered = [&](const Json& request) {
        return Call(player, "AndroidDevicePushNotificationRegistration", request);
    };
    ASSERT_EQ(registered({{"DeviceToken", "token-1"}}).status, 200);
    // "token 2:" has 8 characters, so with 1016 more this is 1024, the longest token accepted; the
    // refused one below has 1025. Its space and colon show that printable punctuation is allowed.
    ASSERT_EQ(registered({{"DeviceToken", "token 2:" + std::string(1016, 'x')}}).status, 200);
    EXPECT_EQ(stored()["DeviceToken"], "token 2:" + std::string(1016, 'x'));
    // In turn: no token, an empty one, a number instead of a string, one character too many, and a
    // line break inside.
    for (const Json& broken :
         {Json::object(), Json{{"DeviceToken", ""}}, Json{{"DeviceToken", 7}},
          Json{{"DeviceToken", std::string(1025, 'x')}}, Json{{"DeviceToken", "a\nb"}}}) {
        const Answer refused = registered(broken);
        EXPECT_EQ(refused.json["errorCode"], 1000) << broken;
    }
    EXPECT_EQ(stored()["DeviceToken"], "token 2:" + std::string(1016, 'x'));
    EXPECT_EQ(
        Post("/Client/AndroidDevicePushNotificationRegistration", R"({"DeviceToken":"t"})").json["errorCode"],
        1074)
        << "a call without a session";
}

TEST_F(Identities, FriendsListsAndBoardsHoldFacebookFriendsWhileTheLinkLasts) {
    // The friend's id travels with the Facebook identity. This login comes before fb-pal has an
    // account, so the friend must still be found when that account appears later. The braces
    // around "fb-pal" make a one-element array, not a string.
    const Player me =
        PlayerOf(Login("LoginWithFacebook", "AccessToken", FacebookToken("fb-me", Json{"fb-pal"})));
    const Player pal = PlayerOf(Login("LoginWithFacebook", "AccessToken", FacebookToken("fb-pal")));
    const Player stranger = PlayerOf(Login("LoginWithFacebook", "AccessToken", FacebookToken("fb-stranger")));
    // The stranger's 20 lies between the friend's 30 and the player's 10, so a board that wrongly
    // let the stranger in would show it in the middle.
    for (const auto& [player, value] : {std::pair{me, 10}, std::pair{pal, 30}, std::pair{stranger, 20}}) {
        auto store = server->GetStore().Begin();
        backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, "XP", value);
        ASSERT_TRUE(store.Commit());
    }
    const Answer friends = Call(me, "GetFriendsList", {{"IncludeFacebookFriends", true}});
    ASSERT_EQ(friends.json["data"]["Friends"].size(), 1u) << friends.body;
    EXPECT_EQ(friends.json["data"]["Friends"][0]["FriendPlayFabId"], pal.playFabId);
    EXPECT_EQ(friends.json["data"]["Friends"][0]["FacebookInfo"]["FacebookId"], "fb-pal");
    // Facebook friends are listed only on request; without the flag the same player's list is
    // empty.
    EXPECT_TRUE(Call(me, "GetFriendsList", Json::object()).json["data"]["Friends"].empty());

    const Answer board =
        Call(me, "GetFriendLeaderboard",
             {{"StatisticName", "XP"}, {"MaxResultsCount", 10}, {"IncludeFacebookFriends", true}});
    const Json& entries = board.json["data"]["Leaderboard"];
    // The player stands on the board beside the friend. Positions count from 0, so 30 points take
    // position 0 and 10 points position 1.
    ASSERT_EQ(entries.size(), 2u) << board.body;
    EXPECT_EQ(entries[0]["PlayFabId"], pal.playFabId);
    EXPECT_EQ(entries[1]["PlayFabId"], me.playFabId);
    EXPECT_EQ(entries[1]["Position"], 1);

    // The span that ends an access token in the first test also ends the friends lookup: the call
    // fails with 1143 instead of returning an empty list.
    clock->AdvanceSeconds(3 * 3600);
    EXPECT_EQ(Call(me, "GetFriendsList", {{"IncludeFacebookFriends", true}}).json["errorCode"], 1143);
}

}  // namespace

}  // namespace backendtest
