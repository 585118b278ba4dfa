#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

namespace courtrover {

class MenuSeason;
class PrizeNode;
struct SeasonConfigurationReward;
struct SeasonRank;

namespace layout {
class Node;
}  // namespace layout

// One step of the season road: its rank mark over the bar and a row of prizes per lane.
class SeasonPassNode : public engine::Component {
public:
    static constexpr int32_t FREE_LANE_INDEX = 0;
    static constexpr int32_t PREMIUM_LANE_INDEX = 1;
    static constexpr const char* FULL_KIT_TYPE = "FullKit";
    // Every prize of a lane takes this much of the road.
    static constexpr float kPrizeWidth = 398;

    std::vector<engine::Ref<engine::RectTransform>> panelLaneNodes;
    engine::Ref<engine::Text> labelRank;
    engine::Ref<engine::Image> imageRankMark;
    engine::Ref<engine::SceneObject> imageFreeReward;
    engine::Ref<engine::Image> imageBackground;
    const SeasonConfigurationReward* reward = nullptr;
    // The lanes' prize nodes (free, premium), made from the catalogue's prize-node templates.
    std::vector<std::vector<engine::Ref<PrizeNode>>> prizeNodes;
    MenuSeason* menu = nullptr;

    void Set(const SeasonConfigurationReward& step, const SeasonRank& seasonRank);
    void UpdateNode(const SeasonRank& seasonRank);
    bool HasCollectableNode(bool isPremium) const;
    float Width() const;

private:
    void SetRewards();
};

// The node of an ordinary step, or of the end of the road.
const layout::Node& SeasonPassNodeLayout(bool endOfRoad);

}  // namespace courtrover
