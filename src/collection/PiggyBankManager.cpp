#include "collection/PiggyBankManager.h"

namespace courtrover {

void PiggyBankManager::UpdatePiggyBank(const PiggyBankUpdate& update) {
    if (!userConfiguration) return;
    if (update.Points) userConfiguration->Points = *update.Points;
    if (update.ExpireDate) userConfiguration->ExpireDate = update.ExpireDate;
}

}  // namespace courtrover
