#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class ProgressiveRewardsNode;
class ProgressiveRewardsTimeSpot;

namespace layout {
class Node;
}

// The video-reward ladder as a popup: a tile per offer along a time line, a marker under each that closes
// once its offer is taken, and the time to the ladder's refresh. While the ladder is renewed an updating
// panel stands in for both. Watching from the tile to take next buys its offer through the shop.
class PopupProgressiveRewards : public Menu {
public:
    std::vector<engine::Ref<ProgressiveRewardsNode>> nodes;
    // One per tile.
    std::vector<engine::Ref<ProgressiveRewardsTimeSpot>> timeSpots;
    engine::Ref<engine::Text> labelResetTime;
    engine::Ref<engine::SceneObject> panelTimeLine;
    engine::Ref<engine::SceneObject> panelRewardNodes;
    engine::Ref<engine::SceneObject> panelUpdating;

    // Rewarded videos play on this build and the store sells each offer a tile of the menu manager's
    // popup shows.
    static bool IsSupported();
    // The same for a popup of that many tiles.
    static bool SupportedWithTiles(size_t tiles);

    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;

    void UpdateNodes(bool updateTimeSpotPositions);
    // While the ladder is renewed the time line and the rewards give way to the updating panel.
    void ShowUpdating(bool updating);
    void SetResetTime(const std::string& resetTime);
    void OnShopUpdated();
    void OnCloseClicked();
    void OnVideoClicked(ProgressiveRewardsNode& node);

    static const layout::Node& Layout();
};

}  // namespace courtrover
