// Whole logins against the local back end over loopback: a fresh device is offered a new account, signs in,
// gets its profile, catalog and title data, and every manager is fed; relogins count their reasons and
// sessions on the back end; the server's maintenance runs while it asks; each way a login can fail ends
// in the error callback with the login event.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LocalBackendClient.h"
#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "backend/BackendServer.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/Statistics.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/device/DeviceInfo.h"
#include "engine/net/Net.h"
#include "game/GameUserData.h"
#include "kit/BackendContentFolder.h"
#include "kit/CallersPart.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "sdk/playfab/PlayFabClient.h"

namespace backend = courtrover::backend;
using courtrover::GameEnginePlayerAccountError;
using courtrover::GameEnginePlayerAccountLoginResult;
using courtrover::LoginMethod;
using courtrover::LoginRequest;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

// The content of a back end of a test's own: the shipped content with title data keys replaced and
// login.json's settings changed.
class LoginContentFolder : public testkit::BackendContentFolder {
public:
    // Hands the title data to the base folder and then, unless `loginSettings` is null, rewrites
    // the folder's login.json. `LoginFailures` passes `nullptr`, which becomes a null Json and
    // keeps the shipped login settings.
    LoginContentFolder(const std::map<std::string, std::string>& titleData, const Json& loginSettings)
        : BackendContentFolder(titleData) {
        if (loginSettings.is_null()) return;
        const auto path = std::filesystem::path(DataDirectory()) / "login.json";
        Json settings = Json::parse(std::ifstream(path));
        // A merge by top-level key: `{"MaintenanceSteps", 3}` replaces that one setting and leaves
        // the others in the file as shipped.
        settings.update(loginSettings);
        Write("login.json", settings.dump());
    }
};

// The text for the title data key "Version". The same version goes in as recommended and as
// required, so a test of a version refusal sets one number; just the Android entries are filled.
// It is dumped to text because title data maps strings to strings.
std::string VersionRecord(const std::string& required, bool maintenance) {
    return Json{{"Recommended", {{"Android", {{"Version", required}}}}},
                {"Required", {{"Android", {{"Version", required}}}}},
                {"Maintenance", {{"Android", {{"Maintenance", maintenance}}}}}}
        .dump();
}

// Each of the game's 24 managers' receptions of user data, recorded by its place in the order, then handed
// on.
std::vector<std::string>* receptions = nullptr;

// The place is a template argument, so each instantiation is a function of its own that knows its
// index without carrying any state.
template <size_t place>
void RecordReception(const std::optional<PlayerAccount::UserDataTexts>& userData,
                     const std::optional<PlayerAccount::UserDataTexts>& userReadOnlyData) {
    // A null pointer skips the recording but the call is still handed on, so the managers get
    // their data whether or not a test is watching. TearDown clears the pointer and does not
    // itself take the recorders out.
    if (receptions) receptions->push_back("manager " + std::to_string(place));
    courtrover::game::GameUserDataReceivers()[place](userData, userReadOnlyData);
}

// Expands the indices into a table of function pointers: entry 0 is `RecordReception<0>`, entry 23
// is `RecordReception<23>`. The position in this table and the index used to hand on are therefore
// the same number.
template <size_t... places>
constexpr std::array<PlayerAccount::UserDataReceiver, sizeof...(places)> Recorders(
    std::index_sequence<places...>) {
    return {&RecordReception<places>...};
}

// The 24 has to equal the length of the game's own receiver list. Watch asserts that before
// installing the table, because a longer table would index past the list and a shorter one would
// leave managers unfed.
constexpr auto kRecorders = Recorders(std::make_index_sequence<24>());

// The entries a full feeding leaves behind, "manager 0" to "manager 23". The text has to match
// what RecordReception pushes, character for character.
std::vector<std::string> Receptions() {
    std::vector<std::string> all;
    for (size_t place = 0; place < kRecorders.size(); ++place)
        all.push_back("manager " + std::to_string(place));
    return all;
}

// Gives each test a server of its own on a manual clock, an engine harness and the account pointed
// at that server. The usual order is StartServer again if the test needs other content, then
// changes to the server's functions or to the account, then Watch, then Login; the stored records
// are read last.
class LoginAgainstBackend : public testing::Test {
protected:
    void SetUp() override { StartServer(""); }

    void StartServer(const std::string& dataDirectory) {
        // The old server goes before the new one starts, so two never run side by side. Handlers
        // registered on the old one and its misbehaviours go with it, which is why tests change
        // functions after their own StartServer call.
        server.reset();
        backend::BackendOptions options;
        options.clock = serverClock;
        options.titleId = e2e::kTitleId;
        options.dataDirectory = dataDirectory;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        account = PlayerAccount::Instance();
        // The five-second request timeout is shorter than the 20 seconds FramesUntil waits. This
        // call also sets the game version to 1.4.2, so a test that wants another version must set
        // it afterwards.
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
    }

    // The 20 seconds are real time on the steady clock, not the harness's game time. The pause of
    // a millisecond after each frame lets the server's threads work.
    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
    }

    // What one login reported. Both callbacks raise `endings`, so a value of 1 means that exactly
    // one of `success` and `error` is filled; 0 means the attempt was still open when the waiting
    // ended.
    struct Attempt {
        std::optional<GameEnginePlayerAccountLoginResult> success;
        std::optional<GameEnginePlayerAccountError> error;
        std::vector<int32_t> progress;
        int endings = 0;
    };

    // One login of this device with the device account; every reported step as its value plus sub-step.
    Attempt Login(bool createAccount) {
        // Shared with the callbacks by value: if the wait runs into its deadline and Login
        // returns, a callback that comes later still writes into a living object and not into a
        // dead stack frame.
        auto attempt = std::make_shared<Attempt>();
        auto request = std::make_shared<LoginRequest>(LoginMethod::DeviceAccount);
        request->createAccountIfNotExists = createAccount;
        request->isNewLoginSession = true;
        request->onProgress = [attempt](courtrover::LoginProgress step, int32_t subStep) {
            attempt->progress.push_back(static_cast<int32_t>(step) + subStep);
        };
        account->LoginFlow(
            request,
            [attempt](const GameEnginePlayerAccountLoginResult& result) {
                attempt->success = result;
                ++attempt->endings;
            },
            [attempt](const GameEnginePlayerAccountError& error) {
                attempt->error = error;
                ++attempt->endings;
            });
        // EXPECT and not ASSERT, since gtest's fatal assertions need a function returning void.
        // After a timeout the attempt comes back with neither result set, and the caller's own
        // ASSERT on `success` or `error` stops the test.
        EXPECT_TRUE(FramesUntil([&] { return attempt->endings > 0; }));
        // Nothing ends an attempt twice.
        harness.StepFrames(10);
        EXPECT_EQ(attempt->endings, 1);
        return *attempt;
    }

    // The back end's records of this player.
    std::vector<std::string> StoredLoginReasons() {
        // Keeps the "player_login" events of the player and takes the reason out of each event's
        // JSON body, in the order the store lists them. The player id comes from the account's
        // profile, so a login must have filled that first.
        std::vector<std::string> reasons;
        auto store = server->GetStore().BeginRead();
        for (const backend::PlayerEvent& event : store.PlayerEvents(account->userProfile.userPlayerAccountID))
            if (event.eventName == "player_login") reasons.push_back(Json::parse(event.body)["LoginReason"]);
        return reasons;
    }

    // Reads the statistic in its current version. Both a statistic without a version and a player
    // without a value count as 0, so a caller can poll this before the first value has arrived.
    int32_t StoredSessionCount() {
        auto store = server->GetStore().BeginRead();
        const auto now = backend::CurrentStatistic(store, server->GetStatisticSettings(), "SessionCount");
        if (!now.version) return 0;
        return store.Statistic(account->userProfile.userPlayerAccountID, "SessionCount", *now.version)
            .value_or(0);
    }

    // Records the account's events and the managers' receptions of user data, in their order.
    void Watch(std::vector<std::string>& seen) {
        // The handlers keep a reference to the test's vector until TearDown unsubscribes them, so
        // nothing may raise these events once the test body has ended. Call Watch at most once per
        // test: each connection member holds a single subscription, and a second call would lose
        // the first.
        resetConnection = PlayerAccount::onResetPlayerAccount.Subscribe([&seen] { seen.push_back("reset"); });
        loginConnection = PlayerAccount::onPlayerLogin.Subscribe([&seen] { seen.push_back("login"); });
        resultConnection = PlayerAccount::onPlayerLoginWithResult.Subscribe(
            [&seen](const GameEnginePlayerAccountLoginResult& result) {
                seen.push_back(result.Succeeded() ? "loginWithResult" : "loginWithError");
            });
        // Has to pass before the recorders go in, because RecordReception indexes the game's list
        // without a check of its own.
        ASSERT_EQ(courtrover::game::GameUserDataReceivers().size(), kRecorders.size());
        receptions = &seen;
        PlayerAccount::SetUserDataReceivers(kRecorders);
    }

    // The events are static members of PlayerAccount and outlive the fixture. Without the
    // unsubscribing, a later test's login would push into the vector of a finished one.
    void TearDown() override {
        receptions = nullptr;
        PlayerAccount::onResetPlayerAccount.Unsubscribe(resetConnection);
        PlayerAccount::onPlayerLogin.Unsubscribe(loginConnection);
        PlayerAccount::onPlayerLoginWithResult.Unsubscribe(resultConnection);
    }

    // Shared with the server through its options, so advancing it here moves the back end's time
    // while the game's clocks stay put. It survives a second StartServer, which hands the same
    // clock to the new server.
    std::shared_ptr<backend::ManualClock> serverClock = std::make_shared<backend::ManualClock>();
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    // The process-wide instance, not owned here. StartServer fetches it and gives it a new client.
    PlayerAccount* account = nullptr;
    engine::Connection resetConnection;
    engine::Connection loginConnection;
    engine::Connection resultConnection;
};

TEST_F(LoginAgainstBackend, AFreshDeviceIsOfferedANewAccountThenSignsInAndEveryManagerIsFed) {
    std::vector<std::string> seen;
    Watch(seen);

    const Attempt unknown = Login(false);
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.error->playFabError.Error, 1001);
    // The attempt ends at 20, where the unknown device is refused. The next login begins at 15:
    // the reports 5 and 10 drop out once the account has its country.
    EXPECT_EQ(unknown.progress, (std::vector<int32_t>{5, 10, 15, 20}));
    EXPECT_EQ(seen, (std::vector<std::string>{"login", "loginWithError"}));

    // Emptied so that the comparison below covers the second login alone.
    seen.clear();
    const Attempt created = Login(true);
    ASSERT_TRUE(created.success) << created.error->errorMessage;
    EXPECT_TRUE(created.success->newPlayerAccount);
    // The country is known from the first attempt.
    EXPECT_EQ(created.progress, (std::vector<int32_t>{15, 20, 25, 30, 35, 40, 45, 50, 55}));
    // The reset comes once, before any manager hears the new player's data.
    std::vector<std::string> expected = {"reset"};
    // With the reset in front and the two login events behind, the list has 1 + 24 + 2 = 27
    // entries. Comparing it whole also catches a manager that is fed twice, left out or out of
    // turn.
    for (const std::string& reception : Receptions())
        expected.push_back(reception);
    expected.insert(expected.end(), {"login", "loginWithResult"});
    EXPECT_EQ(seen, expected);

    EXPECT_TRUE(account->IsUserLoggedIn());
    EXPECT_TRUE(account->didReceiveCatalog);
    ASSERT_TRUE(account->titleData && account->titleData->GameSettings_);
    // The build is 1.4.2, above the required 1.0.0, so the version check lets this login through.
    EXPECT_EQ(account->titleVersion->Required.getVersion(), "1.0.0");
    EXPECT_TRUE(account->loginSession.IsFirstSession());
    EXPECT_EQ(account->loginSession.SessionTier, 1);
    EXPECT_EQ(account->userProfile.installVersion, "1.4.2");
    // `rfind` with position 0 looks at the start of the name alone, so a result of 0 means the
    // name begins with "Guest_".
    EXPECT_EQ(account->userProfile.userDisplayName.rfind("Guest_", 0), 0u);
    const courtrover::TeamManager* teams = courtrover::TeamManager::Instance();
    ASSERT_TRUE(teams->teamOwn);
    EXPECT_TRUE(teams->teamOwn->IsValid());
    // The refused first attempt left no event behind, and it did not use up the "AppStart" reason:
    // the second attempt still sends it.
    EXPECT_EQ(StoredLoginReasons(), std::vector<std::string>{"AppStart"});
    EXPECT_EQ(StoredSessionCount(), 1);
    EXPECT_EQ(account->sessionCount, 1);
}

TEST_F(LoginAgainstBackend, ARelogInSendsItsReasonAndContinuesTheSessionCount) {
    ASSERT_TRUE(Login(true).success);
    const std::string firstSession = account->loginSessionUniqueID;
    serverClock->AdvanceSeconds(90);
    ASSERT_TRUE(Login(false).success);
    // Two seconds without internet lose the session; the next login says why.
    engine::Net::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Slightly more than the two seconds, so the loss does not hang on a frame falling exactly on
    // the limit.
    harness.Advance(2.1f);
    EXPECT_FALSE(courtrover::GameEngineConnectivity::Instance()->hasConnectivity);
    // The network has to be back before the next login. What the test is after is that the reason
    // for the loss is remembered over this change and sent afterwards.
    engine::Net::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Login(false).success);
    EXPECT_TRUE(courtrover::GameEngineConnectivity::Instance()->hasConnectivity);
    EXPECT_EQ(StoredLoginReasons(), (std::vector<std::string>{"AppStart", "Manual relogin",
                                                              "ConnectivityLoss_InternetNotReachable"}));
    EXPECT_NE(account->loginSessionUniqueID, firstSession);
    EXPECT_EQ(StoredSessionCount(), 3);
    EXPECT_EQ(account->sessionCount, 3);
    // Holds the count from before the first login was counted and stays there while `sessionCount`
    // climbs to 3.
    EXPECT_EQ(account->sessionCountOnFirstLogin, 0);
    EXPECT_FALSE(account->loginSession.IsFirstSession());
}

// The back end's clock runs a month ahead of the device's here: the game's timers count from the back end's.
TEST_F(LoginAgainstBackend, EachLoginSetsTheGamesClockToTheBackEndsTime) {
    serverClock->AdvanceSeconds(30 * 24 * 3600);
    // Seconds by which a time is ahead of the back end's clock; negative when it is behind.
    const auto secondsFrom = [&](engine::DateTime time) {
        return static_cast<double>(time.ToUnixTimeMilliseconds() - serverClock->NowMilliseconds()) / 1000;
    };
    // Guards the test itself: if both clocks agreed from the start, the checks below would pass
    // even with a login that never set the game's time.
    ASSERT_LT(secondsFrom(engine::Time::UtcNow()), -3600)
        << "the device's clock must differ from the back end's";
    ASSERT_TRUE(Login(true).success);
    EXPECT_NEAR(secondsFrom(account->serverTimeUTC()), 0, 30);

    // Two hours are 7200 seconds, far beyond the tolerance of 30. An account that kept the first
    // login's time would therefore miss the second check by a wide margin.
    serverClock->AdvanceSeconds(2 * 3600);
    ASSERT_TRUE(Login(false).success);
    EXPECT_NEAR(secondsFrom(account->serverTimeUTC()), 0, 30) << "each login's answer sets it again";
}

TEST_F(LoginAgainstBackend, APauseOfExactlyTheSessionTimeOutStartsASecondSession) {
    ASSERT_TRUE(Login(true).success);
    ASSERT_EQ(account->titleData->GameSettings_->SessionTimeOutSeconds, 1800);
    // The clock moves by exactly the 1800 seconds asserted above while the game is paused. The
    // limit itself must already count as timed out; a strict "longer than" comparison would leave
    // the count at 1.
    harness.Engine().NotifyPause(true);
    harness.Clock().Advance(1800);
    harness.Engine().NotifyPause(false);
    EXPECT_EQ(account->sessionCount, 2);
    // The account raises its own count at once on resuming, but the back end learns of it through
    // a request, so frames must run before the stored value follows.
    ASSERT_TRUE(FramesUntil([&] { return StoredSessionCount() == 2; }));
}

TEST_F(LoginAgainstBackend, TheServersMaintenanceRunsWhileItAsksForAnotherStep) {
    const LoginContentFolder content({}, Json{{"MaintenanceSteps", 3}});
    StartServer(content.DataDirectory());
    std::vector<Json> counts;
    const auto maintenance = server->Functions().Find("PlayerMaintenance");
    ASSERT_TRUE(maintenance);
    // The original handler is copied into the wrapper before the name is registered again, so the
    // wrapper calls the real function and not itself.
    server->Functions().Register("PlayerMaintenance",
                                 [&counts, handler = maintenance->handler](backend::FunctionCall& call) {
                                     counts.push_back(call.argument["Count"]);
                                     return handler(call);
                                 });
    const Attempt first = Login(true);
    ASSERT_TRUE(first.success);
    // Three configured steps give three calls, numbered from 0. The second login makes none, as
    // the maintenance is already done.
    EXPECT_EQ(counts, (std::vector<Json>{0, 1, 2}));
    counts.clear();
    ASSERT_TRUE(Login(false).success);
    EXPECT_TRUE(counts.empty());
}

TEST_F(LoginAgainstBackend, PlayerLoginNamesItsArgumentsInTheirOrder) {
    std::vector<Json> arguments;
    const auto playerLogin = server->Functions().Find("PlayerLogin");
    ASSERT_TRUE(playerLogin);
    server->Functions().Register("PlayerLogin",
                                 [&arguments, handler = playerLogin->handler](backend::FunctionCall& call) {
                                     arguments.push_back(call.argument);
                                     return handler(call);
                                 });
    ASSERT_TRUE(Login(true).success);
    ASSERT_EQ(arguments.size(), 1u);
    // The game's keys byte for byte, before the account's defaults; the device's own facts and the clock's
    // times as they are.
    const engine::DeviceFacts& device = engine::DeviceInfo::Current().Facts();
    // Compares text and not parsed JSON, so the order of the keys and the form of the numbers
    // (`0.0` against `0`) count too. The two times are copied from the received arguments, so for
    // them just the place is checked, not the value. The expected text ends in a comma because
    // further arguments follow.
    EXPECT_EQ(
        testkit::CallersPart(arguments[0].dump()),
        R"({"DeviceModel":)" + Json(device.model).dump() + R"(,"OS":)" + Json(device.operatingSystem).dump() +
            R"(,"ScreenWidth":1920,"ScreenHeight":1080,"ScreenDPI":0.0,"Quality":2,)"
            R"("LoginReason":"AppStart","NewlyCreated":true,"DateTimeLocal":)" +
            arguments[0]["DateTimeLocal"].dump() + R"(,"DateTimeUTC":)" + arguments[0]["DateTimeUTC"].dump() +
            R"(,"Location":{"country":{"code":"ROW","region":null}},"PlayedSecondsInLastSession":0,)"
            R"("LanguageActive":"","LanguageConfigured":"","LanguageSystem":"English",)"
            R"("LanguageSystemNative":"en","CountUserPicsMale":5,"CountUserPicsFemale":3,)");
    const std::vector<std::string> game = {"DeviceModel",       "OS",
                                           "ScreenWidth",       "ScreenHeight",
                                           "ScreenDPI",         "Quality",
                                           "LoginReason",       "NewlyCreated",
                                           "DateTimeLocal",     "DateTimeUTC",
                                           "Location",          "PlayedSecondsInLastSession",
                                           "LanguageActive",    "LanguageConfigured",
                                           "LanguageSystem",    "LanguageSystemNative",
                                           "CountUserPicsMale", "CountUserPicsFemale"};
    // The game's keys in their order among the default arguments; no unfinished match, no "GameState".
    std::vector<std::string> sent;
    // Keys outside the list are the account's defaults and are skipped. "GameState" is let through
    // on purpose: were it sent, `sent` would have one entry too many and the comparison would
    // fail.
    for (const auto& [key, value] : arguments[0].items())
        if (std::find(game.begin(), game.end(), key) != game.end() || key == "GameState") sent.push_back(key);
    EXPECT_EQ(sent, game);
    EXPECT_EQ(arguments[0]["LoginReason"], "AppStart");
    EXPECT_EQ(arguments[0]["NewlyCreated"], true);
}

TEST_F(LoginAgainstBackend, AnUnfinishedMatchLeavesTheSaveOnlyOnceTheBackEndHasIt) {
    ASSERT_TRUE(Login(true).success);
    courtrover::MatchManager* matches = courtrover::MatchManager::Instance();
    matches->CreateMatchWithMatchConfiguration();
    matches->GetMatchConfiguration()->MatchID = "MATCH-7";
    matches->SaveLocalGameState(12, 10, 3600, "Stadium", false);

    backend::Misbehaviour failing;
    // The failure must outlast the client's retries, so it is not limited to a number of calls; it
    // lasts until `Behave` below lifts it.
    failing.failTimes = -1;
    server->Misbehave("PlayerLogin", failing);
    ASSERT_TRUE(Login(false).error);
    EXPECT_TRUE(matches->GetLocalGameState(false)) << "a failed login keeps the state for the next";

    server->Behave("PlayerLogin");
    std::vector<std::string> sentKeys;
    const auto playerLogin = server->Functions().Find("PlayerLogin");
    ASSERT_TRUE(playerLogin);
    server->Functions().Register("PlayerLogin",
                                 [&sentKeys, handler = playerLogin->handler](backend::FunctionCall& call) {
                                     for (const auto& [key, value] : call.argument.items())
                                         sentKeys.push_back(key);
                                     return handler(call);
                                 });
    ASSERT_TRUE(Login(false).success);
    EXPECT_FALSE(matches->GetLocalGameState(false));
    // The state goes between the last session's seconds and the languages.
    const auto gameState = std::find(sentKeys.begin(), sentKeys.end(), "GameState");
    // Both checks come before the neighbours are read: without a found key, or with the key in
    // first place, stepping back by one would not land on the entry before it.
    ASSERT_NE(gameState, sentKeys.end());
    ASSERT_NE(gameState, sentKeys.begin());
    EXPECT_EQ(*(gameState - 1), "PlayedSecondsInLastSession");
    EXPECT_EQ(*(gameState + 1), "LanguageActive");
    auto store = server->GetStore().BeginRead();
    const std::vector<std::string> key = {"MatchStates"};
    const auto stored =
        store.UserData(account->userProfile.userPlayerAccountID, backend::DataScope::ReadOnly, &key);
    ASSERT_EQ(stored.size(), 1u);
    // The stored value is itself JSON text with a "States" array. The 12 checked below is the
    // first argument given to SaveLocalGameState, so the whole way from the local save to the back
    // end's record is covered.
    const Json states = Json::parse(stored.front().value)["States"];
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["MatchID"], "MATCH-7");
    EXPECT_EQ(states[0]["Score"], 12);
}

// One altered answer: the keys of `reply` are laid over the real answer of `function`, and
// `succeeds` says whether the login should survive it. For a failing row, `function` must also
// appear in the error's message.
struct ReplyCase {
    const char* what;
    const char* function;
    Json reply;
    bool succeeds;
};

// What the back end answers "PlayerLogin" and "PlayerMaintenance" with; an answer the road cannot read ends
// the attempt rather than leaving it waiting.
const ReplyCase kReplies[] = {
    {"a Configuration that is no JSON", "PlayerLogin", Json{{"Configuration", "{broken"}}, false},
    {"played seconds that are no whole number", "PlayerLogin",
     Json{{"Configuration", R"({"TotalPlayedSeconds":"12.5"})"}}, false},
    {"an Again that is no boolean text", "PlayerMaintenance", Json{{"Again", "maybe"}}, false},
    {"Again in capitals, then false", "PlayerMaintenance", Json{{"Again", "False"}}, true},
};

class LoginReplies : public LoginAgainstBackend, public testing::WithParamInterface<ReplyCase> {};

TEST_P(LoginReplies, ThatCannotBeReadEndTheAttempt) {
    const ReplyCase& reply = GetParam();
    // One maintenance step, so that the login calls "PlayerMaintenance" at all; otherwise the rows
    // that change its answer would have nothing to act on.
    const LoginContentFolder content({}, Json{{"MaintenanceSteps", 1}});
    StartServer(content.DataDirectory());
    const auto original = server->Functions().Find(reply.function);
    ASSERT_TRUE(original);
    server->Functions().Register(reply.function,
                                 [&reply, handler = original->handler](backend::FunctionCall& call) {
                                     // The real function runs first and the row's keys then
                                     // replace their counterparts. The rest of the answer stays
                                     // genuine, so a failure can be put down to the changed value.
                                     backend::FunctionReply answer = handler(call);
                                     for (const auto& [key, value] : reply.reply.items())
                                         (*answer.data)[key] = value;
                                     return answer;
                                 });
    const Attempt attempt = Login(true);
    EXPECT_EQ(attempt.success.has_value(), reply.succeeds) << reply.what;
    if (!reply.succeeds) {
        ASSERT_TRUE(attempt.error) << reply.what;
        // Finding the function's name in the message shows that the attempt ended because of this
        // answer and not for some other reason on the way.
        EXPECT_NE(attempt.error->errorMessage.find(reply.function), std::string::npos)
            << attempt.error->errorMessage;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoginReplies, testing::ValuesIn(kReplies), testkit::CaseIndex());

TEST_F(LoginAgainstBackend, ALoginWithoutAMethodEndsInTheErrorCallback) {
    std::optional<GameEnginePlayerAccountError> error;
    // Gives the account a location beforehand, so the flow has no country to find and goes on to
    // the missing method. The request is built by hand because Login sets a method.
    account->location.emplace();
    account->LoginFlow(std::make_shared<LoginRequest>(), {},
                       [&](const GameEnginePlayerAccountError& e) { error = e; });
    ASSERT_TRUE(FramesUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error->playFabError.Error, 1000);
}

// ---- the ways a login fails ----

TEST_F(LoginAgainstBackend, ABannedAccountsSignInIsRefusedWithTheLoginEvent) {
    ASSERT_TRUE(Login(true).success);
    {
        // The block ends the write transaction's object before the next login makes the server use
        // the store.
        auto store = server->GetStore().Begin();
        store.SetBanned(account->userProfile.userPlayerAccountID, true);
        ASSERT_TRUE(store.Commit());
    }
    std::vector<std::string> seen;
    Watch(seen);
    const Attempt banned = Login(false);
    ASSERT_TRUE(banned.error);
    EXPECT_EQ(banned.error->playFabError.Error, 1002);
    // With no "reset" among the events, the profile of the first login stays in place; the check
    // of the stored reasons below depends on its player id.
    EXPECT_EQ(seen, (std::vector<std::string>{"login", "loginWithError"})) << "nothing is reset";
    EXPECT_EQ(StoredLoginReasons(), std::vector<std::string>{"AppStart"});
}

// One way to fail. `titleData` replaces keys of the shipped content, and `arrange` may be empty.
// `message` needs to be just a part of the error's text, while `code` and `customData` must match
// exactly.
struct FailureCase {
    const char* what;
    std::map<std::string, std::string> titleData;
    std::string gameVersion;
    std::function<void(backend::BackendServer&, PlayerAccount&)> arrange;
    int32_t code;
    const char* message;
    const char* customData;
};

// The version rows mark the borders of the check. Build 1.0.0 is refused against 1.0.1, and passes
// 1.0.0 but is then stopped by the maintenance flag. Build "1.2" is refused against "1.2.0", so a
// missing third part counts as lower than a zero.
const FailureCase kFailures[] = {
    {"offline simulation",
     {},
     "1.4.2",
     [](backend::BackendServer&, PlayerAccount&) {
         courtrover::GameEngineConnectivity::Instance()->simulateOffline = true;
     },
     0,
     "Offline simulation active",
     ""},
    {"a required newer version",
     {{"Version", VersionRecord("1.0.1", false)}},
     "1.0.0",
     {},
     1124,
     "Invalid game version",
     "RequiredVersion"},
    {"maintenance",
     {{"Version", VersionRecord("1.0.0", true)}},
     "1.0.0",
     {},
     1124,
     "Maintenance mode",
     "MaintenanceMode"},
    {"1.2 against a required 1.2.0",
     {{"Version", VersionRecord("1.2.0", false)}},
     "1.2",
     {},
     1124,
     "Invalid game version",
     "RequiredVersion"},
    {"a version that cannot be read",
     {{"Version", VersionRecord("1.x", false)}},
     "1.0.0",
     {},
     1124,
     "Cannot read the title data's game version",
     "GenericLoginError"},
    {"PlayerLogin failing past its retries",
     {},
     "1.4.2",
     [](backend::BackendServer& server, PlayerAccount&) {
         backend::Misbehaviour failing;
         failing.failStatus = 503;
         failing.failTimes = -1;
         server.Misbehave("PlayerLogin", failing);
     },
     1210,
     "503",
     ""},
    {"the catalog refused",
     {},
     "1.4.2",
     [](backend::BackendServer&, PlayerAccount& account) { account.buildValues.catalogVersion = "Nope"; },
     1000,
     "no catalog of that version",
     ""},
};

class LoginFailures : public LoginAgainstBackend, public testing::WithParamInterface<FailureCase> {};

TEST_P(LoginFailures, EndInTheErrorCallbackWithTheLoginEvent) {
    const FailureCase& failure = GetParam();
    const LoginContentFolder content(failure.titleData, nullptr);
    StartServer(content.DataDirectory());
    // Must follow StartServer, which sets 1.4.2 again each time it points the account at a server.
    account->buildValues.gameVersion = failure.gameVersion;
    // Rows with `{}` hold an empty function, and calling one would throw.
    if (failure.arrange) failure.arrange(*server, *account);
    std::vector<std::string> seen;
    Watch(seen);
    const Attempt attempt = Login(true);
    // Switched back before the first ASSERT: a failing ASSERT leaves the test at once, and the
    // shared connectivity object would then stay offline for the tests that follow.
    courtrover::GameEngineConnectivity::Instance()->simulateOffline = false;
    ASSERT_TRUE(attempt.error) << failure.what;
    EXPECT_FALSE(attempt.success);
    EXPECT_EQ(attempt.error->playFabError.Error, failure.code) << failure.what;
    EXPECT_NE(attempt.error->errorMessage.find(failure.message), std::string::npos)
        << failure.what << ": " << attempt.error->errorMessage;
    EXPECT_EQ(attempt.error->playFabError.CustomData, failure.customData) << failure.what;
    // Needed before the lookup at `size() - 2`, which is unsigned and would wrap to a huge index
    // on a shorter list. The check covers the last two entries alone, since the rows fail at
    // different stages and may have recorded other events before them.
    ASSERT_GE(seen.size(), 2u) << failure.what;
    EXPECT_EQ(seen[seen.size() - 2], "login");
    EXPECT_EQ(seen.back(), "loginWithError");
}

INSTANTIATE_TEST_SUITE_P(Table, LoginFailures, testing::ValuesIn(kFailures), testkit::CaseIndex());

}  // namespace
