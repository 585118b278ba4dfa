// The trophy cabinet: the chosen trophy large on the left with its name and the day it was first won, the
// collected and locked counts above it; on the right the seasonal trophies' row (or its coming-soon note)
// over the grid of the others. Each trophy sits on its rarity's card with its name and count, a lock while
// not won, a mark while new and a frame while chosen. The back key is the back button's.

#include "competition/screens/MenuTrophy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

// The size of a trophy card, shared by both layouts so the card and the places that hold it stay
// in step. The seasonal panel is kNode.y + 20 = 280 high, and the row's paddings of 10 above and
// below leave the 260 a card needs. In the lower panel four cells of 220 with gaps of 20 take 940
// of the 1120 width, and two rows take 540 of the 560 height. Check those sums again when changing
// it.
constexpr engine::Vector2 kNode{220, 260};

}  // namespace

// Describes a card with nothing chosen yet: the selection frame, the new badge and the lock start
// inactive, and both labels start empty, so TrophyNode's own methods have to turn on what applies.
// The name and the count are marked as not translated because they are filled with finished text
// at run time. The lock is a child of the shade that covers the card, so switching imageLocked
// shows or hides both together.
const layout::Node& MenuTrophy::TrophyNodeLayout() {
    // The root is bound twice, once as the card's picture object and once as the button on it. Its
    // picture is the one marked to take taps, so the whole card is the tap target.
    static const Node node = Node("TrophyNode", At(Anchor::Centre, {}, kNode))
                                 .With<TrophyNode>()
                                 .Picture({.color = palette::kPanelLight, .radius = 18, .takesTaps = true})
                                 .Bind(&TrophyNode::imageCard)
                                 .Button()
                                 .Bind(&TrophyNode::button)
                                 .Children({
                                     Node("ImageFrameSelected", Fill())
                                         .Inactive()
                                         .Picture({.color = palette::kAccent, .radius = 18, .rim = 0.05f})
                                         .Bind(&TrophyNode::imageSelected),
                                     // Placeholder of the trophy's picture: a cup on its foot.
                                     Node("ImagePreview", At(Anchor::Top, {0, -24}, {120, 130}))
                                         .Picture({.color = palette::kGold, .radius = 40}),
                                     Label("LabelTrophyName", At(Anchor::Bottom, {0, 16}, {kNode.x - 16, 80}),
                                           {}, {.size = 24, .translate = false})
                                         .Bind(&TrophyNode::labelTrophyName),
                                     Label("LabelCount", At(Anchor::TopRight, {-10, -10}, {70, 40}), {},
                                           {.size = 26, .color = palette::kInk, .translate = false})
                                         .Bind(&TrophyNode::labelCount),
                                     Node("ImageBadgeNew", At(Anchor::TopLeft, {10, -10}, {70, 40}))
                                         .Inactive()
                                         .Picture({.color = palette::kRed, .radius = 12})
                                         .Bind(&TrophyNode::imageBadgeNew)
                                         .Child(Caption("NEW", text::Small())),
                                     Node("ImageLocked", Fill())
                                         .Inactive()
                                         .Picture({.color = palette::kShade, .radius = 18})
                                         .Bind(&TrophyNode::imageLocked)
                                         .Child(Node("Lock", At(Anchor::Centre, {0, 20}, {60, 70}))
                                                    .Picture({.color = palette::kInkDim, .radius = 10})),
                                 });
    return node;
}

// Two columns: the preview panel takes 80 + 560 units from the left edge and the trophy panels
// 1120 + 80 from the right, so the screen needs at least 1840 units of width. panelSeasonal is
// bound to the inner Row and not to the framed panel around it, so emptying that row leaves the
// frame and the coming-soon note in place. Row and note fill the same area, and the note starts
// inactive.
const layout::Node& MenuTrophy::Layout() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The large picture, its name and its date start inactive, which leaves the
    // preview blank until a trophy is chosen.
    static const Node layout =
        ScreenNode<MenuTrophy>("MenuTrophy")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Label("LabelHeader", At(Anchor::Top, {0, -40}, {1000, 100}), "TROPHIES", text::Title()),
                Node("PanelPreview", At(Anchor::Left, {80, -20}, {560, 760}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelCollectedCaption", At(Anchor::Top, {-130, -20}, {260, 40}), "COLLECTED",
                              text::Small()),
                        Label("LabelCollected", At(Anchor::Top, {-130, -60}, {260, 60}), {},
                              {.size = 48, .color = palette::kGold, .translate = false})
                            .Bind(&MenuTrophy::labelCollected),
                        Label("LabelLockedCaption", At(Anchor::Top, {130, -20}, {260, 40}), "LOCKED",
                              text::Small()),
                        Label("LabelLocked", At(Anchor::Top, {130, -60}, {260, 60}), {},
                              {.size = 48, .color = palette::kInkDim, .translate = false})
                            .Bind(&MenuTrophy::labelLocked),
                        // Placeholder of the chosen trophy's picture.
                        Node("ImageTrophy", At(Anchor::Centre, {0, 40}, {300, 330}))
                            .Inactive()
                            .Picture({.color = palette::kGold, .radius = 90})
                            .Bind(&MenuTrophy::imageTrophy),
                        Label("LabelTrophyName", At(Anchor::Bottom, {0, 110}, {520, 120}), {},
                              {.size = 36, .translate = false})
                            .Inactive()
                            .Bind(&MenuTrophy::labelTrophyName),
                        Label("LabelCollectDate", At(Anchor::Bottom, {0, 40}, {520, 50}), {},
                              {.size = 28, .color = palette::kInkDim, .translate = false})
                            .Inactive()
                            .Bind(&MenuTrophy::labelCollectDate),
                    }),
                Node("PanelSeasonal", At(Anchor::TopRight, {-80, -170}, {1120, kNode.y + 20}))
                    .Picture(art::Panel())
                    .Children({
                        Node("Row", Fill()).Row(20, {20, 10, 20, 10}).Bind(&MenuTrophy::panelSeasonal),
                        Label("PanelSeasonsComingSoon", Fill(), "SEASONS COMING SOON", text::Header())
                            .Inactive()
                            .Bind(&MenuTrophy::panelSeasonsComingSoon),
                    }),
                Node("PanelNormal", At(Anchor::BottomRight, {-80, 60}, {1120, 560}))
                    .Grid(kNode, {20, 20}, 4)
                    .Bind(&MenuTrophy::panelNormal),
                BackButton().Button(&MenuTrophy::OnBackClicked).BackKey().Bind(&MenuTrophy::buttonBack),
            });
    return layout;
}

}  // namespace courtrover
