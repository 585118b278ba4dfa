#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shop/ShopManager.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The reward ladder of rewarded videos.
class PopupProgressiveRewards : public Menu {
public:
    engine::Ref<engine::Text> labelResetTime;
    engine::Ref<engine::SceneObject> panelTimeLine;
    engine::Ref<engine::SceneObject> panelRewardNodes;
    engine::Ref<engine::SceneObject> panelUpdating;

    // The shop holds the ladder, bound to its store.
    static bool IsSupported() {
        if (!ShopManager::IsAwake()) return false;
        const auto& shops = ShopManager::Instance()->Shops;
        const auto& ladder = shops ? shops->ProgressiveVideoRewards : nullptr;
        return ladder && !ladder->Store.empty();
    }

    // While the ladder is renewed the time line and the rewards give way to the updating panel.
    void ShowUpdating(bool updating) {
        if (panelTimeLine) panelTimeLine->SetActive(!updating);
        if (panelRewardNodes) panelRewardNodes->SetActive(!updating);
        if (panelUpdating) panelUpdating->SetActive(updating);
    }
    void SetResetTime(const std::string& resetTime) {
        if (labelResetTime) labelResetTime->SetText(resetTime);
    }
};

}  // namespace courtrover
