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

bool GameEngineConnectivity::ShouldAbortGame() const {
    const PlayerAccount* account = PlayerAccount::Instance();
    return !account || !account->IsUserLoggedIn() || sessionExpired || account->LoginTimeExpired();
}

}  // namespace courtrover
