#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace courtrover {

class ProgressiveRewardsShopNode;

// The video-reward ladder as a shop tab: one tile per offer in ladder order, taken ones checked, only the
// next one to take answering its watch button. It never reads as all taken and always expires at the
// ladder's refresh.
class PanelShopProgressiveRewards : public PanelShop {
public:
    static constexpr const char* STORE_ID = "ProgressiveVideoRewards";
    static constexpr const char* NODE_TYPE = "ShopNodeHorizontalPrefabs";

    std::function<void(ProgressiveRewardsShopNode&)> onPurchase;
    // What the panel's ladder button opens: the whole ladder with its time line.
    std::function<void()> onShowLadder;
    const engine::Template* _progressiveRewardsShopNodePrefab = nullptr;
    std::vector<engine::Ref<ProgressiveRewardsShopNode>> _shopNodes;

    void UpdateStore() override;
    bool AllItemsRedeemed() const override { return false; }
    bool WillExpire() const override { return true; }
    int32_t GetExpireTime() const override;

    void UpdateNodes();
    void OnPurchaseClicked(ProgressiveRewardsShopNode& tile);
    void OnShowLadderClicked();
};

}  // namespace courtrover
