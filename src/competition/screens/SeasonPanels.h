#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace courtrover {

struct SeasonRank;

// The player's rank on the road and the points towards the next one.
class PanelSeasonPoints : public engine::Component {
public:
    // The bar's fill, 0 to 1.
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> labelPoints;
    engine::Ref<engine::Text> labelRank;
    engine::Ref<engine::Image> imagePass;
    // Shown at rank 0 in place of a number.
    engine::Ref<engine::Image> imageCrown;

    // The joined season's rank at those points; nothing without a joined season.
    void Set(int32_t seasonPoints);
    void Set(const SeasonRank& seasonRank);
};

// How long the joined season runs, or how long its rewards can still be collected.
class PanelSeasonTime : public engine::Component {
public:
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imageInfo;

    void UpdateSeasonTime();
};

// The pass's emblem, animated while the player has no pass.
class PanelSeasonPassGold : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Component> effectShiny;
    engine::Ref<engine::Image> image;

    void EnableAnimations(bool enable);
    void Update() override;
};

}  // namespace courtrover
