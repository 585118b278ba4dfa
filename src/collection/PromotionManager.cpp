#include "collection/PromotionManager.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "engine/data/Json.h"

namespace courtrover {

void PromotionManager::SendPromotionEvent(const std::string& action, const Promotion& promo,
                                          const std::string& context, const std::string& impression) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->GameSettings_ ||
        !account->titleData->GameSettings_->SendPromotionEvents) {
        return;
    }
    const PromotionEventRequest arguments{action, promo.Name, promo.Store, context, impression};
    account->ExecuteTyped(ServerFunctions::PromotionEvent, arguments, {}, {});
}

}  // namespace courtrover
