#include "account/GameEngineConnectivity.h"

#include <utility>

#include "account/PlayerAccount.h"
#include "engine/net/Net.h"

namespace courtrover {

namespace {

std::function<bool()>& SpinnerWatch() {
    static std::function<bool()> anySpinnerActive;
    return anySpinnerActive;
}

}  // namespace

void GameEngineConnectivity::SetSpinnerWatch(std::function<bool()> anySpinnerActive) {
    SpinnerWatch() = std::move(anySpinnerActive);
}

void GameEngineConnectivity::MonitorConnectivity() {
    hasConnectivity = engine::Net::InternetReachability() != engine::NetworkReachability::NotReachable;
    if (hasConnectivity) return;
    const std::function<bool()>& anySpinnerActive = SpinnerWatch();
    if (anySpinnerActive && anySpinnerActive()) return;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnReLoginRequired();
}

}  // namespace courtrover
