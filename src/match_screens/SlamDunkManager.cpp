#include "match_screens/SlamDunkManager.h"

#include "account/PlayerAccount.h"
#include "account/TitleDataRecord.h"
#include "match_screens/PlayerAccountTitleDataSlamDunkConfiguration.h"

namespace courtrover {

bool SlamDunkManager::IsSlamDunkAvailable(bool withPurchase) const {
    const auto configuration =
        ReadTitleDataRecord<PlayerAccountTitleDataSlamDunkConfiguration>(&PlayerAccountTitleData::SlamDunk);
    if (!configuration || !configuration->IsEligible()) return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return false;
    if (withPurchase) return true;
    return account->GetVirtualCurrencyBalance("SD") > 0 || account->GetVirtualCurrencyBalance("GD") > 0;
}

void SlamDunkManager::PrepareSlamDunk(std::function<void()> onSuccess, std::function<void()>) {
    if (onSuccess) onSuccess();
}

}  // namespace courtrover
