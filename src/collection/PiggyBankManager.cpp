#include "collection/PiggyBankManager.h"

#include "account/PlayerAccount.h"
#include "engine/text/DateTime.h"

namespace courtrover {

void PiggyBankManager::UpdatePiggyBank(const PiggyBankUpdate& update) {
    if (!userConfiguration) return;
    if (update.Points) userConfiguration->Points = *update.Points;
    if (update.ExpireDate) userConfiguration->ExpireDate = update.ExpireDate;
}

bool PiggyBankManager::IsLastChance() const {
    if (!CanRedeem() || !userConfiguration->ExpireDate) return false;
    const auto expiry = engine::DateTime::ParseIso8601(*userConfiguration->ExpireDate);
    return expiry && PlayerAccount::IsAwake() && *expiry <= PlayerAccount::Instance()->serverTimeUTC();
}

}  // namespace courtrover
