/*
 * Fills the tab test from its sliders: opening the screen or pressing build clears the tab group,
 * then makes one page and one tab for each count. Every page goes under the scroll view's content
 * with a random width and colour, and is then handed to the group, which returns its tab. The
 * group is marked dirty once at the end, when all pages are in.
 */
#include "debug/screens/MenuDebugScrollTab.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/GameEngineTabLayoutGroup.h"

namespace courtrover {

namespace {

// A missing slider reads as 0, so without the count slider no pages are made.
float ValueOf(const engine::Ref<engine::Slider>& slider) {
    return slider ? slider->Value() : 0;
}

}  // namespace

void MenuDebugScrollTab::OnMenuOpening() {
    MenuDebugDesign::OnMenuOpening();
    OnBuildClicked();
}

void MenuDebugScrollTab::OnBuildClicked() {
    // Looked up on the first build and kept; while it is not found, each build tries again.
    if (!templateNode) templateNode = engine::Templates::Find(PanelDebugPositions::kTemplate);
    if (!tabLayoutGroup) return;
    tabLayoutGroup->Clear();
    engine::RectTransform* content =
        tabLayoutGroup->scrollRect ? tabLayoutGroup->scrollRect->Content() : nullptr;
    // The group is already cleared here, so a missing template or scroll view leaves the test
    // empty.
    if (!templateNode || !content) return;
    // The cast drops the fraction: 8.9 makes 8 pages.
    const int count = static_cast<int>(ValueOf(sliderCount));
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        engine::SceneObject& node = engine::Instantiate(*templateNode, content);
        node.SetName(name);
        auto* panel = node.GetComponent<PanelDebugPositions>();
        const float width = engine::Random::Range(ValueOf(sliderMinWidth), ValueOf(sliderMaxWidth));
        auto& element = node.GetOrAddComponent<engine::LayoutElement>();
        // Least and preferred width are equal, so the row can neither squeeze the page below the
        // drawn width nor prefer another.
        element.SetMinWidth(width);
        element.SetPreferredWidth(width);
        if (auto* image = node.GetComponent<engine::Image>())
            image->SetColor(engine::Color::HSVToRGB(engine::Random::Value(), engine::Random::Value(),
                                                    engine::Random::Value()));
        if (panel && panel->labelName) panel->labelName->SetText(name);
        GameEngineTabLayoutButton* tab =
            tabLayoutGroup->Add(node.GetRectTransform(), name, [](GameEngineTabLayoutButton&) {});
        // The page keeps its tab, so either can be reached from the page.
        if (panel) panel->layoutButton = tab;
    }
    tabLayoutGroup->dirty = true;
}

}  // namespace courtrover
