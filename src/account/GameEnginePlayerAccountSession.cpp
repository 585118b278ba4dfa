// The account's clocks apart from the device's: the play session (started at each login, paused and resumed
// with the application, reported with "ReportNewSession"), the age of the login, the played time and the
// server's time. Every measured span is taken in UTC, so a change of daylight saving time lengthens no pause
// and ages no login.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccount.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/text/NumberParse.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneTransitionManager.h"

namespace courtrover {

namespace {

// Whole seconds from `from` to `to`, the fraction dropped; within the range of a signed 32-bit number.
int32_t WholeSecondsBetween(engine::DateTime from, engine::DateTime to) {
    // The fraction is cut toward zero, so 59.9 seconds count as 59 and -0.5 as 0. The limits are
    // checked while the value is still a double, because converting a double that doesn't fit into
    // int32_t is undefined behaviour in C++. A span of 3,000,000,000 seconds therefore returns
    // 2,147,483,647.
    const double seconds = std::trunc((to - from).TotalSeconds());
    if (seconds >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

}  // namespace

// ---- the play session ----

template <class T>
void GameEnginePlayerAccount<T>::SessionAwake() {
    // An empty record stands here until OnNewLoginSession reads one from a server reply.
    loginSession = GameEnginePlayerAccountLoginSession{};
}

// Closes the session that ran before this login. The connectivity state is reset first, so
// listeners of onSessionEnded already find it renewed. The account id passed in is not used, and
// the end is reported as no time-out.
template <class T>
void GameEnginePlayerAccount<T>::SessionEndOnPlayerLogin(const std::string&) {
    if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
        connectivity->ResetForNewLogin();
    SessionEnded(false);
}

// The counters restart only when another account signs in; the same account goes on counting from
// its first login. With "SessionCount" 41 in the statistics, the first session is number 1 and 42
// in total. A second login of that account gives 2 and 43, without reading the statistic again.
template <class T>
void GameEnginePlayerAccount<T>::SessionStartedOnPlayerLogin(std::function<void()> onDone) {
    // A pause that began before this login must not be measured against the new session on the
    // next resume.
    sessionTimePaused.reset();
    if (userProfile.userPlayerAccountID != sessionLastPlayerAccountID) {
        sessionLastPlayerAccountID = userProfile.userPlayerAccountID;
        const auto found = userProfile.userStatistics.find("SessionCount");
        // An account without the statistic starts from 0.
        sessionCountOnFirstLogin = found == userProfile.userStatistics.end() ? 0 : found->second;
        sessionCount = 0;
        sessionCountTotal = sessionCountOnFirstLogin;
    }
    SessionStarted(false, std::move(onDone));
}

// Counts, reports and announces one session. The flag is not used: a session that follows a
// time-out starts exactly as one that follows a login.
template <class T>
void GameEnginePlayerAccount<T>::SessionStarted(bool, std::function<void()> onDone) {
    // Both counters move before the request is built, so the report already carries the number of
    // the session that is starting.
    ++sessionCount;
    sessionCountTotal = sessionCountOnFirstLogin + sessionCount;
    session = GameEnginePlayerAccountSession{};
    const ReportNewSessionRequest arguments{sessionCount, sessionCountTotal, sessionCountOnFirstLogin};
    // Result or error alike: the session is started either way.
    auto answered = std::make_shared<std::function<void()>>(std::move(onDone));
    // Two callbacks need the same onDone, so it was moved into one shared holder that both
    // capture. It may be empty, as it is when OnApplicationPause starts a session, hence the test
    // before each call.
    ExecuteTyped(
        ServerFunctions::ReportNewSession, arguments,
        [answered](const engine::Json&) {
            if (*answered) (*answered)();
        },
        [answered](const GameEnginePlayerAccountErrorExecute&) {
            if (*answered) (*answered)();
        });
    // Raised without regard to the report's outcome; whoever needs the report answered first must
    // use onDone instead.
    onSessionStarted.Raise();
}

// The flag tells listeners why the session ended: true only from the time-out in
// OnApplicationPause, false at a login and at quitting.
template <class T>
void GameEnginePlayerAccount<T>::SessionEnded(bool timeOut) {
    onSessionEnded.Raise(timeOut);
}

template <class T>
void GameEnginePlayerAccount<T>::SessionPaused() {
    onSessionPaused.Raise();
}

template <class T>
void GameEnginePlayerAccount<T>::SessionResumed() {
    onSessionResumed.Raise();
}

// Keeps the present login session when the reply is no object or lacks the key, so replies about
// other things can be passed in without harm.
template <class T>
void GameEnginePlayerAccount<T>::OnNewLoginSession(const engine::Json& resultArgs) {
    if (!resultArgs.is_object() || !resultArgs.contains("LoginSession")) return;
    loginSession = ReadUpdateKey<GameEnginePlayerAccountLoginSession>(resultArgs, "LoginSession");
}

// Pausing stamps the time; resuming decides by the length of the pause. With SessionTimeOutSeconds
// 300 and SessionReLoginTimeOutSeconds 1800, a pause of 100 seconds resumes the session, 600
// seconds end it and start another, and 2000 seconds mark it expired in the connectivity. Both
// limits are inclusive, and 0 switches either off.
template <class T>
void GameEnginePlayerAccount<T>::OnApplicationPause(bool paused) {
    if (paused) {
        sessionTimePaused = engine::Time::UtcNow();
        SessionPaused();
        return;
    }
    // An expired login is checked before the pause is measured. It drops the stamp and raises no
    // resume event, since there is no valid login to resume.
    if (LoginTimeExpired()) {
        sessionTimePaused.reset();
        return;
    }
    // Without a stamp there is nothing to measure: a login since the pause clears it, and so does
    // an earlier resume that used it.
    if (!sessionTimePaused) return;
    const GameSettings* settings =
        titleData && titleData->GameSettings_ ? &*titleData->GameSettings_ : nullptr;
    // The pause is kept until the settings are known.
    if (!settings) return;
    const double pausedSeconds = (engine::Time::UtcNow() - *sessionTimePaused).TotalSeconds();
    // Cleared before the branches below, so that one pause is judged once, whichever way it goes.
    sessionTimePaused.reset();
    // Tested before the session time-out, because a long pause can pass both limits and the
    // re-login must win.
    if (settings->SessionReLoginTimeOutSeconds > 0 &&
        pausedSeconds >= settings->SessionReLoginTimeOutSeconds) {
        if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
            connectivity->SetSessionExpired();
        return;
    }
    if (settings->SessionTimeOutSeconds > 0 && pausedSeconds >= settings->SessionTimeOutSeconds) {
        // The end is raised before the new start, so listeners see the two sessions in order.
        SessionEnded(true);
        SessionStarted(true, {});
        return;
    }
    SessionResumed();
}

// The base class handles the quit first, then the session is reported as ended.
template <class T>
void GameEnginePlayerAccount<T>::OnApplicationQuit() {
    GameEngineSingleton<T>::OnApplicationQuit();
    SessionEnded(false);
}

// ---- the age of the login ----

template <class T>
bool GameEnginePlayerAccount<T>::LoginTimeExpired() const {
    // Two age limits apply. The hard one expires the login anywhere; the soft one only on the menu
    // scene and only when the hook agrees. Without settings no limit is known and the login counts
    // as valid.
    if (!titleData || !titleData->GameSettings_) return false;
    // MinValue means no login time was taken; measured from there, the age would exceed either
    // limit at once.
    if (loginTime == engine::DateTime::MinValue() || !IsUserLoggedIn()) return false;
    const GameSettings& settings = *titleData->GameSettings_;
    const int32_t age = WholeSecondsBetween(loginTime, engine::Time::UtcNow());
    // The limit itself is still allowed: with ReLoginTimeoutHard 3600, an age of 3600 seconds
    // passes and 3601 has expired.
    if (settings.ReLoginTimeoutHard > 0 && age > settings.ReLoginTimeoutHard) return true;
    // 0 switches the soft rule off, as it does the other three.
    if (settings.ReLoginTimeout <= 0 || age <= settings.ReLoginTimeout) return false;
    if (engine::SceneManager::ActiveScene().Name() != SceneTransitionManager::kMenuScene) return false;
    // Without this hook the soft rule doesn't expire the login.
    const auto& countsOnScreen = PlayerAccountLoginHooks::Current().loginExpiryCountsOnScreen;
    return countsOnScreen && countsOnScreen();
}

// ---- played time ----

template <class T>
void GameEnginePlayerAccount<T>::InitializeTime() {
    // Returns the clocks to their state before a login: serverTimeUTC falls back to the device's
    // UTC time, and the played time reads 0 until UpdatePlayerTime sets its reference.
    syncedServerTimeUTC.reset();
    realtimeSinceStartupSync = engine::Time::RealtimeSinceStartupAsDouble();
    totalPlayedSecondsOnLogin = 0;
    totalPlayedSecondsReference.reset();
}

// Starts the played time of a login from the total the server knows. It also wipes the stored
// seconds of the last session, so GetPlayedSecondsInLastSession must be read before this call.
template <class T>
void GameEnginePlayerAccount<T>::UpdatePlayerTime(const std::optional<engine::Json>& configuration) {
    // Set before the reply is read, so that an unreadable total throws with the clock already
    // running from 0 and not with values of an earlier login.
    totalPlayedSecondsOnLogin = 0;
    totalPlayedSecondsReference = engine::Time::UtcNow();
    if (configuration && configuration->is_object()) {
        if (const auto found = configuration->find("TotalPlayedSeconds"); found != configuration->end()) {
            // Going through the value's text accepts the number 120 as well as the text "120".
            const std::optional<int32_t> total = engine::ParseInt32(ReplyValueText(*found));
            if (!total) throw std::runtime_error("\"TotalPlayedSeconds\" is not a whole number");
            totalPlayedSecondsOnLogin = *total;
        }
    }
    ClearPlayedSecondsInSession();
}

template <class T>
int32_t GameEnginePlayerAccount<T>::GetPlayedSecondsSinceLastLogin() const {
    if (!totalPlayedSecondsReference) return 0;
    return WholeSecondsBetween(*totalPlayedSecondsReference, engine::Time::UtcNow());
}

// The sum is made in 64 bits because it can pass the int32_t range: 2,147,483,000 earlier seconds
// plus 1,000 new ones return 2,147,483,647 instead of overflowing.
template <class T>
int32_t GameEnginePlayerAccount<T>::GetPlayedSecondsTotal() const {
    const int64_t total = static_cast<int64_t>(totalPlayedSecondsOnLogin) + GetPlayedSecondsSinceLastLogin();
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

// Reads what SavePlayedSecondsInSession stored; 0 without a storage.
template <class T>
int32_t GameEnginePlayerAccount<T>::GetPlayedSecondsInLastSession() const {
    const GameEngineStorage* storage = GameEngineStorage::Instance();
    return storage ? storage->plist.getInt(storage->GetPlayedTimeSecondsLastSessionKey(), 0) : 0;
}

// Overwrites the stored value with the time since the last login, so repeated calls don't add up.
// Unlike ClearPlayedSecondsInSession, it doesn't call Save itself.
template <class T>
void GameEnginePlayerAccount<T>::SavePlayedSecondsInSession() {
    if (GameEngineStorage* storage = GameEngineStorage::Instance())
        storage->plist.setInt(storage->GetPlayedTimeSecondsLastSessionKey(),
                              GetPlayedSecondsSinceLastLogin());
}

template <class T>
void GameEnginePlayerAccount<T>::ClearPlayedSecondsInSession() {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return;
    storage->plist.setInt(storage->GetPlayedTimeSecondsLastSessionKey(), 0);
    storage->Save(true);
}

// ---- server time ----

template <class T>
engine::DateTime GameEnginePlayerAccount<T>::UtcNow() const {
    // The device's own UTC time, untouched by SyncServerTime; code that needs the server's clock
    // must use serverTimeUTC.
    return engine::Time::UtcNow();
}

// Adds the real time elapsed since the sync to the server's time. Synced at 12:00:00 with the
// counter at 50.0, a counter of 65.5 gives 12:00:15.5. Changing the device's clock in between
// doesn't shift the result.
template <class T>
engine::DateTime GameEnginePlayerAccount<T>::serverTimeUTC() const {
    if (!syncedServerTimeUTC) return engine::Time::UtcNow();
    const double elapsed = engine::Time::RealtimeSinceStartupAsDouble() - realtimeSinceStartupSync;
    return *syncedServerTimeUTC + engine::TimeSpan::FromSeconds(elapsed);
}

// The server's time and the counter's reading belong together and must be taken in the same call,
// or serverTimeUTC would be off by the gap. Without useServerTime the sync is dropped and the
// device's time counts again.
template <class T>
void GameEnginePlayerAccount<T>::SyncServerTime(engine::DateTime serverTime, bool useServerTime) {
    if (!useServerTime) {
        syncedServerTimeUTC.reset();
        return;
    }
    syncedServerTimeUTC = serverTime;
    realtimeSinceStartupSync = engine::Time::RealtimeSinceStartupAsDouble();
}

// The bodies above are templates in a source file, so other source files can link only to what is
// instantiated here. A new method needs its own line, with exactly the signature of its
// definition.
template void GameEnginePlayerAccount<PlayerAccount>::SessionAwake();
template void GameEnginePlayerAccount<PlayerAccount>::SessionEndOnPlayerLogin(const std::string&);
template void GameEnginePlayerAccount<PlayerAccount>::SessionStartedOnPlayerLogin(std::function<void()>);
template void GameEnginePlayerAccount<PlayerAccount>::SessionStarted(bool, std::function<void()>);
template void GameEnginePlayerAccount<PlayerAccount>::SessionEnded(bool);
template void GameEnginePlayerAccount<PlayerAccount>::SessionPaused();
template void GameEnginePlayerAccount<PlayerAccount>::SessionResumed();
template void GameEnginePlayerAccount<PlayerAccount>::OnNewLoginSession(const engine::Json&);
template void GameEnginePlayerAccount<PlayerAccount>::OnApplicationPause(bool);
template void GameEnginePlayerAccount<PlayerAccount>::OnApplicationQuit();
template bool GameEnginePlayerAccount<PlayerAccount>::LoginTimeExpired() const;
template void GameEnginePlayerAccount<PlayerAccount>::InitializeTime();
template void GameEnginePlayerAccount<PlayerAccount>::UpdatePlayerTime(const std::optional<engine::Json>&);
template int32_t GameEnginePlayerAccount<PlayerAccount>::GetPlayedSecondsSinceLastLogin() const;
template int32_t GameEnginePlayerAccount<PlayerAccount>::GetPlayedSecondsTotal() const;
template int32_t GameEnginePlayerAccount<PlayerAccount>::GetPlayedSecondsInLastSession() const;
template void GameEnginePlayerAccount<PlayerAccount>::SavePlayedSecondsInSession();
template void GameEnginePlayerAccount<PlayerAccount>::ClearPlayedSecondsInSession();
template engine::DateTime GameEnginePlayerAccount<PlayerAccount>::UtcNow() const;
template engine::DateTime GameEnginePlayerAccount<PlayerAccount>::serverTimeUTC() const;
template void GameEnginePlayerAccount<PlayerAccount>::SyncServerTime(engine::DateTime, bool);

}  // namespace courtrover
