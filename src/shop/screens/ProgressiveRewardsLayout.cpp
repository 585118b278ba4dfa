// The video-reward ladder. In the shop a rung is a row: the reward as a wide tile, the watch button beside
// it and a check mark once taken. The popup lays the rewards along a time line, each in a border that
// marks the one to take next with its watch button below, a marker on the line under each (closed once its
// reward is taken), the time to the next ladder, and an updating view while a new ladder comes.

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// A popup rung is 340 wide and rungs stand 400 apart centre to centre, which leaves 60 between
// neighbours.
constexpr engine::Vector2 kShopRung{800, 150};
constexpr engine::Vector2 kPopupRung{340, 520};
// The tiles, the markers and the length of the line all follow from this count, but the panels
// that hold them are a fixed 1400 wide. Three rungs span 2 * 400 + 340 = 1140 and fit; four would
// span 3 * 400 + 340 = 1540 and would not.
constexpr size_t kPopupRungs = 3;
constexpr float kRungStep = 400;

// Built once, on the first call, and handed out by reference from then on. The reward itself is
// not part of the layout: NodeObjectHolder is a point without size, 280 from the left edge, under
// which ProgressiveRewardsShopNode::Set instantiates the tile that suits the offer. The three
// binds on ButtonVideo give the node code separate holds on its visibility, its taps and its grey
// look, which ApplyState switches independently.
const Node& ShopRung() {
    static const Node layout =
        Node(kProgressiveRewardsShopNodeTemplate, At(Anchor::Centre, {}, kShopRung))
            .With<ProgressiveRewardsShopNode>()
            .Children({
                Node("NodeObjectHolder", At(Anchor::Left, {280, 0}, {0, 0}))
                    .Bind(&ProgressiveRewardsShopNode::_nodeObjectHolder),
                Node("ButtonVideo", At(Anchor::Right, {-10, 0}, {210, 110}))
                    .Picture({.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
                    .Button(&ProgressiveRewardsShopNode::OnVideoClicked)
                    .Group()
                    .With<EffectGrayscale>()
                    .Bind(&ProgressiveRewardsShopNode::_buttonVideo)
                    .Bind(&ProgressiveRewardsShopNode::_buttonVideoGroup)
                    .Bind(&ProgressiveRewardsShopNode::_buttonGrayScale)
                    .Child(Caption("WATCH VIDEO", text::Value(28))),
                Node("CheckMark", At(Anchor::Right, {-60, 0}, {110, 110}))
                    .Inactive()
                    .Picture(art::Icon({}, "TAKEN", palette::kGreen))
                    .Bind(&ProgressiveRewardsShopNode::_checkMark),
            });
    return layout;
}

// Spreads the rungs evenly around the centre: with three of them, index 0 gives (0 - 1) * 400 =
// -400, index 1 gives 0 and index 2 gives 400. The index becomes a float before the subtraction
// because a size_t would wrap round below zero for the first rung.
float RungX(size_t index) {
    return (static_cast<float>(index) - static_cast<float>(kPopupRungs - 1) / 2) * kRungStep;
}

// Background and ButtonVideo start inactive, so a rung shows no border until
// ProgressiveRewardsNode::ShowBorder switches both on for the reward to take next. The reward tile
// is absent here too; Set creates it at the rung's own position.
Node PopupRung(size_t index) {
    return Node("Reward" + std::to_string(index), At(Anchor::Centre, {RungX(index), 20}, kPopupRung))
        .With<ProgressiveRewardsNode>()
        .Bind(&PopupProgressiveRewards::nodes)
        .Children({
            Node("Background", Fill())
                .Inactive()
                .Picture({.color = palette::kGold, .radius = 26, .rim = 8})
                .Bind(&ProgressiveRewardsNode::background),
            Node("ButtonVideo", At(Anchor::Bottom, {0, 10}, {280, 76}))
                .Inactive()
                .Picture({.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
                .Button(&ProgressiveRewardsNode::OnVideoClicked)
                .Bind(&ProgressiveRewardsNode::buttonVideo)
                .Child(Caption("WATCH VIDEO", text::Value(28))),
        });
}

// Takes its x from RungX just as PopupRung does, and both parent panels are centred across the
// frame, so a marker stays under its tile when the spacing changes. ImageClosed fills the marker
// and is active from the start: a spot looks closed until SetOpen(true) hides that picture.
Node TimeSpot(size_t index) {
    return Node("TimeSpot" + std::to_string(index), At(Anchor::Centre, {RungX(index), 0}, {70, 70}))
        .Picture(art::Icon({}, "", palette::kGreen))
        .With<ProgressiveRewardsTimeSpot>()
        .Bind(&PopupProgressiveRewards::timeSpots)
        .Child(Node("ImageClosed", Fill())
                   .Picture(art::Icon({}, "LOCK", palette::kPanelLight))
                   .Bind(&ProgressiveRewardsTimeSpot::imageClosed));
}

Nodes Rungs() {
    Nodes rungs;
    for (size_t i = 0; i < kPopupRungs; ++i)
        rungs.push_back(PopupRung(i));
    return rungs;
}

// The line is 400 * 2 = 800 long, from the centre of the first marker to the centre of the last,
// as it joins centres and not outer edges. Line and markers are siblings in one panel, so hiding
// panelTimeLine hides them together.
Node TimeLine() {
    Nodes line{Node("Line", At(Anchor::Centre, {}, {kRungStep * (kPopupRungs - 1), 12}))
                   .Picture({.color = palette::kPanelLight, .radius = 6})};
    for (size_t i = 0; i < kPopupRungs; ++i)
        line.push_back(TimeSpot(i));
    return Node("PanelTimeLine", At(Anchor::Bottom, {0, 40}, {1400, 80}))
        .Bind(&PopupProgressiveRewards::panelTimeLine)
        .Children(std::move(line));
}

}  // namespace

// The rewards, the time line and the updating notice are separate panels with their own binds, so
// the popup can swap one for another without touching the frame, the title or the close button.
// PanelUpdating alone starts inactive. The reset time ends 150 from the right edge to clear the
// close button, which takes up 24 + 100 = 124 there.
const layout::Node& PopupProgressiveRewards::Layout() {
    static const Node layout =
        ScreenNode<PopupProgressiveRewards>("PopupProgressiveRewards")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1500, 860}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::TopLeft, {40, -30}, {700, 70}), "FREE REWARDS",
                              {.size = 56, .align = Align::Left, .color = palette::kGold, .wrap = false}),
                        Label("LabelResetTime", At(Anchor::TopRight, {-150, -36}, {400, 60}), {},
                              text::Value(40, Align::Right))
                            .Bind(&PopupProgressiveRewards::labelResetTime),
                        Node("PanelRewardNodes", At(Anchor::Centre, {0, 30}, {1400, 560}))
                            .Bind(&PopupProgressiveRewards::panelRewardNodes)
                            .Children(Rungs()),
                        TimeLine(),
                        Node("PanelUpdating", At(Anchor::Centre, {}, {800, 120}))
                            .Inactive()
                            .Bind(&PopupProgressiveRewards::panelUpdating)
                            .Child(Caption("UPDATING...", text::Value(48))),
                        CloseButton(At(Anchor::TopRight, {-24, -24}, {100, 100}))
                            .Button(&PopupProgressiveRewards::OnCloseClicked)
                            .BackKey(),
                    }),
            });
    return layout;
}

// Hands over the function and not a built node, so the layout is made by whoever calls ShopRung
// first. This has to run before the shop rung is looked up by its template name.
void RegisterProgressiveRewardsTemplates() {
    LayoutBuilder::RegisterTemplate(kProgressiveRewardsShopNodeTemplate, &ShopRung);
}

}  // namespace courtrover
