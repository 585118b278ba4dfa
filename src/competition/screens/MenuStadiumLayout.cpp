// The arena choice: the title along the top, the arenas side by side in the middle (the chosen one framed,
// a locked one under its lock and the strength that opens it), the chosen arena's prize and entry fee below,
// the previous and next arrows at the sides, the rental-fee question and play at the bottom right. Before
// the second match a hint points at play. The back key is the back button's.

#include <string>

#include "competition/screens/MenuStadium.h"
#include "competition/screens/MenuStadiumLeagueNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelDownload.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

// The height equals the default highestMaskHeight, the size of a node in the middle; away from it
// OnScrollPositionChanged lowers the node to 380. The width is left alone by scrolling and feeds
// the reach in MoveCarousel: 300 plus the gap of 30.
constexpr engine::Vector2 kNode{300, 420};
// A league arena's node is wider: its league bar and the next league's arena stand below the preview.
constexpr engine::Vector2 kLeagueNode{460, 420};
// The league panel is 460 - 20 = 440 wide and has a 56 wide league image at each end. That leaves
// 328 between them, so a bar of 300 keeps 14 clear on both sides.
constexpr float kLeagueBarWidth = 300;

// The arena's download over the foot of its preview: "DOWNLOADING..." above its progress, or "DOWNLOAD
// FAILED"; gone once the pack is on the device.
Node DownloadWidget(engine::Vector2 size, float previewHeight) {
    // The height enters the offset below, so that the widget ends exactly where the preview does.
    // With a preview of 240, which starts 20 down and ends at 260, the widget starts at 240 + 20 -
    // 90 = 170 and also ends at 260. For the league node's preview of 190 it runs from 120 to 210.
    constexpr float kHeight = 90;
    return Node("PanelDownload",
                At(Anchor::Top, {0, -(previewHeight + 20 - kHeight)}, {size.x - 40, kHeight}))
        .Picture(art::Panel(palette::kShade))
        .With<engine::CanvasGroup>()
        .With<PanelDownload>()
        .Bind(&PanelStadiumNode::panelDownload)
        .Children({
            Label("LabelDownload", At(Anchor::Top, {0, -6}, {size.x - 60, 40}), {},
                  {.size = 24, .wrap = false, .translate = false})
                .Bind(&PanelDownload::labelDownload),
            Node("ProgressDownload", At(Anchor::Bottom, {0, 12}, {size.x - 80, 20}))
                .Picture({.color = palette::kPanel, .radius = 10})
                .With<engine::Slider>()
                .Bind(&PanelDownload::progressDownload)
                .Child(Node("Fill", Fill({3, 3, 3, 3})).Picture(art::Flat(palette::kGold)))
                .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                    // The slider shows progress by stretching this child, which is looked up by
                    // name. Renaming "Fill" in one place only would leave the bar without its
                    // moving part.
                    slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                }),
        });
}

// An arena's frame, preview, name, download and lock, `size` large, with what a kind of node adds between the
// name and the lock (which covers everything).
template <class Panel>
Node ArenaNode(const char* name, engine::Vector2 size, float previewHeight, Nodes extra) {
    // Later children are drawn over earlier ones, so this order matters. The selection frame comes
    // first and lies under the rest. The name starts 10 below the foot of the preview: 270 down
    // for a preview of 240, 220 down for one of 190.
    Nodes children{
        Node("PanelSelected", Fill())
            .Inactive()
            .Picture({.color = palette::kAccent, .radius = 24, .rim = 0.04f})
            .Bind(&PanelStadiumNode::panelSelected),
        Node("Preview", At(Anchor::Top, {0, -20}, {size.x - 40, previewHeight}))
            .Picture(art::Flat(palette::kCourt))
            .Bind(&PanelStadiumNode::imagePreview),
        Label("LabelName", At(Anchor::Top, {0, -30 - previewHeight}, {size.x - 20, 60}), {},
              {.size = 28, .translate = false})
            .Bind(&PanelStadiumNode::labelName),
    };
    // The list was passed by value, so its nodes can be moved out. They go in before the download
    // widget and the lock, which keeps both of those on top of whatever a kind of node adds.
    for (Node& part : extra)
        children.push_back(std::move(part));
    children.push_back(DownloadWidget(size, previewHeight));
    // Added last and stretched over the whole node, so that it covers the league parts as well. It
    // starts hidden until UpdateLock decides. The lock is a matter of drawing only: a locked arena
    // can still be tapped and selected, and it is DrawButtons and Play that refuse it.
    children.push_back(Node("PanelLock", Fill())
                           .Inactive()
                           .Picture({.color = palette::kShade, .radius = 24})
                           .Bind(&PanelStadiumNode::panelLock)
                           .Child(Label("LabelLock", At(Anchor::Top, {0, -100}, {size.x - 40, 80}), {},
                                        {.size = 26, .color = palette::kGold, .translate = false})
                                      .Bind(&PanelStadiumNode::labelLock)));
    // The template argument decides which component the node carries. The shared parts are bound
    // through PanelStadiumNode's members, so both kinds can use this builder, and BuildCarousel
    // finds either by the base type. This picture is also the frame that OnScrollPositionChanged
    // colours, so the panel colour given here lasts only until the carousel first reports a
    // position.
    return Node(name, At(Anchor::Centre, {}, size))
        .With<Panel>()
        .Picture({.color = palette::kPanel, .radius = 24, .takesTaps = true})
        .Button()
        .Bind(&PanelStadiumNode::button)
        .Children(std::move(children));
}

// The target is passed as a pointer to a member, so one builder serves the images at both ends of
// the bar and the one in the next-league panel. At 56 high, the image leaves 7 above and below in
// the 70 high bar panel and 4 in the 64 high next-league panel.
Node LeagueImage(const char* name, Anchor anchor, engine::Ref<engine::Image> PanelStadiumLeagueNode::*field,
                 engine::Vector2 offset = {}) {
    return Node(name, At(anchor, offset, {56, 56})).Picture(art::Icon({}, "", palette::kGold)).Bind(field);
}

// The league bar: the three zones along the bar, the player's place on it, the leagues below and above at
// its ends.
Node LeagueBar() {
    using L = PanelStadiumLeagueNode;
    // The zones start with a width of 0, so none of them shows until its bound rect is given a
    // width. They are 6 high, are placed from the bar's lower left corner and lie just beneath it.
    // Being children of the bar, they measure their offsets along its 300 units and not across the
    // wider panel.
    const auto zone = [](const char* name, engine::Color color,
                         engine::Ref<engine::RectTransform> L::*field) {
        return Node(name, At(Anchor::BottomLeft, {0, -10}, {0, 6})).Picture(art::Flat(color)).Bind(field);
    };
    // The child named "Slider" carries no slider component. It is a plain picture bound twice,
    // once as a rect and once as an image. The marker is its child, so its place too is counted
    // along the bar; it starts hidden, and the player's picture hangs 44 to its left and moves
    // with it.
    return Node("PanelLeague", At(Anchor::Bottom, {0, 90}, {kLeagueNode.x - 20, 70}))
        .Bind(&L::panelLeague)
        .Children({
            LeagueImage("ImageLeaguePrevious", Anchor::Left, &L::imageLeaguePrevious),
            Node("Slider", At(Anchor::Centre, {}, {kLeagueBarWidth, 14}))
                .Picture(art::Flat(palette::kShade))
                .Bind(&L::rectSlider)
                .Bind(&L::imageProgress)
                .Children({
                    zone("AreaDemote", {0.86f, 0.24f, 0.2f, 1}, &L::areaDemote),
                    zone("AreaStay", {0.97f, 0.78f, 0.16f, 1}, &L::areaStay),
                    zone("AreaPromote", {0.34f, 0.84f, 0.15f, 1}, &L::areaPromote),
                    Node("Marker", At(Anchor::Left, {}, {44, 44}))
                        .Inactive()
                        .Picture({.shape = Shape::Ellipse, .color = palette::kInk})
                        .Bind(&L::marker)
                        .Children(
                            {Label("LabelPosition", Fill(), {},
                                   {.size = 22, .color = palette::kNight, .translate = false})
                                 .Bind(&L::labelPosition),
                             Node("ImageProfileFrame", At(Anchor::Left, {-44, 0}, {40, 40}))
                                 .Picture({.shape = Shape::Ellipse, .color = palette::kInk})
                                 .Bind(&L::imageProfileFrame)
                                 .Child(Node("ImagePlayerProfile", Fill({3, 3, 3, 3}))
                                            .Picture({.shape = Shape::Ellipse, .color = palette::kShade})
                                            .Bind(&L::imagePlayerProfile))}),
                }),
            LeagueImage("ImageLeagueNext", Anchor::Right, &L::imageLeagueNext),
        });
}

Node NextLeague() {
    using L = PanelStadiumLeagueNode;
    // This panel ends 20 + 64 = 84 above the node's foot, 6 short of the league bar at 90. From
    // left to right, the arena picture takes 6 to 96, the league image 100 to 156 and the two
    // labels 160 to 420, inside a width of 440. Changing one size means moving what stands to its
    // right.
    return Node("PanelNextLeague", At(Anchor::Bottom, {0, 20}, {kLeagueNode.x - 20, 64}))
        .Picture(art::Panel(palette::kShade))
        .Bind(&L::panelNextLeague)
        .Children({
            Node("ImageNextStadium", At(Anchor::Left, {6, 0}, {90, 52}))
                .Picture(art::Flat(palette::kCourt))
                .Bind(&L::imageNextStadium),
            LeagueImage("ImageNextLeague", Anchor::Left, &L::imageNextLeague, {100, 0}),
            Label("LabelNextLeague", At(Anchor::Left, {160, 12}, {260, 30}), {},
                  {.size = 22, .align = Align::Left, .translate = false})
                .Bind(&L::labelNextLeague),
            Label("LabelNextPrize", At(Anchor::Left, {160, -14}, {260, 30}), {},
                  {.size = 22, .align = Align::Left, .color = palette::kGold, .translate = false})
                .Bind(&L::labelNextPrize),
        });
}

}  // namespace

const layout::Node& MenuStadium::StadiumNode() {
    // Built on the first call and kept for the life of the program; each carousel node is then
    // made from this one description. What belongs to a single arena has to be set on the built
    // node, as Set does, and not here. A plain arena has nothing between its name and its
    // download, hence the empty list.
    static const Node node = ArenaNode<PanelStadiumNode>("PanelStadiumNode", kNode, 240, {});
    return node;
}

const layout::Node& MenuStadium::LeagueNode() {
    // The preview is 190 high instead of 240, which frees 50 for the league parts below it. The
    // updating panel has the same place and size as the league bar and comes after it in the list,
    // so while active it covers the bar. The download widget and the lock still lie above both.
    static const Node node = ArenaNode<PanelStadiumLeagueNode>(
        "PanelStadiumLeagueNode", kLeagueNode, 190,
        {LeagueBar(), NextLeague(),
         Node("PanelUpdating", At(Anchor::Bottom, {0, 90}, {kLeagueNode.x - 20, 70}))
             .Inactive()
             .Picture(art::Panel(palette::kShade))
             .Bind(&PanelStadiumLeagueNode::panelUpdating)
             .Child(Caption("UPDATING...", text::Small()))});
    return node;
}

const layout::Node& MenuStadium::PinnacleTick() {
    // Not a part of the screen's own layout: OnPlayClicked builds it into the dialog's content and
    // hides it there. It needs the picture, since the caller fetches the engine::Image of the
    // built node and later switches that image's owner on and off.
    static const Node tick = Node("ImageTick", At(Anchor::BottomRight, {0, 0}, {64, 64}))
                                 .Picture(art::Icon({}, "X", palette::kGreen));
    return tick;
}

const layout::Node& MenuStadium::Layout() {
    // The order of the children is the order of drawing. The fading background lies over the plain
    // one and starts with an alpha of 0, so its empty white picture stays unseen until the first
    // fade. The upgrade panel comes after the buttons and takes their taps while it is open, and
    // the loading layer comes last so that it covers that panel and the back button too.
    static const Node layout =
        ScreenNode<MenuStadium>("MenuStadium")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()).Bind(&MenuStadium::imageBackground),
                Node("BackgroundFading", Fill())
                    .Picture({.color = {1, 1, 1, 0}})
                    .Bind(&MenuStadium::imageBackgroundFading),
                // A league arena's name is long: the header keeps clear of the back button.
                Label("LabelHeader", At(Anchor::Top, {0, -40}, {1200, 110}), {},
                      {.size = 64, .color = palette::kInk, .wrap = false, .translate = false})
                    .Bind(&MenuStadium::labelHeader),
                Node("PanelLeagueEnds", At(Anchor::Top, {0, -150}, {600, 56}))
                    .Inactive()
                    .Picture(art::Panel(palette::kShade))
                    .Bind(&MenuStadium::panelLeagueEnds)
                    .Child(Label("LabelLeagueEnds", Fill(), {},
                                 {.size = 30, .color = palette::kGold, .wrap = false, .translate = false})
                               .Bind(&MenuStadium::labelLeagueEnds)),
                // The arenas slide within the space between the arrows, the chosen one in the middle.
                Node("Viewport", At(Anchor::Centre, {0, 60}, {1560, kNode.y + 40}))
                    .Mask()
                    .Child(Node("RowNodes", At(Anchor::Centre, {}, kNode))
                               .Row(30)
                               .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                   // Lets the row grow with its nodes: three plain arenas make 3 *
                                   // 300 + 2 * 30 = 960, with their middles at -330, 0 and 330
                                   // from the row's own. CentreOn reads these positions, so the
                                   // first of the three gives a goal of 330. The spacing of 30 set
                                   // on the row has to stay equal to kNodeSpacing in the screen's
                                   // code, or the nodes' selected look would no longer fade over
                                   // exactly one place.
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
                Node("PanelLeagueArenaUpgraded", Fill())
                    .Inactive()
                    .Picture({.color = palette::kShade, .radius = 0, .takesTaps = true})
                    .Bind(&MenuStadium::panelLeagueArenaUpgraded)
                    .Child(Node("Frame", At(Anchor::Centre, {}, {900, 620}))
                               .Picture(art::Panel())
                               .Children({
                                   Label("LabelTitle", At(Anchor::Top, {0, -30}, {840, 70}),
                                         "NEW LEAGUE ARENA", text::Header()),
                                   Node("ImageUpgradedStadium", At(Anchor::Top, {-140, -120}, {460, 260}))
                                       .Picture(art::Flat(palette::kCourt))
                                       .Bind(&MenuStadium::imageUpgradedStadium),
                                   Node("ImageUpgradedLeague", At(Anchor::Top, {260, -150}, {200, 200}))
                                       .Picture(art::Icon({}, "", palette::kGold))
                                       .Bind(&MenuStadium::imageUpgradedLeague),
                                   Label("LabelUpgradedLeague", At(Anchor::Bottom, {0, 200}, {840, 60}), {},
                                         {.size = 40, .translate = false})
                                       .Bind(&MenuStadium::labelUpgradedLeague),
                                   Label("LabelUpgradedPrize", At(Anchor::Bottom, {0, 140}, {840, 50}), {},
                                         {.size = 34, .color = palette::kGold, .translate = false})
                                       .Bind(&MenuStadium::labelUpgradedPrize),
                                   ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 30}, {300, 90}), "OK",
                                              art::Accent(), text::Button())
                                       .Button(&MenuStadium::OnUpgradedCloseClicked),
                               })),
                Node("SpectateLoading", Fill())
                    .Inactive()
                    .Picture({.color = palette::kShade, .radius = 0, .takesTaps = true})
                    .Bind(&MenuStadium::spectateLoading)
                    .Child(Caption("LOADING...", text::Header())),
            });
    return layout;
}

}  // namespace courtrover
