#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Watches whether the link to the back end can still be trusted: the session expired (an error or a long
// pause said so), the login is too old, the server asked for a resynchronisation, the title data announced a
// newer required version, or the device has had no internet for a while. Once a second it looks, reports the
// first loss of a session to the back end, and asks the game for a new login while the loss lasts and no
// screen waits behind a spinner.
class GameEngineConnectivity : public GameEngineSingleton<GameEngineConnectivity> {
public:
    // Every server-function call is refused with 1153 until the next login clears it.
    bool sessionExpired = false;
    // The server asked for a resynchronisation.
    bool syncPlayerAccountRequired = false;
    // The last login's version check found this version too old, or maintenance.
    bool invalidGameVersion = false;
    // A debug switch: while set, every sign-in is refused.
    bool simulateOffline = false;
    // Seconds without internet while logged in before the connection counts as lost.
    float internetNotReachableTimeThreshold = 2;
    // Seconds between two looks.
    float monitorTime = 1;
    // Unscaled seconds since the last look.
    float timer = 0;
    // Countdown to the next server-version check: 0 not started, below 0 due.
    float nextCheckServerVersionTime = 0;
    // How long the internet has been unreachable while logged in, in steps of monitorTime.
    float internetNotReachableTime = 0;
    // A loss was reported since the last device-account sign-in.
    bool connectivityLossReportedInSession = false;
    // The result of the last look.
    bool hasConnectivity = true;

    // Brings the reachability service up, whose pings the loss reports carry.
    void Awake() override;
    void Update() override;
    // The resume looks again at once.
    void OnApplicationPause(bool paused) override;

    // Looks, then asks for a new login while connectivity is lost and no screen shows a spinner.
    void MonitorConnectivity();
    // The look itself: the first reason of loss found, in a fixed order.
    void UpdateConnectivity();
    // Only the first loss since the last device-account sign-in: the player event "player_connectivity_loss"
    // (while logged in) and the next login's reason "ConnectivityLoss_" + reason.
    void ReportConnectivityLoss(const std::string& reason);
    virtual bool InternetReachable() const;
    void SetSessionExpired() { sessionExpired = true; }
    // Every relogin starts with a trusted link.
    void ResetForNewLogin();
    // A running match ends at once: nobody is logged in, or the session or the login is over.
    bool ShouldAbortGame() const;
    // Each time the main menu has opened: "ValidateServerVersion" once its countdown ran out (0 switches the
    // check off).
    void CheckServerVersion();

    // Whether some screen shows a spinner. The game hands it over at boot, for the engine run, as the screens
    // are a layer above the account; without it no spinner counts as shown.
    static void SetSpinnerWatch(std::function<bool()> anySpinnerActive) {
        ThisRun().anySpinnerActive = std::move(anySpinnerActive);
    }

private:
    struct HandOvers {
        std::function<bool()> anySpinnerActive;
    };
    static HandOvers& ThisRun();
};

}  // namespace courtrover
