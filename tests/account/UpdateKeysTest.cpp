// The general update keys of a reply, applied before the caller hears of the result.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountFixture.h"

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;
using testing::ElementsAre;

namespace {

using UpdateKeys = AccountFixture;

TEST_F(UpdateKeys, ServerTimeAndStatisticsBeforeTheResultCallback) {
    SignIn();
    std::vector<std::string> order;
    auto info = courtrover::PlayerAccount::onAccountInfoUpdated.Subscribe([&] {
        order.push_back("account info, Wins=" + std::to_string(account->userProfile.userStatistics["Wins"]));
    });
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"ServerTimeUTC":"{\"Date\":\"2030-05-01T12:00:00Z\"}","UseServerTimeUTC":"True",)"
        R"("UserStatistics":[{"StatisticName":"Wins","Value":7}],"Own":1})"));
    account->Execute(
        "FinishMatch", nullptr,
        [&](const Json& result) {
            order.push_back("result, Own=" + result["Own"].dump() +
                            ", year=" + std::to_string(account->serverTimeUTC().Year()));
        },
        [&](const courtrover::GameEnginePlayerAccountErrorExecute& error) {
            ADD_FAILURE() << error.errorMessage;
        });
    ASSERT_TRUE(harness.StepUntil([&] { return order.size() == 2; }, 100));
    EXPECT_THAT(order, ElementsAre("account info, Wins=7", "result, Own=1, year=2030"));
    courtrover::PlayerAccount::onAccountInfoUpdated.Unsubscribe(info);
}

TEST_F(UpdateKeys, UnreadableServerTimeFallsBackAndIsReported) {
    SignIn();
    account->titleData.emplace();
    account->titleData->Debugging.emplace();
    account->titleData->Debugging->SendEventOnClientError = true;
    account->SyncServerTime(*engine::DateTime::ParseIso8601("2030-05-01T12:00:00Z"), true);
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
        if (request.url.find("/Client/") != std::string::npos)
            return ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        return ScriptedAnswer::Ok(R"({"ServerTimeUTC":"{\"Date\":\"2031-01-01T00:00:00Z\"}","Own":1})");
    });
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->result);  // the remaining keys and the result still come
    EXPECT_LT(account->serverTimeUTC().Year(), 2030);
    harness.StepFrames(3);
    std::vector<Json> events;
    for (const engine::HttpRequest& request : transport->Requests())
        if (request.url.find("/Client/WritePlayerEvent") != std::string::npos)
            events.push_back(Json::parse(request.body));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["EventName"], "player_client_error");
    EXPECT_EQ(events[0]["Body"], (Json{{"DateString", R"({"Date":"2031-01-01T00:00:00Z"})"},
                                       {"CultureInfo", ""},
                                       {"Error", "UseServerTimeUTC is missing"}}));
}

TEST_F(UpdateKeys, AFailingKeyEndsTheCallInItsErrorCallback) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"UserStatistics":{"Wins":1}})"));
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->error);
    EXPECT_THAT(call->error->errorMessage,
                testing::StartsWith(
                    "FinishMatch#0(), Exception while parsing or processing response from 'FinishMatch', "));
}

}  // namespace

namespace {

using Segments = AccountFixture;

TEST_F(Segments, ReplyReplacesTheListAndMembershipFollowsIt) {
    SignIn();
    EXPECT_TRUE(account->IsInSegment("Always"));
    EXPECT_FALSE(account->IsInSegment(""));
    EXPECT_FALSE(account->IsInSegment("Payers"));
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"PlayerSegments":{"Segments":[{"Id":"S1","Name":"Payers"},{"Id":"S2","Name":"Never"}]}})"));
    Finish(Call("PlayerLogin"));
    EXPECT_TRUE(account->IsInSegment("Payers"));
    EXPECT_TRUE(account->IsInSegment("S2"));
    EXPECT_FALSE(account->IsInSegment("Never"));
    transport->Enqueue(ScriptedAnswer::Ok(R"({"PlayerSegments":{}})"));
    Finish(Call("PlayerLogin"));
    EXPECT_FALSE(account->IsInSegment("Payers"));
}

TEST_F(Segments, ExperimentVariablesFromTheTreatment) {
    account->userProfile.treatmentAssignment.emplace();
    account->userProfile.treatmentAssignment->Variables =
        std::vector<playfab::Variable>{{"Shop", "B"}, {"Shop", "C"}, {"Empty", std::nullopt}};
    EXPECT_EQ(account->GetExperimentVariable("Shop", "A"), "B");
    EXPECT_EQ(account->GetExperimentVariable("Missing", "A"), "A");
    EXPECT_EQ(account->GetExperimentVariable("Empty", "A"), "");
}

}  // namespace
