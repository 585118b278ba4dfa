#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

// The pack the player earns by watching rewarded videos: its picture, a box for each video it needs (ticked
// as they count) and the button that opens it once every video is watched. The panel's content is its own:
// it shows while the player holds an ads pack, so the tab shows with it.
class PanelShopAdsPack : public PanelShop {
public:
    static constexpr size_t kCheckBoxes = 6;

    engine::Ref<engine::SceneObject> panelPack;
    engine::Ref<engine::Image> imagePack;
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelProgress;
    std::array<engine::Ref<engine::Image>, kCheckBoxes> checkBoxes;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::Text> labelOpen;
    // Installed by the shop screen: opens the pack.
    std::function<void(PanelShopAdsPack&)> OnPurchase;

    void UpdateStore() override;
    // Ticks the boxes, writes the progress and enables the button as the counted videos stand.
    void OnVideosIncreased();
    void OnOpenClicked();

    // The content: the pack, its boxes and its button.
    static layout::Node ContentLayout();
};

}  // namespace courtrover
