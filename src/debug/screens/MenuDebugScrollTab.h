#pragma once

#include <string>

#include "debug/screens/MenuDebugDesign.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Slider;
class Text;
struct Template;
}  // namespace engine

namespace courtrover {

class GameEngineTabLayoutButton;
class GameEngineTabLayoutGroup;

// One page of the tab test: a coloured block with its name and three position texts, and the tab made for it.
class PanelDebugPositions : public engine::Component {
public:
    static constexpr const char* kTemplate = "PanelDebugPositions";

    engine::Ref<engine::Text> labelLeft;
    engine::Ref<engine::Text> labelCentre;
    engine::Ref<engine::Text> labelRight;
    engine::Ref<engine::Text> labelName;
    engine::Ref<GameEngineTabLayoutButton> layoutButton;

    static const layout::Node& Layout();
};

// The testers' check of the tab layout: as many tabs as the count slider says, each over a page of a random
// colour whose width lies between the two width sliders.
class MenuDebugScrollTab : public MenuDebugDesign {
public:
    static constexpr const char* kTabTemplate = "DebugTabLayoutButton";

    static const layout::Node& Layout();
    // The page and the tab the screen makes.
    static void RegisterTemplates();

    const engine::Template* templateNode = nullptr;
    engine::Ref<GameEngineTabLayoutGroup> tabLayoutGroup;
    engine::Ref<engine::Slider> sliderMinWidth;
    engine::Ref<engine::Slider> sliderMaxWidth;
    engine::Ref<engine::Slider> sliderCount;

    void OnMenuOpening() override;
    // Clears the tabs and makes them again as the sliders say.
    void OnBuildClicked();
};

}  // namespace courtrover
