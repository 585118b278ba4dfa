// The season road over the whole screen: the header with the season's name, the time and the points, the
// road's nodes in a horizontal scroll with the progress bar along their rank marks, the pass to buy and the
// rank to skip to at the foot. Beside it the nodes of the road, the seven popups of the pass, the main
// menu's badge and the multiplier banner.

#include "competition/Badge.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "competition/screens/PanelSeasonPassPointsMultiplier.h"
#include "competition/screens/SeasonPanels.h"
#include "competition/screens/SeasonPassNode.h"
#include "competition/screens/SeasonPopups.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "framework/GameEngineAddressableImage.h"
#include "shop/screens/PanelPerks.h"
#include "ui/Layout.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// A bar whose fill runs from the left.
template <class Owner>
Node Bar(std::string name, Place place, engine::Ref<engine::Image> Owner::*fill, engine::Color color) {
    // Owner is deduced from the member pointer, so one builder serves both PanelSeasonPoints and
    // MenuSeason. The member is bound to the inner Fill image and not to the groove, which means
    // that setting the fill amount through it leaves the groove whole.
    return Node(std::move(name), place)
        .Picture(art::Groove())
        .Child(Node("Fill", Fill({4, 4, 4, 4}))
                   .Picture({.color = color, .radius = 10})
                   .Setup<engine::Image>([](engine::Image& image) {
                       // The fill method, origin and amount act on an image of the Filled type, so
                       // the type is set with them. The amount starts at 0 and the bar stays empty
                       // until its owner sets a value.
                       image.SetType(engine::Image::Type::Filled);
                       image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                       image.SetFillOrigin(0);
                       image.SetFillAmount(0);
                   })
                   .Bind(fill));
}

// Used at two sizes, 480 wide in the season header and 126 wide in the main menu's badge, so the
// bar stretches while the crown keeps its 70. The inset of 86 leaves 16 between crown and bar: the
// bar gets 394 in the header and 40 in the badge. The rank shares the crown's rectangle and the
// points share the bar's, and both texts come after what they cover.
Node Points(std::string name, Place place) {
    return Node(std::move(name), place)
        .With<PanelSeasonPoints>()
        .Children({
            Node("ImageCrown", At(Anchor::Left, {0, 0}, {70, 70}))
                .Picture(art::Icon("Star", "", palette::kGold))
                .Bind(&PanelSeasonPoints::imageCrown),
            Label("LabelRank", At(Anchor::Left, {0, 0}, {70, 70}), {}, text::Number(40))
                .Bind(&PanelSeasonPoints::labelRank),
            Bar("Slider", Fill({86, 8, 0, 8}), &PanelSeasonPoints::sliderFill, palette::kGold),
            Label("LabelPoints", Fill({86, 8, 0, 8}), {}, text::Value(28))
                .Bind(&PanelSeasonPoints::labelPoints),
        });
}

// The label starts empty and is exempt from translation; its text comes at run time through
// PanelSeasonTime's labelHeader. The season screen and the popup frame both use this node.
Node Time(std::string name, Place place) {
    return Node(std::move(name), place)
        .With<PanelSeasonTime>()
        .Child(Label("LabelHeader", Fill(), {}, {.size = 30, .translate = false})
                   .Bind(&PanelSeasonTime::labelHeader));
}

// The common frame of the popups: shade, panel, headers, the time, the purchase and OK buttons, the close
// cross. Each popup adds its own parts.
template <class Popup>
Node PopupFrame(std::string name, Nodes extra) {
    // The close cross is placed from this size: 1300 / 2 - 60 = 590 and 860 / 2 - 60 = 370. Being
    // 100 wide and high, it ends at 640 and 420, which is 10 inside the frame's edges at 650 and
    // 430. The other parts have fixed offsets and don't follow a change of size.
    constexpr engine::Vector2 kFrame{1300, 860};
    // The shared parts are bound to members of PopupSeasonPass, so Popup has to derive from it.
    // The purchase and OK buttons have the same centre, {0, -340}, and would overlap if both were
    // shown; the layout itself hides neither.
    Node frame = ScreenNode<Popup>(std::move(name))
                     .Children({
                         Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                         Node("Frame", At(Anchor::Centre, {}, kFrame)).Picture(art::Panel()),
                         Label("LabelHeader", At(Anchor::Centre, {0, 350}, {1100, 90}), {},
                               {.size = 56, .color = palette::kGold, .translate = false})
                             .Bind(&PopupSeasonPass::labelHeader),
                         Label("LabelSubHeader", At(Anchor::Centre, {0, 280}, {1100, 60}), {},
                               {.size = 34, .translate = false})
                             .Bind(&PopupSeasonPass::labelSubHeader),
                         Time("PanelSeasonTime", At(Anchor::Centre, {0, 215}, {800, 56}))
                             .Bind(&PopupSeasonPass::panelSeasonTime),
                         ButtonNode("ButtonPurchase", At(Anchor::Centre, {0, -340}, {520, 120}), {},
                                    art::Accent(), {.size = 34, .translate = false})
                             .Button(&PopupSeasonPass::OnPurchaseClicked)
                             .Bind(&PopupSeasonPass::buttonPurchase)
                             .Bind(&PopupSeasonPass::labelPurchaseButton, "Caption"),
                         ButtonNode("ButtonOk", At(Anchor::Centre, {0, -340}, {420, 110}), "OK", art::Plain(),
                                    text::Button())
                             .Button(&PopupSeasonPass::OnButtonOkClicked)
                             .Bind(&PopupSeasonPass::buttonOk),
                         CloseButton(At(Anchor::Centre, {kFrame.x / 2 - 60, kFrame.y / 2 - 60}, {100, 100}))
                             .Button(&PopupSeasonPass::OnBackClicked)
                             .BackKey(),
                     });
    // The extra parts go in after the shared ones and so lie over the shade and the panel. The
    // list was taken by value, which is why its nodes can be moved out.
    for (Node& part : extra)
        frame.Child(std::move(part));
    return frame;
}

// The season's preview at the frame's top left corner, from its address once known.
Node SeasonPreview() {
    // Centred at {-480, 300} with a size of 240 by 135, it starts 50 from the frame's left edge
    // and 62.5 below its top. The upcoming and purchase popups include it; in the other five the
    // layout leaves addressableImageSeasonPreview unbound.
    return Node("ImageSeasonPreview", At(Anchor::Centre, {-480, 300}, {240, 135}))
        .Picture(art::Flat(palette::kCourt))
        .With<GameEngineAddressableImage>()
        .Bind(&PopupSeasonPass::addressableImageSeasonPreview);
}

// An empty row with gaps of 20, which the popup fills through its own member. It reaches from 110
// down to -150 around the frame's centre, and so stays above the purchase button, whose top is at
// -280.
template <class Popup>
Node Content(engine::Ref<engine::RectTransform> Popup::*field) {
    return Node("Content", At(Anchor::Centre, {0, -20}, {1200, 260})).Row(20).Bind(field);
}

}  // namespace

// Returns a reference to one of two shared trees that live until the program ends, so callers may
// keep it but can't change it. The variants differ in their name and in the caption at the foot.
const layout::Node& SeasonPassNodeLayout(bool endOfRoad) {
    const auto make = [](bool end) {
        // The heights add up to the node's 800: the free lane runs from 130 to 420 below the top
        // and the premium lane from 440 to 760, which leaves 40 for the caption of 30. Both lanes
        // bind to the one member panelLaneNodes, free before premium, so their order here matters.
        // The LayoutElement is there for the road's row, which sets the widths of its children.
        return Node(end ? "SeasonPassNodeEndOfRoad" : "SeasonPassNode", At(Anchor::Left, {}, {398, 800}))
            .With<engine::LayoutElement>()
            .With<SeasonPassNode>()
            .Children({
                Node("ImageBackground", Fill())
                    .Picture(art::Flat({1, 1, 1, 0.05f}))
                    .Bind(&SeasonPassNode::imageBackground),
                Node("RankMark", At(Anchor::Top, {0, -20}, {90, 90}))
                    .Picture({.shape = Shape::Ellipse, .color = palette::kPanelLight})
                    .Bind(&SeasonPassNode::imageRankMark)
                    .Children({
                        Label("LabelRank", Fill(), {}, text::Number(40)).Bind(&SeasonPassNode::labelRank),
                        Node("ImageFreeReward", Fill({10, 10, 10, 10}))
                            .Inactive()
                            .Picture(art::Icon({}, "FREE", palette::kGreen))
                            .Bind(&SeasonPassNode::imageFreeReward),
                    }),
                Node("LaneFree", At(Anchor::Top, {0, -130}, {398, 290}))
                    .Row(0)
                    .Bind(&SeasonPassNode::panelLaneNodes),
                Node("LanePremium", At(Anchor::Top, {0, -440}, {398, 320}))
                    .Row(0)
                    .Bind(&SeasonPassNode::panelLaneNodes),
                Label("LabelEndOfRoad", At(Anchor::Bottom, {0, 0}, {390, 30}), end ? "END OF ROAD" : "",
                      text::Small()),
            });
    };
    // Both variants are built on the first call, whichever was asked for, and later calls reuse
    // them.
    static const Node ordinary = make(false);
    static const Node end = make(true);
    return endOfRoad ? end : ordinary;
}

namespace {

// The testers' shortcuts in a column at the right, over the road; their captions are not translated.
Node DebugPanel() {
    // The offset is left at zero because the panel's column places the buttons one under the
    // other. The width matches the panel's 220.
    const auto button = [](const char* name, const char* caption, void (MenuSeason::*click)()) {
        return ButtonNode(name, At(Anchor::Top, {}, {220, 56}), caption, art::Plain(),
                          {.size = 24, .translate = false})
            .Button(click);
    };
    // Six buttons of 56 and the five gaps of 8 between them make 336 + 40 = 376. Another button
    // needs both counts raised by one. The panel starts inactive and stays hidden until it is
    // switched on through panelDebug.
    return Node("PanelDebug", At(Anchor::Right, {-20, 0}, {220, 6 * 56 + 5 * 8}))
        .Inactive()
        .Column(8)
        .Bind(&MenuSeason::panelDebug)
        .Children({
            button("ButtonDebugAdd", "ADD POINTS", &MenuSeason::OnDebugAddClicked),
            button("ButtonDebugMax", "MAX POINTS", &MenuSeason::OnDebugMaxClicked),
            button("ButtonDebugReset", "RESET POINTS", &MenuSeason::OnDebugResetClicked),
            button("ButtonDebugRevoke", "REVOKE PASS", &MenuSeason::OnDebugRevokeClicked),
            button("ButtonDebugClose", "CLOSE SEASON", &MenuSeason::OnDebugCloseClicked),
            button("ButtonDebugEnd", "END NOW", &MenuSeason::OnDebugEndNowClicked),
        });
}

}  // namespace

const layout::Node& MenuSeason::Layout() {
    // Built once, on the first call. The progress bars are siblings of the scroll view and not
    // part of its content, so scrolling doesn't move them. Their height is matched to the rank
    // marks by numbers alone: a bar's middle is 200 + 15 = 215 below the top, and a mark's is 150
    // + 20 + 45 = 215. Moving the scroll view, the bars or the marks means adjusting the others.
    static const Node layout =
        ScreenNode<MenuSeason>("MenuSeason")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                ButtonNode("ButtonBack", At(Anchor::TopLeft, {40, -30}, {220, 90}), "BACK", art::Plain(),
                           text::Button())
                    .Button(&MenuSeason::OnBackClicked)
                    .BackKey(),
                Label("LabelSeasonHeader", At(Anchor::Top, {0, -30}, {900, 90}), {},
                      {.size = 60, .color = palette::kGold, .translate = false})
                    .Bind(&MenuSeason::labelSeasonHeader),
                Time("PanelSeasonTime", At(Anchor::Top, {0, -120}, {800, 56}))
                    .Bind(&MenuSeason::panelSeasonTime),
                ButtonNode("ButtonInfo", At(Anchor::TopRight, {-40, -30}, {100, 90}), "?", art::Plain(),
                           text::Button())
                    .Button(&MenuSeason::OnSeasonInfoClicked),
                Points("PanelSeasonPoints", At(Anchor::TopRight, {-170, -40}, {480, 70}))
                    .Bind(&MenuSeason::panelSeasonPoints),
                PanelSeasonPassPointsMultiplier::Layout("PanelSeasonPassPointsMultiplier",
                                                        At(Anchor::TopLeft, {300, -40}, {560, 70})),
                Bar("ProgressBar", At(Anchor::Top, {0, -200}, {1700, 30}), &MenuSeason::imageSeasonProgress,
                    palette::kGold),
                Bar("ProgressBarEndOfRoad", At(Anchor::TopRight, {-40, -200}, {160, 30}),
                    &MenuSeason::imageSeasonProgressEndOfRoad, palette::kAccent),
                Node("ScrollNodes", At(Anchor::Top, {0, -150}, {1840, 800}))
                    .ScrollView(true, false)
                    .Child(Node("Content", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}})
                               .With<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
                                   // The row starts at the left, so a road shorter than the view
                                   // begins at the first step and isn't centred.
                                   row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
                                   // The group sets widths from what the nodes ask for but leaves
                                   // heights alone, so a node keeps its own 800, the same as the
                                   // scroll view. With expansion off, spare width isn't shared out
                                   // among the nodes.
                                   row.SetChildControlWidth(true);
                                   row.SetChildControlHeight(false);
                                   row.SetChildForceExpandWidth(false);
                                   row.SetChildForceExpandHeight(false);
                               })
                               .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                   // Makes the content as wide as its nodes together, which is
                                   // what gives the view something to scroll: ten nodes asking for
                                   // 398 come to 3980 against a view of 1840. The content is
                                   // anchored and pivoted at the left edge, so it grows to the
                                   // right as nodes are added.
                                   fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                               })
                               .Bind(&MenuSeason::contentNodes)),
                Node("PanelSkipTier", At(Anchor::BottomRight, {-40, 30}, {260, 120}))
                    .Inactive()
                    .Picture(art::Panel(palette::kPanelLight))
                    .Button(&MenuSeason::OnSkipRankClicked)
                    .Bind(&MenuSeason::panelSkipTier)
                    .Child(Label("LabelSkipTier", Fill(), {}, {.size = 30, .translate = false})
                               .Bind(&MenuSeason::labelSkipTier)),
                Node("PanelSeasonPassGold", At(Anchor::BottomLeft, {40, 30}, {120, 120}))
                    .Picture(art::Icon({}, "PASS", palette::kGold))
                    .With<PanelSeasonPassGold>()
                    .Bind(&MenuSeason::panelSeasonPassGold)
                    .Bind(&PanelSeasonPassGold::image),
                ButtonNode("ButtonPurchase", At(Anchor::Bottom, {0, 30}, {560, 120}), "GET GOLD PASS",
                           art::Accent(), text::Button())
                    .Button(&MenuSeason::OnPurchasePremiumPassClicked)
                    .Bind(&MenuSeason::buttonPurchase),
                DebugPanel(),
            });
    return layout;
}

const layout::Node& PopupSeasonPassUpcoming::Layout() {
    // The text in the middle is bound to a member of this popup, while the preview is bound to one
    // of the shared base.
    static const Node layout = PopupFrame<PopupSeasonPassUpcoming>(
        "PopupSeasonPassUpcoming",
        {SeasonPreview(), Label("LabelSeasonUpcoming", At(Anchor::Centre, {0, 0}, {1100, 200}), {},
                                {.size = 38, .translate = false})
                              .Bind(&PopupSeasonPassUpcoming::labelSeasonUpcoming)});
    return layout;
}

const layout::Node& PopupSeasonPassStartOfSeason::Layout() {
    // Has no parts of its own: the frame's headers, time and buttons carry the whole message.
    static const Node layout = PopupFrame<PopupSeasonPassStartOfSeason>("PopupSeasonPassStartOfSeason", {});
    return layout;
}

const layout::Node& PopupSeasonPassInfo::Layout() {
    // The text is fixed here and bound to no member, unlike the labels of the other popups that
    // are filled at run time.
    static const Node layout = PopupFrame<PopupSeasonPassInfo>(
        "PopupSeasonPassInfo",
        {Label("LabelInfo", At(Anchor::Centre, {0, 0}, {1100, 300}),
               "CLIMB THE ROAD WITH SEASON POINTS AND COLLECT A REWARD AT EVERY RANK", text::Body())});
    return layout;
}

const layout::Node& PopupSeasonPassPurchase::Layout() {
    // The perks take the middle of the frame, from 170 down to -210, which leaves 70 above the
    // purchase button.
    static const Node layout = PopupFrame<PopupSeasonPassPurchase>(
        "PopupSeasonPassPurchase",
        {SeasonPreview(), PanelPerks::Layout("PanelPerks", At(Anchor::Centre, {0, -20}, {1100, 380}), 6)
                              .Bind(&PopupSeasonPassPurchase::panelPerks)});
    return layout;
}

const layout::Node& PopupSeasonPassRankUp::Layout() {
    // The rank is 80 high around 150, so its lower edge at 110 meets the top of the content row.
    // Making either one taller would push them into each other.
    static const Node layout = PopupFrame<PopupSeasonPassRankUp>(
        "PopupSeasonPassRankUp",
        {Label("LabelRank", At(Anchor::Centre, {0, 150}, {200, 80}), {}, text::Number(60))
             .Bind(&PopupSeasonPassRankUp::labelRank),
         Content(&PopupSeasonPassRankUp::content)});
    return layout;
}

const layout::Node& PopupSeasonPassEndOfSeason::Layout() {
    static const Node layout = PopupFrame<PopupSeasonPassEndOfSeason>("PopupSeasonPassEndOfSeason", {});
    return layout;
}

const layout::Node& PopupSeasonPassEndOfSeasonUpSell::Layout() {
    // Uses the same row as the rank-up popup but binds it to its own content member, as the two
    // popups don't share that member through the base.
    static const Node layout = PopupFrame<PopupSeasonPassEndOfSeasonUpSell>(
        "PopupSeasonPassEndOfSeasonUpSell", {Content(&PopupSeasonPassEndOfSeasonUpSell::content)});
    return layout;
}

// Unlike the screens' layouts, this one takes a name and a place, so it builds a new tree on each
// call and returns it by value. The five state panels, from locked to ended, all start inactive:
// until one is switched on, the badge shows just its background, frame and pass icon.
layout::Node PanelSeasonBadge::Layout(std::string name, const layout::Place& place) {
    // Builds the states that consist of a single text. The node is returned so that the caller can
    // go on to bind the panel itself, while the label is bound here. The inset of 112 clears the
    // pass icon, which ends at 20 + 90 = 110.
    const auto panel = [](const char* panelName, engine::Ref<engine::Text> PanelSeasonBadge::*label) {
        // The badge is narrow: the texts are small enough that "UNLOCKED" fits on its line.
        return Node(panelName, Fill({112, 8, 8, 8}))
            .Inactive()
            .Child(Label("Label", Fill(), {}, {.size = 22, .translate = false}).Bind(label));
    };
    // The background image and the button are on the same node, so takesTaps is what lets the
    // whole badge receive the tap. The premium frame above it has a fully transparent fill and
    // shows as a rim of 6. In the playing panel the insets of 120 and 14 leave exactly the 126 its
    // children need when the badge is 260 wide. Those children are 60 and 50 high, and with the
    // insets of 10 they need a height of 130 to stay apart.
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanelLight, .radius = 20, .takesTaps = true})
        .With<GameEngineAddressableImage>()
        .Bind(&PanelSeasonBadge::addressableImageButtonBackground)
        .With<PanelSeasonBadge>()
        .Button(&PanelSeasonBadge::OnSeasonBadgeClicked)
        .Bind(&PanelSeasonBadge::buttonBackground)
        .Children({
            Node("ImagePremiumFrame", Fill())
                .Picture({.color = {0, 0, 0, 0}, .radius = 20, .rim = 6})
                .Bind(&PanelSeasonBadge::imageButtonPremiumFrame),
            Node("ImageSeasonPass", At(Anchor::Left, {20, 0}, {90, 90}))
                .Picture(art::Icon({}, "PASS", palette::kGold))
                .Bind(&PanelSeasonBadge::imageSeasonPass),
            panel("PanelSeasonLocked", &PanelSeasonBadge::labelLockedRank)
                .Bind(&PanelSeasonBadge::panelSeasonLocked),
            panel("PanelSeasonUpcoming", &PanelSeasonBadge::labelTimeSeasonUpcoming)
                .Bind(&PanelSeasonBadge::panelSeasonUpcoming),
            Node("PanelSeasonPlaying", Fill({120, 10, 14, 10}))
                .Inactive()
                .Bind(&PanelSeasonBadge::panelSeasonPlaying)
                .Children({
                    Points("PanelSeasonPoints", At(Anchor::Top, {0, 0}, {126, 60}))
                        .Bind(&PanelSeasonBadge::panelSeasonPoints),
                    Label("LabelTimeSeasonEnds", At(Anchor::Bottom, {0, 0}, {126, 50}), {},
                          {.size = 24, .translate = false})
                        .Bind(&PanelSeasonBadge::labelTimeSeasonEnds),
                }),
            Node("PanelSeasonClaimPrizes", Fill({120, 10, 14, 10}))
                .Inactive()
                .Bind(&PanelSeasonBadge::panelSeasonClaimPrizes)
                .Children({
                    Label("Caption", Fill(), "CLAIM PRIZES", text::Small()),
                    Node("BadgeRewards", At(Anchor::TopRight, {10, 10}, {46, 46}))
                        .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
                        .With<Badge>()
                        .Bind(&PanelSeasonBadge::badgeRewards)
                        .Child(Caption({}, text::Number(26)).Bind(&Badge::labelValue)),
                }),
            panel("PanelSeasonEnded", &PanelSeasonBadge::labelTimeSeasonEnded)
                .Bind(&PanelSeasonBadge::panelSeasonEnded),
        });
}

layout::Node PanelSeasonPassPointsMultiplier::Layout(std::string name, const layout::Place& place) {
    // The banner has a canvas of its own, handed to the component through _canvas, although
    // MenuSeason::Layout places it inside the season screen. The band comes before the label so
    // that the message lies over it.
    return Node(std::move(name), place)
        .Canvas()
        .Bind(&PanelSeasonPassPointsMultiplier::_canvas)
        .With<PanelSeasonPassPointsMultiplier>()
        .Children({
            Node("Band", Fill()).Picture(art::Panel(palette::kAccent)),
            Label("LabelMessage", Fill({10, 4, 10, 4}), {}, {.size = 32, .translate = false})
                .Bind(&PanelSeasonPassPointsMultiplier::_labelMessage),
        });
}

}  // namespace courtrover
