/*
 * Posts JSON to the server's /Client/ calls over HTTP and checks the status, error code and data
 * of the answers, in places also what the store holds afterwards. Most tests sign a player in
 * first and pass the session ticket on through Call, which turns a call's name, request and ticket
 * into a POST; tests of malformed bodies use Post directly. Time comes from the fixture's clock,
 * so expiry is tested by advancing it. Two tables of cases feed the sign-in and wrong-type tests,
 * and the last suite repeats one scenario for each holder of the store's write lock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BackendFixture.h"

using backendtest::Answer;
using backendtest::BackendFixture;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

class ClientApi : public BackendFixture {
protected:
    // Changes only the title id and keeps the fixture's other options. With an id set, a sign-in
    // that names another title, or none, is refused with 1004.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.titleId = "C0FFEE";
        return options;
    }

    // An empty ticket sends no header at all rather than an empty one. The server tells the two
    // situations apart: a missing ticket is 1074, one it does not accept is 1100.
    Answer Call(const std::string& name, Json request, const std::string& ticket = {}) {
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
        return Post("/Client/" + name, request.dump(), headers);
    }
};

// The request and the answer may name the same identity differently, so both names are kept:
// LoginWithIOSDeviceID takes DeviceId but shows it as IosDeviceInfo.IosDeviceId.
struct SignInCase {
    const char* call;
    const char* idField;
    const char* identityInfo;
    const char* identityField;
    const char* origination;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const SignInCase& c, std::ostream* out) {
    *out << c.call;
}

class ClientSignIns : public ClientApi, public testing::WithParamInterface<SignInCase> {};

// One request object is sent three times, and the order matters: the first call must find no
// account, the second creates it, and the third must find that same one.
TEST_P(ClientSignIns, FindOrCreateTheAccountOfTheIdentity) {
    const SignInCase& c = GetParam();
    // The title id is in lower case on purpose. The refusal below is AccountNotFound and not the
    // 1004 of a wrong title, so the id matches whatever its case.
    Json request = {{"TitleId", "c0ffee"}, {c.idField, "identity-1"}};
    const Answer refused = Call(c.call, request);
    EXPECT_EQ(refused.status, 400);
    // The body is compared as text, so the order of its members and its spacing are checked too.
    EXPECT_EQ(refused.body, R"({"code":400,"status":"BadRequest","error":"AccountNotFound","errorCode":1001,)"
                            R"("errorMessage":"User not found"})");

    request["CreateAccount"] = true;
    request["InfoRequestParameters"] = {{"GetUserAccountInfo", true},
                                        {"GetPlayerProfile", true},
                                        {"ProfileConstraints", {{"ShowLastLogin", true}}}};
    const Answer created = Call(c.call, request);
    // Stops the test on a refusal, whose body has no data member for the lines below to read.
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_EQ(created.json["code"], 200);
    EXPECT_EQ(created.json["status"], "OK");
    const Json& data = created.json["data"];
    EXPECT_EQ(data["NewlyCreated"], true);
    const Json& info = data["InfoResultPayload"]["AccountInfo"];
    EXPECT_EQ(info[c.identityInfo][c.identityField], "identity-1");
    EXPECT_EQ(info["TitleInfo"]["Origination"], c.origination);
    EXPECT_EQ(data["InfoResultPayload"]["PlayerProfile"]["LastLogin"], "2026-01-01T00:00:00.000Z");
    EXPECT_FALSE(data["InfoResultPayload"]["PlayerProfile"].contains("Created")) << "not asked for";
    // Exactly one day after the LastLogin above, as the clock has not moved between the two.
    EXPECT_EQ(data["EntityToken"]["TokenExpiration"], "2026-01-02T00:00:00.000Z");

    // With creation off again, a 200 answer can only come from the account made above; the equal
    // PlayFabId shows that no second one was made.
    request["CreateAccount"] = false;
    EXPECT_EQ(Call(c.call, request).json["data"]["PlayFabId"], data["PlayFabId"]);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClientSignIns,
    testing::Values(SignInCase{"LoginWithAndroidDeviceID", "AndroidDeviceId", "AndroidDeviceInfo",
                               "AndroidDeviceId", "Android"},
                    SignInCase{"LoginWithIOSDeviceID", "DeviceId", "IosDeviceInfo", "IosDeviceId", "IOS"},
                    SignInCase{"LoginWithCustomID", "CustomId", "CustomIdInfo", "CustomId", "CustomId"}),
    [](const testing::TestParamInfo<SignInCase>& info) { return std::string(info.param.call); });

TEST_F(ClientApi, RefusesBadSignInRequests) {
    // Takes the body as text because some of these are not objects or not complete JSON. An answer
    // without an errorCode yields 0, so a request wrongly accepted shows up as (200, 0).
    const auto errorOf = [this](const std::string& call, const std::string& body) {
        const Answer answer = Post("/Client/" + call, body);
        return std::pair(answer.status, answer.json.value("errorCode", 0));
    };
    EXPECT_EQ(errorOf("LoginWithCustomID", R"({"TitleId":"OTHER","CustomId":"a","CreateAccount":true})"),
              std::pair(400, 1004));
    EXPECT_EQ(errorOf("LoginWithCustomID", R"({"CustomId":"a","CreateAccount":true})"), std::pair(400, 1004));
    EXPECT_EQ(errorOf("LoginWithCustomID", R"({"TitleId":"C0FFEE","CustomId":""})"), std::pair(400, 1000));
    EXPECT_EQ(
        errorOf("LoginWithCustomID", R"({"TitleId":"C0FFEE","CustomId":")" + std::string(101, 'x') + R"("})"),
        std::pair(400, 1000));
    // Readable JSON, but a list where the request must be an object.
    EXPECT_EQ(errorOf("LoginWithCustomID", "[1,2]"), std::pair(400, 1000));
    EXPECT_EQ(errorOf("LoginWithCustomID", std::string(100, '[')), std::pair(400, 1000))
        << "too deep to read";
    // Only an access token the identity stand-in issued signs in.
    EXPECT_EQ(errorOf("LoginWithFacebook", R"({"TitleId":"C0FFEE","AccessToken":"t"})"),
              std::pair(400, 1013));
    // A sign-in the server does not offer is 404, unlike the 400 of the other refusals here.
    EXPECT_EQ(errorOf("LoginWithPSN", R"({"TitleId":"C0FFEE"})"), std::pair(404, 1039));

    const Answer details = Post("/Client/LoginWithCustomID", R"({"TitleId":"C0FFEE"})");
    // Maps each field to a list of messages, here {"CustomId":["required"]}.
    EXPECT_EQ(details.json["errorDetails"], Json({{"CustomId", {"required"}}}));
}

TEST_F(ClientApi, CallsNeedAValidSessionTicket) {
    const auto player = SignIn("player");
    const Json event = {{"EventName", "player_test"}};
    EXPECT_EQ(Call("WritePlayerEvent", event).json["errorCode"], 1074);
    EXPECT_EQ(Call("WritePlayerEvent", event, "made-up").json["errorCode"], 1100);
    EXPECT_EQ(Call("WritePlayerEvent", event, player.entityToken).json["errorCode"], 1100)
        << "an entity token is no session ticket";
    EXPECT_EQ(Call("WritePlayerEvent", event, player.sessionTicket).status, 200);
    // Moves the clock by 86400 seconds without waiting. The ticket accepted just before is refused
    // at exactly 24 hours, so that instant already counts as expired.
    clock->AdvanceSeconds(24 * 3600);
    const Answer expired = Call("WritePlayerEvent", event, player.sessionTicket);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.json["error"], "InvalidSessionTicket");
    EXPECT_EQ(expired.json["errorMessage"], "The session ticket has expired");
}

TEST_F(ClientApi, PlayerEventsKeepTheirBodyAndTimestamp) {
    const auto player = SignIn("player");
    const Answer written = Call("WritePlayerEvent",
                                {{"EventName", "player_purchase_failed"},
                                 {"Body", {{"Item", "pack"}}},
                                 {"Timestamp", "2025-06-01T08:00:00.5Z"}},
                                player.sessionTicket);
    ASSERT_EQ(written.status, 200) << written.body;
    EXPECT_EQ(written.json["data"]["EventId"].get<std::string>().size(), 32u);
    // This call and the next must fail without storing anything; the count of one event below
    // would show it if either did.
    EXPECT_EQ(Call("WritePlayerEvent", {{"EventName", "x"}, {"Body", "text"}}, player.sessionTicket).status,
              400);
    EXPECT_EQ(Call("WritePlayerEvent", {{"EventName", "x"}, {"Timestamp", "yesterday"}}, player.sessionTicket)
                  .status,
              400);

    // The transaction is a temporary and ends with this statement, so the checks below hold
    // nothing open in the store.
    const auto events = server->GetStore().Begin().PlayerEvents(player.playFabId);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].body, R"({"Item":"pack"})");
    // The fraction .5 is half a second, so it reads back as 500 ms and not as 5.
    EXPECT_EQ(backend::FormatUtc(events[0].timestampMs), "2025-06-01T08:00:00.500Z");
    // The time of receipt comes from the server's clock, whatever Timestamp the client sent.
    EXPECT_EQ(events[0].receivedMs, clock->NowMilliseconds());
}

TEST_F(ClientApi, OtherPlayersShowOnlyWhatAnyoneMaySee) {
    const auto me = SignIn("me");
    const auto other = SignIn("other");
    {
        // The inner scope ends this write transaction before any call is made to the server.
        auto store = server->GetStore().Begin();
        // Gives the other player read-only data, so that its absence from the answer below means
        // it was withheld, not that there was none.
        store.SetUserData(other.playFabId, backend::DataScope::ReadOnly, "Team", "{}");
        ASSERT_TRUE(store.Commit());
    }
    const Json parameters = {{"GetUserAccountInfo", true},
                             {"GetUserReadOnlyData", true},
                             {"GetTitleData", true},
                             {"TitleDataKeys", {"Backend", "Absent"}}};
    const Answer answer =
        Call("GetPlayerCombinedInfo", {{"PlayFabId", other.playFabId}, {"InfoRequestParameters", parameters}},
             me.sessionTicket);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const Json& payload = answer.json["data"]["InfoResultPayload"];
    EXPECT_EQ(payload["AccountInfo"]["PlayFabId"], other.playFabId);
    EXPECT_FALSE(payload["AccountInfo"].contains("CustomIdInfo"));
    EXPECT_FALSE(payload.contains("UserReadOnlyData"));
    // Two keys were asked for and one comes back: a key without a value is left out, not answered
    // as null.
    EXPECT_EQ(payload["TitleData"].size(), 1u);

    EXPECT_EQ(Call("GetPlayerCombinedInfo",
                   {{"PlayFabId", "NOSUCHPLAYER"}, {"InfoRequestParameters", parameters}}, me.sessionTicket)
                  .json["errorCode"],
              1001);
}

TEST_F(ClientApi, ConcurrentSignInsAllSucceed) {
    constexpr int kCallers = 8;
    std::vector<std::thread> callers;
    // Sized before the threads start, so each one writes its own element and no lock is needed.
    std::vector<int> statuses(kCallers);
    for (int i = 0; i < kCallers; ++i) {
        // The index is captured by value; by reference, a thread could see the loop's later values
        // and use another caller's slot.
        callers.emplace_back([&, i] {
            httplib::Client own("127.0.0.1", server->Port());
            const std::string body = Json{
                {"TitleId", "C0FFEE"},
                {"CustomId", "parallel-" + std::to_string(i)},
                {"CreateAccount", true}}.dump();
            const auto result = own.Post("/Client/LoginWithCustomID", body, "application/json");
            // A call that got no answer at all is recorded as 0, which fails the comparison with
            // 200.
            statuses[i] = result ? result->status : 0;
        });
    }
    // Every thread must be joined before statuses is read, and before the thread objects are
    // destroyed, which would end the process.
    for (auto& caller : callers)
        caller.join();
    EXPECT_EQ(statuses, std::vector<int>(kCallers, 200));
}

// The field is the full dotted path, looked up in errorDetails as one flat key. A bad element in a
// list is reported under the list's name, without its index.
struct WrongTypeCase {
    const char* name;
    const char* call;
    const char* body;
    const char* field;
};

void PrintTo(const WrongTypeCase& c, std::ostream* out) {
    *out << c.name;
}

class WrongTypes : public ClientApi, public testing::WithParamInterface<WrongTypeCase> {};

// A member of the wrong type is the caller's mistake, named in the answer; it never reads as absent or false
// (a "true" in text once read as false answered AccountNotFound).
TEST_P(WrongTypes, AreInvalidParamsNamingTheField) {
    const WrongTypeCase& c = GetParam();
    const auto player = SignIn("player");
    // The ticket goes along even with the sign-in cases, so one test body serves every call in the
    // table.
    const Answer answer =
        Post(std::string("/Client/") + c.call, c.body, {{"X-Authorization", player.sessionTicket}});
    EXPECT_EQ(answer.status, 400) << answer.body;
    EXPECT_EQ(answer.json["errorCode"], 1000) << answer.body;
    EXPECT_TRUE(answer.json["errorDetails"].contains(c.field)) << answer.body;

    // A refused request must also leave no trace: no account for the identity and no event for the
    // player.
    auto store = server->GetStore().BeginRead();
    EXPECT_FALSE(store.FindAccountByIdentity(backend::IdentityKind::CustomId, "wrong-typed"));
    EXPECT_TRUE(store.PlayerEvents(player.playFabId).empty());
}

// Each body has exactly one member of the wrong type and is otherwise well formed, so the field
// named in the answer can only be that one.
INSTANTIATE_TEST_SUITE_P(
    Fields, WrongTypes,
    testing::Values(
        WrongTypeCase{"create_account_as_text", "LoginWithCustomID",
                      R"({"TitleId":"C0FFEE","CustomId":"wrong-typed","CreateAccount":"true"})",
                      "CreateAccount"},
        WrongTypeCase{"identity_as_number", "LoginWithCustomID",
                      R"({"TitleId":"C0FFEE","CustomId":5,"CreateAccount":true})", "CustomId"},
        WrongTypeCase{"title_id_as_number", "LoginWithCustomID",
                      R"({"TitleId":7,"CustomId":"wrong-typed","CreateAccount":true})", "TitleId"},
        WrongTypeCase{"info_parameters_as_list", "LoginWithCustomID",
                      R"({"TitleId":"C0FFEE","CustomId":"wrong-typed","CreateAccount":true,)"
                      R"("InfoRequestParameters":[]})",
                      "InfoRequestParameters"},
        WrongTypeCase{"info_flag_as_text", "LoginWithCustomID",
                      R"({"TitleId":"C0FFEE","CustomId":"wrong-typed","CreateAccount":true,)"
                      R"("InfoRequestParameters":{"GetUserAccountInfo":"true"}})",
                      "InfoRequestParameters.GetUserAccountInfo"},
        WrongTypeCase{"key_list_with_a_number", "GetPlayerCombinedInfo",
                      R"({"InfoRequestParameters":{"GetTitleData":true,"TitleDataKeys":["Backend",1]}})",
                      "InfoRequestParameters.TitleDataKeys"},
        WrongTypeCase{"profile_constraint_as_number", "GetPlayerCombinedInfo",
                      R"({"InfoRequestParameters":{"GetPlayerProfile":true,)"
                      R"("ProfileConstraints":{"ShowLastLogin":1}}})",
                      "InfoRequestParameters.ProfileConstraints.ShowLastLogin"},
        WrongTypeCase{"player_id_as_number", "GetPlayerCombinedInfo",
                      R"({"PlayFabId":5,"InfoRequestParameters":{}})", "PlayFabId"},
        WrongTypeCase{"event_name_as_number", "WritePlayerEvent", R"({"EventName":3})", "EventName"},
        WrongTypeCase{"timestamp_as_number", "WritePlayerEvent", R"({"EventName":"x","Timestamp":5})",
                      "Timestamp"}),
    [](const testing::TestParamInfo<WrongTypeCase>& info) { return std::string(info.param.name); });

// Who holds the store's write lock while a call needs it: another call of this server, or another process
// on the same database file.
enum class LockHolder { ThisServer, AnotherProcess };

// Needs a store in a file, because one case opens the same database a second time by its path.
class HeldWriteLock : public backendtest::OnFileStore<ClientApi>,
                      public testing::WithParamInterface<LockHolder> {};

// The store cannot check the ticket: that is the server's failure, logged, not the player's invalid session
// (which would sign a valid player out). Reads go on beside the held lock.
TEST_P(HeldWriteLock, ASessionCheckAnswersAServerErrorNotAnInvalidTicket) {
    const auto player = SignIn("player");
    // Declared before holder so that it is destroyed after it: the transaction must end before the
    // store it belongs to.
    std::unique_ptr<backend::Store> otherProcess;
    std::optional<backend::StoreTransaction> holder;
    if (GetParam() == LockHolder::ThisServer) {
        holder.emplace(server->GetStore().Begin());
    } else {
        std::string error;
        otherProcess = backend::Store::Open({file.Path(), clock}, &error);
        ASSERT_TRUE(otherProcess) << error;
        holder.emplace(otherProcess->Begin());
    }
    // Makes sure the lock is really held; otherwise the checks below would prove nothing.
    ASSERT_FALSE(holder->Failed()) << holder->Error();

    const Json event = {{"EventName", "while_locked"}};
    const Answer locked = Call("WritePlayerEvent", event, player.sessionTicket);
    EXPECT_GE(locked.status, 500) << locked.body;
    EXPECT_LT(locked.status, 600) << locked.body;
    EXPECT_NE(locked.json.value("errorCode", 0), 1100) << locked.body;
    EXPECT_THAT(Log(), testing::HasSubstr("store failure"));
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(player.sessionTicket)));

    // The function exists and would succeed, so the 500 below comes from the token check and not
    // from a missing function, which would be a 404.
    server->Functions().Register("Echo",
                                 [](backend::FunctionCall&) { return backend::FunctionReply::Data({}); });
    const Answer function = CallFunction("Echo", Json::object(), player.entityToken);
    EXPECT_EQ(function.status, 500) << "the entity token could not be checked either: " << function.body;

    // The same ticket works here while the lock is held, so it was never the ticket that was at
    // fault.
    const Answer read =
        Call("GetPlayerCombinedInfo", {{"InfoRequestParameters", {{"GetUserAccountInfo", true}}}},
             player.sessionTicket);
    EXPECT_EQ(read.status, 200) << read.body;

    // Ends the transaction without a commit, which frees the lock. The event then goes through,
    // and a count of one shows that the failed attempt stored nothing.
    holder.reset();
    EXPECT_EQ(Call("WritePlayerEvent", event, player.sessionTicket).status, 200);
    EXPECT_EQ(server->GetStore().BeginRead().PlayerEvents(player.playFabId).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldWriteLock,
                         testing::Values(LockHolder::ThisServer, LockHolder::AnotherProcess),
                         [](const testing::TestParamInfo<LockHolder>& info) {
                             return std::string(info.param == LockHolder::ThisServer ? "ThisServer"
                                                                                     : "AnotherProcess");
                         });

}  // namespace
