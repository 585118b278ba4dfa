// The general update keys of a reply, applied before the caller hears of the result.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/device/DeviceInfo.h"
#include "framework/SegmentsManager.h"
#include "kit/LogCapture.h"

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;
using testing::ElementsAre;

namespace {

// Counts the shop updates that the replies ask for.
class UpdateKeys : public AccountFixture {
protected:
    // The callback captures this and counts into the fixture's own member, so it may only be
    // called while the fixture lives.
    void SetUp() override {
        AccountFixture::SetUp();
        courtrover::PlayerAccount::SetShopUpdateRequest([this] { ++shopUpdates; });
    }

    int shopUpdates = 0;
};

// The store "Daily" as a login loads it, and the definition of the item the replies below put in it.
void LoadDailyStore(courtrover::PlayerAccount& account) {
    // The store has to be there before a reply names it: a reply refreshes a store the account
    // already has and only logs one it does not.
    account.AddStore("Daily");
    auto gem = std::make_shared<courtrover::GameEngineItemDefinition>();
    gem->itemID = "Gem";
    courtrover::Items::Instance()->AddItem(gem);
}

// Both callbacks write into one list and read the account's state at that moment. The texts
// therefore prove the order of the calls and also that the statistics and the clock were already
// updated when each call came.
TEST_F(UpdateKeys, ServerTimeAndStatisticsBeforeTheResultCallback) {
    SignIn();
    std::vector<std::string> order;
    auto info = courtrover::PlayerAccount::onAccountInfoUpdated.Subscribe([&] {
        order.push_back("account info, Wins=" + std::to_string(account->userProfile.userStatistics["Wins"]));
    });
    // ServerTimeUTC is a string that itself holds JSON, hence the escaped quotes, and
    // UseServerTimeUTC is the text "True" rather than a boolean.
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
    // The event is static and outlives the test, while the handler refers to the local list, so it
    // has to be removed before the list goes away.
    courtrover::PlayerAccount::onAccountInfoUpdated.Unsubscribe(info);
}

// The date itself is well formed; what makes the server time unreadable is that UseServerTimeUTC
// is absent from the reply. The test follows both effects: the clock leaves server time, and one
// client-error event carries the details.
TEST_F(UpdateKeys, UnreadableServerTimeFallsBackAndIsReported) {
    SignIn();
    // The switch for error events lives in the title data, so a record must exist before it can be
    // turned on.
    account->titleData.emplace();
    account->titleData->Debugging.SendEventOnClientError = true;
    // The clock is first set to 2030 so that the fallback shows. A year below 2030 afterwards
    // means that the 2031 of the reply was not taken and that the earlier server time was not kept
    // either.
    account->SyncServerTime(*engine::DateTime::ParseIso8601("2030-05-01T12:00:00Z"), true);
    engine::DeviceInfo::Current().MutableFacts().cultureName = "de-DE";
    // One responder serves two kinds of request, told apart by the URL: client API calls get the
    // API's envelope with code and data, and the function call gets the bare reply.
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
        if (request.url.find("/Client/") != std::string::npos)
            return ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        return ScriptedAnswer::Ok(R"({"ServerTimeUTC":"{\"Date\":\"2031-01-01T00:00:00Z\"}","Own":1})");
    });
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->result);  // the remaining keys and the result still come
    EXPECT_LT(account->serverTimeUTC().Year(), 2030);
    // The event travels in a request of its own, so a few frames are stepped before the requests
    // are searched. The search filters by URL because the list also holds the function call.
    harness.StepFrames(3);
    std::vector<Json> events;
    for (const engine::HttpRequest& request : transport->Requests())
        if (request.url.find("/Client/WritePlayerEvent") != std::string::npos)
            events.push_back(Json::parse(request.body));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["EventName"], "player_client_error");
    // The body carries the text exactly as it was received, the device's culture set above, and
    // the reason, so a report can be understood without the reply.
    EXPECT_EQ(events[0]["Body"], (Json{{"DateString", R"({"Date":"2031-01-01T00:00:00Z"})"},
                                       {"CultureInfo", "de-DE"},
                                       {"Error", "UseServerTimeUTC is missing"}}));
}

// One readable value of each general key that leaves state behind; the probes tell whether it was applied.
struct GeneralKey {
    const char* key;
    const char* readable;
};
// The position in this table matters: the order test treats a lower index as "applied earlier", so
// the rows must stand in the order in which the account applies the keys. A new key belongs at its
// place in that order, not simply at the end.
constexpr GeneralKey kGeneralKeys[] = {
    {"Stores", R"([{"StoreId":"Daily","StoreData":{"StoreId":"Daily","Store":[{"ItemId":"Gem"}]}}])"},
    {"UserInventory", R"({"Inventory":[{"ItemId":"Ball","ItemInstanceId":"I1"}]})"},
    {"VirtualCurrency", R"({"CO":250})"},
    {"UserData", R"({"Data":{"Anything":{"Value":"1"}}})"},
    {"UserReadOnlyData",
     R"({"Data":{"Backend":{"Value":"{\"BackendsConfiguration\":{\"Azure\":{\"Endpoints\":[\"x\"]}}}"}}})"},
    {"PlayerSegments", R"({"Segments":[{"Id":"S1","Name":"Payers"}]})"},
    {"UserStatistics", R"([{"StatisticName":"Wins","Value":7}])"},
    {"UpdatePlayerStatistics", R"({"Points":12})"},
};

// The values are built by position, in Probe and in both expectations, so a change in the order of
// the fields must be made in all three places. "UserData" has no flag here.
struct Applied {
    bool stores, inventory, balances, readOnly, segments, userStatistics, playerStatistics;
    bool operator==(const Applied&) const = default;
};

// The store is dereferenced without a check, so LoadDailyStore must have run first. The account is
// const, and contains looks a key up without inserting it, so probing leaves the maps as they
// were.
Applied Probe(const courtrover::PlayerAccount& account) {
    const auto& profile = account.userProfile;
    return {!account.GetStore("Daily")->storeItems.empty(),
            !profile.userInventory.empty(),
            profile.userVirtualCurrency.contains("CO"),
            profile.userReadOnlyData.Backend.has_value(),
            !profile.playerSegments.empty(),
            profile.userStatistics.contains("Wins"),
            profile.playerStatistics.contains("Points")};
}

// The parameter is the index in kGeneralKeys of the one key that is sent broken.
class GeneralKeyOrder : public AccountFixture, public testing::WithParamInterface<size_t> {};

// Every key but the broken one is readable: the keys before it stay applied, the rest never run, and the
// caller hears of the failure. The user data reaches the profile only after the segments.
TEST_P(GeneralKeyOrder, ABrokenKeyStopsTheKeysAfterIt) {
    const size_t broken = GetParam();
    SignIn();
    LoadDailyStore(*account);
    // The broken key gets a plain string, which fits none of the rows, since each readable value
    // is an array or an object.
    Json reply = Json::object();
    for (size_t i = 0; i < std::size(kGeneralKeys); ++i)
        reply[kGeneralKeys[i].key] =
            i == broken ? Json("not a record") : Json::parse(kGeneralKeys[i].readable);
    transport->Enqueue(ScriptedAnswer::Ok(reply.dump()));
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->error);
    EXPECT_THAT(call->error->errorMessage, testing::HasSubstr(kGeneralKeys[broken].key));
    // The comparison is strict, so the broken key does not count as applied. With
    // "VirtualCurrency" broken (index 2), "Stores" and "UserInventory" give true and the others
    // give false.
    const auto before = [&](const char* key) {
        for (size_t i = 0; i < broken; ++i)
            if (std::string(kGeneralKeys[i].key) == key) return true;
        return false;
    };
    // The read-only flag follows "PlayerSegments" instead of its own key. With "PlayerSegments"
    // broken (index 5), "UserReadOnlyData" (index 4) was readable, yet Backend must still be
    // missing, because the user data is handed on only after the segments.
    const Applied expected{before("Stores"),
                           before("UserInventory"),
                           before("VirtualCurrency"),
                           before("PlayerSegments"),
                           before("PlayerSegments"),
                           before("UserStatistics"),
                           before("UpdatePlayerStatistics")};
    EXPECT_EQ(Probe(*account), expected);
}

// Range leaves out its end, so the indexes run from 0 to 7, one case for each row. The key serves
// as the case name, which works because GoogleTest accepts names of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EachKey, GeneralKeyOrder, testing::Range<size_t>(0, std::size(kGeneralKeys)),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(kGeneralKeys[info.param].key);
                         });

TEST_F(UpdateKeys, EveryGeneralKeyIsAppliedAndRaisesItsEventsBeforeTheResult) {
    SignIn();
    LoadDailyStore(*account);
    Json reply = Json::object();
    for (const GeneralKey& key : kGeneralKeys)
        reply[key.key] = Json::parse(key.readable);
    // The flag is text in capitals here, so the count of 1 below also shows that its case does not
    // matter.
    reply["RequestShopUpdate"] = "TRUE";
    std::vector<std::string> events;
    // The handlers are added after the sign-in and the store setup, so the list holds only what
    // this reply raises.
    auto inventory =
        courtrover::PlayerAccount::onInventoryUpdated.Subscribe([&] { events.push_back("inventory"); });
    auto currency =
        courtrover::PlayerAccount::onVirtualCurrencyChanged.Subscribe([&] { events.push_back("currency"); });
    auto info = courtrover::PlayerAccount::onAccountInfoUpdated.Subscribe([&] { events.push_back("info"); });
    transport->Enqueue(ScriptedAnswer::Ok(reply.dump()));
    auto call = Call("FinishMatch");
    Finish(call);
    // The handlers go before the first ASSERT, which would leave the test early and keep them
    // subscribed with a reference to a dead list.
    courtrover::PlayerAccount::onInventoryUpdated.Unsubscribe(inventory);
    courtrover::PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(currency);
    courtrover::PlayerAccount::onAccountInfoUpdated.Unsubscribe(info);
    ASSERT_TRUE(call->result);
    EXPECT_EQ(Probe(*account), (Applied{true, true, true, true, true, true, true}));
    // The inventory's own balances were absent, so only "VirtualCurrency" set them; each economy update
    // and the statistics end with the account-info event.
    EXPECT_THAT(events, ElementsAre("inventory", "info", "currency", "info", "info"));
    EXPECT_EQ(account->userProfile.userVirtualCurrency.at("CO"), 250);
    EXPECT_EQ(shopUpdates, 1);
    // The update keys are part of the result, each with the value it came with: applying a key leaves the
    // reply's values as they were sent.
    for (const GeneralKey& key : kGeneralKeys)
        EXPECT_EQ(call->result->value(key.key, Json()), Json::parse(key.readable)) << key.key;
}

TEST_F(UpdateKeys, ShopUpdateOnlyWhenTheFlagReadsTrue) {
    SignIn();
    // None of these texts reads as true, not even "1". Each goes in a reply of its own, and the
    // count is taken once at the end, so the single update can only stem from the boolean true
    // sent last.
    for (const char* flag : {"false", "yes", "1"}) {
        transport->Enqueue(ScriptedAnswer::Ok(Json{{"RequestShopUpdate", flag}}.dump()));
        Finish(Call("FinishMatch"));
    }
    transport->Enqueue(ScriptedAnswer::Ok(R"({"RequestShopUpdate":true})"));
    Finish(Call("FinishMatch"));
    EXPECT_EQ(shopUpdates, 1);
}

// "Weekly" comes first in the list and was never added, so the test also shows that skipping a
// store does not stop the ones after it: "Daily" still gets its item.
TEST_F(UpdateKeys, StoresRefreshOnlyThoseLoadedAtLogin) {
    SignIn();
    LoadDailyStore(*account);
    testkit::LogCapture log;
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"Stores":[{"StoreId":"Weekly","StoreData":{}},{"StoreId":"Daily","StoreData":{"Store":[{"ItemId":"Gem"}]}}]})"));
    Finish(Call("FinishMatch"));
    EXPECT_EQ(account->stores.size(), 1u);
    EXPECT_EQ(account->GetStore("Daily")->storeItems.size(), 1u);
    EXPECT_TRUE(log.Contains("UpdateStores: Requesting not initially available store with ID Weekly"));
}

TEST_F(UpdateKeys, BalancesKeepTheirRechargeTimesOnlyWithBalances) {
    SignIn();
    // Recharge times are given here without any balances, and they are dropped rather than stored.
    // The reply further down carries both for "LV", and then both reach the profile.
    account->UpdateLocalEconomy(
        std::nullopt, std::nullopt,
        engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>{
            {"LV", playfab::VirtualCurrencyRechargeTime{5, "2030-01-01T00:00:00Z", 60}}});
    EXPECT_TRUE(account->userProfile.userVirtualCurrencyRechargeTimes.empty());
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"UserInventory":{"Inventory":[],"VirtualCurrency":{"LV":1},)"
        R"("VirtualCurrencyRechargeTimes":{"LV":{"RechargeMax":5,"SecondsToRecharge":60}}}})"));
    Finish(Call("FinishMatch"));
    EXPECT_EQ(account->userProfile.userVirtualCurrency.at("LV"), 1);
    EXPECT_EQ(account->userProfile.userVirtualCurrencyRechargeTimes.at("LV").SecondsToRecharge, 60);
}

// Each delivered key sets the field of its name: bracketed values are JSON, an empty value clears the field,
// keys without a field are passed over, and keys a delivery lacks keep their values.
TEST_F(UpdateKeys, ReadOnlyDataFillsTheProfileFieldByField) {
    using Texts = courtrover::PlayerAccount::UserDataTexts;
    // The account is called directly, without a sign-in or a reply. Only the last argument holds
    // texts, and that is the set that fills userReadOnlyData.
    auto& profile = account->userProfile;
    const std::string backend = R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b"]}}})";
    account->OnUserDataReceived(profile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"Backend", backend}}));
    ASSERT_TRUE(profile.userReadOnlyData.Backend);
    account->OnUserDataReceived(profile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"Unknown", "x"}}));
    EXPECT_TRUE(profile.userReadOnlyData.Backend);
    account->OnUserDataReceived(profile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"Backend", ""}}));
    EXPECT_FALSE(profile.userReadOnlyData.Backend);
    testkit::LogCapture log;
    // The text opens with a brace and is therefore read as JSON. The failure is logged and does
    // not throw out of the call, and the field, empty since the delivery before, stays empty.
    account->OnUserDataReceived(profile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"Backend", "{broken"}}));
    EXPECT_FALSE(profile.userReadOnlyData.Backend);
    EXPECT_TRUE(log.Contains("'Backend' is not valid JSON"));
}

TEST_F(UpdateKeys, ReadOnlyDataReachesTheManagersAndTheProfilesStatistics) {
    SignIn();
    // Without the game the account hands the data to the segments mirror alone.
    const Json readOnly = {{"Data",
                            {{"Segments", {{"Value", R"({"Cobalt":{"stamina":"B"}})"}}},
                             {"Statistics", {{"Value", R"({"Points":40,"Blocks":2})"}}}}}};
    transport->Enqueue(ScriptedAnswer::Ok(Json{{"UserReadOnlyData", readOnly}}.dump()));
    Finish(Call("FinishMatch"));
    // "Control" is the fallback for a missing segment, so "B" proves that the delivered value
    // arrived.
    EXPECT_EQ(courtrover::SegmentsManager::Instance()->GetCobaltSegment("stamina", "Control"), "B");
    EXPECT_EQ(account->userProfile.playerStatistics.at("Points"), 40);
    transport->Enqueue(ScriptedAnswer::Ok(R"({"UpdatePlayerStatistics":{"Points":41,"Steals":1}})"));
    Finish(Call("FinishMatch"));
    // The update is merged by name: "Points" goes from 40 to 41, "Blocks" keeps its 2 and "Steals"
    // is added. Comparing the whole map would also expose a stray entry.
    EXPECT_EQ(account->userProfile.playerStatistics,
              (engine::OrderedMap<std::string, int32_t>{{"Points", 41}, {"Blocks", 2}, {"Steals", 1}}));
}

TEST_F(UpdateKeys, AFailingKeyEndsTheCallInItsErrorCallback) {
    SignIn();
    // The statistics are expected as a list of name and value records, so this plain object cannot
    // be read.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"UserStatistics":{"Wins":1}})"));
    auto call = Call("FinishMatch");
    Finish(call);
    ASSERT_TRUE(call->error);
    // Only the start of the message is compared, because what follows the function's name is the
    // text of the exception.
    EXPECT_THAT(call->error->errorMessage,
                testing::StartsWith(
                    "FinishMatch#0(), Exception while parsing or processing response from 'FinishMatch', "));
}

}  // namespace

namespace {

using Segments = AccountFixture;

// A segment matches by its Id or its name, but two names are fixed: "Always" holds before any
// reply, and "Never" stays false even when a delivered segment bears it, although that segment's
// Id "S2" matches. An empty name matches nothing. A record without a list empties the old one.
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

// The first of two variables with the same name wins, so "Shop" gives "B". The default is for a
// missing name only: a variable that exists without a value gives an empty text, not "A".
TEST_F(Segments, ExperimentVariablesFromTheTreatment) {
    account->userProfile.treatmentAssignment.emplace();
    account->userProfile.treatmentAssignment->Variables =
        std::vector<playfab::Variable>{{"Shop", "B"}, {"Shop", "C"}, {"Empty", std::nullopt}};
    EXPECT_EQ(account->GetExperimentVariable("Shop", "A"), "B");
    EXPECT_EQ(account->GetExperimentVariable("Missing", "A"), "A");
    EXPECT_EQ(account->GetExperimentVariable("Empty", "A"), "");
}

}  // namespace
