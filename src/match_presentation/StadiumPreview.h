#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Camera;
class PlayableDirector;
class Text;
}  // namespace engine

namespace courtrover {

// The stadium preview: the selected stadium with its crowd size, shown through the cameras of the preview's
// own timeline while the player looks round; the match's pieces are put away.
class StadiumSpectate : public SpectateView {
public:
    // Its layout (StadiumPreviewLayout.cpp): the preview's own object, with its labels on a canvas of
    // their own; the preview's cameras go below it.
    static const layout::Node& Layout();

    engine::Ref<engine::Text> labelPreview;
    engine::Ref<engine::Text> labelStadium;
    // The stadium's crowd size shown in the label.
    int32_t fans = 0;
    // Every camera below the preview's object, inactive ones included.
    std::vector<engine::Ref<engine::Camera>> cameras;
    engine::Ref<engine::PlayableDirector> timeline;

    void Prepare(Game& game, Global& global) override;
    engine::Camera* GetCameraMain() const override;
    void SetCamerasArray();
    // After the tutorial the labels are emptied and the timeline plays again.
    void PlayAfterTutorial();
};

}  // namespace courtrover
