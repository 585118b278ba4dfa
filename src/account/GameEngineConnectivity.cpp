#include "account/GameEngineConnectivity.h"

#include "account/PlayerAccount.h"
#include "engine/net/Net.h"

namespace courtrover {

void GameEngineConnectivity::MonitorConnectivity() {
    hasConnectivity = engine::Net::InternetReachability() != engine::NetworkReachability::NotReachable;
    if (hasConnectivity) return;
    if (anySpinnerActive_ && anySpinnerActive_()) return;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnReLoginRequired();
}

}  // namespace courtrover
