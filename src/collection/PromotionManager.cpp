#include "collection/PromotionManager.h"

#include "account/PlayerAccount.h"
#include "engine/data/Json.h"

namespace courtrover {

void PromotionManager::SendPromotionEvent(const std::string& action, const Promotion& promo,
                                          const std::string& context, const std::string& impression) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->GameSettings_ ||
        !account->titleData->GameSettings_->SendPromotionEvents) {
        return;
    }
    engine::Json arguments = engine::Json::object();
    arguments["Action"] = action;
    arguments["Name"] = promo.Name;
    arguments["Store"] = promo.Store;
    arguments["Context"] = context;
    arguments["Impression"] = impression;
    account->Execute("PromotionEvent", arguments, {}, {});
}

}  // namespace courtrover
