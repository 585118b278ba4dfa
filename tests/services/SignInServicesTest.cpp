// The sign-in services over their platform clients: Google Play Games' sign-in and codes, the PC edition's
// check, Sign in with Apple's kept credential and fresh sign-in, and the tracking permission.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/EngineHarness.h"
#include "sdk/social/LocalSocialServices.h"
#include "services/GameEngineAppTrackingTransparency.h"
#include "services/GameEngineAppleSignin.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEngineGooglePlayGames.h"

using courtrover::GameEngineAppleSignin;
using courtrover::GameEngineGameCenter;
using Lines = std::vector<std::string>;

namespace {

// Answers within the call as the test says and writes every call down.
class ScriptedGames : public social::GooglePlayGamesService {
public:
    // Holds the sign-in and code requests in order. Initialize is kept apart in configurations, so
    // a service that starts during a test does not disturb the expected calls.
    Lines calls;
    bool signedIn = false;
    social::SignInAnswer authenticateAnswer;
    std::string code;
    std::vector<social::GooglePlayGamesConfiguration> configurations;

    void Initialize(const social::GooglePlayGamesConfiguration& configuration) override {
        configurations.push_back(configuration);
    }
    void Authenticate(social::SignInCallback onDone) override {
        calls.push_back("Authenticate");
        // An answer that is neither cancelled nor carries an error signs the player in, so a
        // default-constructed answer is a success. The flag is set before the callback runs, so
        // code continuing from there already sees the new state.
        signedIn = !authenticateAnswer.cancelled && authenticateAnswer.error.empty();
        onDone(authenticateAnswer);
    }
    void RequestServerAuthCode(social::SignInCallback onDone) override {
        calls.push_back("RequestServerAuthCode");
        social::SignInAnswer answer;
        // An empty code is passed on without an error, which leaves it to the caller to notice
        // that there is nothing to use.
        answer.credential = code;
        onDone(answer);
    }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerName() const override { return signedIn ? "Gale" : ""; }
    std::string AvatarUrl() const override { return signedIn ? "https://pictures.example/gale.png" : ""; }
    // Nothing is ever left waiting, because the answers are given within the calls.
    void Poll(double) override {}
};

// Places the scripted service behind GameEngineGameCenter for each test. The service and the Apple
// client are held statically, so TearDown takes both out, whichever of them the test used.
class SignIn : public testing::Test {
protected:
    void SetUp() override { GameEngineGameCenter::SetService(games); }
    void TearDown() override {
        GameEngineGameCenter::SetService(nullptr);
        GameEngineAppleSignin::SetClient(nullptr);
    }

    testkit::EngineHarness harness;
    std::shared_ptr<ScriptedGames> games = std::make_shared<ScriptedGames>();
};

TEST_F(SignIn, TheGooglePlayCodeSignsInFirstWhenNeededAndNeverAnswersAnEmptyCode) {
    const struct {
        const char* name;
        bool signedIn;
        social::SignInAnswer authenticate;
        std::string code;
        // Optionals tell a callback that never ran from one that ran with an empty text. For the
        // empty code this matters: the success callback must not run at all.
        std::optional<std::string> expectedCode;
        std::optional<std::string> expectedFailure;
        Lines calls;
    } cases[] = {
        {"signed in", true, {}, "code-1", "code-1", std::nullopt, {"RequestServerAuthCode"}},
        {"signed out",
         false,
         {},
         "code-2",
         "code-2",
         std::nullopt,
         {"Authenticate", "RequestServerAuthCode"}},
        {"empty code",
         true,
         {},
         "",
         std::nullopt,
         "GooglePlayAccessToken: Failed to get token",
         {"RequestServerAuthCode"}},
        {"cancelled",
         false,
         {"", true, false, ""},
         "code",
         std::nullopt,
         "Google Play login cancelled",
         {"Authenticate"}},
        {"failed",
         false,
         {"", false, false, "No network"},
         "code",
         std::nullopt,
         "No network",
         {"Authenticate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One scripted service serves all the cases, so its calls, state and answers are set anew
        // on each pass and nothing carries over from the last.
        games->calls.clear();
        games->signedIn = c.signedIn;
        games->authenticateAnswer = c.authenticate;
        games->code = c.code;
        std::optional<std::string> code;
        std::optional<std::string> failure;
        // The callbacks write into locals of this pass. That works because the scripted service
        // answers before the call returns, so both values are final when they are compared.
        GameEngineGameCenter::Instance()->GetGooglePlayAccessToken(
            [&](const std::string& got) { code = got; }, [&](const std::string& got) { failure = got; });
        EXPECT_EQ(code, c.expectedCode);
        EXPECT_EQ(failure, c.expectedFailure);
        // The calls show where the path stops. A signed-in player skips Authenticate, and a
        // cancelled or failed sign-in ends there, so the "code" those two cases hold ready is
        // never asked for.
        EXPECT_EQ(games->calls, c.calls);
    }
}

TEST_F(SignIn, StartAsksForTheProfileAndAServerCodeAndTheNameAndPictureNeedASignedInPlayer) {
    harness.StepFrames(1);
    GameEngineGameCenter* center = GameEngineGameCenter::Instance();
    // The start work runs on the engine's frames after the instance is made. Checking for exactly
    // one configuration afterwards also shows that the start is not repeated on the second frame.
    harness.StepFrames(2);
    ASSERT_EQ(games->configurations.size(), 1u);
    EXPECT_EQ(games->configurations[0].scopes, Lines{"profile"});
    EXPECT_TRUE(games->configurations[0].requestServerAuthCode);
    EXPECT_FALSE(games->configurations[0].forceRefresh);

    // Signed out, the service gives empty texts, and the center answers with no value rather than
    // an empty name or address.
    EXPECT_EQ(center->GetLocalPlayerName(), std::nullopt);
    EXPECT_EQ(center->GetAvatarURL(), std::nullopt);
    int succeeded = 0;
    // The scripted answer is the default one, a success, so the missing failure callback is not
    // needed.
    center->Authenticate([&] { ++succeeded; }, nullptr);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(center->GetLocalPlayerName(), "Gale");
    EXPECT_EQ(center->GetAvatarURL(), "https://pictures.example/gale.png");
}

TEST_F(SignIn, ThePcEditionIsAskedOfTheDeviceOncePerRun) {
    social::LocalSocialSettings settings;
    settings.runningOnPC = true;
    auto device = std::make_shared<social::LocalGooglePlayGamesService>(settings);
    // Replaces the scripted service with the local one, which counts how often the device is asked
    // about its features.
    GameEngineGameCenter::SetService(device);
    courtrover::GameEngineGooglePlayGames* games = courtrover::GameEngineGooglePlayGames::Instance();
    EXPECT_TRUE(games->IsRunningOnPC());
    EXPECT_TRUE(games->IsRunningOnPC());
    EXPECT_TRUE(games->didCheckisRunningOnPC);
    // Two questions to the games service lead to one query to the device. The second is answered
    // from what the first one found, with didCheckisRunningOnPC marking that the check is done.
    EXPECT_EQ(device->FeatureQueries(), 1);
}

TEST_F(SignIn, SignInWithAppleUsesTheKeptCredentialWhileAuthorisedElseSignsInAfresh) {
    using State = social::SignInWithAppleClient::CredentialState;
    // The fields are the user's id, the token, the name and the error. The id and token differ
    // from the kept apple-1 and token-1, so the result shows which credential was used.
    const social::SignInWithAppleClient::LoginAnswer fresh{"apple-2", "token-2", "Robin", ""};
    const struct {
        const char* name;
        bool kept;
        std::optional<State> state;
        social::SignInWithAppleClient::LoginAnswer answer;
        Lines calls;
        std::string loggedIn;
        std::string error;
    } cases[] = {
        {"nothing kept", false, std::nullopt, fresh, {"Login"}, "token-2 Robin", ""},
        {"authorised", true, State::Authorized, fresh, {"GetCredentialState apple-1"}, "token-1 Sam", ""},
        {"revoked",
         true,
         State::Revoked,
         fresh,
         {"GetCredentialState apple-1", "Login"},
         "token-2 Robin",
         ""},
        {"not found",
         true,
         State::NotFound,
         fresh,
         {"GetCredentialState apple-1", "Login"},
         "token-2 Robin",
         ""},
        {"sign-in fails",
         false,
         std::nullopt,
         {"", "", "", "The user canceled"},
         {"Login"},
         "",
         "The user canceled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = std::make_shared<social::LocalSignInWithApple>();
        // Tells the client how apple-1 stands. The cases with nothing kept leave it out, since
        // without a user id no state is asked for.
        if (c.state) client->states = {{"apple-1", *c.state}};
        client->loginAnswer = c.answer;
        GameEngineAppleSignin::SetClient(client);
        GameEngineAppleSignin* apple = GameEngineAppleSignin::Instance();
        // Written on every pass, with empty texts when nothing is kept, so that an id and token
        // stored by an earlier pass's fresh sign-in cannot pass for a kept credential.
        apple->userId = c.kept ? "apple-1" : "";
        apple->token = c.kept ? "token-1" : "";
        apple->displayName = c.kept ? "Sam" : "";
        std::string loggedIn;
        std::string error;
        apple->Login(
            [&](const std::string& token, const std::string& name) { loggedIn = token + " " + name; },
            [&](const std::string& failure) { error = failure; });
        // Only an authorised credential ends the path after the state query. Revoked and not found
        // both go on to Login, and with nothing kept Login is the first call.
        EXPECT_EQ(client->calls, c.calls);
        EXPECT_EQ(loggedIn, c.loggedIn);
        EXPECT_EQ(error, c.error);
        // After a fresh sign-in the new id and token must replace the old ones on the instance, so
        // that the next login can ask for the state of apple-2.
        if (c.loggedIn == "token-2 Robin") {
            EXPECT_EQ(apple->userId, "apple-2");
            EXPECT_EQ(apple->token, "token-2");
        }
    }
    EXPECT_FALSE(GameEngineAppleSignin::IsSupported());
}

TEST_F(SignIn, TheKeptAppleCredentialsStateIsReportedAsItsText) {
    using State = social::SignInWithAppleClient::CredentialState;
    auto client = std::make_shared<social::LocalSignInWithApple>();
    GameEngineAppleSignin::SetClient(client);
    GameEngineAppleSignin* apple = GameEngineAppleSignin::Instance();
    std::string error;
    // Nobody is signed in yet, so the failure comes at once and the client is not asked, as the
    // empty call list below confirms. The success callback can be null because only failures are
    // looked at here.
    apple->GetCredentialState(nullptr, [&](const std::string& failure) { error = failure; });
    EXPECT_EQ(error, "User not logged in");
    EXPECT_TRUE(client->calls.empty());
    apple->userId = "apple-1";
    apple->token = "token-1";
    for (const auto& [state, text] : {std::pair{State::Revoked, "Credentials revoked"},
                                      std::pair{State::NotFound, "Credentials not found"}}) {
        // The same kept id gets a different state on each pass, so the text has to follow the
        // client's current answer and not an earlier one.
        client->states = {{"apple-1", state}};
        apple->GetCredentialState(nullptr, [&](const std::string& failure) { error = failure; });
        EXPECT_EQ(error, text);
    }
}

TEST_F(SignIn, TheTrackingPermissionIsAuthorisedWithinTheCall) {
    using Tracking = courtrover::GameEngineAppTrackingTransparency;
    Tracking* tracking = Tracking::Instance();
    std::optional<Tracking::TrackingStatus> answered;
    tracking->RequestTrackingAuthorization([&](Tracking::TrackingStatus status) { answered = status; });
    // No frame is stepped between the request and this check, so an answer put off to a later
    // frame would leave the optional empty and fail here.
    EXPECT_EQ(answered, Tracking::TrackingStatus::Authorized);
    EXPECT_EQ(tracking->GetTrackingStatus(), Tracking::TrackingStatus::Authorized);
    // The permission counts as authorised although tracking requests are not supported here, so a
    // caller can go on without checking for support first.
    EXPECT_FALSE(Tracking::IsATTSupported());
}

}  // namespace
