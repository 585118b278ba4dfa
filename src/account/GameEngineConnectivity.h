#pragma once

#include <functional>
#include <utility>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Watches whether the link to the back end can still be trusted: the flags that the error handling and the
// server-function replies set, and whether the device is online, looked at whenever a screen closes.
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
    // A loss was reported since the last device-account sign-in.
    bool connectivityLossReportedInSession = false;
    // The device is online, as the last look found it.
    bool hasConnectivity = true;

    void SetSessionExpired() { sessionExpired = true; }
    // Every relogin starts with a trusted link.
    void ResetForNewLogin() {
        sessionExpired = false;
        syncPlayerAccountRequired = false;
        hasConnectivity = true;
    }

    // Looks at whether the device is online; when it is not and no screen shows a spinner, the account asks
    // for a new login.
    void MonitorConnectivity();

    // Whether some screen shows a spinner. The game hands it over once, before the first engine runs, as the
    // screens are a layer above the account; without it no spinner counts as shown.
    static void SetSpinnerWatch(std::function<bool()> anySpinnerActive) {
        anySpinnerActive_ = std::move(anySpinnerActive);
    }

private:
    static inline std::function<bool()> anySpinnerActive_;
};

}  // namespace courtrover
