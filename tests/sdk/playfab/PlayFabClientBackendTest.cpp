// The client against the local back end over loopback: the real transport, the real server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/BackendServer.h"
#include "engine/data/Json.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabPlayerEvent.h"

namespace backend = courtrover::backend;
using playfab::LoginResult;
using playfab::PlayFabClient;
using playfab::PlayFabError;

namespace {

// Each test gets its own server, a manual clock and a client pointed at that server. Answers come
// back over a real socket but are handed over while frames are stepped, so the helpers start a
// call and then step frames until one of its callbacks has run.
class PlayFabAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        // The server tells the time by the fixture's clock, so a test can move its time forward by
        // hand and compare the stamps exactly.
        options.clock = clock;
        options.titleId = "C0FFEE";
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        // A failed assertion here returns from SetUp, and gtest then skips the test body, so
        // nothing goes on to use the missing server.
        ASSERT_TRUE(server) << error;
        client = std::make_unique<PlayFabClient>(SettingsFor(*server));
    }

    // The target is a parameter so that a test can turn the same client to a second server and
    // back with nothing but the address changed.
    static playfab::PlayFabSettings SettingsFor(const backend::BackendServer& target) {
        playfab::PlayFabSettings settings;
        settings.baseUrl = target.BaseUrl();
        settings.titleId = "C0FFEE";
        settings.timeoutSeconds = 5;
        return settings;
    }

    // Steps frames (with a moment for the server between them) until the condition holds; at most 5 s.
    bool FramesUntil(const std::function<bool()>& condition) {
        // The limit runs on real time and not on the harness's frames, because the server answers
        // at its own pace. The condition is tested before the first step, so a call that was
        // already answered costs no frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // While both parts are empty the call is still open. If the wait runs out they stay empty, so
    // a test has to assert the part it needs before it reads it.
    struct Outcome {
        std::optional<LoginResult> result;
        std::optional<PlayFabError> error;
        bool done() const { return result || error; }
    };

    Outcome SignInDevice(const std::string& deviceId, bool createAccount) {
        playfab::LoginWithAndroidDeviceIDRequest request;
        request.AndroidDeviceId = deviceId;
        request.CreateAccount = createAccount;
        playfab::GetPlayerCombinedInfoRequestParams parameters;
        parameters.GetTitleData = true;
        parameters.GetUserAccountInfo = true;
        parameters.TitleDataKeys = std::vector<std::string>{"Backend", "Version", "Splash", "Debugging"};
        request.InfoRequestParameters = parameters;
        Outcome outcome;
        client->LoginWithAndroidDeviceID(
            request, [&](const LoginResult& result) { outcome.result.emplace(result); },
            [&](const PlayFabError& error) { outcome.error.emplace(error); });
        // The callbacks write into the local outcome by reference, so the frames are stepped here,
        // while it exists, and the caller gets a finished copy.
        EXPECT_TRUE(FramesUntil([&] { return outcome.done(); }));
        return outcome;
    }

    // Gives back the error, or nullopt when the event was stored. An answer with an empty event id
    // does not count as written: the wait would run out and fail the test.
    std::optional<PlayFabError> WriteEvent(const std::string& name, engine::Json body) {
        playfab::WriteClientPlayerEventRequest event;
        event.EventName = name;
        event.Body = std::move(body);
        bool written = false;
        std::optional<PlayFabError> failure;
        client->WritePlayerEvent(
            event, [&](const playfab::WriteEventResponse& response) { written = !response.EventId.empty(); },
            [&](const PlayFabError& error) { failure.emplace(error); });
        EXPECT_TRUE(FramesUntil([&] { return written || failure; }));
        return failure;
    }

    // Servers go last: the engine's transport closes its connections to them first.
    std::shared_ptr<backend::ManualClock> clock = std::make_shared<backend::ManualClock>();
    std::unique_ptr<backend::BackendServer> server;
    // A member and not a local of the one test that uses it, so that it too is destroyed after the
    // harness.
    std::unique_ptr<backend::BackendServer> stranger;
    testkit::EngineHarness harness;
    // Members are destroyed from the last to the first: the client, the harness, then the servers.
    // Moving this above the harness would let the client outlive it.
    std::unique_ptr<PlayFabClient> client;
};

TEST_F(PlayFabAgainstBackend, DeviceSignInCreatesTheAccountOnceAndThenFindsIt) {
    const Outcome unknown = SignInDevice("device-42", false);
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.error->Error, playfab::PlayFabErrorCode::AccountNotFound);
    EXPECT_EQ(unknown.error->ErrorName, "AccountNotFound");
    EXPECT_EQ(unknown.error->HttpCode, 400);
    EXPECT_FALSE(client->IsClientLoggedIn());

    const Outcome created = SignInDevice("device-42", true);
    ASSERT_TRUE(created.result) << created.error->ErrorMessage;
    EXPECT_TRUE(created.result->NewlyCreated);
    // The field tells of the sign-in before this one, and a new account has none.
    EXPECT_FALSE(created.result->LastLoginTime);
    EXPECT_TRUE(client->IsClientLoggedIn());

    // Without this minute both sign-ins would carry the same time, and the check of LastLoginTime
    // below could not tell the earlier one from the current one.
    clock->AdvanceSeconds(60);
    const Outcome found = SignInDevice("device-42", false);
    ASSERT_TRUE(found.result);
    EXPECT_FALSE(found.result->NewlyCreated);
    EXPECT_EQ(found.result->PlayFabId, created.result->PlayFabId);
    EXPECT_NE(found.result->SessionTicket, created.result->SessionTicket);
    // The second answer's LastLoginTime must be the moment of the first sign-in, which the first
    // answer gave as its account's LastLogin.
    EXPECT_EQ(
        playfab::ParsePlayFabDate(found.result->LastLoginTime),
        playfab::ParsePlayFabDate(created.result->InfoResultPayload->AccountInfo->TitleInfo->LastLogin));

    const auto& payload = *found.result->InfoResultPayload;
    EXPECT_EQ(payload.AccountInfo->AndroidDeviceInfo->AndroidDeviceId, "device-42");
    ASSERT_TRUE(payload.TitleData && payload.TitleData->contains("Backend"));
    // Title data values are strings, so the JSON held in this one needs a parse of its own after
    // the answer's.
    const auto backendSettings = engine::ParseJson(payload.TitleData->find("Backend")->second);
    ASSERT_TRUE(backendSettings);
    // The server puts its own address into the title data, so the expected value is built from
    // BaseUrl.
    EXPECT_EQ((*backendSettings)["BackendsConfiguration"]["Azure"]["Endpoints"][1],
              server->BaseUrl() + "/Functions/");
    const auto& token = *found.result->EntityToken;
    EXPECT_EQ(token.Entity->Type, "title_player_account");
    // Both dates come from the same answer, and the manual clock stands still meanwhile, so the
    // difference is exactly 24 hours.
    EXPECT_EQ(
        playfab::ParsePlayFabDate(token.TokenExpiration)->Ticks() -
            playfab::ParsePlayFabDate(found.result->InfoResultPayload->AccountInfo->TitleInfo->LastLogin)
                ->Ticks(),
        engine::TimeSpan::FromHours(24).Ticks());
}

TEST_F(PlayFabAgainstBackend, PlayerEventsAreStoredForTheSignedInPlayer) {
    const Outcome signedIn = SignInDevice("device-7", true);
    ASSERT_TRUE(signedIn.result);
    EXPECT_FALSE(WriteEvent("player_connectivity_loss", {{"Reason", "InternetNotReachable"}}));

    // Reads the server's store directly, so the check does not depend on another client call.
    auto store = server->GetStore().Begin();
    const auto events = store.PlayerEvents(signedIn.result->PlayFabId);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventName, "player_connectivity_loss");
    EXPECT_EQ(events[0].body, R"({"Reason":"InternetNotReachable"})");
    EXPECT_EQ(events[0].timestampMs, clock->NowMilliseconds());
}

TEST_F(PlayFabAgainstBackend, RefusedSessionsAnswerTheServiceErrors) {
    ASSERT_TRUE(SignInDevice("device-9", true).result);

    // Another back end never issued this ticket.
    std::string error;
    stranger = backend::BackendServer::Start({}, &error);
    ASSERT_TRUE(stranger) << error;
    // Only the settings change. The client still holds the first server's ticket and sends it to
    // one that has no record of it.
    client->SetSettings(SettingsFor(*stranger));
    const auto unknown = WriteEvent("player_test", engine::Json::object());
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Error, playfab::PlayFabErrorCode::InvalidSessionTicket);
    EXPECT_EQ(unknown->HttpCode, 401);

    client->SetSettings(SettingsFor(*server));
    // 24 * 3600 + 1 = 86401 seconds, one past the ticket's day. The code is the same as for an
    // unknown ticket, so the message is what tells the two apart.
    clock->AdvanceSeconds(24 * 3600 + 1);
    const auto expired = WriteEvent("player_test", engine::Json::object());
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->Error, playfab::PlayFabErrorCode::InvalidSessionTicket);
    EXPECT_EQ(expired->ErrorMessage, "The session ticket has expired");

    // The old ticket has expired, so a new sign-in has to come first; otherwise the session would
    // be refused before the event's name mattered.
    const auto badName = [&] {
        EXPECT_TRUE(SignInDevice("device-9", false).result);
        return WriteEvent("no spaces allowed", engine::Json::object());
    }();
    ASSERT_TRUE(badName);
    EXPECT_EQ(badName->Error, playfab::PlayFabErrorCode::InvalidParams);
    EXPECT_TRUE(badName->ErrorDetails && badName->ErrorDetails->contains("EventName"));
}

TEST_F(PlayFabAgainstBackend, CombinedInfoReadsThePlayersData) {
    const Outcome signedIn = SignInDevice("device-3", true);
    ASSERT_TRUE(signedIn.result);
    {
        // The block commits and lets go of the store before the client asks for the data.
        auto store = server->GetStore().Begin();
        store.SetUserData(signedIn.result->PlayFabId, backend::DataScope::ReadOnly, "Tutorial",
                          R"(["Run","Pass"])");
        // Written but not requested below, so that the missing UserData shows the request's flags
        // at work and not an empty store.
        store.SetUserData(signedIn.result->PlayFabId, backend::DataScope::User, "Options", "{}");
        ASSERT_TRUE(store.Commit());
    }
    playfab::GetPlayerCombinedInfoRequest request;
    request.InfoRequestParameters.GetUserReadOnlyData = true;
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    std::optional<playfab::GetPlayerCombinedInfoResult> info;
    client->GetPlayerCombinedInfo(
        request, [&](const playfab::GetPlayerCombinedInfoResult& result) { info.emplace(result); },
        [](const PlayFabError& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));

    const auto& payload = *info->InfoResultPayload;
    ASSERT_TRUE(payload.UserReadOnlyData);
    EXPECT_EQ(payload.UserReadOnlyData->find("Tutorial")->second.Value, R"(["Run","Pass"])");
    // One write to the read-only scope gives version 1; the write to the User scope has not raised
    // it to 2.
    EXPECT_EQ(payload.UserReadOnlyDataVersion, 1u);
    EXPECT_FALSE(payload.UserData) << "not asked for";
    EXPECT_TRUE(payload.UserVirtualCurrency);
}

}  // namespace
