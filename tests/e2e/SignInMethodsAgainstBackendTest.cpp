// The sign-in methods against the local back end over loopback, with the social stand-ins whose credentials
// the back end's identity stand-in issues: Facebook and Google sign-ins, the link with force of an identity
// no account has, the retry of a refused Facebook token, the switch-or-replace and unlink dialogs, Apple's
// refusal, and the log-out after which the device has no account.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "backend/BackendServer.h"
#include "engine/device/DeviceInfo.h"
#include "framework/GameEngineLocalization.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/social/LocalSocialServices.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"

namespace backend = courtrover::backend;
using courtrover::GameEnginePlayerAccountError;
using courtrover::GameEnginePlayerAccountLoginResult;
using courtrover::LoginMethod;
using courtrover::LoginRequest;
using courtrover::PlayerAccount;
using Dialog = courtrover::PlayerAccountLoginHooks::Dialog;

namespace {

// A Facebook that hands out a token nobody issued.
class ForgingFacebook : public social::FacebookService {
public:
    // Counts the logins asked for and doubles as the signed-in state: above zero means logged in.
    int logins = 0;
    // Answers inside the call, without waiting for a frame, and hands out the same token each
    // time, so a retry meets the same refusal.
    void LogInWithReadPermissions(const std::vector<std::string>&, social::SignInCallback onDone) override {
        ++logins;
        social::SignInAnswer answer;
        answer.credential = "forged-token";
        onDone(answer);
    }
    // Leaves the count alone, so the test can read the total over all tries.
    void Logout() override {}
    bool IsLoggedIn() const override { return logins > 0; }
    std::string AccessToken() const override { return logins > 0 ? "forged-token" : ""; }
    void ActivateApp() override {}
    void Poll(double) override {}
};

class SignInMethods : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        options.titleId = e2e::kTitleId;
        options.log = [](std::string_view) {};
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        // Everything below needs the server's address, so a failed start ends the set-up here, and
        // the test body is then not run.
        ASSERT_TRUE(server) << error;
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
        account->location.emplace();
        UseFacebook("fb-casey", "Casey Court");
        UseGoogle("g-gale");
        // Keeps a copy of each dialog with its button handlers, so a test can press them later and
        // even press two in turn.
        courtrover::PlayerAccountLoginHooks::Current().showDialog = [this](const Dialog& dialog) {
            dialogs.push_back(dialog);
        };
    }
    // The services are held outside the fixture and point at this test's server, so they are taken
    // out before that server goes away.
    void TearDown() override {
        courtrover::GameEngineFacebook::SetService(nullptr);
        courtrover::GameEngineGameCenter::SetService(nullptr);
    }

    social::LocalSocialSettings Settings(const std::string& id, const std::string& name) {
        social::LocalSocialSettings settings;
        // The credentials are issued by the same server that later checks them at the sign-in.
        settings.identityUrl = server->BaseUrl() + "/Identity/";
        settings.userId = id;
        settings.userName = name;
        return settings;
    }
    // Can be called again in the middle of a test to become another Facebook person; the new
    // service replaces the old one.
    void UseFacebook(const std::string& id, const std::string& name) {
        facebook = std::make_shared<social::LocalFacebookService>(Settings(id, name));
        courtrover::GameEngineFacebook::SetService(facebook);
    }
    void UseGoogle(const std::string& id) {
        courtrover::GameEngineGameCenter::SetService(
            std::make_shared<social::LocalGooglePlayGamesService>(Settings(id, "Gale")));
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        // The e2e:: prefix picks the free function; without it the name would find this member.
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
    }

    // Both fields stay empty until a callback runs, so "not done" also shows that a dialog was
    // cancelled or is still waiting.
    struct Outcome {
        std::optional<GameEnginePlayerAccountLoginResult> success;
        std::optional<GameEnginePlayerAccountError> error;
        bool Done() const { return success || error; }
    };

    // Starts a sign-in and returns without stepping frames. The callbacks share ownership of the
    // outcome, so a late answer still has somewhere to write after the caller has let go of it.
    std::shared_ptr<Outcome> Start(LoginMethod method, bool create, bool link = false) {
        auto outcome = std::make_shared<Outcome>();
        auto request = std::make_shared<LoginRequest>(method);
        request->createAccountIfNotExists = create;
        const auto onSuccess = [outcome](const GameEnginePlayerAccountLoginResult& result) {
            outcome->success = result;
        };
        const auto onError = [outcome](const GameEnginePlayerAccountError& error) { outcome->error = error; };
        // With link the identity is offered to the current profile; otherwise it is a plain
        // sign-in.
        if (link) {
            account->LoginFlowLinkOrLogin(request, onSuccess, onError);
        } else {
            account->LoginFlow(request, onSuccess, onError);
        }
        return outcome;
    }
    // Only for flows that need no dialog answered, since nobody presses a button while it waits.
    Outcome Run(LoginMethod method, bool create, bool link = false) {
        auto outcome = Start(method, create, link);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(FramesUntil([&] { return outcome->Done(); }));
        return *outcome;
    }
    // Reads the profile signed in at the moment, so a test must save the id before the next
    // sign-in changes it.
    std::string PlayerId() const { return account->userProfile.userPlayerAccountID; }

    // Members are destroyed in reverse order, so being declared first lets the server outlive the
    // harness and the Facebook service that talks to it.
    std::unique_ptr<backend::BackendServer> server;
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    std::shared_ptr<social::LocalFacebookService> facebook;
    std::vector<Dialog> dialogs;
};

TEST_F(SignInMethods, ANewFacebookPlayerSignsInAndThisDeviceSignsInToTheSameAccountNextTime) {
    const Outcome outcome = Run(LoginMethod::Facebook, true);
    ASSERT_TRUE(outcome.success) << outcome.error->errorMessage;
    EXPECT_TRUE(outcome.success->newPlayerAccount);
    EXPECT_TRUE(account->userProfile.IsFacebookAccount());
    EXPECT_EQ(account->userProfile.userAccountInfo.FacebookInfo->FullName, "Casey Court");
    const std::string facebookPlayer = PlayerId();
    // Leaves frames for work that goes on after the success callback before the next sign-in
    // starts.
    harness.StepFrames(20);
    // No account may be created here, so a success can only mean that the device was already
    // linked to one.
    const Outcome device = Run(LoginMethod::DeviceAccount, false);
    ASSERT_TRUE(device.success) << device.error->errorMessage;
    EXPECT_EQ(PlayerId(), facebookPlayer) << "the Facebook sign-in linked this device";
}

TEST_F(SignInMethods, AFacebookIdentityNoAccountHasJoinsTheCurrentOneAndSignsIn) {
    ASSERT_TRUE(Run(LoginMethod::DeviceAccount, true).success);
    const std::string guest = PlayerId();
    UseFacebook("fb-newcomer", "Nova Newcomer");
    // The current guest is signed in and creation is off, so the unknown identity must join the
    // guest: same player id, no new account.
    const Outcome outcome = Run(LoginMethod::Facebook, false);
    ASSERT_TRUE(outcome.success) << outcome.error->errorMessage;
    EXPECT_FALSE(outcome.success->newPlayerAccount);
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_EQ(account->userProfile.FacebookID(), "fb-newcomer");
}

TEST_F(SignInMethods, ARefusedFacebookTokenIsTriedOnceMoreWithANewLogin) {
    auto forging = std::make_shared<ForgingFacebook>();
    courtrover::GameEngineFacebook::SetService(forging);
    int loginEvents = 0;
    // The event is static and the handler refers to a local variable, so the handler must not
    // outlive this test.
    const auto connection = PlayerAccount::onPlayerLogin.Subscribe([&] { ++loginEvents; });
    const Outcome outcome = Run(LoginMethod::Facebook, true);
    // Comes before the assertions, since a failing ASSERT returns at once and would leave the
    // handler subscribed.
    PlayerAccount::onPlayerLogin.Unsubscribe(connection);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->playFabError.Error, 1013);
    // The first login plus one retry, and no third.
    EXPECT_EQ(forging->logins, 2);
    EXPECT_EQ(loginEvents, 0) << "a token error that persists raises no login event";
}

TEST_F(SignInMethods, AGoogleIdentityOfAnotherProfileOffersToSwitchOrToReplace) {
    ASSERT_TRUE(Run(LoginMethod::Google, true).success);
    const std::string googlePlayer = PlayerId();
    // Another device's guest.
    engine::DeviceFacts facts = engine::DeviceInfo::Current().Facts();
    // Only the id changes; the other facts stay as they were. The next device sign-in then meets a
    // device without an account and creates a guest.
    facts.deviceId = "second-device";
    engine::DeviceInfo::Current().SetFacts(facts);
    ASSERT_TRUE(Run(LoginMethod::DeviceAccount, true).success);
    const std::string guest = PlayerId();

    // Start and not Run: the flow stops at the dialog, so waiting for an answer here would only
    // time out.
    auto linking = Start(LoginMethod::Google, false, true);
    ASSERT_TRUE(FramesUntil([&] { return !dialogs.empty(); }));
    // Button 0 logs in to the other profile, 1 cancels and 2 replaces; the presses below rely on
    // this order.
    ASSERT_EQ(dialogs[0].buttons.size(), 3u);
    EXPECT_EQ(dialogs[0].header, "GOOGLE");
    // Translated in whatever language an earlier run chose.
    EXPECT_EQ(dialogs[0].buttons[0],
              courtrover::GameEngineLocalization::Translate("LOGIN TO\n{0} PROFILE", "GOOGLE"));
    EXPECT_EQ(dialogs[0].buttons[2],
              courtrover::GameEngineLocalization::Translate("REPLACE WITH\nTHIS PROFILE"));
    // The back key does the same as the cancel button.
    EXPECT_EQ(dialogs[0].backKeyButton, 1);
    // Cancel: nothing happens, and neither callback.
    dialogs[0].onButtons[1]();
    // Gives an unwanted sign-in time to show itself before the checks that nothing happened.
    harness.StepFrames(30);
    EXPECT_FALSE(linking->Done());
    EXPECT_EQ(PlayerId(), guest);
    // Login to the other profile: the game switches to it.
    dialogs[0].onButtons[0]();
    ASSERT_TRUE(FramesUntil([&] { return linking->Done(); }));
    ASSERT_TRUE(linking->success) << linking->error->errorMessage;
    EXPECT_EQ(PlayerId(), googlePlayer);

    // Still the second device, with creation off: it now reaches the Google player, where before
    // the switch it reached its own guest.
    ASSERT_TRUE(Run(LoginMethod::DeviceAccount, false).success);
    EXPECT_EQ(PlayerId(), googlePlayer) << "the switch linked this device to the Google profile";

    // A third device's guest replaces: it takes the identity over.
    facts.deviceId = "third-device";
    engine::DeviceInfo::Current().SetFacts(facts);
    ASSERT_TRUE(Run(LoginMethod::DeviceAccount, true).success);
    const std::string third = PlayerId();
    // Without this the wait below would end at once on the first dialog, and the press would go to
    // its old handlers.
    dialogs.clear();
    auto replacing = Start(LoginMethod::Google, false, true);
    ASSERT_TRUE(FramesUntil([&] { return !dialogs.empty(); }));
    dialogs[0].onButtons[2]();
    ASSERT_TRUE(FramesUntil([&] { return replacing->Done(); }));
    ASSERT_TRUE(replacing->success) << replacing->error->errorMessage;
    // The replacing guest keeps its own id and gains the Google identity, the opposite of the
    // switch above, where the id changed.
    EXPECT_EQ(PlayerId(), third);
    EXPECT_TRUE(account->userProfile.IsGooglePlayAccount());
}

TEST_F(SignInMethods, AppleIsRefusedWithTheErrorDialog) {
    auto outcome = Start(LoginMethod::Apple, false, true);
    // No frames are stepped: the dialog must be there as soon as the call returns.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "APPLE SIGN-IN NOT SUPPORTED ON THIS PLATFORM");
    EXPECT_EQ(dialogs[0].buttons, std::vector<std::string>{"OK"});
    // The error is held back until the dialog is answered; pressing OK then delivers it within the
    // call.
    EXPECT_FALSE(outcome->Done());
    dialogs[0].onButtons[0]();
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->playFabError.Error, 1039);
}

TEST_F(SignInMethods, TheUnlinkDialogUnlinksFacebookOnItsRightButton) {
    ASSERT_TRUE(Run(LoginMethod::Facebook, true).success);
    // Empty means the callback has not run, which differs from a callback that reports false.
    std::optional<bool> unlinked;
    account->LoginFlowUnlink(nullptr, LoginMethod::Facebook, [&](bool done) { unlinked = done; });
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "YOUR FACEBOOK ACCOUNT WILL BE UNLINKED FROM THIS PROFILE");
    EXPECT_EQ(dialogs[0].buttons,
              (std::vector<std::string>{"NO, KEEP FACEBOOK LINK", "YES, UNLINK FACEBOOK"}));
    dialogs[0].onButtons[0]();
    // Tests whether the optional holds a value: after the keep button the callback must not have
    // run at all.
    EXPECT_FALSE(unlinked);
    dialogs[0].onButtons[1]();
    // The unlink is not finished when the press returns, so frames are needed before the result
    // can be read.
    ASSERT_TRUE(FramesUntil([&] { return unlinked.has_value(); }));
    EXPECT_TRUE(*unlinked);
    EXPECT_FALSE(account->userProfile.IsFacebookAccount());
}

TEST_F(SignInMethods, AfterALogOutTheDeviceHasNoAccount) {
    ASSERT_TRUE(Run(LoginMethod::DeviceAccount, true).success);
    bool loggedOut = false;
    account->LogOut(
        false, [&](const courtrover::GameEnginePlayerAccountLogOutResult&) { loggedOut = true; },
        [](const GameEnginePlayerAccountError& error) { ADD_FAILURE() << error.errorMessage; });
    ASSERT_TRUE(FramesUntil([&] { return loggedOut; }));
    EXPECT_FALSE(account->playFabClient->IsClientLoggedIn());
    // The same device signs in again with creation off, so a missing account shows up as an error
    // and is not covered up by a new one.
    const Outcome again = Run(LoginMethod::DeviceAccount, false);
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->playFabError.Error, 1001) << "the loading screen offers the new-user choices";
}

TEST_F(SignInMethods, AnotherDevicesIdIsAskedForOutsideProductionAndRefusedInIt) {
    using BuildType = courtrover::GameEngineBuildSettings::BuildType;
    // Both rounds ask for the same foreign device id, so the build type alone decides which error
    // comes back.
    for (const BuildType build : {BuildType::Development, BuildType::Production}) {
        account->buildValues.buildType = build;
        auto outcome = std::make_shared<Outcome>();
        auto request = std::make_shared<LoginRequest>(LoginMethod::DeviceAccount);
        // Set on the request itself, so the facts of the current device stay untouched.
        request->deviceID = "someone-elses-device";
        account->LoginFlow(
            request,
            [outcome](const GameEnginePlayerAccountLoginResult& result) { outcome->success = result; },
            [outcome](const GameEnginePlayerAccountError& error) { outcome->error = error; });
        ASSERT_TRUE(FramesUntil([&] { return outcome->Done(); }));
        ASSERT_TRUE(outcome->error);
        if (build == BuildType::Development) {
            // The same error as after the log-out above: no account for that device.
            EXPECT_EQ(outcome->error->playFabError.Error, 1001) << "the back end was asked for that device";
        } else {
            EXPECT_EQ(outcome->error->playFabError.Error, 1000);
            // Checks the wording as well as the code, so another failure with the same code does
            // not pass for this refusal.
            EXPECT_NE(outcome->error->errorMessage.find("another device id is not allowed"),
                      std::string::npos)
                << outcome->error->errorMessage;
        }
    }
}

}  // namespace
