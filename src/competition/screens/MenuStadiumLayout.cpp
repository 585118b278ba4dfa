// The arena choice: the title along the top, the arenas side by side in the middle (the chosen one framed,
// a locked one under its lock and the strength that opens it), the chosen arena's prize and entry fee below,
// the previous and next arrows at the sides, the rental-fee question and play at the bottom right. Before
// the second match a hint points at play. The back key is the back button's.

#include <string>

#include "competition/screens/MenuStadium.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

constexpr engine::Vector2 kNode{300, 420};

}  // namespace

const layout::Node& MenuStadium::StadiumNode() {
    static const Node node =
        Node("PanelStadiumNode", At(Anchor::Centre, {}, kNode))
            .With<PanelStadiumNode>()
            .Picture({.color = palette::kPanel, .radius = 24, .takesTaps = true})
            .Button()
            .Bind(&PanelStadiumNode::button)
            .Children({
                Node("PanelSelected", Fill())
                    .Inactive()
                    .Picture({.color = palette::kAccent, .radius = 24, .rim = 0.04f})
                    .Bind(&PanelStadiumNode::panelSelected),
                Node("Preview", At(Anchor::Top, {0, -20}, {kNode.x - 40, 240}))
                    .Picture(art::Flat(palette::kCourt)),
                Label("LabelName", At(Anchor::Bottom, {0, 30}, {kNode.x - 20, 120}), {},
                      {.size = 28, .translate = false})
                    .Bind(&PanelStadiumNode::labelName),
                Node("PanelLock", Fill())
                    .Inactive()
                    .Picture({.color = palette::kShade, .radius = 24})
                    .Bind(&PanelStadiumNode::panelLock)
                    .Child(Label("LabelLock", At(Anchor::Top, {0, -100}, {kNode.x - 40, 80}), {},
                                 {.size = 26, .color = palette::kGold, .translate = false})
                               .Bind(&PanelStadiumNode::labelLock)),
            });
    return node;
}

const layout::Node& MenuStadium::Layout() {
    static const Node layout =
        ScreenNode<MenuStadium>("MenuStadium")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                // A league arena's name is long: the header keeps clear of the back button.
                Label("LabelHeader", At(Anchor::Top, {0, -40}, {1200, 110}), {},
                      {.size = 64, .color = palette::kInk, .wrap = false, .translate = false})
                    .Bind(&MenuStadium::labelHeader),
                // The arenas slide within the space between the arrows, the chosen one in the middle.
                Node("Viewport", At(Anchor::Centre, {0, 60}, {1560, kNode.y + 40}))
                    .Mask()
                    .Child(Node("RowNodes", At(Anchor::Centre, {}, kNode))
                               .Row(30)
                               .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                   fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                               })
                               .Bind(&MenuStadium::rowNodes)),
                Label("LabelPrize", At(Anchor::Centre, {0, -220}, {1200, 60}), {},
                      {.size = 40, .translate = false})
                    .Bind(&MenuStadium::labelPrize),
                Label("LabelEntryFee", At(Anchor::Centre, {0, -290}, {1200, 60}), {},
                      {.size = 40, .translate = false})
                    .Bind(&MenuStadium::labelEntryFee),
                ButtonNode("ButtonPrevious", At(Anchor::Left, {40, 60}, {110, 160}), "<", art::Accent(),
                           text::Button())
                    .Button(&MenuStadium::OnPreviousClicked)
                    .Bind(&MenuStadium::buttonPrevious),
                ButtonNode("ButtonNext", At(Anchor::Right, {-40, 60}, {110, 160}), ">", art::Accent(),
                           text::Button())
                    .Button(&MenuStadium::OnNextClicked)
                    .Bind(&MenuStadium::buttonNext),
                ButtonNode("ButtonInfo", At(Anchor::BottomRight, {-540, 70}, {110, 110}), "?", art::Plain(),
                           text::Button())
                    .Button(&MenuStadium::OnInfoClicked)
                    .Bind(&MenuStadium::buttonInfo),
                ButtonNode("ButtonPlay", At(Anchor::BottomRight, {-80, 70}, {420, 150}), "PLAY",
                           art::Accent(), text::Button())
                    .Button(&MenuStadium::OnPlayClicked)
                    .Bind(&MenuStadium::buttonPlay),
                ButtonNode("ButtonSpectate", At(Anchor::BottomLeft, {80, 70}, {300, 110}), "SPECTATE",
                           art::Plain(), text::Button())
                    .Button(&MenuStadium::OnSpectateClicked)
                    .Bind(&MenuStadium::buttonSpectate),
                Label("FtueMaskPlay", At(Anchor::BottomRight, {-80, 240}, {520, 56}),
                      "PLAY YOUR NEXT MATCH HERE", {.size = 34, .color = palette::kGold, .wrap = false})
                    .Inactive()
                    .Bind(&MenuStadium::ftueMaskPlay),
                BackButton().Button(&MenuStadium::OnBackClicked).BackKey(),
                Node("SpectateLoading", Fill())
                    .Inactive()
                    .Picture({.color = palette::kShade, .radius = 0, .takesTaps = true})
                    .Bind(&MenuStadium::spectateLoading)
                    .Child(Caption("LOADING...", text::Header())),
            });
    return layout;
}

}  // namespace courtrover
