/*
 * Calls server functions over HTTP and checks the rules around them: how a reply is wrapped, when
 * a handler's writes are kept, who may call, and how a misbehaviour set on the server changes the
 * answer. Tests register handlers on the running server; a handler gets the player, the argument
 * and a store to write to, and its reply comes back as "ResponseData", "Error" or both. The shared
 * Echo handler counts its runs, so a test can tell an answer given ahead of the handler from the
 * handler's own. Credentials are tested from a table, with the clock moved to age the token.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "BackendFixture.h"

using backendtest::Answer;
using backendtest::BackendFixture;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;
using testing::HasSubstr;

namespace {

class Functions : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        server->Functions().Register("Echo", [this](backend::FunctionCall& call) {
            ++handled;
            return backend::FunctionReply::Data({{"Player", call.player.playerId},
                                                 {"Argument", call.argument},
                                                 {"Iteration", call.iteration}});
        });
        player = SignIn("player-1");
    }

    Answer Echo(Json argument = Json::object()) {
        return CallFunction("Echo", std::move(argument), player.entityToken);
    }

    // Atomic because the handler adds to it on the server's side while the test's thread reads it.
    std::atomic<int> handled{0};
    Player player;
};

TEST_F(Functions, AHandlerGetsThePlayerAndTheArgument) {
    const Answer answer = Echo({{"Platform", "Android"}, {"Iteration", 0}, {"Count", 3}});
    ASSERT_EQ(answer.status, 200) << answer.body;
    // Compared as text, so the order of the keys counts too: the argument comes back as Platform,
    // Iteration, Count, as it was sent, and not sorted.
    EXPECT_EQ(answer.body,
              R"({"ResponseData":{"Player":")" + player.playFabId +
                  R"(","Argument":{"Platform":"Android","Iteration":0,"Count":3},"Iteration":0}})");
}

TEST_F(Functions, HandlerChangesStayOnlyWithReplyData) {
    // Writes a key named after the mode before it chooses the reply, so the keys left in the store
    // tell which kinds of reply kept their changes. The mode "both" falls through to the last
    // return.
    server->Functions().Register("Save", [](backend::FunctionCall& call) {
        const std::string mode = call.argument.value("Mode", "");
        call.store.SetUserData(call.player.playerId, backend::DataScope::ReadOnly, mode, "1");
        backend::FunctionError error{"Not enough coins", 1059, "InsufficientFunds", {{"Price", {"100"}}}};
        if (mode == "data") return backend::FunctionReply::Data({{"Saved", true}});
        if (mode == "error") return backend::FunctionReply::Error(error);
        return backend::FunctionReply::ErrorWithData(error, {{"VirtualCurrency", {{"CN", 5}}}});
    });

    EXPECT_EQ(CallFunction("Save", {{"Mode", "data"}}, player.entityToken).body,
              R"({"ResponseData":{"Saved":true}})");
    const Answer failed = CallFunction("Save", {{"Mode", "error"}}, player.entityToken);
    EXPECT_EQ(failed.status, 200);
    EXPECT_EQ(
        failed.body,
        R"({"Error":{"PlayFabError":{"HttpCode":400,"HttpStatus":"BadRequest","Error":1059,)"
        R"("ErrorName":"InsufficientFunds","ErrorMessage":"Not enough coins","ErrorDetails":{"Price":["100"]}},)"
        R"("ErrorMessage":"Not enough coins"}})");
    const Answer both = CallFunction("Save", {{"Mode", "both"}}, player.entityToken);
    EXPECT_EQ(both.json["Error"]["ErrorMessage"], "Not enough coins");
    EXPECT_EQ(both.json["ResponseData"]["VirtualCurrency"]["CN"], 5);

    auto store = server->GetStore().Begin();
    std::vector<std::string> keys;
    for (const auto& entry : store.UserData(player.playFabId, backend::DataScope::ReadOnly))
        keys.push_back(entry.key);
    // The write made under "error" is gone. The keys come in sorted order, although "data" was
    // called before "both".
    EXPECT_EQ(keys, (std::vector<std::string>{"both", "data"}));
}

TEST_F(Functions, AFailingHandlerIsAServerErrorThatChangesNothing) {
    // The argument is {}, so at() throws after the write, and the "Half" entry must go with the
    // failed call.
    server->Functions().Register("Broken", [](backend::FunctionCall& call) -> backend::FunctionReply {
        call.store.SetUserData(call.player.playerId, backend::DataScope::ReadOnly, "Half", "done");
        return backend::FunctionReply::Data(call.argument.at("Missing"));
    });
    // Throws nothing, but a reply's data has to be an object, and 3 is not one.
    server->Functions().Register("NotAnObject",
                                 [](backend::FunctionCall&) { return backend::FunctionReply::Data(3); });

    EXPECT_EQ(CallFunction("Broken", Json::object(), player.entityToken).status, 500);
    EXPECT_EQ(CallFunction("NotAnObject", Json::object(), player.entityToken).status, 500);
    EXPECT_THAT(Log(), HasSubstr("server function Broken failed"));
    EXPECT_TRUE(server->GetStore().Begin().UserData(player.playFabId, backend::DataScope::ReadOnly).empty());
}

// The registry answers other players of a test-only function itself: its handler never runs for them, so
// it cannot forget to check, and nothing it would write is written.
TEST_F(Functions, ATestOnlyFunctionAnswersOnlyTestUsers) {
    std::atomic<int> ran{0};
    server->Functions().Register(
        "SimulateWin",
        [&ran](backend::FunctionCall& call) {
            ++ran;
            call.store.SetUserData(call.player.playerId, backend::DataScope::ReadOnly, "Wins", "1");
            return backend::FunctionReply::Data({{"Won", true}});
        },
        backend::FunctionAccess::TestUsersOnly);

    // The argument's claim to be a test user changes nothing: what counts is the mark set in the
    // store below.
    const Answer refused = CallFunction("SimulateWin", {{"IsTestUser", true}}, player.entityToken);
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.json["Error"]["ErrorMessage"],
              "The server function SimulateWin answers test accounts only");
    EXPECT_FALSE(refused.json.contains("ResponseData"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(
        server->GetStore().BeginRead().UserData(player.playFabId, backend::DataScope::ReadOnly).empty());

    {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(player.playFabId, true));
        ASSERT_TRUE(store.Commit());
    }
    // The token from before the mark still serves, so the mark is looked up at the call and not
    // fixed at sign-in.
    EXPECT_EQ(CallFunction("SimulateWin", Json::object(), player.entityToken).body,
              R"({"ResponseData":{"Won":true}})");
    EXPECT_EQ(ran, 1);
}

TEST_F(Functions, UnknownFunctionsAreNotFound) {
    const Answer missing = CallFunction("NoSuchFunction", Json::object(), player.entityToken);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.json["Error"]["ErrorMessage"], "No server function named NoSuchFunction");
    EXPECT_TRUE(server->Functions().Unregister("Echo"));
    EXPECT_EQ(Echo().status, 404);
}

TEST_F(Functions, BadEnvelopesAreRefused) {
    httplib::Headers headers{{"X-EntityToken", player.entityToken}};
    // Refused with a plain 400: text that is no JSON, a name other than the path's, and an
    // argument that is an array.
    EXPECT_EQ(Post("/Functions/Echo", "not json", headers).status, 400);
    EXPECT_EQ(Post("/Functions/Echo", R"({"FunctionName":"Other","FunctionArgument":{}})", headers).status,
              400);
    EXPECT_EQ(Post("/Functions/Echo", R"({"FunctionName":"Echo","FunctionArgument":[]})", headers).status,
              400);
    // An iteration in text is no iteration 0: refused as any mistyped argument is, before the handler.
    Answer iteration =
        Post("/Functions/Echo", R"({"FunctionName":"Echo","FunctionArgument":{"Iteration":"1"}})", headers);
    Json refused = iteration.json["Error"]["PlayFabError"];
    EXPECT_EQ(refused["HttpCode"], 400) << iteration.body;
    EXPECT_EQ(refused["Error"], 1000);
    EXPECT_TRUE(refused["ErrorDetails"].contains("Iteration"));
    EXPECT_FALSE(iteration.json.contains("ResponseData"));
    EXPECT_EQ(Post("/Functions/Echo", R"({"FunctionName":"Echo"})", headers).status, 200)
        << "no argument is {}";
    // The one run is the last post's, so the four refused before it stopped short of the handler.
    EXPECT_EQ(handled, 1);
}

struct CredentialCase {
    const char* name;
    // The tokens exist only after setup, so the table names them by a word: "ticket" stands for
    // the player's session ticket, and other text is sent as it is.
    std::string token;  // "valid": the player's own
    double hoursLater;
    int error;
    std::string message;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const CredentialCase& c, std::ostream* out) {
    *out << c.name;
}

class FunctionCredentials : public Functions, public testing::WithParamInterface<CredentialCase> {};

TEST_P(FunctionCredentials, RefusedWithTheServiceCode) {
    const CredentialCase& c = GetParam();
    clock->AdvanceSeconds(c.hoursLater * 3600);
    const std::string token = c.token == "valid"    ? player.entityToken
                              : c.token == "ticket" ? player.sessionTicket
                                                    : c.token;
    const Answer answer = CallFunction("Echo", Json::object(), token);
    ASSERT_EQ(answer.status, 200) << "refusals are replies, so that the client reads their code";
    const Json& error = answer.json["Error"];
    EXPECT_EQ(error["PlayFabError"]["Error"], c.error);
    EXPECT_EQ(error["PlayFabError"]["HttpCode"], 401);
    EXPECT_EQ(error["ErrorMessage"], c.message);
    EXPECT_FALSE(answer.json.contains("ResponseData"));
    EXPECT_EQ(handled, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionCredentials,
    testing::Values(CredentialCase{"missing", "", 0, 1074, "This call needs a signed-in player"},
                    CredentialCase{"unknown", "0123456789abcdef", 0, 1100, "Invalid entity token"},
                    CredentialCase{"session_ticket_instead", "ticket", 0, 1100, "Invalid entity token"},
                    CredentialCase{"expired", "valid", 24.001, 1100, "The entity token has expired"}),
    [](const testing::TestParamInfo<CredentialCase>& info) { return info.param.name; });

TEST_F(Functions, FailuresOnTheWayCountDownThenTheFunctionBehaves) {
    backend::Misbehaviour failing;
    failing.failStatus = 503;
    failing.failTimes = 2;
    server->Misbehave("Echo", failing);
    EXPECT_EQ(Echo().status, 503);
    EXPECT_EQ(Echo().status, 503);
    EXPECT_EQ(Echo().status, 200);
    EXPECT_EQ(handled, 1);

    backend::Misbehaviour dropping;
    dropping.dropTimes = 1;
    server->Misbehave("Echo", dropping);
    EXPECT_EQ(Echo().status, 0) << "the connection closed before the body";
    EXPECT_EQ(Echo().status, 200);

    backend::Misbehaviour slow;
    slow.delayMilliseconds = 400;
    slow.delayTimes = 1;
    server->Misbehave("Echo", slow);
    // The client waits 100,000 microseconds, or 0.1 seconds, against a delay of 400 milliseconds,
    // so it gives up first. The limit goes back to 5 seconds before the next call, which is no
    // longer delayed since delayTimes was 1.
    http->set_read_timeout(0, 100000);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Echo().status, 0) << "the client gave up first";
    http->set_read_timeout(5, 0);
    EXPECT_EQ(Echo().status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));

    server->Behave("Echo");
    EXPECT_EQ(Echo().status, 200);
}

TEST_F(Functions, DirectivesTakeTheShapesTheClientObeys) {
    backend::Misbehaviour throttle;
    throttle.throttleSeconds = 2.5f;
    throttle.throttleTimes = 1;
    throttle.tryAgainArguments = {{"Seed", 7}};
    throttle.tryAgainTimes = 1;
    server->Misbehave("Echo", throttle);

    // One count of each directive is set. The first answer carries the throttle and a bare
    // TryAgain, the second the TryAgain with its arguments, and the third is the handler's own.
    EXPECT_EQ(Echo().body, R"({"ThrottleClient":2.5,"TryAgain":true})");
    EXPECT_EQ(Echo({{"RetryCount", 1}}).body, R"({"TryAgain":true,"TryAgainArguments":{"Seed":7}})");
    const Answer normal = Echo({{"RetryCount", 2}, {"RetryArguments", {{"Seed", 7}}}});
    EXPECT_EQ(normal.json["ResponseData"]["Argument"]["RetryArguments"]["Seed"], 7);
    EXPECT_EQ(handled, 1) << "the handler runs only for the answer that is not a directive";
}

TEST_F(Functions, IterationsFollowTheIterationTheClientSends) {
    backend::Misbehaviour iterating;
    iterating.iterations = 3;
    server->Misbehave("Echo", iterating);
    for (int iteration = 0; iteration < 3; ++iteration) {
        const Json data = Echo({{"Iteration", iteration}}).json["ResponseData"];
        EXPECT_EQ(data["Iteration"], iteration);
        // With 3 iterations, Iterate is there for 0 and 1 and left out for 2, the last.
        EXPECT_EQ(data.contains("Iterate"), iteration < 2) << "iteration " << iteration;
        if (iteration < 2) {
            EXPECT_EQ(data["Iterate"], true);
        }
    }
}

TEST_F(Functions, StoppingCutsADelayedAnswerShort) {
    backend::Misbehaviour slow;
    // A minute, far above the 5 seconds allowed below, so waiting the delay out would fail the
    // test.
    slow.delayMilliseconds = 60000;
    server->Misbehave("Echo", slow);
    std::thread caller([this] { Echo(); });
    // Gives the call time to reach the server and begin its delay before the server stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto started = std::chrono::steady_clock::now();
    server->Stop();
    // Joined before the test ends, because the thread uses the fixture, and before the time is
    // read, so that the caller's return is measured too.
    caller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
