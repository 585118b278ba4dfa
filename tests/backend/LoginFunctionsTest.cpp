// The login's server functions as the back end answers them: the new account's start data once, the login
// session, the played time capped by the time since the previous login, the session count, the server
// version, the account deletion and the test users' probe; the display name's limits.

#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "backend/Clock.h"

namespace backendtest {

namespace {

// Calls the login's server functions with a signed-in player's entity token and checks both the
// reply and the read-only data left in the store. A call's ExecuteID matters throughout: repeating
// one replays the stored reply, so a test that wants a second effect must send a new id. Time
// moves only where a test advances the server's clock, which makes played seconds, timestamps and
// the deletion grace exact.
class LoginFunctions : public BackendFixture {
protected:
    // Gives a null Json when the entry is absent or its text does not parse, which lets a test
    // check that nothing was stored.
    Json ReadOnly(const Player& player, const std::string& key) {
        auto store = server->GetStore().BeginRead();
        const std::vector<std::string> keys = {key};
        const auto entries = store.UserData(player.playFabId, backend::DataScope::ReadOnly, &keys);
        return entries.empty() ? Json() : backend::ParseJson(entries.front().value).value_or(Json());
    }

    // Takes the arguments by value because it adds the game version to them, replacing one the
    // caller may have set.
    Json Login(const Player& player, Json arguments = Json::object()) {
        arguments["GameVersion"] = "1.0.0";
        const Answer answer = CallFunction("PlayerLogin", std::move(arguments), player.entityToken);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return answer.json["ResponseData"];
    }
};

TEST_F(LoginFunctions, ANewAccountGetsItsStartDataOnceAndALoginSession) {
    const Player player = SignIn("new-player");
    const Json first = Login(player, {{"LoginReason", "AppStart"}});
    EXPECT_EQ(ReadOnly(player, "Team")["Players"].size(), 5u);
    EXPECT_EQ(ReadOnly(player, "Players")["Players"].size(), 5u);
    EXPECT_TRUE(ReadOnly(player, "Tutorial")["StepsCompleted"].empty());
    EXPECT_TRUE(first["LoginSession"]["PreviousLogin"].is_null());
    EXPECT_EQ(first["LoginSession"]["SessionTier"], 1);
    // Configuration is JSON text inside the JSON reply, so it has to be parsed a second time.
    EXPECT_EQ(Json::parse(first["Configuration"].get<std::string>())["GameVersionInstalled"], "1.0.0");
    EXPECT_FALSE(first.contains("PlayerMaintenanceRequired"));

    // The player's team changes; a later login gives no start data again.
    {
        auto store = server->GetStore().Begin();
        // An empty team serves as the marker: had the second login handed out start data again,
        // the five players would be back.
        store.SetUserData(player.playFabId, backend::DataScope::ReadOnly, "Team", R"({"Players":[]})");
        ASSERT_TRUE(store.Commit());
    }
    clock->AdvanceSeconds(60);
    const Json second = Login(player, {{"LoginReason", "Manual relogin"}});
    EXPECT_TRUE(ReadOnly(player, "Team")["Players"].empty());
    // Logins form a chain, each new session naming the last login of the one before; the first had
    // null there.
    EXPECT_EQ(second["LoginSession"]["PreviousLogin"], first["LoginSession"]["LastLogin"]);
}

// The time is the back end's when it answers, also when it answers a login sent again with the stored reply.
TEST_F(LoginFunctions, ALoginsAnswerCarriesTheBackEndsTimeOfThatAnswer) {
    const Player player = SignIn("timed");
    // ServerTimeUTC is also a string holding JSON, with the time in its Date field.
    const auto dateOf = [](const Json& reply) {
        return Json::parse(reply["ServerTimeUTC"].get<std::string>())["Date"].get<std::string>();
    };
    const Json first = Login(player, {{"ExecuteID", "login-1"}});
    EXPECT_EQ(dateOf(first), backend::FormatUtc(clock->NowMilliseconds()));
    EXPECT_EQ(first["UseServerTimeUTC"], true);
    clock->AdvanceSeconds(75);
    // The same ExecuteID 75 seconds later returns the first login's session but the current time,
    // so the time has to be put in after the stored reply is fetched.
    const Json again = Login(player, {{"ExecuteID", "login-1"}});
    EXPECT_EQ(again["LoginSession"], first["LoginSession"]) << "the stored reply";
    EXPECT_EQ(dateOf(again), backend::FormatUtc(clock->NowMilliseconds()));
}

TEST_F(LoginFunctions, TheLastSessionsSecondsAreCappedByTheTimeSinceThePreviousLogin) {
    const Player player = SignIn("played");
    Login(player, {{"PlayedSecondsInLastSession", 500}});
    // Nothing was played before the first login.
    EXPECT_EQ(ReadOnly(player, "PlayTime")["TotalPlayedSeconds"], 0);
    // Only 120 seconds have passed since the previous login, so the 500 reported count as 120.
    clock->AdvanceSeconds(120);
    const Json reply = Login(player, {{"PlayedSecondsInLastSession", 500}});
    EXPECT_EQ(ReadOnly(player, "PlayTime")["TotalPlayedSeconds"], 120);
    EXPECT_EQ(Json::parse(reply["Configuration"].get<std::string>())["TotalPlayedSeconds"], 120);
    // Now the report is the smaller number: 30 of a possible 1000 seconds are added, and 120 + 30
    // makes 150.
    clock->AdvanceSeconds(1000);
    Login(player, {{"PlayedSecondsInLastSession", 30}});
    EXPECT_EQ(ReadOnly(player, "PlayTime")["TotalPlayedSeconds"], 150);
}

TEST_F(LoginFunctions, EachNewSessionCountsOnceEvenWhenItsCallIsSentAgain) {
    const Player player = SignIn("sessions");
    EXPECT_EQ(CallFunction("ReportNewSession", {{"ExecuteID", "A"}}, player.entityToken)
                  .json["ResponseData"]["SessionCount"],
              1);
    // Same ExecuteID, so the count stays at 1: the repeat is taken as a resend and not as another
    // session.
    EXPECT_EQ(CallFunction("ReportNewSession", {{"ExecuteID", "A"}}, player.entityToken)
                  .json["ResponseData"]["SessionCount"],
              1);
    // The client's counters are only arguments; the back end counts its own.
    EXPECT_EQ(CallFunction("ReportNewSession", {{"ExecuteID", "B"}, {"SessionCount", 99}}, player.entityToken)
                  .json["ResponseData"]["SessionCount"],
              2);
}

TEST_F(LoginFunctions, AnotherServerVersionAsksForAResync) {
    const Player player = SignIn("version");
    // A matching version is answered with an empty object; a different one, below, adds the
    // SyncPlayerAccount flag.
    EXPECT_EQ(CallFunction("ValidateServerVersion", {{"ServerVersion", 1}}, player.entityToken)
                  .json["ResponseData"],
              Json::object());
    EXPECT_EQ(CallFunction("ValidateServerVersion", {{"ServerVersion", 2}}, player.entityToken)
                  .json["ResponseData"]["SyncPlayerAccount"],
              true);
}

TEST_F(LoginFunctions, ADeletionRequestIsMarkedCountedTimedFromItsFirstAndSentAsReadOnlyData) {
    const Player player = SignIn("leaving");
    // Taken before the first request, because the second comes an hour later and must not move the
    // recorded time.
    const std::string requested = backend::FormatUtc(clock->NowMilliseconds());
    CallFunction("DeleteAccount", {{"ExecuteID", "1"}}, player.entityToken);
    clock->AdvanceSeconds(3600);
    // Needs an id of its own; sent again as "1" it would be a replay and the count would stay at
    // 1.
    const Answer second = CallFunction("DeleteAccount", {{"ExecuteID", "2"}}, player.entityToken);
    const Json sent =
        Json::parse(second.json["ResponseData"]["UserReadOnlyData"]["Data"]["AccountDeletion"]["Value"]
                        .get<std::string>());
    EXPECT_EQ(sent,
              (Json{{"MarkedForDeletion", true}, {"DeletionRequests", 2}, {"RequestedUTC", requested}}));
    EXPECT_EQ(ReadOnly(player, "AccountDeletion"), sent);
}

// The grace is the shipped title data's, the same the client tells the player.
TEST_F(LoginFunctions, ADeletionRequestCanBeCancelledWithinTheGraceOnly) {
    Player player = SignIn("doubting");
    // Days later the player signs in anew: the token of the first sign-in has expired.
    const auto cancel = [&](const char* executeId) {
        // Assigns to the captured player, so the calls after a cancel also use the fresh entity
        // token.
        player = SignIn("doubting");
        return CallFunction("CancelDeletionRequest", {{"ExecuteID", executeId}}, player.entityToken).json;
    };
    EXPECT_TRUE(cancel("none").contains("Error")) << "nothing to cancel";
    EXPECT_TRUE(ReadOnly(player, "AccountDeletion").is_null());

    CallFunction("DeleteAccount", {{"ExecuteID", "delete-1"}}, player.entityToken);
    // Exactly 30 days, or 2,592,000 seconds, still lies within the grace: the limit is inclusive.
    clock->AdvanceSeconds(30 * 24 * 3600);
    const Json cancelled = cancel("cancel-1");
    ASSERT_FALSE(cancelled.contains("Error")) << cancelled.dump();
    const Json sent = Json::parse(
        cancelled["ResponseData"]["UserReadOnlyData"]["Data"]["AccountDeletion"]["Value"].get<std::string>());
    // Cancelling clears the mark and drops RequestedUTC but keeps the number of requests.
    EXPECT_EQ(sent, (Json{{"MarkedForDeletion", false}, {"DeletionRequests", 1}}));
    EXPECT_EQ(ReadOnly(player, "AccountDeletion"), sent);
    EXPECT_TRUE(cancel("cancel-2").contains("Error")) << "cancelled already";

    // A new request counts its own grace; one second past it, the mark stays.
    player = SignIn("doubting");
    // A new ExecuteID makes this a real second request. The grace runs from this moment, although
    // the first request is already 30 days old.
    CallFunction("DeleteAccount", {{"ExecuteID", "delete-2"}}, player.entityToken);
    const Json marked = ReadOnly(player, "AccountDeletion");
    clock->AdvanceSeconds(30 * 24 * 3600 + 1);
    EXPECT_TRUE(cancel("cancel-3").contains("Error"));
    // A refused cancel must leave the whole entry as it was, not only the mark.
    EXPECT_EQ(ReadOnly(player, "AccountDeletion"), marked);
    EXPECT_EQ(marked["MarkedForDeletion"], true);
}

TEST_F(LoginFunctions, TheServerProbeAnswersTestUsersOnly) {
    const Player player = SignIn("prober");
    EXPECT_TRUE(CallFunction("ServerStats", Json::object(), player.entityToken).json.contains("Error"));
    {
        auto store = server->GetStore().Begin();
        store.SetTestUser(player.playFabId, true);
        ASSERT_TRUE(store.Commit());
    }
    // The same entity token is refused before the flag is set and accepted after, so test users
    // are recognised by the account's state at the time of the call, without a new sign-in.
    const Answer answer = CallFunction("ServerStats", Json::object(), player.entityToken);
    EXPECT_TRUE(answer.json["ResponseData"].contains("AvailableWorkerThreads")) << answer.body;
}

TEST_F(LoginFunctions, ADisplayNameHasThreeToTwentyFiveCharacters) {
    const Player player = SignIn("named");
    const httplib::Headers session = {{"X-Authorization", player.sessionTicket}};
    const auto set = [&](const std::string& name) {
        return Post("/Client/UpdateUserTitleDisplayName", Json{{"DisplayName", name}}.dump(), session);
    };
    // 2 and 26 characters lie just outside the limits of 3 and 25, and both get 1000.
    EXPECT_EQ(set("Al").json["errorCode"], 1000);
    EXPECT_EQ(set(std::string(26, 'x')).json["errorCode"], 1000);
    // Characters, not bytes: 25 two-byte letters fit.
    std::string umlauts;
    // Each letter takes two bytes in UTF-8, so the name has 25 characters in 50 bytes and a limit
    // counted in bytes would refuse it.
    for (int i = 0; i < 25; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_EQ(set(umlauts).status, 200);
    const Answer named = set("Guest_ABCDEF");
    EXPECT_EQ(named.json["data"]["DisplayName"], "Guest_ABCDEF");
    // Reads the account back, since the reply alone would not show that the name was stored.
    auto store = server->GetStore().BeginRead();
    EXPECT_EQ(store.FindAccount(player.playFabId)->displayName, "Guest_ABCDEF");
}

}  // namespace

}  // namespace backendtest
