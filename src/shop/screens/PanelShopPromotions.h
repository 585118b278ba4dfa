#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
struct Template;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PanelPromoSmall;

// The active promotions the player may take, a small promotion tile each, as many as fit side by side.
class PanelShopPromotions : public PanelShop {
public:
    static constexpr size_t kTiles = 2;

    // The tile made for each shown promotion.
    const engine::Template* prefabPromoSmall = nullptr;
    // The tiles of the last rebuild, in the promotions' order; an expired tile leaves its place empty.
    std::vector<engine::Ref<PanelPromoSmall>> tiles;
    // Installed by the shop screen.
    std::function<void(PanelShopPromotions&, PanelPromoSmall&)> onPurchase;

    void UpdateStore() override;

    // The content: the tiles side by side.
    static layout::Node ContentLayout();
    // The tile's template, registered with the shop's tiles.
    static const layout::Node& PromoSmallTemplate();
};

}  // namespace courtrover
