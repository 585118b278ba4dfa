#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

struct Promotion;

// One active promotion in the shop: its title, its line and a button that buys its first offer at once
// (an instant-purchase promotion, priced by that offer, "CLAIM FREE" when it costs nothing) or opens the
// promotion's popup.
class PanelShopNodePromotion : public engine::Component {
public:
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelSubTitle;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Text> labelButton;
    // The promotion as the last rebuild bound it: its offers carry their store items and prices.
    std::shared_ptr<Promotion> promotion;
    std::function<void()> onPurchase;

    void SetPromotion(std::shared_ptr<Promotion> shown);
    void OnClicked();
};

// The active promotions, one tile each, as many as the panel has tiles.
class PanelShopPromotions : public PanelShop {
public:
    static constexpr size_t kTiles = 2;

    std::array<engine::Ref<PanelShopNodePromotion>, kTiles> tiles;
    // Installed by the shop screen.
    std::function<void(PanelShopPromotions&, PanelShopNodePromotion&)> onPurchase;

    void UpdateStore() override;

    // The content: the tiles side by side, hidden until a promotion fills them.
    static layout::Node ContentLayout();
};

}  // namespace courtrover
