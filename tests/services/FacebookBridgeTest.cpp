// The Facebook bridge over a scripted SDK: the SDK is brought up once for every caller waiting, one login
// dialog answers every login that came while it was open, a cancel in this run answers later logins at once
// until it is reset, the token comes from the current login, and the friends permission is read from it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleDataFacebook.h"
#include "framework/GameEngine.h"
#include "kit/EngineHarness.h"
#include "sdk/social/SocialSignIn.h"
#include "services/GameEngineFacebook.h"

namespace {

using courtrover::GameEngineFacebook;
using Answer = std::tuple<bool, bool, bool>;

// An SDK whose initialisation and login dialogs stay open until the test answers them.
class ScriptedFacebook : public social::FacebookService {
public:
    void Init(std::function<void(bool)> onDone) override {
        ++inits;
        pendingInit = std::move(onDone);
    }
    bool IsInitialized() const override { return initialised; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  social::SignInCallback onDone) override {
        dialogs.push_back(permissions);
        pendingLogin = std::move(onDone);
    }
    void Logout() override {
        ++logouts;
        token.clear();
    }
    bool IsLoggedIn() const override { return !token.empty(); }
    std::string AccessToken() const override { return token; }
    std::vector<std::string> Permissions() const override { return granted; }
    void ActivateApp() override { ++activations; }
    void GraphRequest(const std::string& path, const std::string& method,
                      social::GraphCallback onDone) override {
        graphRequests.push_back(method + " " + path);
        onDone(graphError, graphResult);
    }
    void AppRequest(const std::string& message) override { appRequests.push_back(message); }
    void FeedShare(const social::FacebookFeedShare& share) override { shares.push_back(share); }
    void Poll(double) override {}

    void FinishInit(bool up) {
        initialised = up;
        std::exchange(pendingInit, {})(up);
    }
    // The open dialog's answer: a new token, or a cancel.
    void Answer(const std::string& newToken, bool cancelled = false) {
        token = newToken;
        social::SignInAnswer answer;
        answer.credential = newToken;
        answer.cancelled = cancelled;
        std::exchange(pendingLogin, {})(answer);
    }

    bool initialised = true;
    int inits = 0;
    int logouts = 0;
    int activations = 0;
    std::function<void(bool)> pendingInit;
    social::SignInCallback pendingLogin;
    std::vector<std::vector<std::string>> dialogs;
    std::string token;
    std::vector<std::string> granted = {"gaming_profile", "gaming_user_picture", "user_friends"};
    std::vector<std::string> graphRequests;
    std::string graphError;
    std::string graphResult;
    std::vector<std::string> appRequests;
    std::vector<social::FacebookFeedShare> shares;
};

class FacebookBridge : public testing::Test {
protected:
    void SetUp() override {
        GameEngineFacebook::SetService(sdk);
        bridge = GameEngineFacebook::Instance();
    }
    void TearDown() override { GameEngineFacebook::SetService(nullptr); }
    // A login whose answers are kept in order.
    void LogIn(bool forceRelogin) {
        bridge->LogIn(forceRelogin, [this](bool loggedIn, bool cancelled, bool refreshed) {
            answers.emplace_back(loggedIn, cancelled, refreshed);
        });
    }

    testkit::EngineHarness harness;
    std::shared_ptr<ScriptedFacebook> sdk = std::make_shared<ScriptedFacebook>();
    GameEngineFacebook* bridge = nullptr;
    std::vector<Answer> answers;
};

TEST_F(FacebookBridge, TheSdkIsBroughtUpOnceForEveryoneWaiting) {
    sdk->initialised = false;
    std::vector<bool> heard;
    bridge->Init([&](bool up) { heard.push_back(up); });
    bridge->Init([&](bool up) { heard.push_back(up); });
    LogIn(false);
    EXPECT_EQ(sdk->inits, 1);
    EXPECT_TRUE(bridge->isInitializing);
    EXPECT_TRUE(heard.empty());
    sdk->FinishInit(false);
    EXPECT_FALSE(bridge->isInitializing);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_EQ(answers, (std::vector<Answer>{{false, false, false}})) << "not up: not logged in";
    EXPECT_TRUE(sdk->dialogs.empty());
    // Up now: answered at once, nothing brought up again.
    sdk->initialised = true;
    bridge->Init([&](bool up) { heard.push_back(up); });
    EXPECT_EQ(heard.back(), true);
    EXPECT_EQ(sdk->inits, 1);
}

TEST_F(FacebookBridge, LoginsWhileTheDialogIsOpenShareItsAnswer) {
    LogIn(false);
    LogIn(true);
    ASSERT_EQ(sdk->dialogs.size(), 1u) << "one dialog";
    EXPECT_EQ(sdk->dialogs[0], GameEngineFacebook::kReadPermissions);
    EXPECT_EQ(GameEngineFacebook::kReadPermissions,
              (std::vector<std::string>{"gaming_profile", "gaming_user_picture", "user_friends"}));
    EXPECT_TRUE(bridge->isLoggingIn);
    EXPECT_TRUE(answers.empty());
    sdk->Answer("token-1");
    EXPECT_FALSE(bridge->isLoggingIn);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false, true}, {true, false, true}}));
    EXPECT_TRUE(bridge->isUserLoggedIn);
    // Logged in: a login that is not forced answers at once, a forced one opens the dialog again.
    LogIn(false);
    EXPECT_EQ(answers.back(), (Answer{true, false, false}));
    LogIn(true);
    EXPECT_EQ(sdk->dialogs.size(), 2u);
}

TEST_F(FacebookBridge, ACancelAnswersLaterLoginsAtOnceUntilTheCancelStateIsReset) {
    LogIn(false);
    sdk->Answer("", true);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, true, true}}));
    EXPECT_TRUE(bridge->cancelledInSession);
    LogIn(false);
    LogIn(true);
    EXPECT_EQ(sdk->dialogs.size(), 1u) << "no dialog after a cancel";
    EXPECT_EQ(answers, (std::vector<Answer>(3, {false, true, true})));

    for (const auto& reset : std::vector<std::function<void()>>{[this] { bridge->ResetCancelState(); },
                                                                [this] { bridge->Logout(); }}) {
        bridge->cancelledInSession = true;
        reset();
        EXPECT_FALSE(bridge->cancelledInSession);
        const size_t dialogs = sdk->dialogs.size();
        LogIn(false);
        EXPECT_EQ(sdk->dialogs.size(), dialogs + 1) << "the dialog opens again";
        sdk->Answer("", true);
    }
}

TEST_F(FacebookBridge, TheTokenIsTheCurrentLoginsAndNoneWithoutOne) {
    std::vector<std::tuple<std::string, bool, bool>> tokens;
    const auto keep = [&](const std::string& token, bool cancelled, bool refreshed) {
        tokens.emplace_back(token, cancelled, refreshed);
    };
    bridge->RefreshFacebookAccessToken(false, keep);
    sdk->Answer("token-2");
    bridge->RefreshFacebookAccessToken(false, keep);
    EXPECT_EQ(sdk->dialogs.size(), 1u) << "already logged in and not forced: no dialog";
    bridge->RefreshFacebookAccessToken(true, keep);
    sdk->Answer("", true);
    using Token = std::tuple<std::string, bool, bool>;
    EXPECT_EQ(tokens,
              (std::vector<Token>{{"token-2", false, false}, {"token-2", false, false}, {"", true, true}}));

    GameEngineFacebook::SetService(nullptr);
    bridge->RefreshFacebookAccessToken(true, keep);
    EXPECT_EQ(tokens.back(), (Token{"", false, false})) << "no Facebook in the build";
}

TEST_F(FacebookBridge, TheFriendsPermissionIsReadFromTheCurrentLogin) {
    EXPECT_FALSE(bridge->HasUserFriendsPemission()) << "not logged in";
    LogIn(false);
    sdk->Answer("token-3");
    EXPECT_TRUE(bridge->HasUserFriendsPemission());
    bridge->simulateNoFriendsPermission = true;
    EXPECT_FALSE(bridge->HasUserFriendsPemission());
    bridge->simulateNoFriendsPermission = false;
    sdk->granted = {"gaming_profile"};
    EXPECT_FALSE(bridge->HasUserFriendsPemission()) << "declined in the dialog";
    bridge->Logout();
    EXPECT_EQ(sdk->logouts, 1);
    bridge->Logout();
    EXPECT_EQ(sdk->logouts, 1) << "nothing to log out of";
}

TEST_F(FacebookBridge, TheFriendsListHoldsEachIdOnceAndNoneWhenFacebookCannotTell) {
    std::vector<std::vector<std::string>> lists;
    const auto keep = [&](std::vector<std::string> ids) { lists.push_back(std::move(ids)); };
    bridge->GetFriendsList(keep);
    EXPECT_EQ(lists.back(), std::vector<std::string>{}) << "not a Facebook account";
    EXPECT_TRUE(sdk->dialogs.empty());

    courtrover::PlayerAccount::Instance()->userProfile.userAccountInfo.FacebookInfo.emplace().FacebookId =
        "fb-7";
    sdk->graphResult = R"({"data":[{"id":"fb-1","name":"A"},{"id":"fb-2"},{"id":"fb-1"},{"name":"no id"}]})";
    bridge->GetFriendsList(keep);
    sdk->Answer("token-4");
    EXPECT_EQ(sdk->graphRequests, std::vector<std::string>{"GET /me/friends?fields=id,name"});
    EXPECT_EQ(lists.back(), (std::vector<std::string>{"fb-1", "fb-2"}));
    for (const auto& [error, result] : std::vector<std::pair<std::string, std::string>>{
             {"Graph error", R"({"data":[{"id":"fb-1"}]})"}, {"", R"({"paging":{}})"}, {"", "not json"}}) {
        sdk->graphError = error;
        sdk->graphResult = result;
        bridge->GetFriendsList(keep);
        EXPECT_EQ(lists.back(), std::vector<std::string>{}) << error << result;
    }
}

TEST_F(FacebookBridge, AnInvitationNamesTheAppAndAShareItsLinks) {
    bridge->InviteFriends();
    EXPECT_EQ(sdk->appRequests,
              std::vector<std::string>{"Fun realtime basketball action, join " +
                                       courtrover::GameEngine::buildConfiguration().appName + "!"});
    bridge->Share();
    ASSERT_EQ(sdk->shares.size(), 1u);
    const social::FacebookFeedShare& share = sdk->shares[0];
    EXPECT_EQ(share.toId, "");
    EXPECT_EQ(share.link, GameEngineFacebook::kShareLink);
    EXPECT_EQ(share.linkName, "Tallpine link");
    EXPECT_EQ(share.linkCaption, "Tallpine caption");
    EXPECT_EQ(share.linkDescription, "Tallpine description");
    EXPECT_EQ(share.picture, GameEngineFacebook::kSharePicture);
    EXPECT_EQ(share.mediaSource, "");
}

// A profile picture's address is the title data's base, the id and the suffix; only such an address is one.
TEST(FacebookPictures, AnAddressIsOneOnlyBetweenTheBaseAndTheSuffix) {
    courtrover::PlayerAccountTitleDataFacebook settings;
    settings.GraphBaseURL = "https://graph.example/";
    settings.GraphProfilePictureSuffix = "/picture";
    EXPECT_EQ(settings.GetProfileImageURL("fb-9"), "https://graph.example/fb-9/picture");
    const struct {
        const char* url;
        bool isOne;
    } cases[] = {{"", false},
                 {"https://graph.example/fb-9/picture", true},
                 {"https://graph.example/fb-9", false},
                 {"https://other.example/fb-9/picture", false},
                 {"http://graph.example/fb-9/picture", false},
                 {"https://graph.example/fb-9/picture?type=large", false}};
    for (const auto& c : cases)
        EXPECT_EQ(settings.IsFacebookAvatarURL(c.url), c.isOne) << c.url;
}

}  // namespace
