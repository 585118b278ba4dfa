// Error records, the central handling, refusals and the diagnostic player events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "AccountFixture.h"
#include "account/GameEngineInternetReachability.h"
#include "account/GameEnginePlayerAccountBackendAzureResponse.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"

using accounttest::AccountFixture;
using courtrover::GameEnginePlayerAccountError;
using courtrover::GameEnginePlayerAccountErrorExecute;
using engine::Json;
using testing::ElementsAre;

namespace {

using ErrorFormatting = AccountFixture;

// Follows a message from the service's error record to the text shown and logged: the fallback for
// a missing message, the joined details, and the removal of the title id.
TEST_F(ErrorFormatting, MessageDetailsAndTitleIdRemoval) {
    testkit::LogCapture log;
    playfab::PlayFabError empty;
    empty.Error = 1000;
    EXPECT_EQ(account->FormatError(empty).errorMessage, "Unknown Error");

    playfab::PlayFabError detailed;
    detailed.Error = 1000;
    detailed.ErrorMessage = "Bad";
    detailed.ErrorDetails.emplace();
    (*detailed.ErrorDetails)["First"] = {"A", "B"};
    (*detailed.ErrorDetails)["Second"] = {"C"};
    // The detail lists are flattened in key order, without their keys, and joined by ", " on a new
    // line after the message.
    EXPECT_EQ(account->FormatError(detailed).errorMessage, "Bad\nA, B, C");

    // Lower and upper case go; mixed case stays.
    const GameEnginePlayerAccountError titled = account->FormatError("x c0ffee y C0FFEE z C0ffEE", 1000);
    // Only the id itself is cut out, so the spaces on both sides of it remain and "x c0ffee y"
    // keeps two spaces.
    EXPECT_EQ(titled.errorMessage, "x  y  z C0ffEE");
    // The log line carries the text after the removal, with the code written by name: 1000 becomes
    // InvalidParams.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GameEnginePlayerAccount: x  y  z C0ffEE (errorcode InvalidParams)"));
}

TEST_F(ErrorFormatting, LogLevelsByCode) {
    struct Case {
        int32_t code;
        // Empty means that the code must not be logged at all.
        std::optional<engine::LogLevel> level;
    };
    for (const Case& c : {Case{1001, std::nullopt}, Case{1012, std::nullopt}, Case{1184, std::nullopt},
                          Case{20000, std::nullopt}, Case{1074, engine::LogLevel::Warning},
                          Case{1153, engine::LogLevel::Warning}, Case{1210, engine::LogLevel::Error}}) {
        // A new capture for each case, so that lines from the one before cannot count.
        testkit::LogCapture log;
        account->FormatError("message", c.code);
        if (!c.level) {
            EXPECT_EQ(log.Lines().size(), 0u) << c.code;
        } else {
            // The expected text stops before the code's name, so this checks only the level and
            // the message.
            EXPECT_TRUE(log.Contains(*c.level, "GameEnginePlayerAccount: message (errorcode ")) << c.code;
        }
    }
}

// The text is built as function, "#", iteration, "()", then the server's message. Without a
// PlayFab error in the reply the code falls back to 1210.
TEST_F(ErrorFormatting, ServerErrorTextWithAndWithoutPlayFabError) {
    courtrover::GameEnginePlayerAccountExecuteRequest request;
    request.functionName = "StartMatch";
    request.iteration = 1;
    courtrover::GameEnginePlayerAccountBackendAzureResponseError reply;
    reply.ErrorMessage = "JSON parse error";
    GameEnginePlayerAccountErrorExecute plain = GameEnginePlayerAccountErrorExecute::NewError(reply, request);
    EXPECT_EQ(plain.errorMessage, "StartMatch#1(), JSON parse error");
    EXPECT_EQ(plain.playFabError.Error, 1210);
    EXPECT_EQ(plain.logs, "");

    reply.ErrorMessage = "No entry";
    // With a PlayFab error present, its code replaces 1210 and its message follows the server's in
    // brackets.
    reply.PlayFabError.emplace();
    reply.PlayFabError->Error = 1001;
    reply.PlayFabError->ErrorMessage = "Account missing";
    GameEnginePlayerAccountErrorExecute withPlayFab =
        GameEnginePlayerAccountErrorExecute::NewError(reply, request);
    EXPECT_EQ(withPlayFab.errorMessage, "StartMatch#1(), No entry (Account missing)");
    EXPECT_EQ(withPlayFab.playFabError.Error, 1001);
}

using Refusals = AccountFixture;

TEST_F(Refusals, NotLoggedInRefusedBeforeReturnExceptTheLoginCall) {
    auto refused = Call("StartMatch");
    ASSERT_TRUE(refused->error);  // before Execute returned
    EXPECT_EQ(refused->error->playFabError.Error, 1074);
    // A call refused before it is sent has no "#" and iteration number in its text, unlike one
    // that failed after sending.
    EXPECT_EQ(refused->error->errorMessage, "StartMatch(), Player not logged in");

    // Gives the call a back end to go to without signing in, so that the login call runs in the
    // same logged-out state in which StartMatch was refused.
    account->Backend =
        courtrover::PlayerAccount::Deserialize<courtrover::GameEnginePlayerAccountBackendSettings>(
            accounttest::DefaultBackend().dump());
    transport->Enqueue(engine::ScriptedAnswer::Ok(R"({"Done":true})"));
    auto login = Call("PlayerLogin", nullptr, /*noInvalidStateCheck=*/true);
    Finish(login);
    ASSERT_TRUE(login->result);
    EXPECT_EQ((*login->result)["Done"], true);
    // The single request is the login; the refused StartMatch never reached the transport.
    EXPECT_EQ(transport->Requests().size(), 1u);
}

struct SessionEndingCase {
    int32_t code;
    const char* message;
};

// A session ticket the service no longer knows, and a banned account.
const SessionEndingCase kSessionEndings[] = {{1100, "Session ticket gone"}, {1002, "The account is banned"}};

// AccountFixture already brings the test base class, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second copy of that base.
class SessionEndingErrors : public AccountFixture, public testing::WithParamInterface<SessionEndingCase> {};

TEST_P(SessionEndingErrors, ExpireTheSessionAndRefuseTheNextCalls) {
    SignIn();
    playfab::PlayFabError ending;
    ending.Error = GetParam().code;
    ending.ErrorMessage = GetParam().message;
    EXPECT_FALSE(account->ErrorOnInvalidState());
    // Called for its side effect: formatting an error with one of these codes is what marks the
    // session as expired. The returned error is not needed.
    account->FormatError(ending);
    EXPECT_TRUE(account->ErrorOnInvalidState()) << GetParam().code;

    auto refused = Call("FinishMatch");
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->playFabError.Error, 1153);
    EXPECT_EQ(refused->error->errorMessage, "FinishMatch(), Session expired");
    // Refused calls must not go out later either, so a few frames pass before the transport is
    // checked.
    harness.StepFrames(3);
    EXPECT_TRUE(transport->Requests().empty());

    bool refusedRecord = false;
    // This form also builds the refusal and hands it to the callback before it returns, which is
    // why the flag can be checked without stepping any frames.
    EXPECT_TRUE(account->ErrorOnInvalidState(
        "LoadLeaderboard", courtrover::AccountErrorCallback([&](const GameEnginePlayerAccountError& error) {
            refusedRecord = error.errorMessage == "LoadLeaderboard(), Session expired";
        })));
    EXPECT_TRUE(refusedRecord);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionEndingErrors, testing::ValuesIn(kSessionEndings),
                         testkit::CaseIndex());

TEST_F(Refusals, ErrorIfNotLoggedInCountsOnlyTheClient) {
    testkit::LogCapture log;
    std::optional<GameEnginePlayerAccountError> error;
    // The caller's name goes only into the log line, while the error given to the callback holds
    // the bare message.
    EXPECT_TRUE(account->ErrorIfNotLoggedIn("PurchaseItem",
                                            [&](const GameEnginePlayerAccountError& e) { error = e; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMessage, "No user logged in");
    EXPECT_EQ(error->playFabError.Error, 1074);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PurchaseItem: No user logged in"));
    SignIn();
    // An empty callback is enough here, because a signed-in account has no error to report.
    EXPECT_FALSE(account->ErrorIfNotLoggedIn("PurchaseItem", {}));
}

using DiagnosticEvents = AccountFixture;

constexpr auto EventsNamed = accounttest::PlayerEventsNamed;

// Keeps the object's own order, so the ElementsAre checks below fail on a moved key as well as on
// a missing one.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST_F(DiagnosticEvents, FailedSendReportsHeadersWithoutTheToken) {
    // The first switch turns the event on and the second adds its Headers field.
    SignIn(accounttest::DefaultBackend(),
           Json{{"SendEventOnAzureResponseError", true}, {"SendRequestHeaderOnAzureResponseError", true}});
    // The event itself travels as a client call, so those succeed and only the server function
    // gets the 400.
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
        if (request.url.find("/Client/") != std::string::npos)
            return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        return engine::ScriptedAnswer::Status(400, R"({"oops":1})");
    });
    auto call = Call("ShopPurchase");
    Finish(call);
    ASSERT_TRUE(call->error);
    // After the function and iteration come the result, the HTTP status line and the status code,
    // separated by slashes. The status line has a slash of its own in HTTP/1.1.
    EXPECT_EQ(call->error->errorMessage, "ShopPurchase#0(), ProtocolError/HTTP/1.1 400 Bad Request/400");
    // The event goes out separately from the call that caused it, so a few frames are needed
    // before it is looked for.
    harness.StepFrames(3);
    const std::vector<Json> events = EventsNamed(*transport, "player_azure_response_error");
    ASSERT_EQ(events.size(), 1u);
    const Json& body = events[0];
    EXPECT_THAT(Keys(body),
                ElementsAre("FunctionURL", "Error", "ReponseCode", "IsNetworkError", "IsHTTPError", "Result",
                            "DownloadedBytes", "UploadedBytes", "RetryCount", "HasConnectivity",
                            "Reachability", "Platform", "GameVersion", "JSONParseError", "JSON", "Exception",
                            "ExceptionSource", "Headers"));
    EXPECT_EQ(body["FunctionURL"], "https://role1.test/api/ShopPurchase");
    EXPECT_EQ(body["ReponseCode"], 400);
    EXPECT_EQ(body["IsHTTPError"], true);
    EXPECT_EQ(body["Result"], "ProtocolError");
    // The reply body is carried as text, not as a nested object.
    EXPECT_EQ(body["JSON"], R"({"oops":1})");
    EXPECT_EQ(body["Exception"], nullptr);
    // Comparing the whole object is what proves the token absent: any further header would make it
    // unequal.
    EXPECT_EQ(body["Headers"], (Json{{"Content-Type", "application/json; charset=UTF-8"},
                                     {"X-EntityTokenExpire", "2026-12-27T10:00:00.5Z"}}));
}

TEST_F(DiagnosticEvents, FailedSendReportsThePingTimesLastAndOnlyWhenSomeAreKept) {
    SignIn(accounttest::DefaultBackend(), Json{{"SendEventOnAzureResponseError", true}});
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
        if (request.url.find("/Client/") != std::string::npos)
            return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        return engine::ScriptedAnswer::Status(400, "{}");
    });
    // One round without ping times and one with two, of which the second is the marker for a lost
    // ping.
    const std::vector<std::vector<int32_t>> kept = {
        {}, {25, courtrover::GameEngineInternetReachability::kLostPing}};
    for (const std::vector<int32_t>& pings : kept) {
        courtrover::GameEngineInternetReachability::Instance()->listPings = pings;
        // Forgets the previous round's requests, so that exactly one event can be expected in each
        // round.
        transport->ClearRequests();
        auto call = Call("ShopPurchase");
        Finish(call);
        harness.StepFrames(3);
        const std::vector<Json> events = EventsNamed(*transport, "player_azure_response_error");
        ASSERT_EQ(events.size(), 1u);
        const std::vector<std::string> keys = Keys(events[0]);
        if (pings.empty()) {
            EXPECT_EQ(std::count(keys.begin(), keys.end(), "Pings"), 0);
        } else {
            EXPECT_EQ(keys.back(), "Pings");
            EXPECT_EQ(events[0]["Pings"], Json(pings));
        }
    }
}

// The limit is 8,000 characters, not bytes. The nine characters before the value leave room for
// 7,991 of its own, and a cut answer loses its closing quote and brace.
TEST_F(DiagnosticEvents, FinishedEventCutsTheAnswerAtWholeCharactersOrLeavesItOut) {
    // Each euro sign takes three bytes in UTF-8, so 9,000 of them are 27,000 bytes. Cut after
    // 7,991 signs, the text is 9 + 23,973 = 23,982 bytes long, and a cut counted in bytes would
    // give something else.
    std::string euros;
    for (int i = 0; i < 9000; ++i)
        euros += "\u20ac";
    // The answers are {"Long":"..."}: nine characters before the long value.
    struct Case {
        std::string value;
        bool includeJson;
        // Not read when includeJson is false; the event's JSON must then be null.
        std::string expected;
    };
    const std::vector<Case> cases = {
        {std::string(20000, 'x'), true, R"({"Long":")" + std::string(7991, 'x')},
        // 15,000 bytes but 5,000 characters: kept whole, never cut inside a character.
        {euros.substr(0, 5000 * 3), true, R"({"Long":")" + euros.substr(0, 5000 * 3) + R"("})"},
        {euros, true, R"({"Long":")" + euros.substr(0, 7991 * 3)},
        {std::string(20000, 'x'), false, ""},
    };
    for (const Case& c : cases) {
        // Signs in again for each case, because the switches are part of the title data given at
        // sign-in.
        SignIn(accounttest::DefaultBackend(),
               Json{{"SendEventOnAzureResponseFinished", true},
                    {"SendEventOnAzureResponseFinishedIncludeJSON", c.includeJson}});
        const std::string answer = Json{{"Long", c.value}}.dump();
        transport->SetResponder(
            [&](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
                if (request.url.find("/Client/") != std::string::npos)
                    return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
                return engine::ScriptedAnswer::Ok(answer);
            });
        auto call = Call("GetPlayerStats");
        Finish(call);
        ASSERT_TRUE(call->result);
        harness.StepFrames(3);
        const std::vector<Json> events = EventsNamed(*transport, "player_azure_response_finished");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(Keys(events[0]),
                    ElementsAre("FunctionURL", "Error", "ReponseCode", "IsNetworkError", "IsHTTPError",
                                "Result", "DownloadedBytes", "UploadedBytes", "ReceivedBytes", "RetryCount",
                                "HasConnectivity", "Reachability", "Platform", "GameVersion", "JSON"));
        // Counts the whole answer in bytes even when the JSON field is cut: 27,011 for the 9,000
        // euro signs with the eleven characters around them.
        EXPECT_EQ(events[0]["ReceivedBytes"], static_cast<int>(answer.size()));
        if (c.includeJson) {
            // Compared whole, printed short: the texts run to thousands of characters.
            const Json& sent = events[0]["JSON"];
            EXPECT_TRUE(sent == c.expected)
                << "expected " << c.expected.size() << " bytes, sent "
                << (sent.is_string() ? std::to_string(sent.get<std::string>().size()) : sent.dump());
        } else {
            // The key stays in the event with a null value, as the list of keys above requires.
            EXPECT_EQ(events[0]["JSON"], nullptr);
        }
        // The responder refers to this round's answer, which is destroyed when the round ends, so
        // it has to be removed first.
        transport->SetResponder({});
    }
}

TEST_F(DiagnosticEvents, NoEventWithoutEarlyTitleData) {
    SignIn(accounttest::DefaultBackend(), nullptr);
    // The event switches are read from the early title data. Without it the failed call is the
    // only request, and no event follows.
    account->titleDataEarly.reset();
    transport->Enqueue(engine::ScriptedAnswer::Status(400));
    auto call = Call("ShopPurchase");
    Finish(call);
    harness.StepFrames(3);
    EXPECT_EQ(transport->Requests().size(), 1u);
}

TEST_F(DiagnosticEvents, ClientErrorEventNeedsTheFullTitleDataSwitch) {
    SignIn();
    transport->SetResponder([](const engine::HttpRequest&) -> std::optional<engine::ScriptedAnswer> {
        return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
    });
    // Raised while the switch is not yet on, so it is dropped and not kept for later: only
    // "second" may arrive.
    account->WriteClientErrorEvent("first", Json{{"DateString", "x"}});
    account->titleData.emplace();
    account->titleData->Debugging.SendEventOnClientError = true;
    account->WriteClientErrorEvent("second", Json{{"DateString", "x"}});
    harness.StepFrames(3);
    const std::vector<Json> events = EventsNamed(*transport, "player_client_error");
    ASSERT_EQ(events.size(), 1u);
    // The event is the caller's own fields with the message added as Error.
    EXPECT_EQ(events[0], (Json{{"DateString", "x"}, {"Error", "second"}}));
}

using AccountEvents = AccountFixture;

// Both events are raised for a failed login too, the plain one first, so a listener that needs the
// outcome has to use the one with the result.
TEST_F(AccountEvents, LoginHookRaisesBothEventsInOrderAndSetsCrashMetadata) {
    std::vector<std::string> seen;
    auto first = courtrover::PlayerAccount::onPlayerLogin.Subscribe([&] { seen.push_back("login"); });
    auto second = courtrover::PlayerAccount::onPlayerLoginWithResult.Subscribe(
        [&](const courtrover::GameEnginePlayerAccountLoginResult& result) {
            seen.push_back(result.Succeeded() ? "ok" : "failed");
        });
    courtrover::GameEnginePlayerAccountLoginResult failed;
    failed.error = account->FormatError("no", 1001);
    account->OnPlayerLogin(failed);
    EXPECT_EQ(account->crashHandlerUserId, "");  // no player yet
    SignIn();
    // A result without an error counts as a success.
    account->OnPlayerLogin({});
    EXPECT_EQ(account->crashHandlerUserId, "PLAYER1");
    EXPECT_THAT(seen, ElementsAre("login", "failed", "login", "ok"));
    // The events are static and outlive the test, while the handlers write to its local list, so
    // they must be removed before it goes.
    courtrover::PlayerAccount::onPlayerLogin.Unsubscribe(first);
    courtrover::PlayerAccount::onPlayerLoginWithResult.Unsubscribe(second);
}

TEST_F(AccountEvents, CardPackEventsCarryTheUid) {
    // Raising the event without a subscriber must do no harm.
    courtrover::PlayerAccount::OnCardsRedeemed("nobody listens");
    std::string got;
    auto connection =
        courtrover::PlayerAccount::onCardsRedeemed.Subscribe([&](const std::string& uid) { got = uid; });
    courtrover::PlayerAccount::OnCardsRedeemed("pack-7");
    EXPECT_EQ(got, "pack-7");
    courtrover::PlayerAccount::onCardsRedeemed.Unsubscribe(connection);
}

}  // namespace
