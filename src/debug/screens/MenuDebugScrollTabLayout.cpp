// The tab test: the tab bar along the top over the scrolling row of pages, and below them the three sliders
// (least width, greatest width, count of tabs) with their build button. A page is a coloured block with
// its name in the middle and a position text at either end and in the middle.

#include "debug/screens/DebugScreenLayout.h"
#include "debug/screens/MenuDebugScrollTab.h"
#include "engine/core/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/GameEngineTabLayoutGroup.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

using namespace layout;

// A slider with its name on the left; its range and first value as given.
Node SliderRow(std::string name, float y, std::string caption, float min, float max, float value,
               engine::Ref<engine::Slider> MenuDebugScrollTab::*field) {
    // Caption and slider take 360 + 1000 = 1360 of the row's 1400 width, so 40 stays free between
    // them. The field says which slider of the menu the row stands for.
    return Node(std::move(name), At(Anchor::Bottom, {0, y}, {1400, 60}))
        .Children({
            Label("Caption", At(Anchor::Left, {0, 0}, {360, 60}), std::move(caption),
                  {.size = 32, .align = Align::Left, .color = palette::kInk, .translate = false}),
            Node("Slider", At(Anchor::Right, {0, 0}, {1000, 40}))
                .Picture(art::Groove())
                .With<engine::Slider>([min, max, value](engine::Slider& slider) {
                    // The range goes in before the first value, so that the value is set against
                    // its final limits and not against a slider's default ones.
                    slider.SetMinValue(min);
                    slider.SetMaxValue(max);
                    slider.SetValue(value);
                })
                .Bind(field)
                .Child(Node("Fill", Fill({4, 4, 4, 4})).Picture(art::Flat(palette::kAccent)))
                .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                    // Finds the child above by its name "Fill"; renaming one without the other
                    // would leave the slider without its bar.
                    slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                }),
        });
}

// The tree a tab is made from, registered as a template below. The caption is empty because the
// text differs from tab to tab, and the button and the label are bound so that the tab component
// can reach both.
const Node& TabLayout() {
    static const Node tab =
        Node(MenuDebugScrollTab::kTabTemplate, At(Anchor::Centre, {}, {160, 80}))
            .Picture(art::Plain())
            .With<GameEngineTabLayoutButton>()
            .Button()
            .Bind(&GameEngineTabLayoutButton::button)
            .Child(Caption({}, debuglayout::Caption(28)).Bind(&GameEngineTabLayoutButton::labelText));
    return tab;
}

}  // namespace

// The tree a page is made from. Its width of 300 is only a start: the build gives each page a
// layout element with its own width, which the row then applies. The name is left empty for the
// build to fill with the page's number, while "L", "C" and "R" are fixed texts that mark the three
// position labels.
const Node& PanelDebugPositions::Layout() {
    static const Node page =
        Node(kTemplate, At(Anchor::Left, {}, {300, 400}))
            .Picture(art::Flat(palette::kPanelLight))
            .With<PanelDebugPositions>()
            .Children({
                Label("LabelLeft", At(Anchor::Left, {10, 0}, {120, 60}), "L", debuglayout::Caption())
                    .Bind(&PanelDebugPositions::labelLeft),
                Label("LabelCentre", At(Anchor::Centre, {0, -120}, {120, 60}), "C", debuglayout::Caption())
                    .Bind(&PanelDebugPositions::labelCentre),
                Label("LabelRight", At(Anchor::Right, {-10, 0}, {120, 60}), "R", debuglayout::Caption())
                    .Bind(&PanelDebugPositions::labelRight),
                Label("LabelName", At(Anchor::Centre, {}, {200, 80}), {}, debuglayout::Caption(48))
                    .Bind(&PanelDebugPositions::labelName),
            });
    return page;
}

// Has to run before the screen is laid out and built, since the tab group looks up the tab
// template while it is being set up and the build looks up the page template by the same
// constants.
void MenuDebugScrollTab::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(PanelDebugPositions::kTemplate, &PanelDebugPositions::Layout);
    LayoutBuilder::RegisterTemplate(kTabTemplate, &TabLayout);
}

// Built once and shared by later calls. The screen starts with 8 tabs of 200 to 400 wide, and the
// count can go from 0, which leaves the test empty, to 30. The two width sliders share the range
// 50 to 800 and do not hold each other back, so the least width can be set above the greatest.
const Node& MenuDebugScrollTab::Layout() {
    static const Node layout = debuglayout::Screen<MenuDebugScrollTab>(
        "MenuDebugScrollTab", "TABS", &MenuDebugDesign::OnBackClicked,
        {
            Node("Tabs", At(Anchor::Top, {0, -140}, {1800, 80}))
                .With<GameEngineTabLayoutGroup>([](GameEngineTabLayoutGroup& group) {
                    // Looked up while the component is set up, so the tab template must be
                    // registered by then.
                    group.templateTabLayoutButton = engine::Templates::Find(kTabTemplate);
                })
                .Bind(&MenuDebugScrollTab::tabLayoutGroup),
            Node("ScrollPages", At(Anchor::Top, {0, -240}, {1800, 400}))
                .ScrollView(true, false)
                .Child(Node("Content", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}})
                           .With<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
                               row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
                               // The row sets the pages' sizes itself, which is what makes the
                               // width in each page's layout element count.
                               row.SetChildControlWidth(true);
                               row.SetChildControlHeight(true);
                               // Spare room is not shared out among the pages; otherwise a few
                               // narrow ones would be stretched past their drawn width.
                               row.SetChildForceExpandWidth(false);
                           })
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               // The content is as wide as its pages together, so that there is
                               // something to scroll: 8 pages of 300 make 2400 in a view of 1800.
                               // It is pinned to the left edge with its pivot there, so it grows
                               // to the right, and it takes its height from the view.
                               fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           }))
                .Wire<engine::ScrollRect>([](engine::ScrollRect& scroll, const NodeContext& node) {
                    // The group needs this scroll view to find the content the pages go into. It
                    // is reached through the menu's bound field, so the tabs node must be bound
                    // before this runs.
                    if (auto* menu = node.Nearest<MenuDebugScrollTab>())
                        if (menu->tabLayoutGroup) menu->tabLayoutGroup->scrollRect = &scroll;
                }),
            SliderRow("MinWidth", 300, "Least width", 50, 800, 200, &MenuDebugScrollTab::sliderMinWidth),
            SliderRow("MaxWidth", 220, "Greatest width", 50, 800, 400, &MenuDebugScrollTab::sliderMaxWidth),
            SliderRow("Count", 140, "Tabs", 0, 30, 8, &MenuDebugScrollTab::sliderCount),
            debuglayout::Button("ButtonBuild", At(Anchor::Bottom, {0, 30}, {300, 90}), "BUILD",
                                &MenuDebugScrollTab::OnBuildClicked),
        });
    return layout;
}

}  // namespace courtrover
