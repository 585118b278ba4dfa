#pragma once

#include <functional>
#include <memory>

#include "shop/screens/PanelShop.h"

namespace courtrover {

class PanelShopNodeThrowbackKit;
struct ShopThrowbackKits;

// A panel holding the tile of one kit offer.
class PanelShopThrowbackKit : public PanelShop {
public:
    const engine::Template* _prefabPanelShopNodeThrowbackKit = nullptr;

    bool AllItemsRedeemed() const override;
    bool WillExpire() const override { return true; }
    int32_t GetExpireTime() const override;
    int32_t GetRefreshTime() const override;

    // The base rebuild, then the tile.
    void CreateShopPanel(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                         std::function<void(PanelShopNodeThrowbackKit&)> onPurchase);
    void CreateNode(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
                    std::function<void(PanelShopNodeThrowbackKit&)> onPurchase);
};

// The kits tab: on a kit's day exactly two offers, the kit alone and the kit with its deal, each in its own
// panel. Any other number of offers leaves the tab as it was.
class PanelShopThrowbackKits : public PanelShop {
public:
    static constexpr size_t SHOP_ITEM_AMOUNT = 2;
    static constexpr size_t KIT_ONLY_INDEX = 0;
    static constexpr size_t KIT_DEAL_INDEX = 1;

    const engine::Template* _prefabPanelShopThrowbackKitOnly = nullptr;
    const engine::Template* _prefabPanelShopThrowbackKitDeal = nullptr;
    std::function<void(PanelShopThrowbackKits&, PanelShopNodeThrowbackKit&)> OnPurchase;

    void UpdateStore() override;
    void UpdateStoreVisibility() override;
    bool AllItemsRedeemed() const override;
    bool WillExpire() const override;
    int32_t GetExpireTime() const override;
    int32_t GetRefreshTime() const override;

    // The held kit shop has an offer.
    static bool AreThrowbackKitsEligible();
};

}  // namespace courtrover
