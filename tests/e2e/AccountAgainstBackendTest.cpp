// The account against the local back end over loopback: a real sign-in with a device id, real server
// functions through libcurl, the retry table and an expired session; the title data the match reads.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalBackendClient.h"
#include "account/ExecuteResult.h"
#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "engine/data/Json.h"
#include "framework/GameEngineLocalization.h"
#include "kit/BackendContentFolder.h"
#include "kit/EngineHarness.h"
#include "match/GamePlay.h"
#include "sdk/playfab/PlayFabClient.h"

namespace backend = courtrover::backend;
using courtrover::GameEnginePlayerAccountErrorExecute;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

// Each test gets a BackendServer of its own, run on a manual clock, and the process-wide
// PlayerAccount is pointed at it. Calls answer through callbacks, so a test starts a request and
// then waits in FramesUntil before it looks at the result. SignIn comes before any function call,
// and ReceiveTitleData before anything that reads the title data.
class AccountAgainstBackend : public testing::Test {
protected:
    void SetUp() override { StartServer(""); }

    // The shipped content, or a test's own; a running server is stopped first.
    void StartServer(const std::string& dataDirectory) {
        // Emptying the pointer first matters: a plain assignment would start the new server while
        // the old one was still alive, and destroy the old one only afterwards.
        server.reset();
        backend::BackendOptions options;
        // The server shares this clock with the fixture, so a test moves the back end's time by
        // advancing it. The same object goes into a restarted server, which keeps any time already
        // advanced.
        options.clock = serverClock;
        options.titleId = e2e::kTitleId;
        options.dataDirectory = dataDirectory;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        // A failed start returns here, before the null server is dereferenced, and prints the
        // error that Start filled in.
        ASSERT_TRUE(server) << error;
        // Echo sends back the argument, the caller's identity and the iteration number, so one
        // reply shows whether all three arrived. The registration belongs to the server object and
        // has to be repeated after each start.
        server->Functions().Register("Echo", [](backend::FunctionCall& call) {
            return backend::FunctionReply::Data(Json{{"Echo", call.argument.value("Text", "")},
                                                     {"Player", call.player.playerId},
                                                     {"Iteration", call.iteration}});
        });
        account = PlayerAccount::Instance();
        // This needs the running server, because the base URL is asked of it. A restart points the
        // account at the new server in the same way.
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
    }

    // A condition that is not met comes back as false and fails nothing here. The callers decide
    // whether that is fatal by wrapping the call in ASSERT_TRUE or EXPECT_TRUE.
    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(10), std::chrono::milliseconds(1));
    }

    void SignIn() {
        // The helper waits through this fixture's own FramesUntil, so the sign-in has the same
        // limits as every other wait here.
        e2e::SignInWithDevice(*account, "e2e-device", [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        });
    }

    // The login's player info, title data included, as the back end serves it, handed to the account.
    void ReceiveTitleData() {
        // The request has to ask for the title data explicitly, since the check on the payload
        // below depends on it. The assertions leave only this method, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        playfab::GetPlayerCombinedInfoRequest request;
        request.InfoRequestParameters.GetTitleData = true;
        std::optional<playfab::GetPlayerCombinedInfoResult> info;
        // The error callback records a failure but does not end the wait: info stays empty, so the
        // assertion below fails as well and stops the method.
        account->playFabClient->GetPlayerCombinedInfo(
            request, [&](const playfab::GetPlayerCombinedInfoResult& result) { info = result; },
            [&](const playfab::PlayFabError& error) { ADD_FAILURE() << error.ErrorMessage; });
        ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
        // The payload and the title data inside it are both optional, so both are tested before
        // the next line dereferences them.
        ASSERT_TRUE(info->InfoResultPayload && info->InfoResultPayload->TitleData);
        account->TitleDataReceived(*info->InfoResultPayload->TitleData);
    }

    // Both members empty means that no answer has come yet. The success callback fills the one and
    // the error callback the other, so a wait on either of them covers both endings.
    struct Outcome {
        std::optional<Json> result;
        std::optional<GameEnginePlayerAccountErrorExecute> error;
    };

    // Turns the asynchronous Execute into a blocking call. It uses EXPECT_TRUE because gtest's
    // fatal assertions cannot be used in a function that returns a value. After a timeout both
    // members are empty, so callers assert the one they need before dereferencing it.
    Outcome Call(const std::string& name, const Json& arguments) {
        Outcome outcome;
        account->Execute(
            name, arguments, [&](const Json& result) { outcome.result = result; },
            [&](const GameEnginePlayerAccountErrorExecute& error) { outcome.error = error; });
        EXPECT_TRUE(FramesUntil([&] { return outcome.result || outcome.error; })) << name;
        return outcome;
    }

    std::shared_ptr<backend::ManualClock> serverClock = std::make_shared<backend::ManualClock>();
    // Outlives the engine: the client's connections close with it, so that stopping the server does not
    // wait out their keep-alive.
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    // Borrowed from the singleton and null until StartServer has run.
    PlayerAccount* account = nullptr;
};

TEST_F(AccountAgainstBackend, SignsInAndCallsARegisteredFunction) {
    SignIn();
    EXPECT_FALSE(account->userProfile.userPlayerAccountID.empty());
    EXPECT_FALSE(account->userProfile.entityToken.empty());
    const Outcome outcome = Call("Echo", Json{{"Text", "hello"}});
    // The message tests the error first because a call that timed out has neither a result nor an
    // error.
    ASSERT_TRUE(outcome.result) << (outcome.error ? outcome.error->errorMessage : "");
    EXPECT_EQ((*outcome.result)["Echo"], "hello");
    // The back end names the player it took the call for, so equality shows that the call ran
    // under the identity of this sign-in.
    EXPECT_EQ((*outcome.result)["Player"], account->userProfile.userPlayerAccountID);
}

TEST_F(AccountAgainstBackend, IteratesAndRetriesAFailingSendByTheTable) {
    SignIn();
    backend::Misbehaviour misbehaviour;
    // The first two sends of Echo get status 500, and the function then takes two iterations. The
    // failed sends have to be absorbed by retries and must not show up as iterations.
    misbehaviour.failStatus = 500;
    misbehaviour.failTimes = 2;
    misbehaviour.iterations = 2;
    server->Misbehave("Echo", misbehaviour);
    std::vector<int32_t> iterations;
    Outcome outcome;
    // Execute is called directly because Call has no way to pass the iteration callback.
    account->Execute(
        "Echo", Json{{"Text", "again"}}, [&](const Json& result) { outcome.result = result; },
        [&](const GameEnginePlayerAccountErrorExecute& error) { outcome.error = error; }, false,
        [&](int32_t iteration) { iterations.push_back(iteration); });
    ASSERT_TRUE(FramesUntil([&] { return outcome.result || outcome.error; }));
    // The wait has ended, so one of the two is set; without a result the error can be
    // dereferenced.
    ASSERT_TRUE(outcome.result) << outcome.error->errorMessage;
    // Iterations count from 0, so the second and last one reports 1. The callback hears of that
    // one alone, hence a list holding just 1.
    EXPECT_EQ((*outcome.result)["Iteration"], 1);
    EXPECT_EQ(iterations, std::vector<int32_t>{1});
}

TEST_F(AccountAgainstBackend, AnExpiredTokenEndsInTheErrorPathAndExpiresTheSession) {
    SignIn();
    // Two days, 172800 seconds, pass on the back end's clock alone. The account is told nothing
    // and learns of the expiry from the failed call.
    serverClock->AdvanceSeconds(2 * 24 * 3600);
    const Outcome outcome = Call("Echo", Json{{"Text", "late"}});
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.error->playFabError.Error, 1100) << outcome.error->errorMessage;
    EXPECT_TRUE(courtrover::GameEngineConnectivity::Instance()->sessionExpired);
    // The order matters: the call before this one has to fail first, as that sets sessionExpired.
    // This one is then refused with a message that carries the function's name.
    const Outcome refused = Call("Echo", Json{{"Text", "refused"}});
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->errorMessage, "Echo(), Session expired");
}

TEST_F(AccountAgainstBackend, TheBackEndsTitleDataChangesAText) {
    courtrover::GameEngineLocalization::RegisterTemplate();
    // The saved language outlives the test in the process's files: the tests after it read English again.
    struct EnglishAgain {
        // Runs on every way out of the test, a failed assertion included, and while the harness
        // still exists, because locals go before the fixture's members.
        ~EnglishAgain() {
            if (auto* localization = courtrover::GameEngineLocalization::Instance())
                localization->ChangeActiveLanguageTo("English");
        }
    } englishAgain;
    courtrover::GameEngineLocalization::Instance()->ChangeActiveLanguageTo("German");
    // Pins the built-in German text first, so that the later change can only come from the title
    // data.
    ASSERT_EQ(courtrover::GameEngineLocalization::Translate("PLAY NOW"), "JETZT SPIELEN");
    // The entries correspond by position: the English entry at index 0 is the key, and the German
    // entry at index 0 is its new text.
    const std::map<std::string, std::string> titleData = {{"Translation", R"({"Languages":[
        {"Language":"English","Entries":["PLAY NOW"]},{"Language":"German","Entries":["LOS GEHT'S"]}]})"}};
    const testkit::BackendContentFolder content(titleData);
    // Replaces the server SetUp started, so the sign-in has to come after it.
    StartServer(content.DataDirectory());
    SignIn();

    ASSERT_NO_FATAL_FAILURE(ReceiveTitleData());
    EXPECT_EQ(courtrover::GameEngineLocalization::Translate("PLAY NOW"), "LOS GEHT'S");
    // This key is not in the title data, so its built-in German text has to survive: the override
    // adds to the table and does not replace it.
    EXPECT_EQ(courtrover::GameEngineLocalization::Translate("SKIP"), "ÜBERSPRINGEN");
}

// The match's tuning as the back end ships it: every value the match reads is the built record's.
TEST_F(AccountAgainstBackend, TheShippedTuningRecordReachesTheMatchAsTheBuiltOne) {
    SignIn();
    ASSERT_NO_FATAL_FAILURE(ReceiveTitleData());
    ASSERT_TRUE(account->titleData && account->titleData->GamePlay);

    using courtrover::GamePlay;
    // Reads the title data the account has just received, so it only makes sense after
    // ReceiveTitleData.
    const GamePlay shipped = GamePlay::FromTitleData();
    const GamePlay built = GamePlay::Built();
    // Each element is a pointer to a member, so the same field is picked from both records. A new
    // timing is covered by adding it to this list.
    for (GamePlay::GamePlayTiming GamePlay::*timing :
         {&GamePlay::ThrowIn, &GamePlay::Penalty, &GamePlay::StartKickoff, &GamePlay::StartPeriod,
          &GamePlay::StartReplay, &GamePlay::EndReplay, &GamePlay::StartSpecial, &GamePlay::StartAfterFoul,
          &GamePlay::EndCloseup}) {
        EXPECT_EQ((shipped.*timing).TimeLimit, (built.*timing).TimeLimit);
        EXPECT_EQ((shipped.*timing).OpponentTimeRange, (built.*timing).OpponentTimeRange);
    }
    EXPECT_FLOAT_EQ(shipped.UserNeedsHelpToWinSkillWinLimitInUse(),
                    built.UserNeedsHelpToWinSkillWinLimitInUse());
    EXPECT_EQ(shipped.StealFoulLimitInUse(), built.StealFoulLimitInUse());
    EXPECT_EQ(shipped.StealFoulLimit2pointAreaInUse(), built.StealFoulLimit2pointAreaInUse());
    // The two increases are held to a literal zero, so a change to the built record cannot move
    // this expectation.
    EXPECT_EQ(shipped.IncreaseStealFoulLimit, 0);
    EXPECT_EQ(shipped.IncreaseStealFoulLimit2pointArea, 0);
    EXPECT_EQ(shipped.StealSuccessLimitWhenLosingFromInUse(), built.StealSuccessLimitWhenLosingFromInUse());
    EXPECT_EQ(shipped.StealSuccessLimitWhenLosingToInUse(), built.StealSuccessLimitWhenLosingToInUse());
    EXPECT_EQ(shipped.StealSuccessLimitWhenLeadingFromInUse(), built.StealSuccessLimitWhenLeadingFromInUse());
    EXPECT_EQ(shipped.StealSuccessLimitWhenLeadingToInUse(), built.StealSuccessLimitWhenLeadingToInUse());
    EXPECT_FLOAT_EQ(shipped.StealBlockMaxProbabilityInUse(), built.StealBlockMaxProbabilityInUse());
    EXPECT_FLOAT_EQ(shipped.StealBlockMaxProbabilityNear3PointLineInUse(),
                    built.StealBlockMaxProbabilityNear3PointLineInUse());
    EXPECT_FLOAT_EQ(shipped.PreventAccidentalShotSecondsInUse(), built.PreventAccidentalShotSecondsInUse());
    EXPECT_EQ(shipped.ShowOfflineDialogAfterSeconds, built.ShowOfflineDialogAfterSeconds);
    EXPECT_EQ(shipped.ExitGameAfterApplicationPauseSeconds, built.ExitGameAfterApplicationPauseSeconds);
    EXPECT_EQ(shipped.ExitGameAfterApplicationPauseSecondsTotal,
              built.ExitGameAfterApplicationPauseSecondsTotal);
    EXPECT_EQ(shipped.ShowStatsAfterPeriodSeconds, built.ShowStatsAfterPeriodSeconds);
    EXPECT_EQ(shipped.ShowStatsAfterMatchSeconds, built.ShowStatsAfterMatchSeconds);
    EXPECT_EQ(shipped.BackToMenuAfterMatchSeconds, built.BackToMenuAfterMatchSeconds);
    // Fatal on purpose: the loop below indexes both lists by the built one's size.
    ASSERT_EQ(shipped.AIIngameAdjustments.size(), built.AIIngameAdjustments.size());
    for (size_t i = 0; i < built.AIIngameAdjustments.size(); ++i) {
        EXPECT_EQ(shipped.AIIngameAdjustments[i].GoalDifference, built.AIIngameAdjustments[i].GoalDifference);
        EXPECT_FLOAT_EQ(shipped.AIIngameAdjustments[i].Adjustment, built.AIIngameAdjustments[i].Adjustment);
    }
    // The range tables at the shot model's own values.
    const float distance[] = {1, 0.75f, 1, 0.5f, 0.65f, 0.1f, 0.1f, 0.01f};
    const float success[] = {1, 0.85f, 0.95f, 0.75f, 0.85f, 0.1f, 0.1f, 0.01f};
    // The bound matches the eight entries of both arrays. Index 3, for example, expects a distance
    // range of 0.5 and a success range of 0.75; the streamed index names the entry that failed.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(shipped.GetShotDistanceRange(i, -1), distance[i]) << i;
        EXPECT_FLOAT_EQ(shipped.GetShotSuccessRange(i, -1), success[i]) << i;
    }
}

}  // namespace
