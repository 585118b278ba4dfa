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

// The pack the player earns by watching rewarded videos: its picture, tier and count, a box for each video
// it needs (ticked as they count), the views so far and the button that opens it once every video is
// watched; once opened, the time until the next one. The panel's content is its own: it shows while the
// player holds an ads pack, so the tab shows with it.
class PanelShopAdsPack : public PanelShop {
public:
    static constexpr size_t kCheckBoxes = 6;

    engine::Ref<engine::SceneObject> panelPack;
    engine::Ref<engine::Image> imagePack;
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelTier;
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Text> labelProgress;
    std::array<engine::Ref<engine::Image>, kCheckBoxes> checkBoxes;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::Text> labelOpen;
    // Installed by the shop screen: opens the pack.
    std::function<void(PanelShopAdsPack&)> OnPurchase;

    void UpdateStore() override;
    // The panel never counts its pack as taken and never expires.
    bool AllItemsRedeemed() const override { return false; }
    bool WillExpire() const override { return false; }
    // The opened pack's countdown, every frame while the panel shows.
    void Update() override;
    // Ticks the boxes and writes the labels and the button as the cycle stands.
    void OnVideosIncreased();
    void OnOpenClicked();

    // The content: the pack, its boxes and its button.
    static layout::Node ContentLayout();

private:
    void RefreshCountdown();
    void SetButton(bool interactable);
};

}  // namespace courtrover
