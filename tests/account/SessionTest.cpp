// The account's clocks apart from the device's: the play session through pauses, the age of the login, the
// played time sent with the next login, and the server's time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/text/TimeZone.h"
#include "framework/GameEngineStorage.h"
#include "kit/CaseNames.h"

namespace {

using accounttest::AccountFixture;
using courtrover::GameEngineConnectivity;
using courtrover::PlayerAccount;
using engine::Json;
using engine::ScriptedAnswer;

class Session : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Every server function answers at once with nothing.
        transport->SetResponder([](const engine::HttpRequest&) { return ScriptedAnswer::Ok("{}"); });
        SignIn();
        started = PlayerAccount::onSessionStarted.Subscribe([this] { events.push_back("started"); });
        ended = PlayerAccount::onSessionEnded.Subscribe(
            [this](bool timeOut) { events.push_back(timeOut ? "ended(timeout)" : "ended"); });
        resumed = PlayerAccount::onSessionResumed.Subscribe([this] { events.push_back("resumed"); });
        paused = PlayerAccount::onSessionPaused.Subscribe([this] { events.push_back("paused"); });
    }
    void TearDown() override {
        PlayerAccount::onSessionStarted.Unsubscribe(started);
        PlayerAccount::onSessionEnded.Unsubscribe(ended);
        PlayerAccount::onSessionResumed.Unsubscribe(resumed);
        PlayerAccount::onSessionPaused.Unsubscribe(paused);
    }

    void Settings(int32_t sessionTimeOut, int32_t reloginTimeOut, int32_t hard = 21600,
                  int32_t soft = 14400) {
        courtrover::PlayerAccountTitleData titleData;
        courtrover::GameSettings settings;
        settings.SessionTimeOutSeconds = sessionTimeOut;
        settings.SessionReLoginTimeOutSeconds = reloginTimeOut;
        settings.ReLoginTimeoutHard = hard;
        settings.ReLoginTimeout = soft;
        titleData.GameSettings_ = settings;
        account->titleData = titleData;
    }

    // The application is paused for that long, then resumed.
    void PauseFor(double seconds) {
        harness.Engine().NotifyPause(true);
        harness.Clock().Advance(seconds);
        harness.Engine().NotifyPause(false);
    }

    // The device's wall clock set back, as a player may; the monotonic clock goes on unchanged.
    void SetDeviceDateBack(engine::TimeSpan by) {
        engine::ManualClock& clock = harness.Clock();
        const int64_t start =
            clock.UtcTicks() - static_cast<int64_t>(clock.RealSeconds() * engine::TimeSpan::TicksPerSecond);
        clock.SetUtcTicks(start - by.Ticks());
    }

    size_t SessionReports() {
        harness.StepFrames(3);
        size_t count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.find("ReportNewSession") != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> events;
    engine::Connection started, ended, resumed, paused;
};

struct PauseCase {
    int32_t sessionTimeOut;
    int32_t reloginTimeOut;
    double pausedSeconds;
    std::vector<std::string> events;
    size_t sessionReports;
    bool expired;
};

// The two pause rules: "at least" their seconds; the relogin rule wins over the session rule; 0 is off.
const PauseCase kPauses[] = {
    {600, 0, 600, {"paused", "ended(timeout)", "started"}, 1, false},
    {600, 0, 599.5, {"paused", "resumed"}, 0, false},
    {600, 900, 1000, {"paused"}, 0, true},
    {600, 900, 900, {"paused"}, 0, true},
    {0, 0, 10000, {"paused", "resumed"}, 0, false},
};

class SessionPauses : public Session, public testing::WithParamInterface<PauseCase> {};

TEST_P(SessionPauses, EndStartOrExpireTheSessionByThePausesLength) {
    const PauseCase& pause = GetParam();
    Settings(pause.sessionTimeOut, pause.reloginTimeOut);
    account->loginTime = engine::Time::UtcNow();
    const int32_t before = account->sessionCount;
    PauseFor(pause.pausedSeconds);
    EXPECT_EQ(events, pause.events);
    EXPECT_EQ(SessionReports(), pause.sessionReports);
    EXPECT_EQ(account->sessionCount, before + static_cast<int32_t>(pause.sessionReports));
    EXPECT_EQ(GameEngineConnectivity::Instance()->sessionExpired, pause.expired);
    if (pause.sessionReports > 0) {
        const Json sent = Argument(transport->Requests().size() - 1);
        EXPECT_EQ(sent["SessionCount"], account->sessionCount);
        EXPECT_EQ(sent["SessionCountTotal"], account->sessionCountTotal);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SessionPauses, testing::ValuesIn(kPauses), testkit::CaseIndex());

TEST_F(Session, AResumeAfterTheLoginExpiredRaisesNoSessionEvent) {
    Settings(600, 0, 3600, 0);
    account->loginTime = engine::Time::UtcNow();
    PauseFor(3601);
    EXPECT_EQ(events, std::vector<std::string>{"paused"});
    EXPECT_TRUE(account->LoginTimeExpired());
    EXPECT_FALSE(account->sessionTimePaused);
}

// A zone whose offset the test moves, as a change of daylight saving time does.
class ShiftingZone : public engine::TimeZoneProvider {
public:
    explicit ShiftingZone(const engine::TimeSpan& offset) : offset_(offset) {}
    engine::TimeSpan GetUtcOffset(int64_t) const override { return offset_; }

private:
    const engine::TimeSpan& offset_;
};

TEST_F(Session, PausesAreMeasuredInUtcSoADaylightSavingChangeLengthensNone) {
    Settings(600, 0);
    account->loginTime = engine::Time::UtcNow();
    engine::TimeSpan offset;
    const engine::ScopedTimeZone zone(std::make_shared<ShiftingZone>(offset));
    harness.Engine().NotifyPause(true);
    harness.Clock().Advance(10);
    offset = engine::TimeSpan::FromSeconds(3600);
    harness.Engine().NotifyPause(false);
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed"}));
}

struct AgeCase {
    int32_t hard;
    int32_t soft;
    double ageSeconds;
    bool onMenuScene;
    bool screenCounts;
    bool expired;
};

// "More than" the timeout; the soft rule only on a menu screen chain that does not ignore it; 0 is off.
const AgeCase kAges[] = {
    {3600, 0, 3600, false, false, false}, {3600, 0, 3601, false, false, true},
    {0, 600, 601, true, true, true},      {0, 600, 601, false, true, false},
    {0, 600, 601, true, false, false},    {0, 600, 600, true, true, false},
    {0, 0, 1000000, true, true, false},
};

class LoginAge : public Session, public testing::WithParamInterface<AgeCase> {};

TEST_P(LoginAge, ExpiresByTheHardRuleAnywhereAndTheSoftRuleOnAMenuScreen) {
    const AgeCase& age = GetParam();
    Settings(0, 0, age.hard, age.soft);
    account->loginTime = engine::Time::UtcNow();
    if (age.onMenuScene) {
        if (!engine::SceneManager::IsRegistered("Menu"))
            engine::SceneManager::Register("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
        harness.Step();
    }
    courtrover::PlayerAccountLoginHooks::Current().loginExpiryCountsOnScreen = [&age] {
        return age.screenCounts;
    };
    harness.Clock().Advance(age.ageSeconds);
    EXPECT_EQ(account->LoginTimeExpired(), age.expired);
}

INSTANTIATE_TEST_SUITE_P(Table, LoginAge, testing::ValuesIn(kAges), testkit::CaseIndex());

TEST_F(Session, ALoginThatNeverSucceededIsNeverTooOld) {
    Settings(0, 0, 1, 1);
    account->loginTime = engine::DateTime::MinValue();
    harness.Clock().Advance(100);
    EXPECT_FALSE(account->LoginTimeExpired());
}

TEST_F(Session, PlayedTimeIsTheServersTotalPlusTheSecondsSinceTheLogin) {
    account->UpdatePlayerTime(Json{{"TotalPlayedSeconds", "1000"}});
    harness.Clock().Advance(60);
    EXPECT_EQ(account->GetPlayedSecondsTotal(), 1060);
    // A save of the local storage refreshes the last session's seconds; the next login reads them.
    courtrover::GameEngineStorage::Instance()->Save(true);
    EXPECT_EQ(account->GetPlayedSecondsInLastSession(), 60);
    EXPECT_THROW(account->UpdatePlayerTime(Json{{"TotalPlayedSeconds", "12.5"}}), std::runtime_error);
}

// Once synchronised, the server's time runs on the monotonic clock: the player setting the device's date
// back a day moves neither it nor anything timed by it.
TEST_F(Session, ServerTimeIsTheDevicesUntilAReplySynchronisesIt) {
    EXPECT_EQ(account->serverTimeUTC(), account->UtcNow());
    const engine::DateTime server = account->UtcNow() + engine::TimeSpan::FromSeconds(3600);
    account->SyncServerTime(server, true);
    harness.Clock().Advance(5);
    const engine::DateTime device = account->UtcNow();
    SetDeviceDateBack(engine::TimeSpan::FromDays(1));
    ASSERT_EQ(account->UtcNow(), device - engine::TimeSpan::FromDays(1));
    EXPECT_EQ(account->serverTimeUTC(), server + engine::TimeSpan::FromSeconds(5));
    account->SyncServerTime(server, false);
    EXPECT_EQ(account->serverTimeUTC(), account->UtcNow());
}

}  // namespace
