// The tournament list: the title along the top, the tournaments side by side in the middle (the chosen one
// framed, each with its name, a drawn trophy, its lock, the second-chance badge and the time to the next list
// or to the event's end), the chosen one's entry fee or state below, its prizes round by round with their
// leader points along the bottom, the arrows at the sides and play at the bottom right.

#include "competition/screens/MenuTournaments.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

// The trophy and the name have fixed heights inside this size: 50 above the trophy, its 170, the
// name's 110 and 40 below come to 370 of the 400. A node lower than 370 would make them meet.
constexpr engine::Vector2 kNode{320, 400};
// Also the size the prize row starts with. The two labels in a panel take 16 + 60 from the top and
// 50 + 16 from the bottom, 142 of the 150, so a taller label or a lower panel makes them touch.
constexpr engine::Vector2 kReward{220, 150};

// A tag on the node's upper edge.
Node Tag(std::string name, engine::Color color, float x) {
    // The y of 20 lifts the tag above the node's edge. The viewport's mask is kNode.y + 40 high,
    // which leaves just 20 above the row, so a tag raised further would be cut. With a width of
    // 200, an x of -60 or 60 puts the tag flush with the node's left or right side (60 + 100 =
    // 160, half of kNode.x).
    return Node(std::move(name), At(Anchor::Top, {x, 20}, {200, 48}))
        .Inactive()
        .Picture({.color = color, .radius = 14});
}

}  // namespace

// Describes one carousel node. The frame, the tags and the lock start inactive, so a fresh node
// shows just its name and trophy until code switches them on through the bound fields. The refresh
// and event time tags share one place, x 60, so they are readable only one at a time. PanelLock
// fills the node and comes last among the children, to lie over the rest. The root's picture is
// the one that asks for taps, as the button sits there.
const layout::Node& MenuTournaments::TournamentNode() {
    static const Node node =
        Node("PanelTournamentNode", At(Anchor::Centre, {}, kNode))
            .With<PanelTournamentNode>()
            .Picture({.color = palette::kPanel, .radius = 24, .takesTaps = true})
            .Button()
            .Bind(&PanelTournamentNode::button)
            .Children({
                Node("PanelSelected", Fill())
                    .Inactive()
                    .Picture({.color = palette::kAccent, .radius = 24, .rim = 0.04f})
                    .Bind(&PanelTournamentNode::panelSelected),
                // The trophy, drawn: a gold cup on its stand.
                Node("Trophy", At(Anchor::Top, {0, -50}, {150, 170}))
                    .Children({
                        Node("Cup", At(Anchor::Top, {}, {150, 120}))
                            .Picture({.color = palette::kGold, .radius = 60}),
                        Node("Stand", At(Anchor::Bottom, {}, {90, 50})).Picture(art::Flat(palette::kCourt)),
                    }),
                Label("LabelName", At(Anchor::Bottom, {0, 40}, {kNode.x - 20, 110}), {},
                      {.size = 30, .translate = false})
                    .Bind(&PanelTournamentNode::labelName),
                Tag("PanelSecondChance", palette::kBlue, -60)
                    .Bind(&PanelTournamentNode::panelSecondChance)
                    .Child(Caption("2ND CHANCE", text::Small())),
                Tag("PanelRefresh", palette::kPanelLight, 60)
                    .Bind(&PanelTournamentNode::panelRefresh)
                    .Child(Label("LabelRefresh", Fill(), {}, {.size = 22, .translate = false})
                               .Bind(&PanelTournamentNode::labelRefresh)),
                Tag("PanelEventTime", palette::kRed, 60)
                    .Bind(&PanelTournamentNode::panelEventTime)
                    .Child(Label("LabelEventTime", Fill(), {}, {.size = 22, .translate = false})
                               .Bind(&PanelTournamentNode::labelEventTime)),
                Node("PanelLock", Fill())
                    .Inactive()
                    .Picture({.color = palette::kShade, .radius = 24})
                    .Bind(&PanelTournamentNode::panelLock)
                    .Child(Label("LabelLock", At(Anchor::Centre, {}, {kNode.x - 40, 80}), {},
                                 {.size = 30, .color = palette::kGold, .translate = false})
                               .Bind(&PanelTournamentNode::labelLock)),
            });
    return node;
}

// Describes one prize panel. No component is attached and nothing is bound, so whoever fills a
// built panel has to reach the labels and the owned mark by name or position; renaming or
// reordering the children can break that code.
const layout::Node& MenuTournaments::RoundReward() {
    static const Node node =
        Node("PanelTournamentRoundRewards", At(Anchor::Centre, {}, kReward))
            .Picture({.color = palette::kPanelLight, .radius = 18})
            .Children({
                Label("LabelPrize", At(Anchor::Top, {0, -16}, {kReward.x - 20, 60}), {},
                      {.size = 26, .translate = false}),
                Label("LabelLeaderPoints", At(Anchor::Bottom, {0, 16}, {kReward.x - 20, 50}), {},
                      {.size = 24, .color = palette::kGold, .translate = false}),
                Node("Owned", At(Anchor::TopRight, {-8, -8}, {36, 36}))
                    .Inactive()
                    .Picture({.color = palette::kGreen, .radius = 18}),
            });
    return node;
}

const layout::Node& MenuTournaments::EventSeparator() {
    // Takes its height from the prize panel, 150 - 30 = 120, so it stays 15 short of the panels at
    // the top and at the bottom if they are resized.
    static const Node node = Node("EventSeparator", At(Anchor::Centre, {}, {8, kReward.y - 30}))
                                 .Picture(art::Flat(palette::kGold));
    return node;
}

// Describes the whole screen. It is built on the first call and shared afterwards, so it holds
// nothing that depends on the player; texts that vary are left empty with translate off and are
// set through the bound labels. LabelEntryFee and LabelRoundInfo occupy the same rectangle and the
// second starts inactive: code that shows one must hide the other.
const layout::Node& MenuTournaments::Layout() {
    static const Node layout =
        ScreenNode<MenuTournaments>("MenuTournaments")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Label("LabelHeader", At(Anchor::Top, {0, -40}, {1200, 110}), "TOURNAMENTS",
                      {.size = 64, .color = palette::kInk, .wrap = false}),
                Node("Viewport", At(Anchor::Centre, {0, 110}, {1560, kNode.y + 40}))
                    .Mask()
                    .Child(Node("RowNodes", At(Anchor::Centre, {}, kNode))
                               .Row(30)
                               .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                   // The row is declared one node wide and has to grow with the
                                   // number of tournaments: three nodes with gaps of 30 need 3 *
                                   // 320 + 2 * 30 = 1020. The viewport is 1560 wide, so four nodes
                                   // (1370) fit whole, while five (1720) are cut by the mask.
                                   fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                               })
                               .Bind(&MenuTournaments::rowNodes)),
                Label("LabelEntryFee", At(Anchor::Centre, {0, -130}, {1200, 60}), {},
                      {.size = 40, .translate = false})
                    .Bind(&MenuTournaments::labelEntryFee),
                Label("LabelRoundInfo", At(Anchor::Centre, {0, -130}, {1200, 60}), {},
                      {.size = 40, .color = palette::kGold, .translate = false})
                    .Inactive()
                    .Bind(&MenuTournaments::labelRoundInfo),
                Node("RowPrizes", At(Anchor::Bottom, {-180, 60}, kReward))
                    .Row(20)
                    .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                        // The number of prizes varies as well. Three round prizes, the separator
                        // and the event prize take 4 * 220 + 8 + 4 * 20 = 968; the row's offset of
                        // -180 moves them left, away from the play button.
                        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    })
                    .With<PanelAnimation>([](PanelAnimation& animation) {
                        // The round prizes, the event prize's separator and the event prize.
                        constexpr int kMostPanels = 5;
                        // Five panels means at most three rounds beside the separator and the
                        // event prize; another round needs a higher count. With starts 0.1 s
                        // apart, the fifth panel begins at 0.4 s and is fully grown at 0.65 s.
                        animation.animationClip = PanelAnimation::RowsGrowingIn(
                            "TournamentPrizesAppear", kMostPanels, MenuTournaments::kPrizeAppearSeconds,
                            MenuTournaments::kPrizeAppearStagger);
                    })
                    .Bind(&MenuTournaments::rowPrizes)
                    .Bind(&MenuTournaments::rowPrizesAnimation),
                ButtonNode("ButtonPrevious", At(Anchor::Left, {40, 110}, {110, 160}), "<", art::Accent(),
                           text::Button())
                    .Button(&MenuTournaments::OnPreviousClicked)
                    .Bind(&MenuTournaments::buttonPrevious),
                ButtonNode("ButtonNext", At(Anchor::Right, {-40, 110}, {110, 160}), ">", art::Accent(),
                           text::Button())
                    .Button(&MenuTournaments::OnNextClicked)
                    .Bind(&MenuTournaments::buttonNext),
                ButtonNode("ButtonInfo", At(Anchor::BottomLeft, {80, 80}, {110, 110}), "?", art::Plain(),
                           text::Button())
                    .Button(&MenuTournaments::OnInfoClicked)
                    .Bind(&MenuTournaments::buttonInfo),
                ButtonNode("ButtonPlay", At(Anchor::BottomRight, {-80, 70}, {360, 150}), "PLAY",
                           art::Accent(), text::Button())
                    .Button(&MenuTournaments::OnPlayClicked)
                    .Bind(&MenuTournaments::buttonPlay),
                BackButton().Button(&MenuTournaments::OnBackClicked).BackKey(),
            });
    return layout;
}

}  // namespace courtrover
