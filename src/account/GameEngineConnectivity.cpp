#include "account/GameEngineConnectivity.h"

#include "account/GameEngineInternetReachability.h"
#include "account/PlayerAccount.h"

namespace courtrover {

void GameEngineConnectivity::MonitorConnectivity() {
    hasConnectivity = GameEngineInternetReachability::IsReachable();
    if (hasConnectivity) return;
    if (anySpinnerActive_ && anySpinnerActive_()) return;
    if (PlayerAccount* account = PlayerAccount::Instance()) account->OnReLoginRequired();
}

}  // namespace courtrover
