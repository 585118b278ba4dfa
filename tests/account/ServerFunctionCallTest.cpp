// Server-function calls over a scripted transport: envelope, headers, defaults, endpoints, the retry
// table, the reply directives and the merge of iterations.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "AccountFixture.h"
#include "account/GameEnginePlayerAccountBackendAzure.h"
#include "debug/Autoplay.h"
#include "kit/LogCapture.h"

using accounttest::AccountFixture;
using engine::HttpHeader;
using engine::Json;
using engine::ScriptedAnswer;
using testing::ElementsAre;

namespace {

// Returns the names in the order the object iterates them. The engine's Json keeps insertion
// order, which is what lets the tests below check the position of a key and not just its presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

using Envelope = AccountFixture;

// The body is compared as text, not as parsed JSON, so key order, spacing, number format and the
// null for a missing installed version are all pinned. A default that is added, renamed or moved
// has to be changed in the expected string as well.
TEST_F(Envelope, BodyAndHeadersByteForByte) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Answer":42})"));
    auto call = Call("StartMatch", Json{{"Mode", "Quick"}});
    Finish(call);
    ASSERT_TRUE(call->result);
    EXPECT_EQ((*call->result)["Answer"], 42);

    const engine::HttpRequest& sent = transport->Requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://role1.test/api/StartMatch");
    EXPECT_EQ(sent.headers, (engine::HttpHeaders{{"Content-Type", "application/json; charset=UTF-8"},
                                                 {"X-EntityToken", "ENTITY-TOKEN"},
                                                 {"X-EntityTokenExpire", "2026-12-27T10:00:00.5Z"}}));
    // The session and play times, both clock values and the ExecuteID are dumped back into the
    // expected text. Comparing them proves only their position and written form, so the ExecuteID
    // and TimeUTC are also matched against patterns further down.
    const Json argument = Argument(0);
    // The values that change from run to run are taken from what was sent; everything else is fixed.
    const std::string expected =
        R"({"Agent":"client","FunctionName":"StartMatch","FunctionArgument":{"Mode":"Quick","Platform":"Android",)"
        R"("GameVersion":"1.4.2","GameVersionInstalled":null,"BundleVersionCode":"142","BuildType":"Development",)"
        R"("IsGuest":true,"LoginSessionUID":")" +
        account->loginSessionUniqueID + R"(","SessionTime":)" + argument["SessionTime"].dump() +
        R"(,"PlayTime":)" + argument["PlayTime"].dump() + R"(,"IsFacebook":false,"ServerTimeUTC":)" +
        argument["ServerTimeUTC"].dump() + R"(,"TimeUTC":)" + argument["TimeUTC"].dump() +
        R"(,"CatalogVersion":"Main","ExecuteID":)" + argument["ExecuteID"].dump() + R"(,"Iteration":0}})";
    EXPECT_EQ(sent.body, expected);
    EXPECT_THAT(argument["ExecuteID"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // The fraction is optional and holds one to three digits, so both "10:00:00Z" and
    // "10:00:00.5Z" pass while a seven-digit fraction fails.
    EXPECT_THAT(
        argument["TimeUTC"].get<std::string>(),
        testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]{1,3})?Z"));
}

// The two headers are decided independently. A token without an expiry sends only the token
// header, and an empty token with an expiry still sends the expiry header. The expiry text goes
// out exactly as received, whether it has no fraction or seven digits.
TEST_F(Envelope, TokenExpiryFormsAndAnEmptyTokenSendsNoHeader) {
    struct Case {
        Json entityToken;
        engine::HttpHeaders headers;
    };
    const std::vector<Case> cases = {
        {Json::parse(R"({"EntityToken":"T1","TokenExpiration":"2026-12-27T10:00:00Z"})"),
         {{"Content-Type", "application/json; charset=UTF-8"},
          {"X-EntityToken", "T1"},
          {"X-EntityTokenExpire", "2026-12-27T10:00:00Z"}}},
        {Json::parse(R"({"EntityToken":"T2","TokenExpiration":"2026-12-27T10:00:00.1234567Z"})"),
         {{"Content-Type", "application/json; charset=UTF-8"},
          {"X-EntityToken", "T2"},
          {"X-EntityTokenExpire", "2026-12-27T10:00:00.1234567Z"}}},
        {Json::parse(R"({"EntityToken":"T3"})"),
         {{"Content-Type", "application/json; charset=UTF-8"}, {"X-EntityToken", "T3"}}},
        {Json::parse(R"({"EntityToken":"","TokenExpiration":"2026-12-27T10:00:00.25Z"})"),
         {{"Content-Type", "application/json; charset=UTF-8"},
          {"X-EntityTokenExpire", "2026-12-27T10:00:00.25Z"}}},
    };
    for (const Case& c : cases) {
        // Signing in again for each row installs that row's token. The lookup of request 0 below
        // needs the new sign-in to start with an empty request list, otherwise it would read the
        // headers of the first row again.
        SignIn(accounttest::DefaultBackend(), nullptr, c.entityToken);
        transport->Enqueue(ScriptedAnswer::Ok("{}"));
        auto call = Call("Ping");
        Finish(call);
        EXPECT_EQ(transport->Requests().at(0).headers, c.headers) << c.entityToken.dump();
    }
}

// Caller keys keep their place at the front, and a default is appended only when its key is not
// there yet. Platform and ExecuteID therefore appear once, in the caller's position with the
// caller's value, and are missing from their usual places among the defaults. Iteration still
// comes last.
TEST_F(Envelope, DefaultsInOrderAfterTheCallersKeysWhichWin) {
    SignIn();
    account->userProfile.installVersion = "1.0.0";
    // The assignment is optional, so it has to be created before its fields can be set. Variables
    // is left unset on purpose, to show how an absent field is written.
    account->userProfile.treatmentAssignment.emplace();
    account->userProfile.treatmentAssignment->Variants = std::vector<std::string>{"B"};
    // An empty catalog version is sent as null and not as an empty string; the key itself stays in
    // the argument.
    account->buildValues.catalogVersion.clear();
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    auto call = Call("Shop", Json{{"Own", 1}, {"Platform", "iOS"}, {"ExecuteID", "mine"}});
    Finish(call);
    const Json argument = Argument(0);
    EXPECT_THAT(Keys(argument),
                ElementsAre("Own", "Platform", "ExecuteID", "GameVersion", "GameVersionInstalled",
                            "BundleVersionCode", "BuildType", "IsGuest", "LoginSessionUID", "SessionTime",
                            "PlayTime", "IsFacebook", "ServerTimeUTC", "TimeUTC", "CatalogVersion",
                            "TreatmentAssignment", "Iteration"));
    EXPECT_EQ(argument["Platform"], "iOS");
    EXPECT_EQ(argument["ExecuteID"], "mine");
    EXPECT_EQ(argument["GameVersionInstalled"], "1.0.0");
    EXPECT_EQ(argument["CatalogVersion"], nullptr);
    // The account's writer writes what a record leaves absent as null.
    EXPECT_EQ(argument["TreatmentAssignment"].dump(), R"({"Variables":null,"Variants":["B"]})");
}

TEST_F(Envelope, EmptyTreatmentAssignmentIsLeftOut) {
    SignIn();
    account->userProfile.treatmentAssignment.emplace();
    // The list is present but has no entries, and Variables is absent. Nothing is left to report,
    // so the whole key is dropped, unlike the catalog version, which keeps its key with a null.
    account->userProfile.treatmentAssignment->Variants = std::vector<std::string>{};
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    Finish(Call("Shop"));
    EXPECT_FALSE(Argument(0).contains("TreatmentAssignment"));
}

using RecordForms = AccountFixture;

TEST_F(RecordForms, ARecordsFieldsAreTheArgumentKeysWithAbsentOnesNull) {
    SignIn();
    accounttest::MatchRequest request;
    // Only the stadium is set. Mode still arrives as "Quick" from the record's own default, while
    // Rematch and the nested Tier have no value and are written as null rather than skipped.
    request.Choice.Stadium = "Arena";
    request.History = {accounttest::StadiumChoice{"Park", 2}};
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    // The callbacks hold the outcome by shared pointer, so it stays valid for as long as either of
    // them is kept.
    auto outcome = std::make_shared<Outcome>();
    account->Execute(
        "StartMatch", request, [outcome](const Json& result) { outcome->result = result; },
        [outcome](const courtrover::GameEnginePlayerAccountErrorExecute& error) { outcome->error = error; });
    Finish(outcome);
    const std::string sent = transport->Requests().at(0).body;
    // Only the start is compared, because the defaults that follow Platform include values that
    // change from run to run. The prefix is enough to show that the record's fields come first, in
    // order, with the defaults after them.
    EXPECT_THAT(sent,
                testing::StartsWith(
                    R"({"Agent":"client","FunctionName":"StartMatch","FunctionArgument":{"Mode":"Quick",)"
                    R"("Rematch":null,"Choice":{"Stadium":"Arena","Tier":null},)"
                    R"("History":[{"Stadium":"Park","Tier":2}],"Platform":"Android",)"));
}

TEST_F(RecordForms, TypedFormsReadTheMergedMapIntoTheRecord) {
    SignIn();
    // Two iterations: the record is read from the merged map, later iterations winning; keys that are not
    // fields are dropped and fields the map lacks keep their defaults.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Iterate":true,"Coins":1,"Unknown":9})"));
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Coins":5})"));
    std::optional<accounttest::MatchReward> reward;
    account->ExecuteTyped<accounttest::MatchReward>(
        "FinishMatch", Json{{"Score", 3}}, [&](const accounttest::MatchReward& r) { reward = r; },
        [](const courtrover::GameEnginePlayerAccountErrorExecute& e) { ADD_FAILURE() << e.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return reward.has_value(); }, 100));
    // Coins is 1 in the first reply and 5 in the second, so the merged map gives 5. Neither reply
    // mentions Gems, so 7 is the record's default.
    EXPECT_EQ(reward->Coins, 5);
    EXPECT_EQ(reward->Gems, 7);
    EXPECT_EQ(Argument(0)["Score"], 3);

    // The record argument with a typed result; the error callback passes through unchanged, and an absent
    // result callback is simply not called.
    transport->ClearRequests();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Closed"}})"));
    std::optional<std::string> error;
    accounttest::MatchRequest request;
    account->ExecuteTyped<accounttest::MatchReward>(
        "FinishMatch", request, {},
        [&](const courtrover::GameEnginePlayerAccountErrorExecute& e) { error = e.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return error.has_value(); }, 100));
    EXPECT_EQ(*error, "FinishMatch#0(), Closed");
    EXPECT_EQ(Argument(0).at("Rematch"), nullptr);

    transport->Enqueue(ScriptedAnswer::Ok(R"({"Coins":2})"));
    // With neither callback given there is nothing to wait for, so a fixed number of frames is
    // stepped instead. The count is then 2: the call that ended in "Closed" and this one.
    account->ExecuteTyped<accounttest::MatchReward>("FinishMatch", request, {}, {});
    harness.StepFrames(5);
    EXPECT_EQ(transport->Requests().size(), 2u);
}

using Endpoints = AccountFixture;

TEST_F(Endpoints, ByBuildTypeOverridesAndThePlayersRecord) {
    Json backend = accounttest::DefaultBackend();
    // "Special" stands in both entries with different addresses, which makes the precedence
    // visible: the later entry wins.
    backend["BackendsConfiguration"]["Azure"]["EndpointsOverride"] = Json::parse(R"([
        {"Functions":["Special"],"Endpoints":["https://a0/","https://a1/","https://a2/"]},
        {"Functions":["Other","Special"],"Endpoints":["https://b0/","https://b1/","https://b2/"]}])");
    SignIn(backend);
    using BuildType = courtrover::GameEngineBuildSettings::BuildType;
    using Azure = courtrover::GameEnginePlayerAccountBackendAzure;
    // The choice follows the signed-in account's current values, so changing the build type
    // between calls takes effect at once. Development takes the second address of a list and
    // Production the third: "Special" gives b1, then b2.
    EXPECT_EQ(Azure::ChooseEndpoint("Plain"), "https://role1.test/api/");
    EXPECT_EQ(Azure::ChooseEndpoint("Special"), "https://b1/");
    account->buildValues.buildType = BuildType::Production;
    EXPECT_EQ(Azure::ChooseEndpoint("Plain"), "https://role2.test/api/");
    EXPECT_EQ(Azure::ChooseEndpoint("Special"), "https://b2/");
    account->buildValues.buildType = BuildType::Development;
    // The player's own record comes before the shared settings, even for a function that an
    // override names. The expected address is the first of the player's list, where the shared
    // lists gave their second for the same build type.
    account->userProfile.userReadOnlyData.Backend =
        courtrover::PlayerAccount::Deserialize<courtrover::GameEnginePlayerAccountBackendSettings>(
            R"({"BackendsConfiguration":{"Azure":{"Endpoints":["https://p0/","https://p1/"]}}})");
    EXPECT_EQ(Azure::ChooseEndpoint("Special"), "https://p0/");
}

// A missing endpoint is found before anything is sent, yet it is still reported through the error
// callback on a later step. Callers can rely on no callback running inside Execute, for this
// failure too.
TEST_F(Endpoints, NoUsableEndpointEndsInTheErrorCallback) {
    for (const Json& backend :
         {Json(nullptr), Json::parse(R"({"BackendsConfiguration":{"Azure":{"Endpoints":["x"]}}})")}) {
        SignIn(backend);
        auto call = Call("StartMatch");
        EXPECT_FALSE(call->Done());  // never before Execute returned
        Finish(call);
        ASSERT_TRUE(call->error) << backend.dump();
        EXPECT_EQ(call->error->errorMessage, "StartMatch#0(), No server-function endpoint for 'StartMatch'");
        EXPECT_EQ(call->error->playFabError.Error, 1210);
        EXPECT_TRUE(transport->Requests().empty());
    }
}

using RetryTable = AccountFixture;

TEST_F(RetryTable, Cases) {
    // Here sends counts attempts including the first one, so a row that must not retry has 1. The
    // error text is empty for rows that succeed.
    struct Case {
        const char* name;
        Json retryHandling;
        std::vector<ScriptedAnswer> answers;
        size_t sends;
        bool succeeds;
        std::string error;
    };
    // Each variant below starts from a copy of these settings and changes as little as possible,
    // so a row that behaves differently points to the setting it changed. The default fall-off
    // table has three waits, which is why four connection failures in a row use it up: one first
    // send and three retries.
    const Json standard = accounttest::DefaultBackend()["BackendsConfiguration"]["Azure"]["RetryHandling"];
    Json strict = standard;
    strict["StrictHttpResponse"] = true;
    // Without the table there is no wait to take, so even a status that is normally retried ends
    // the call after one send. An empty code list has the same effect for statuses.
    Json noTable = standard;
    noTable.erase("FallOffTime");
    Json emptyCodes = standard;
    emptyCodes["ResponseCode"] = Json::array();
    // 304 is listed here, but without strict handling it counts as a success and the list is not
    // consulted. 204 is listed so that a row can show that strict handling still leaves 2xx alone.
    Json lists304 = standard;
    lists304["ResponseCode"] = Json::array({204, 304});
    Json strict304 = lists304;
    strict304["StrictHttpResponse"] = true;
    Json dataProcessing = standard;
    dataProcessing["RetryOnDataProcessingError"] = true;
    Json noConnection = standard;
    noConnection["RetryOnConnectionError"] = false;
    const std::vector<Case> cases = {
        {"listed 5xx twice then 200",
         standard,
         {ScriptedAnswer::Status(500), ScriptedAnswer::Status(503), ScriptedAnswer::Ok("{}")},
         3,
         true,
         ""},
        {"unlisted status",
         standard,
         {ScriptedAnswer::Status(404)},
         1,
         false,
         "StartMatch#0(), ProtocolError/HTTP/1.1 404 Not Found/404"},
        {"connection errors past the table",
         standard,
         {ScriptedAnswer::ConnectionFailure(), ScriptedAnswer::ConnectionFailure(),
          ScriptedAnswer::ConnectionFailure(), ScriptedAnswer::ConnectionFailure()},
         4,
         false,
         "StartMatch#0(), ConnectionError/Failed to connect to host/0"},
        {"data processing not retried",
         standard,
         {ScriptedAnswer::DataProcessingFailure()},
         1,
         false,
         "StartMatch#0(), DataProcessingError/Cannot process the answer/200"},
        {"no table",
         noTable,
         {ScriptedAnswer::Status(500)},
         1,
         false,
         "StartMatch#0(), ProtocolError/HTTP/1.1 500 Internal Server Error/500"},
        {"empty code list",
         emptyCodes,
         {ScriptedAnswer::Status(500)},
         1,
         false,
         "StartMatch#0(), ProtocolError/HTTP/1.1 500 Internal Server Error/500"},
        {"success never retried unless strict", lists304, {ScriptedAnswer::Status(304, "")}, 1, true, ""},
        {"strict retries a listed status outside 2xx",
         strict304,
         {ScriptedAnswer::Status(304, ""), ScriptedAnswer::Ok("{}")},
         2,
         true,
         ""},
        {"strict never retries 2xx", strict304, {ScriptedAnswer::Status(204, "")}, 1, true, ""},
        {"strict leaves an unlisted status", strict, {ScriptedAnswer::Status(304, "")}, 1, true, ""},
        {"data processing retried when switched on",
         dataProcessing,
         {ScriptedAnswer::DataProcessingFailure(), ScriptedAnswer::Ok("{}")},
         2,
         true,
         ""},
        {"connection errors not retried when switched off",
         noConnection,
         {ScriptedAnswer::ConnectionFailure()},
         1,
         false,
         "StartMatch#0(), ConnectionError/Failed to connect to host/0"},
    };
    for (const Case& c : cases) {
        Json backend = accounttest::DefaultBackend();
        backend["BackendsConfiguration"]["Azure"]["RetryHandling"] = c.retryHandling;
        SignIn(backend);
        for (const ScriptedAnswer& answer : c.answers)
            transport->Enqueue(answer);
        auto call = Call("StartMatch");
        Finish(call);
        EXPECT_EQ(transport->Requests().size(), c.sends) << c.name;
        EXPECT_EQ(call->result.has_value(), c.succeeds) << c.name;
        // The text is compared only when an error arrived. A missing or unexpected error is
        // already caught by the check on the result above.
        if (call->error) {
            EXPECT_EQ(call->error->errorMessage, c.error) << c.name;
        }
        // Every attempt re-sends the same bytes, so one "ExecuteID".
        for (const engine::HttpRequest& sent : transport->Requests())
            EXPECT_EQ(sent.body, transport->Requests()[0].body) << c.name;
        transport->ClearRequests();
    }
}

TEST_F(RetryTable, AutomatedPlayRetriesOnlyTheFirstAttemptAtItsChance) {
    struct Case {
        bool active;
        float chance;
        size_t sends;
    };
    // Without a table of its own the simulated retry still comes, and it never repeats.
    Json backend = accounttest::DefaultBackend();
    backend["BackendsConfiguration"]["Azure"]["RetryHandling"].erase("FallOffTime");
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    // Chances of 1 and 0 make the draw certain, so the test does not depend on luck. The last row
    // shows that a full chance does nothing while autoplay is inactive.
    for (const Case& c : {Case{true, 1.0f, 2}, Case{true, 0.0f, 1}, Case{false, 1.0f, 1}}) {
        autoplay->IsAutoplayActive = c.active;
        autoplay->requestRetrySimulateFailChance = c.chance;
        SignIn(backend);
        // Declared inside the loop so that the lines counted below belong to this row only.
        testkit::LogCapture log;
        transport->Enqueue(ScriptedAnswer::Ok(R"({"A":1})"));
        // Two answers are queued for every row, although a row without a simulated retry uses just
        // one. The differing values of A tell which attempt was handled.
        transport->Enqueue(ScriptedAnswer::Ok(R"({"A":2})"));
        auto call = Call("StartMatch");
        Finish(call);
        ASSERT_TRUE(call->result);
        ASSERT_EQ(transport->Requests().size(), c.sends) << c.active << " " << c.chance;
        EXPECT_EQ(transport->Requests().back().body, transport->Requests().front().body);
        // The answer of the attempt that counts is the one handled.
        EXPECT_EQ((*call->result)["A"], c.sends == 2 ? 2 : 1);
        size_t logged = 0;
        for (const testkit::LogCapture::Line& line : log.Lines())
            logged += line.text == "Simulated request retry: StartMatch" ? 1 : 0;
        EXPECT_EQ(logged, c.sends - 1);
        // Uses up the answer left by a row with a single send, since the next row must start with
        // its own first answer.
        while (transport->QueuedAnswers() > 0)
            Finish(Call("Drain"));
    }
}

// Three listed failures walk through the whole fall-off table, and the fourth send succeeds. The
// gaps between sends have to be 0.5, 1 and 2 seconds.
TEST_F(RetryTable, WaitsTheFallOffTimesInRealTime) {
    SignIn();
    for (int i = 0; i < 3; ++i)
        transport->Enqueue(ScriptedAnswer::Status(500));
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    const double start = harness.Clock().RealSeconds();
    std::vector<double> sentAt;
    auto call = Call("StartMatch");
    size_t seen = 0;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The condition doubles as a probe: whenever it is checked, it notes the time if the
            // request count has grown. Times are only as fine as one step, hence the tolerance.
            // Two sends within one step would be noted once and fail the count of four.
            if (transport->Requests().size() > seen) {
                seen = transport->Requests().size();
                sentAt.push_back(harness.Clock().RealSeconds() - start);
            }
            return call->Done();
        },
        1000));
    ASSERT_EQ(sentAt.size(), 4u);
    EXPECT_NEAR(sentAt[1] - sentAt[0], 0.5, 0.05);
    EXPECT_NEAR(sentAt[2] - sentAt[1], 1.0, 0.05);
    EXPECT_NEAR(sentAt[3] - sentAt[2], 2.0, 0.05);
}

using Replies = AccountFixture;

// The first answer asks for a wait and a repeat, which goes out with RetryCount 1 and the Slot
// arguments but the same ExecuteID, TimeUTC and Iteration 0. The second answer carries its data
// inside ResponseData and asks to iterate, which leads to a third send with Iteration 1.
TEST_F(Replies, ThrottleThenTryAgainThenIterateMerged) {
    SignIn();
    transport->Enqueue(
        ScriptedAnswer::Ok(R"({"ThrottleClient":2.5,"TryAgain":true,"TryAgainArguments":{"Slot":3}})"));
    transport->Enqueue(ScriptedAnswer::Ok(R"({"ResponseData":{"Iterate":true,"A":1}})"));
    transport->Enqueue(ScriptedAnswer::Ok(R"({"A":2,"B":3})"));
    std::vector<int32_t> iterations;
    auto call = Call("PlayerLogin", Json{{"Own", true}}, false, [&](int32_t i) { iterations.push_back(i); });
    // The throttle holds the same answer for 2.5 s of real time before the try-again send.
    harness.Advance(2.3f);
    EXPECT_EQ(transport->Requests().size(), 1u);
    Finish(call);
    ASSERT_TRUE(call->result);
    // Merged from the second and third answers: A goes from 1 to 2, B is added, and Iterate stays
    // true because the third answer does not mention it. Nothing of the first answer's directives
    // ends up in the result.
    EXPECT_EQ(*call->result, (Json{{"Iterate", true}, {"A", 2}, {"B", 3}}));
    // The iteration callback reports only the follow-up iteration; neither the first send nor its
    // repeat triggers it.
    EXPECT_THAT(iterations, ElementsAre(1));
    ASSERT_EQ(transport->Requests().size(), 3u);
    const Json first = Argument(0), second = Argument(1), third = Argument(2);
    EXPECT_EQ(second["ExecuteID"], first["ExecuteID"]);
    EXPECT_EQ(third["ExecuteID"], first["ExecuteID"]);
    EXPECT_EQ(second["TimeUTC"], first["TimeUTC"]);
    EXPECT_FALSE(first.contains("RetryCount"));
    EXPECT_EQ(second["RetryCount"], 1);
    EXPECT_EQ(second["RetryArguments"], (Json{{"Slot", 3}}));
    EXPECT_EQ(second["Iteration"], 0);
    // The retry count is carried into the next iteration, but the retry arguments belong to the
    // repeated send alone and are dropped again.
    EXPECT_EQ(third["RetryCount"], 1);
    EXPECT_FALSE(third.contains("RetryArguments"));
    EXPECT_EQ(third["Iteration"], 1);
}

// An empty body is a reply without data, not a parse error, so the iteration ends normally and the
// data gathered so far is delivered.
TEST_F(Replies, EmptySecondBodyGivesTheFirstIterationsData) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Iterate":true,"A":1})"));
    transport->Enqueue(ScriptedAnswer::Ok(""));
    auto call = Call("Claim");
    Finish(call);
    ASSERT_TRUE(call->result);
    EXPECT_EQ(*call->result, (Json{{"Iterate", true}, {"A", 1}}));
}

TEST_F(Replies, ErrorsWithDataAndUnreadableAnswers) {
    SignIn();
    // Data that comes with an error is applied before the error is reported, and not merged.
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"Error":{"ErrorMessage":"Not enough gems","PlayFabError":{"Error":1059,"ErrorMessage":"Insufficient"}},)"
        R"("ResponseData":{"SyncPlayerAccount":true}})"));
    bool syncSetWhenReported = false;
    // The flag lives on a shared instance, so it is cleared first; a value left over from earlier
    // would make the check below pass by itself.
    courtrover::GameEngineConnectivity::Instance()->syncPlayerAccountRequired = false;
    std::optional<courtrover::GameEnginePlayerAccountErrorExecute> error;
    account->Execute(
        "ShopPurchase", nullptr, [](const Json&) { ADD_FAILURE(); },
        [&](const courtrover::GameEnginePlayerAccountErrorExecute& e) {
            error = e;
            // Read inside the callback because the order is what matters. Looking at the flag
            // after the wait could not tell whether the data was applied before or after the error
            // was reported.
            syncSetWhenReported = courtrover::GameEngineConnectivity::Instance()->syncPlayerAccountRequired;
        });
    ASSERT_TRUE(harness.StepUntil([&] { return error.has_value(); }, 100));
    EXPECT_TRUE(syncSetWhenReported);
    EXPECT_EQ(error->errorMessage, "ShopPurchase#0(), Not enough gems (Insufficient)");
    EXPECT_EQ(error->playFabError.Error, 1059);

    // The array is cut off, so parsing itself fails. The reported code is the same 1210 as for a
    // missing endpoint.
    transport->Enqueue(ScriptedAnswer::Ok("[1,2"));
    auto unreadable = Call("StartMatch");
    Finish(unreadable);
    ASSERT_TRUE(unreadable->error);
    EXPECT_EQ(unreadable->error->errorMessage, "StartMatch#0(), JSON parse error");
    EXPECT_EQ(unreadable->error->playFabError.Error, 1210);
}

// An exception from the caller's result callback does not escape into the frame loop but is turned
// into an error for the same call. A caller can therefore see its error callback run after its
// result callback has already started.
TEST_F(Replies, AFailingResultCallbackEndsInTheErrorCallbackWithTheFailuresKind) {
    SignIn();
    struct Case {
        const char* answer;
        std::function<void()> fail;
        const char* kindAndMessage;
    };
    const std::vector<Case> cases = {
        {R"({"A":1})", [] { throw std::runtime_error("caller broke"); }, "std::runtime_error: caller broke"},
        // After a throttle wait the answer is handled outside the send as well.
        {R"({"ThrottleClient":0.5,"A":1})", [] { throw std::out_of_range("no slot"); },
         "std::out_of_range: no slot"},
    };
    for (const Case& c : cases) {
        transport->Enqueue(ScriptedAnswer::Ok(c.answer));
        std::optional<std::string> failure;
        account->Execute(
            "Claim", nullptr, [&](const Json&) { c.fail(); },
            [&](const courtrover::GameEnginePlayerAccountErrorExecute& e) { failure = e.errorMessage; });
        ASSERT_TRUE(harness.StepUntil([&] { return failure.has_value(); }, 100)) << c.answer;
        // The failure's kind and message; C++ keeps no trace of where it was thrown.
        EXPECT_EQ(*failure,
                  std::string("Claim#0(), Exception while parsing or processing response from 'Claim', ") +
                      c.kindAndMessage);
    }
}

TEST_F(Replies, AReplyOfAnotherShapeIsAJsonParseError) {
    SignIn();
    // These bodies are valid JSON with the wrong type in one place, and they are reported just
    // like broken text. In the third, the error "Closed" is not passed on because the ResponseData
    // beside it is unreadable, so the shape is checked before the error is reported.
    const char* unreadable[] = {
        R"({"ResponseData":[1,2]})",
        R"({"ResponseData":"text"})",
        R"({"Error":{"ErrorMessage":"Closed"},"ResponseData":7})",
        R"({"TryAgain":true,"TryAgainArguments":[1]})",
        R"({"ThrottleClient":"soon","A":1})",
        R"([{"A":1}])",
    };
    for (const char* body : unreadable) {
        transport->Enqueue(ScriptedAnswer::Ok(body));
        auto call = Call("StartMatch");
        Finish(call);
        ASSERT_TRUE(call->error) << body;
        EXPECT_EQ(call->error->errorMessage, "StartMatch#0(), JSON parse error") << body;
    }
    // A null ResponseData is a reply without data.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"ResponseData":null})"));
    auto call = Call("StartMatch");
    Finish(call);
    ASSERT_TRUE(call->result);
    // The caller gets an empty object rather than null, so a result callback can look up keys
    // without checking for null first.
    EXPECT_EQ(*call->result, Json::object());
}

using JsonOperations = AccountFixture;

// The values are already JSON text and are inserted as they are, so "2" becomes a number and only
// a value with its own quotes becomes a string. Keys are plain text and need escaping. Entries
// keep insertion order, B before A, and an empty or unparsable value drops its entry without
// spoiling the rest.
TEST_F(JsonOperations, SerializeEscapesKeysAndLeavesOutInvalidValues) {
    testkit::LogCapture log;
    engine::OrderedMap<std::string, std::string> values;
    values.insert_or_assign("B", R"({"x":1})");
    values.insert_or_assign("Empty", "");
    values.insert_or_assign("Quote\"Key", "2");
    values.insert_or_assign("Broken", "{not json");
    values.insert_or_assign("A", "\"text\"");
    const std::string text = courtrover::PlayerAccount::Serialize(values);
    EXPECT_EQ(text, R"({"B":{"x":1},"Quote\"Key":2,"A":"text"})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Broken' is not valid JSON"));
}

}  // namespace
