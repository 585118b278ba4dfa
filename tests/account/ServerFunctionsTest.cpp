// Calls through the descriptors of ServerFunctions.h: the request records send the very bytes the hand-built
// argument maps they replaced sent, and the reply is read as the descriptor's reply record.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/PlayerAccountPlayerStats.h"
#include "account/PlayerAccountUserReadOnlyDataConsent.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/data/JsonMapping.h"
#include "kit/CallersPart.h"

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;

namespace {

namespace functions = courtrover::ServerFunctions;
using courtrover::PlayerAccount;

using testkit::CallersPart;

struct SameBytesCase {
    const char* name;
    // The function's wire name and the argument map its call site built by hand.
    const char* functionName;
    Json handBuilt;
    // The same call through the descriptor and its request record.
    std::function<void(PlayerAccount&)> send;
};

using Descriptors = AccountFixture;

TEST_F(Descriptors, RequestRecordsSendTheBytesOfTheHandBuiltMaps) {
    SignIn();
    playfab::ItemInstance instance;
    instance.ItemId = "Hoop";
    instance.ItemInstanceId = "I-1";
    instance.UnitCurrency = "GC";
    courtrover::PlayerAccountUserReadOnlyDataConsent consent;
    consent.ConsentGivenPolicy = true;
    const std::vector<SameBytesCase> cases = {
        {"three counters", "ReportNewSession",
         Json{{"SessionCount", 2}, {"SessionCountTotal", 7}, {"SessionCountOnFirstLogin", 5}},
         [](PlayerAccount& account) {
             account.ExecuteTyped(functions::ReportNewSession, courtrover::ReportNewSessionRequest{2, 7, 5},
                                  {}, {});
         }},
        {"no arguments", "PrepareSlamDunk", Json::object(),
         [](PlayerAccount& account) {
             account.ExecuteTyped(functions::PrepareSlamDunk, courtrover::NoArguments{}, {}, {});
         }},
        {"a nested record with absent fields written as null", "ProcessPendingPurchaseFailed",
         Json{{"ItemInstance", PlayerAccount::ToJson(instance)}},
         [instance](PlayerAccount& account) {
             account.ExecuteTyped(functions::ProcessPendingPurchaseFailed,
                                  courtrover::ProcessPendingPurchaseFailedRequest{instance}, {}, {});
         }},
        {"texts that need escapes", "PromotionEvent",
         Json{{"Action", "Shown"},
              {"Name", "Caf\u00e9 \"Deal\""},
              {"Store", "S1"},
              {"Context", "Menu\\Main"},
              {"Impression", ""}},
         [](PlayerAccount& account) {
             courtrover::PromotionEventRequest event;
             event.Action = "Shown";
             event.Name = "Caf\u00e9 \"Deal\"";
             event.Store = "S1";
             event.Context = "Menu\\Main";
             event.Impression = "";
             account.ExecuteTyped(functions::PromotionEvent, event, {}, {});
         }},
        {"a victory pack's redeem: its state sent, no ads pack left out", "CardPackRedeem",
         Json{{"CardUID", "P-1"},
              {"Type", "VictoryCardPack"},
              {"SubType", "Gold"},
              {"ItemInstanceID", ""},
              {"Bonus", true},
              {"RepeatedItemIDs", Json::array({"CharacterPlayer07", "CharacterPlayer07"})},
              {"UnavailableContentIndexes", Json::array({2})},
              {"CountPackOpen", true},
              {"LastRedeemTimesAverage", 60.0},
              {"State", "Unlocked"}},
         [](PlayerAccount& account) {
             courtrover::CardPackRedeemRequest redeem;
             redeem.CardUID = "P-1";
             redeem.Type = "VictoryCardPack";
             redeem.SubType = "Gold";
             redeem.Bonus = true;
             redeem.RepeatedItemIDs = {"CharacterPlayer07", "CharacterPlayer07"};
             redeem.UnavailableContentIndexes = {2};
             redeem.CountPackOpen = true;
             redeem.LastRedeemTimesAverage = 60;
             redeem.State = "Unlocked";
             account.ExecuteTyped(functions::CardPackRedeem, redeem, {}, {});
         }},
        {"an absent attempt as null", "SlamDunkReward",
         Json{
             {"Golden", true}, {"Result", 2}, {"Index", 1}, {"Tier", 3}, {"UID", "U-9"}, {"Attempt", Json()}},
         [](PlayerAccount& account) {
             account.ExecuteTyped(functions::SlamDunkReward,
                                  courtrover::SlamDunkRewardRequest{true, 2, 1, 3, "U-9", Json()}, {}, {});
         }},
        {"an absent choice as null", "StaminaUpdate",
         Json{
             {"Price", 20}, {"Players", Json::array({Json{{"ItemID", "P1"}}})}, {"EnableAutoRefill", Json()}},
         [](PlayerAccount& account) {
             account.ExecuteTyped(
                 functions::StaminaUpdate,
                 courtrover::StaminaUpdateRequest{20, Json::array({Json{{"ItemID", "P1"}}}), std::nullopt},
                 {}, {});
         }},
        {"a given choice", "StaminaUpdate",
         Json{{"Price", 0}, {"Players", Json::array()}, {"EnableAutoRefill", false}},
         [](PlayerAccount& account) {
             account.ExecuteTyped(functions::StaminaUpdate,
                                  courtrover::StaminaUpdateRequest{0, Json::array(), false}, {}, {});
         }},
        {"a record written by the engine's own writer", "UpdateConsent", engine::ToJson(consent),
         [consent](PlayerAccount& account) {
             account.ExecuteTyped(functions::UpdateConsent, consent, {}, {});
         }},
    };
    for (const SameBytesCase& c : cases) {
        transport->ClearRequests();
        transport->Enqueue(ScriptedAnswer::Ok("{}"));
        transport->Enqueue(ScriptedAnswer::Ok("{}"));
        Finish(Call(c.functionName, c.handBuilt));
        c.send(*account);
        ASSERT_TRUE(harness.StepUntil([&] { return transport->Requests().size() == 2; }, 100)) << c.name;
        const std::string before = transport->Requests().at(0).body;
        const std::string after = transport->Requests().at(1).body;
        EXPECT_EQ(CallersPart(after), CallersPart(before)) << c.name;
        EXPECT_NE(before.find("\"Platform\":"), std::string::npos) << c.name;
        EXPECT_EQ(transport->Requests().at(1).url, transport->Requests().at(0).url) << c.name;
    }
}

TEST_F(Descriptors, TheReplyIsReadAsTheReplyRecordOrHandedOverAsTheMergedMap) {
    SignIn();
    transport->Enqueue(ScriptedAnswer::Ok(R"({"TotalPlayedSeconds":42,"Unknown":1})"));
    std::optional<courtrover::PlayerAccountPlayerStats> stats;
    account->ExecuteTyped(
        functions::GetPlayerStats, courtrover::GetPlayerStatsRequest{"P-7"},
        [&](const courtrover::PlayerAccountPlayerStats& reply) { stats = reply; },
        [](const courtrover::GameEnginePlayerAccountErrorExecute& e) { ADD_FAILURE() << e.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return stats.has_value(); }, 100));
    EXPECT_EQ(stats->TotalPlayedSeconds, 42);
    EXPECT_EQ(transport->Requests().at(0).url, "https://role1.test/api/GetPlayerStats");
    EXPECT_EQ(Argument(0)["PlayerID"], "P-7");

    // Two iterations merged: the caller of a map reply sees every key, later iterations winning.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Iterate":true,"Count":1,"Again":"true"})"));
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Again":"false"})"));
    std::optional<Json> merged;
    account->ExecuteTyped(
        functions::PlayerMaintenance, courtrover::PlayerMaintenanceRequest{4},
        [&](const Json& reply) { merged = reply; },
        [](const courtrover::GameEnginePlayerAccountErrorExecute& e) { ADD_FAILURE() << e.errorMessage; });
    ASSERT_TRUE(harness.StepUntil([&] { return merged.has_value(); }, 100));
    EXPECT_EQ((*merged)["Count"], 1);
    EXPECT_EQ((*merged)["Again"], "false");
    EXPECT_EQ(Argument(1)["Count"], 4);
}

}  // namespace
