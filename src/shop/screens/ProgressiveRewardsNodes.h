#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/screens/PanelProgressiveRewards.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

class EffectGrayscale;
class GameEngineStoreItem;
class PanelShopNodeSmall;
class ShopItemDefinition;
struct ShopItem;

// The shop tab's tile of one ladder offer: the reward as a wide tile, a check mark once taken and the
// watch button, which only the offer to take next answers.
class ProgressiveRewardsShopNode : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _checkMark;
    engine::Ref<engine::RectTransform> _buttonVideo;
    engine::Ref<engine::CanvasGroup> _buttonVideoGroup;
    engine::Ref<EffectGrayscale> _buttonGrayScale;
    engine::Ref<engine::Transform> _nodeObjectHolder;
    engine::Ref<engine::SceneObject> _nodeObject;
    std::string _uId;
    engine::Ref<PanelShopNodeSmall> _panelShopNode;
    ProgressiveRewardsNodeState _state = ProgressiveRewardsNodeState::Future;
    std::function<void(ProgressiveRewardsShopNode&)> onVideoClicked;

    // Shows the offer in that state with a reward tile from the collection nodeType; false when the offer
    // cannot be shown.
    bool Set(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
             ShopItemDefinition* shopItemDefinition, ProgressiveRewardsNodeState state,
             const std::string& nodeType);
    void SetVideoButtonEnabled(bool isEnabled);
    PanelShopNodeSmall* GetPanelShopNode() const { return _panelShopNode.Get(); }
    void OnVideoClicked();

private:
    void ApplyState(ProgressiveRewardsNodeState state);
};

// The popup's tile of one ladder offer: the reward as a small tile inside a border that marks the offer to
// take next.
class ProgressiveRewardsNode : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> buttonVideo;
    engine::Ref<engine::SceneObject> nodeObject;
    engine::Ref<PanelShopNodeSmall> nodeItem;
    std::string UID;
    ProgressiveRewardsNodeState state = ProgressiveRewardsNodeState::Future;
    std::function<void(ProgressiveRewardsNode&)> onVideoClicked;

    bool Set(std::shared_ptr<ShopItem> shopItem, std::shared_ptr<GameEngineStoreItem> storeItem,
             ShopItemDefinition* shopItemDefinition, ProgressiveRewardsNodeState state);
    void ShowBorder(bool show);
    void OnVideoClicked();
};

// The marker under a popup tile on the time line: open while its offer waits, closed once it is taken.
class ProgressiveRewardsTimeSpot : public engine::Component {
public:
    engine::Ref<engine::Image> imageClosed;

    void Initialize(bool open) { SetOpen(open); }
    void SetOpen(bool open);
};

}  // namespace courtrover
