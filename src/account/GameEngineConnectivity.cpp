/*
 * Turns several signs of a broken session into one flag, hasConnectivity, and acts on it. Update
 * runs a look whenever monitorTime has passed, and a resume runs one at once; the look recomputes
 * the flag, reports the first loss and leads to a relogin request. The cause flags outlast a look,
 * so the loss persists until ResetForNewLogin or their owner clears them. A separate countdown in
 * Update paces CheckServerVersion.
 */
#include "account/GameEngineConnectivity.h"

#include "account/GameEngineInternetReachability.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"

namespace courtrover {

GameEngineConnectivity::HandOvers& GameEngineConnectivity::ThisRun() {
    return engine::RunService<HandOvers>();
}

namespace {

// The pointer leads into the account's title data, so fetch it anew for each use instead of
// keeping it.
const GameSettings* Settings() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->GameSettings_
               ? &*account->titleData->GameSettings_
               : nullptr;
}

bool LoggedIn() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->IsUserLoggedIn();
}

}  // namespace

void GameEngineConnectivity::Awake() {
    GameEngineInternetReachability::Initialize();
}

void GameEngineConnectivity::Update() {
    const float step = engine::Time::UnscaledDeltaTime();
    timer += step;
    if (timer >= monitorTime) {
        MonitorConnectivity();
        timer = 0;
    }
    if (Settings() && nextCheckServerVersionTime > 0) {
        nextCheckServerVersionTime -= step;
        // Ends on -1 because exactly 0 would read as "not started" and CheckServerVersion would
        // begin the wait again.
        if (nextCheckServerVersionTime <= 0) nextCheckServerVersionTime = -1;
    }
}

void GameEngineConnectivity::OnApplicationPause(bool paused) {
    if (!paused) MonitorConnectivity();
}

void GameEngineConnectivity::MonitorConnectivity() {
    UpdateConnectivity();
    if (hasConnectivity) return;
    // A screen with a spinner only delays the request: the next look asks again, and goes on
    // asking at each look while the loss lasts.
    if (const auto& anySpinnerActive = ThisRun().anySpinnerActive; anySpinnerActive && anySpinnerActive())
        return;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnReLoginRequired();
}

void GameEngineConnectivity::UpdateConnectivity() {
    hasConnectivity = true;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto lose = [this](const char* reason) {
        ReportConnectivityLoss(reason);
        hasConnectivity = false;
    };
    if (sessionExpired) return lose("SessionExpired");
    if (account && account->LoginTimeExpired()) {
        sessionExpired = true;
        return lose("SessionExpired");
    }
    // These two do not return, so a later cause may call lose as well. The report latch keeps the
    // first reason.
    if (invalidGameVersion) lose("GameVersionChanged");
    if (syncPlayerAccountRequired) lose("SyncPlayerAccountRequired");
    // Without a login only the flags above count.
    if (!LoggedIn()) return;
    if (InternetReachable()) {
        internetNotReachableTime = 0;
        return;
    }
    // With a monitorTime of 1 and a threshold of 2, the first failed look gives 1 and the second
    // gives 2, which is a loss. One reachable look starts the count over.
    internetNotReachableTime += monitorTime;
    if (internetNotReachableTime >= internetNotReachableTimeThreshold) lose("InternetNotReachable");
}

void GameEngineConnectivity::ReportConnectivityLoss(const std::string& reason) {
    if (connectivityLossReportedInSession) return;
    connectivityLossReportedInSession = true;
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return;
    if (account->IsUserLoggedIn()) {
        engine::Json body = engine::Json::object();
        body["Reason"] = reason;
        GameEngineInternetReachability::AddPings(body);
        if (const auto& addLocation = PlayerAccountEconomyHooks::Current().addMenuLocationData)
            addLocation(body);
        account->WritePlayerEvent("player_connectivity_loss", body);
    }
    // Set even when nobody is logged in and the player event was skipped.
    account->loginReason = "ConnectivityLoss_" + reason;
}

bool GameEngineConnectivity::InternetReachable() const {
    return GameEngineInternetReachability::IsReachable();
}

// Leaves invalidGameVersion and the report latch as they are; a relogin alone settles neither.
void GameEngineConnectivity::ResetForNewLogin() {
    sessionExpired = false;
    syncPlayerAccountRequired = false;
    hasConnectivity = true;
    internetNotReachableTime = 0;
}

bool GameEngineConnectivity::ShouldAbortGame() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Asks the account about the login time directly, so a match need not wait for the next look
    // to set sessionExpired.
    return !LoggedIn() || sessionExpired || (account && account->LoginTimeExpired());
}

void GameEngineConnectivity::CheckServerVersion() {
    const GameSettings* settings = Settings();
    if (!settings) return;
    // With a delay of 600, the first call only starts the countdown, calls in the next 600 seconds
    // do nothing, and the first one after that sends the check. A delay of 0 keeps the value at 0,
    // so nothing is ever sent.
    if (nextCheckServerVersionTime == 0) {
        nextCheckServerVersionTime = settings->ServerVersionDelay;
        return;
    }
    if (nextCheckServerVersionTime > 0) return;
    // Restarted before sending, so reopening the menu does not send a second check while the first
    // is under way.
    nextCheckServerVersionTime = settings->ServerVersionDelay;
    if (PlayerAccount* account = PlayerAccount::Instance())
        account->ExecuteTyped(
            ServerFunctions::ValidateServerVersion, ValidateServerVersionRequest{settings->ServerVersion},
            [](const engine::Json&) {}, [](const GameEnginePlayerAccountErrorExecute&) {});
}

}  // namespace courtrover
