#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PanelPiggyPoints;

// The piggy bank: the points the opened packs put in it, how many it holds when full, when it ends, and
// the button that breaks the full bank for its price. The content is the panel's own: it shows while the
// bank is eligible and the player has one, so the tab shows with it.
class PanelShopPiggyBank : public PanelShop {
public:
    engine::Ref<engine::SceneObject> panelBank;
    engine::Ref<PanelPiggyPoints> panelPiggyPoints;
    engine::Ref<engine::Text> labelPoints;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelHint;
    engine::Ref<engine::Button> buttonPurchase;
    engine::Ref<engine::Text> labelPrice;
    // Installed by the shop screen: breaks the bank.
    std::function<void(PanelShopPiggyBank&)> onPurchase;

    void UpdateStore() override;
    void OnPurchaseClicked();

    // The content: the bar, the texts and the button.
    static layout::Node ContentLayout();
};

}  // namespace courtrover
