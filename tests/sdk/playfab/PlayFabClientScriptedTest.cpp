/*
 * Drives the client through a scripted transport, which records each request and gives the answer
 * a test has prepared, so exact bytes, rare failures and timing can be checked without a server. A
 * test queues an answer or sets a responder, makes a call, and steps the harness's frames to have
 * the answer delivered. The fixture's callbacks keep the last result, the last error and a count
 * of both, which shows whether a call was answered once, twice or not at all. Calls that need a
 * session start with SignedIn, which also clears the records the sign-in left. The last tests
 * cover the chance of simulated failures, a static setting that has to be put back after each of
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabHttp.h"
#include "sdk/playfab/PlayFabPlayerEvent.h"

using engine::HttpHeader;
using engine::HttpRequest;
using engine::ScriptedAnswer;
using playfab::LoginResult;
using playfab::PlayFabClient;
using playfab::PlayFabError;
using testing::ElementsAre;

namespace {

// Has no slash at the end, while Settings adds one. The expected addresses still have a single
// slash before "Client", so the client has to join the two parts without doubling it.
constexpr const char* kBase = "http://backend.test";

// The sign-in parameter set of the login road.
playfab::GetPlayerCombinedInfoRequestParams SignInParameters() {
    playfab::GetPlayerCombinedInfoRequestParams parameters;
    parameters.GetTitleData = true;
    parameters.GetUserAccountInfo = true;
    parameters.TitleDataKeys = std::vector<std::string>{"Backend", "Version", "Splash", "Debugging"};
    return parameters;
}

// The data goes in as it is, so it must already be valid JSON: "{}" gives
// {"code":200,"status":"OK","data":{}}.
std::string Envelope(const std::string& data) {
    return R"({"code":200,"status":"OK","data":)" + data + "}";
}

// The Backend value is JSON inside a string, hence the escaped quotes, and UnknownKey is there so
// that each sign-in also shows that a key the client does not know does no harm.
const std::string kLoginData =
    R"({"SessionTicket":"T-123","PlayFabId":"A1B2C3D4E5F60718","NewlyCreated":false,)"
    R"("LastLoginTime":"2026-01-01T10:00:00.250Z","InfoResultPayload":{"TitleData":)"
    R"({"Backend":"{\"LoadBalancer\":{\"MaxTasks\":4}}"},"AccountInfo":{"PlayFabId":)"
    R"("A1B2C3D4E5F60718","AndroidDeviceInfo":{"AndroidDeviceId":"device-1"}}},)"
    R"("EntityToken":{"EntityToken":"entity-xyz","TokenExpiration":)"
    R"("2026-01-02T10:00:00Z","Entity":{"Id":"0F0F0F0F0F0F0F0F","Type":)"
    R"("title_player_account"}},"UnknownKey":[1,2]})";

// Holds one client with its transport and the record of what its callbacks heard. The callbacks
// capture the fixture, so they are valid only as long as the test runs.
class PlayFabScripted : public testing::Test {
protected:
    testkit::EngineHarness harness;
    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
    // Built before SetUp installs the transport, so the client must look the transport up when it
    // makes a call. If it kept the one it found at construction, the requests would miss the
    // script.
    PlayFabClient client{Settings()};

    std::optional<LoginResult> loggedIn;
    std::optional<PlayFabError> failed;
    // Counts successes and errors together, so a value of 1 means that exactly one of the two
    // callbacks ran, and ran once.
    int callbacks = 0;

    void SetUp() override { engine::Net::SetTransport(transport); }

    static playfab::PlayFabSettings Settings() {
        playfab::PlayFabSettings settings;
        settings.baseUrl = std::string(kBase) + "/";
        settings.titleId = "C0FFEE";
        // Short, so that the time-out test needs little more than a second of frames.
        settings.timeoutSeconds = 1;
        return settings;
    }

    playfab::ResultCallback<LoginResult> OnLogin() {
        return [this](const LoginResult& result) {
            ++callbacks;
            // emplace: the records' ordered maps copy-construct but do not copy-assign.
            loggedIn.emplace(result);
        };
    }
    playfab::ErrorCallback OnError() {
        return [this](const PlayFabError& error) {
            ++callbacks;
            failed.emplace(error);
        };
    }

    void SignInAndroid(bool createAccount) {
        playfab::LoginWithAndroidDeviceIDRequest request;
        request.AndroidDeviceId = "device-1";
        request.CreateAccount = createAccount;
        request.InfoRequestParameters = SignInParameters();
        client.LoginWithAndroidDeviceID(request, OnLogin(), OnError());
    }

    // Signs in and then forgets the request and the callback count, so that the test's own calls
    // start from zero. The session stays in the client, and loggedIn stays set.
    void SignedIn() {
        transport->Enqueue(ScriptedAnswer::Ok(Envelope(kLoginData)));
        SignInAndroid(false);
        harness.Step();
        ASSERT_TRUE(loggedIn);
        transport->ClearRequests();
        callbacks = 0;
    }
};

TEST_F(PlayFabScripted, SignInSendsTheEnvelopeByteForByte) {
    transport->Enqueue(ScriptedAnswer::Ok(Envelope(kLoginData)));
    SignInAndroid(false);
    // The request is there as soon as the call returns; no frame is needed to send it, only to
    // hear the answer.
    ASSERT_EQ(transport->Requests().size(), 1u);
    const HttpRequest& sent = transport->Requests()[0];

    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "http://backend.test/Client/LoginWithAndroidDeviceID");
    // The whole list is compared, so a sign-in made without a session must not carry an
    // X-Authorization header.
    EXPECT_THAT(sent.headers, ElementsAre(HttpHeader{"Content-Type", "application/json"},
                                          HttpHeader{"X-PlayFabSDK", "CourtroverPlayFabClient/1.0"}));
    // Compared as text: flags left unset are sent as false, the title id comes from the settings
    // and not from the request, and the keys have a fixed order. A change in how requests are
    // written shows here first.
    EXPECT_EQ(
        sent.body,
        R"({"AndroidDeviceId":"device-1","CreateAccount":false,"InfoRequestParameters":{"GetPlayerProfile":false,)"
        R"("GetPlayerStatistics":false,"GetTitleData":true,"GetUserAccountInfo":true,"GetUserData":false,)"
        R"("GetUserInventory":false,"GetUserReadOnlyData":false,"GetUserVirtualCurrency":false,)"
        R"("TitleDataKeys":["Backend","Version","Splash","Debugging"]},"TitleId":"C0FFEE"})");
    EXPECT_DOUBLE_EQ(sent.timeoutSeconds, 1);
}

TEST_F(PlayFabScripted, SignInKeepsTheSessionForLaterCalls) {
    transport->Enqueue(ScriptedAnswer::Ok(Envelope(kLoginData)));
    SignInAndroid(false);
    // The answer is queued but not delivered before the next frame, so the client has no session
    // yet.
    EXPECT_FALSE(client.IsClientLoggedIn());
    harness.Step();

    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(loggedIn->SessionTicket, "T-123");
    EXPECT_EQ(loggedIn->PlayFabId, "A1B2C3D4E5F60718");
    EXPECT_FALSE(loggedIn->NewlyCreated);
    // The fraction .250 in the answer has to arrive as 250 milliseconds, in UTC.
    EXPECT_EQ(playfab::ParsePlayFabDate(loggedIn->LastLoginTime),
              engine::DateTime(2026, 1, 1, 10, 0, 0, 250, engine::DateTimeKind::Utc));
    ASSERT_TRUE(loggedIn->InfoResultPayload && loggedIn->InfoResultPayload->TitleData);
    // Reading the answer takes off one layer of escaping. The value is still text, and whoever
    // needs its fields has to parse it again.
    EXPECT_EQ(loggedIn->InfoResultPayload->TitleData->find("Backend")->second,
              R"({"LoadBalancer":{"MaxTasks":4}})");
    EXPECT_EQ(loggedIn->InfoResultPayload->AccountInfo->AndroidDeviceInfo->AndroidDeviceId, "device-1");
    ASSERT_TRUE(loggedIn->EntityToken && loggedIn->EntityToken->Entity);
    EXPECT_EQ(loggedIn->EntityToken->EntityToken, "entity-xyz");
    EXPECT_EQ(loggedIn->EntityToken->Entity->Type, "title_player_account");
    EXPECT_TRUE(client.IsClientLoggedIn());
    EXPECT_EQ(client.EntityToken()->EntityToken, "entity-xyz");

    transport->Enqueue(ScriptedAnswer::Ok(Envelope(R"({"EventId":"e1"})")));
    playfab::WriteClientPlayerEventRequest event;
    event.EventName = "player_client_error";
    // Error is put in before Count and must be sent in that order; a container that sorts its keys
    // would turn them round.
    event.Body = {{"Error", "broken"}, {"Count", 2}};
    std::optional<std::string> eventId;
    client.WritePlayerEvent(
        event, [&](const playfab::WriteEventResponse& done) { eventId = done.EventId; }, OnError());
    harness.Step();

    const HttpRequest& sent = transport->Requests().back();
    EXPECT_EQ(sent.url, "http://backend.test/Client/WritePlayerEvent");
    // The session travels as the ticket from the sign-in, T-123, and not as the entity token that
    // came with it.
    EXPECT_THAT(sent.headers, ElementsAre(HttpHeader{"Content-Type", "application/json"},
                                          HttpHeader{"X-PlayFabSDK", "CourtroverPlayFabClient/1.0"},
                                          HttpHeader{"X-Authorization", "T-123"}));
    EXPECT_EQ(sent.body, R"({"Body":{"Error":"broken","Count":2},"EventName":"player_client_error"})");
    EXPECT_EQ(eventId, "e1");
}

// One answer from the transport and the error record the client must make of it. The number in
// error also gives the expected name, through PlayFabErrorName.
struct ErrorCase {
    const char* name;
    ScriptedAnswer answer;
    int32_t error;
    int32_t httpCode;
    std::string httpStatus;
    std::string message;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

// A suite of its own, because gtest does not let TEST_F and TEST_P share one; the fixture's
// members are inherited.
class PlayFabErrors : public PlayFabScripted, public testing::WithParamInterface<ErrorCase> {};

// Whatever goes wrong, the caller hears one error and no result, and the client is left without a
// session.
TEST_P(PlayFabErrors, MapToTheServiceErrorRecord) {
    const ErrorCase& c = GetParam();
    transport->Enqueue(c.answer);
    SignInAndroid(false);
    harness.Step();

    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(loggedIn);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Error, c.error);
    EXPECT_EQ(failed->ErrorName, playfab::PlayFabErrorName(c.error));
    EXPECT_EQ(failed->HttpCode, c.httpCode);
    EXPECT_EQ(failed->HttpStatus, c.httpStatus);
    EXPECT_EQ(failed->ErrorMessage, c.message);
    EXPECT_FALSE(client.IsClientLoggedIn());
}

// An error the service wrote keeps its own code and status text, such as "BadRequest". Without a
// connection the HTTP code is 0. A page that is not the service's is described by its HTTP status:
// 502 becomes error 1123 with "Bad Gateway". Status 200 is not enough for success: a body that is
// not JSON, or a sign-in answer without a ticket, ends in error 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayFabErrors,
    testing::Values(
        ErrorCase{
            "account_not_found",
            ScriptedAnswer::Status(400, R"({"code":400,"status":"BadRequest","error":"AccountNotFound",)"
                                        R"("errorCode":1001,"errorMessage":"User not found"})"),
            1001, 400, "BadRequest", "User not found"},
        ErrorCase{
            "expired_session",
            ScriptedAnswer::Status(401,
                                   R"({"code":401,"status":"Unauthorized","error":"InvalidSessionTicket",)"
                                   R"("errorCode":1100,"errorMessage":"Expired"})"),
            1100, 401, "Unauthorized", "Expired"},
        ErrorCase{"no_connection", ScriptedAnswer::ConnectionFailure("Failed to connect"), 2, 0, "",
                  "Cannot reach the service: Failed to connect"},
        ErrorCase{"gateway_page", ScriptedAnswer::Status(502, "<html>bad gateway</html>"), 1123, 502,
                  "Bad Gateway", "The service answered HTTP/1.1 502 Bad Gateway"},
        ErrorCase{"not_json", ScriptedAnswer::Ok("<html>"), 3, 200, "", "The answer is not a JSON object"},
        ErrorCase{"no_session_in_answer", ScriptedAnswer::Ok(Envelope(R"({"PlayFabId":"A"})")), 3, 200, "",
                  "The sign-in answer has no session"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(PlayFabScripted, ErrorDetailsKeepTheirOrder) {
    // Zeta stands before Alpha on purpose: a sorted map would swap them and still hold the same
    // entries.
    transport->Enqueue(ScriptedAnswer::Status(
        400, R"({"code":400,"status":"BadRequest","error":"InvalidParams","errorCode":1000,"errorMessage":)"
             R"("Invalid input parameters","errorDetails":{"Zeta":["A","B"],"Alpha":["C"]}})"));
    SignInAndroid(true);
    harness.Step();

    ASSERT_TRUE(failed && failed->ErrorDetails);
    EXPECT_EQ(failed->Error, playfab::PlayFabErrorCode::InvalidParams);
    EXPECT_EQ(failed->ErrorDetails->begin()->first, "Zeta");
    // The report is the message, then a line for each field with its texts joined by a comma, in
    // the order the service sent them.
    EXPECT_EQ(failed->GenerateErrorReport(), "Invalid input parameters\nZeta: A, B\nAlpha: C");
}

TEST_F(PlayFabScripted, RefusesBeforeSendingWhatCannotSucceed) {
    std::vector<int32_t> codes;
    const auto note = [&](const PlayFabError& error) { codes.push_back(error.Error); };

    // No sign-in has happened, so both calls that need a session end in 1074.
    client.WritePlayerEvent({}, {}, note);
    client.GetPlayerCombinedInfo({}, {}, note);
    playfab::PlayFabSettings noTitle = Settings();
    noTitle.titleId.clear();
    client.SetSettings(noTitle);
    // A sign-in needs no session, so it gets as far as the missing title id and ends in 1000.
    client.LoginWithCustomID({}, {}, note);
    // Starts again from the full settings, so the title id is back and the empty address alone
    // causes error 2.
    playfab::PlayFabSettings noAddress = Settings();
    noAddress.baseUrl.clear();
    client.SetSettings(noAddress);
    client.LoginWithCustomID({}, {}, note);

    // No frame was stepped, so the error callbacks ran inside the calls. Callers must be ready to
    // hear an error before the call returns.
    EXPECT_THAT(codes, ElementsAre(1074, 1074, 1000, 2)) << "answered before the calls returned";
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(PlayFabScripted, ASlowServiceEndsInTheTimeOut) {
    // The answer would come after 5 seconds, well past the limit of 1 second in the settings.
    transport->Enqueue(ScriptedAnswer::Ok(Envelope(kLoginData)).AfterSeconds(5));
    SignInAndroid(false);
    harness.Advance(0.9f);
    EXPECT_EQ(callbacks, 0);
    // 0.9 + 0.2 = 1.1 seconds of frames, just past the limit; at 0.9 the call was still open.
    harness.Advance(0.2f);

    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Error, playfab::PlayFabErrorCode::ConnectionError);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PlayFabScripted, AbortAllEndsEveryCallInItsErrorCallback) {
    SignedIn();
    // Ten frames of delay keep both calls open until AbortAll.
    transport->SetResponder(
        [](const HttpRequest&) { return ScriptedAnswer::Ok(Envelope("{}")).AfterFrames(10); });
    client.WritePlayerEvent({{}, "one", {}}, {}, OnError());
    client.WritePlayerEvent({{}, "two", {}}, {}, OnError());
    EXPECT_EQ(client.CallsInFlight(), 2u);
    client.AbortAll();

    // Checked before any frame is stepped: AbortAll has told both callers by the time it returns.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(failed->ErrorMessage, "Cannot reach the service: Request aborted");
    EXPECT_EQ(client.CallsInFlight(), 0u);
    // Twelve frames go past the tenth, when the answers were due, and nobody is called a second
    // time.
    harness.StepFrames(12);
    EXPECT_EQ(callbacks, 2);
}

// Unlike AbortAll, the destructor ends a call in silence, because whoever made it may be gone as
// well.
TEST_F(PlayFabScripted, ADestroyedClientCallsNobodyBack) {
    transport->Enqueue(ScriptedAnswer::Ok(Envelope(kLoginData)).AfterFrames(2));
    {
        PlayFabClient shortLived(Settings());
        playfab::LoginWithCustomIDRequest request;
        request.CustomId = "someone";
        shortLived.LoginWithCustomID(request, OnLogin(), OnError());
    }
    // The answer was due after two frames, so four give it time to arrive if the request had
    // stayed open.
    harness.StepFrames(4);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(transport->InFlight(), 0u);
}

// The call's name becomes the last part of the address, and the callback gets what is inside the
// envelope's data as plain JSON, for calls that have no typed method.
TEST_F(PlayFabScripted, CallApiReachesAnyCallWithTheSession) {
    SignedIn();
    transport->Enqueue(ScriptedAnswer::Ok(Envelope(R"({"Data":{"Stores":"[]"}})")));
    engine::Json data;
    client.CallApi(
        "GetTitleData", {{"Keys", {"Stores"}}}, true, [&](const engine::Json& answer) { data = answer; },
        OnError());
    harness.Step();

    EXPECT_EQ(transport->Requests().back().url, "http://backend.test/Client/GetTitleData");
    EXPECT_EQ(transport->Requests().back().body, R"({"Keys":["Stores"]})");
    EXPECT_EQ(data["Data"]["Stores"], "[]");
}

// Automated play's fault switch: a call that fails by chance is never sent and its caller hears the
// made-up error at once; sign-ins always go, and at 0 nothing is touched.
class SimulatedFailures : public PlayFabScripted {
protected:
    // The base SetUp installs the transport first. A responder then answers by address, since
    // these tests make hundreds of calls and could not queue an answer for each.
    void SetUp() override {
        PlayFabScripted::SetUp();
        transport->SetResponder([](const HttpRequest& request) {
            const bool signIn = request.url.find("Login") != std::string::npos;
            return ScriptedAnswer::Ok(Envelope(signIn ? kLoginData : R"({"Data":{}})"));
        });
    }
    // The chance is static and would otherwise go on failing calls in later tests of the same
    // process.
    void TearDown() override { playfab::PlayFabHttp::simulateFailChance = 0; }
    // A title-data call; whether it reached the transport.
    bool CallSent() {
        // Requests are recorded as the call is made, so comparing the count before the frame tells
        // whether this call went out. The step after it delivers the answer, so that none piles up
        // from call to call.
        const size_t before = transport->Requests().size();
        client.CallApi("GetTitleData", {{"Keys", {"Stores"}}}, true, nullptr, OnError());
        const bool sent = transport->Requests().size() > before;
        harness.Step();
        return sent;
    }
};

TEST_F(SimulatedFailures, ACertainFailureSendsNothingAndTellsTheCallerWhileSignInsStillGo) {
    SignedIn();
    playfab::PlayFabHttp::simulateFailChance = 100;
    testkit::LogCapture log;
    // Taken before the call because CallSent steps a frame, and the log line must begin with the
    // frame in which the call was refused.
    const int frame = engine::Time::FrameCount();
    EXPECT_FALSE(CallSent());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Error, playfab::PlayFabErrorCode::SimulatedFailure);
    EXPECT_EQ(failed->Error, 1112);
    EXPECT_EQ(failed->ErrorMessage, "Simualted error");
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, " AutoPlay - Simulate PlayFab fail for /Client/GetTitleData"));
    EXPECT_EQ(log.Lines().back().text.rfind("@" + std::to_string(frame) + " ", 0), 0u)
        << log.Lines().back().text;

    // Clears both records, so the checks below speak of this second sign-in and not of the first
    // one or the simulated error.
    failed.reset();
    loggedIn.reset();
    SignInAndroid(false);
    EXPECT_EQ(transport->Requests().back().url, "http://backend.test/Client/LoginWithAndroidDeviceID");
    harness.Step();
    EXPECT_TRUE(loggedIn);
    EXPECT_FALSE(failed);
}

TEST_F(SimulatedFailures, TheChanceIsAPercentageAndZeroTouchesNothing) {
    SignedIn();
    playfab::PlayFabHttp::simulateFailChance = 0;
    // The same seed is used twice: once with a call and its frame, once with a frame alone. Equal
    // next numbers mean that the call itself drew none, so seeded runs do not change while the
    // switch is at 0.
    engine::Random::InitState(7);
    EXPECT_TRUE(CallSent());
    const uint32_t afterACall = engine::Random::Generator().NextUInt();
    engine::Random::InitState(7);
    harness.Step();
    EXPECT_EQ(afterACall, engine::Random::Generator().NextUInt()) << "a switched-off fault draws nothing";

    testkit::LogCapture log;
    playfab::PlayFabHttp::simulateFailChance = 25;
    int sent = 0;
    for (int i = 0; i < 400; ++i)
        sent += CallSent() ? 1 : 0;
    // 400 calls at 25 percent leave 300 sent on average, with a standard deviation of about 8.7,
    // so a margin of 40 is more than four of those. It would still catch a chance read as a
    // fraction, or one turned round, which would send about 100.
    EXPECT_NEAR(sent, 300, 40) << "a quarter of the calls fail";
}

}  // namespace
