#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineStoreItem;
struct PanelCardPackDetailsConfigData;

namespace layout {
class Node;
}

// What a shop pack guarantees: its name, the player's tier, the cards, the least coins and gems and the
// guaranteed player cards, with the pack's own price button. Buying closes it and runs the tile's press.
class PopupCardPackDetails : public Menu {
public:
    engine::Ref<engine::Text> _labelHeader;
    engine::Ref<engine::Text> _labelTier;
    engine::Ref<engine::Text> _labelCards;
    engine::Ref<engine::Text> _labelPrizes;
    engine::Ref<engine::Text> _labelHint;
    engine::Ref<engine::Text> _labelPrice;
    engine::Ref<engine::Text> _labelRefresh;
    engine::Ref<engine::SceneObject> _panelHint;
    engine::Ref<engine::Image> _imageCardPack;
    engine::Ref<engine::RectTransform> _buttonPurchase;
    engine::Ref<engine::RectTransform> _buttonWatchVideo;
    engine::Ref<engine::RectTransform> _buttonRefresh;
    std::shared_ptr<GameEngineStoreItem> _storeItem;
    float _nextUpdate = 0;
    bool _canUpdateRefreshTime = false;
    std::function<void()> _onPurchase;

    static constexpr float kRefreshSeconds = 0.5f;

    void Update() override;
    void OnReloginRequested() override;

    void Set(const PanelCardPackDetailsConfigData& configData);
    void OnPurchaseClicked();
    void OnCloseClicked() { ClosePopup(); }
    void ClosePopup();
    void DeactivateUpdate() { _canUpdateRefreshTime = false; }
    void SetHintVisibility(bool visible);

    static const layout::Node& Layout();

private:
    void UpdateRefreshTime();
};

}  // namespace courtrover
