// The win-streak screen: the title and the time left along the top, the row of win slots (the milestones'
// prizes above theirs) over the row of loss slots, the wins so far and the prizes to come in the middle, and
// the one action that fits the state at the bottom right. The back key is the back button's.

#include <string>

#include <functional>
#include <utility>
#include "competition/screens/MenuHeader.h"
#include "competition/screens/MenuWinStreak.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkewImage.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

// At this template width, with gaps of 12, fourteen slots take 14 * 112 + 13 * 12 = 1724 of the
// win row's 1800 units, while fifteen would take 1848. A wider slot or a longer run of wins
// therefore means widening RowWins too. The row takes its height from here, so only the width has
// to be checked by hand.
constexpr engine::Vector2 kWinSlot{112, 150};
// Three of these with gaps of 16 take 3 * 96 + 2 * 16 = 320 of the loss row's 400 units; a fourth
// would need 432.
constexpr engine::Vector2 kLossSlot{96, 96};
// One lean serves the skewed background and the skewed fill alike. If the two differed, the fill
// would no longer keep an even border of background around it.
constexpr float kSlotLean = 36;
// A milestone's prizes above its slot: one in the middle, more shared between a left and a right holder.
constexpr engine::Vector2 kPrizesPanel{150, 150};
// Sized to the prizes panel: a margin of 6, a holder of 66, a gap of 6, a holder of 66 and a
// margin of 6 make up its 150 units. The height of 138 is the same 150 less 6 above and below, so
// the side holders stand as tall as the centre one. Changing the panel or the insets means working
// this out again.
constexpr engine::Vector2 kSideHolder{66, 138};
// The prize row and the popup's rewards row both take their height from this. In width, the prize
// row's 720 units hold three holders with gaps of 20 (3 * 170 + 2 * 20 = 550; a fourth would need
// 740), and the popup's 900 units hold four with gaps of 30 (770).
constexpr engine::Vector2 kPrizeHolder{170, 212};
// ActionButton derives its label widths from this, and the left button's offset depends on it, but
// the label heights below are tuned by hand to the 150.
constexpr engine::Vector2 kActionButton{520, 150};
// The keep without losses stands left of the keep; every other action stands alone on the right.
constexpr float kRightButtonX = -80;
// Comes to -80 - 520 - 30 = -630. Measured from the right edge, the right button covers -600 to
// -80, so the left one ends 30 units before it begins.
constexpr float kLeftButtonX = kRightButtonX - kActionButton.x - 30;

// The slots after the first lean forward.
void Lean(engine::SkewImage& image) {
    // Runs as the setup step of both skewed pictures of a win slot; the upright pair never passes
    // through it.
    image.SetSkew(kSlotLean, kSlotLean);
}

// An action: its word over its price.
Node ActionButton(std::string name, float x, std::string caption, engine::Color color,
                  engine::Ref<engine::Button> MenuWinStreak::*button,
                  engine::Ref<engine::Text> MenuWinStreak::*price,
                  std::function<void(MenuWinStreak&)> onClick) {
    // Every action starts hidden because three of the four are built at the same spot, so the
    // screen has to show only what fits the state. The click is a std::function rather than a
    // plain method pointer since the two keep actions call one method with different arguments.
    // The caption reaches 18 + 64 = 82 units down and the price starts at 150 - 16 - 52 = 82, so
    // the two meet without overlapping; a larger font or box in one must be taken from the other.
    return Node(std::move(name), At(Anchor::BottomRight, {x, 70}, kActionButton))
        .Inactive()
        .Picture({.color = color, .radius = 28, .takesTaps = true})
        .Button()
        .OnClick(std::move(onClick))
        .Bind(button)
        .Children({
            Label("LabelCaption", At(Anchor::Top, {0, -18}, {kActionButton.x - 40, 64}), std::move(caption),
                  {.size = 44, .color = palette::kInk, .wrap = false}),
            Label("LabelPrice", At(Anchor::Bottom, {0, 16}, {kActionButton.x - 40, 52}), {},
                  {.size = 34, .color = palette::kInk, .wrap = false, .translate = false})
                .Bind(price),
        });
}

// A milestone's prizes over a shade that takes every tap off the screen below.
Node PrizesPopup() {
    // The shade is listed before the panel so that the panel lies over it and its OK button can
    // still be tapped. The popup's component is added to the root before the children bind the
    // header, description and rewards to its fields, and the root itself is bound to the screen,
    // which can reach the popup while it is hidden. The texts are set at run time, so the
    // description is not put through translation.
    return Node("PanelWinStreakPrizes", Fill())
        .Inactive()
        .With<PanelWinStreakPrizes>()
        .Bind(&MenuWinStreak::panelWinStreakPrizes)
        .Children({
            Node("Shade", Fill()).Picture({.color = palette::kShade, .radius = 0, .takesTaps = true}),
            Node("Panel", At(Anchor::Centre, {}, {1000, 640}))
                .Picture(art::Panel())
                .Children({
                    Label("LabelHeader", At(Anchor::Top, {0, -30}, {900, 80}), {}, text::Header())
                        .Bind(&PanelWinStreakPrizes::labelHeader),
                    Label("LabelDescription", At(Anchor::Top, {0, -110}, {900, 60}), {},
                          {.size = 30, .translate = false})
                        .Bind(&PanelWinStreakPrizes::labelDescription),
                    Node("Rewards", At(Anchor::Centre, {0, -10}, {900, kPrizeHolder.y}))
                        .Row(30)
                        .Bind(&PanelWinStreakPrizes::rewards),
                    ButtonNode("ButtonOk", At(Anchor::Bottom, {0, 30}, {260, 90}), "OK", art::Accent(),
                               text::Button())
                        .Button(&PanelWinStreakPrizes::OnOkClicked),
                }),
        });
}

}  // namespace

// Template of one win. It holds an upright and a skewed version of both background and fill, and
// the entry shows the pair that suits its place in the row. For the upright pair and the skewed
// pair to be interchangeable, their insets and colours must stay the same.
const layout::Node& MenuWinStreak::WinSlot() {
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid and every slot comes from the same tree. The prizes panel hangs outside the
    // slot: its top is 160 above the slot's top and it is 150 high, which leaves a gap of 10. The
    // indicator sits below, from 24 to 4 units under the slot's bottom edge. The centre holder
    // overlaps both side holders, so prizes go either to the centre or to the sides.
    static const Node slot = Node("PanelWinStreakWinEntry", At(Anchor::Centre, {}, kWinSlot))
                                 .With<PanelWinStreakWinEntry>()
                                 .Animator("win_streak_slot")
                                 .Bind(&PanelWinStreakWinEntry::animator)
                                 .Children({
                                     Node("Background", Fill())
                                         .Picture(art::Panel(palette::kPanelLight))
                                         .Bind(&PanelWinStreakWinEntry::background),
                                     Node("BackgroundSkewed", Fill())
                                         .SkewPicture(art::Panel(palette::kPanelLight))
                                         .Setup<engine::SkewImage>(Lean)
                                         .Bind(&PanelWinStreakWinEntry::backgroundSkewed),
                                     Node("Fill", Fill({10, 10, 10, 10}))
                                         .Picture(art::Flat(palette::kGreen))
                                         .Bind(&PanelWinStreakWinEntry::fill),
                                     Node("FillSkewed", Fill({10, 10, 10, 10}))
                                         .SkewPicture(art::Flat(palette::kGreen))
                                         .Setup<engine::SkewImage>(Lean)
                                         .Bind(&PanelWinStreakWinEntry::fillSkewed),
                                     Node("Indicator", At(Anchor::Bottom, {0, -24}, {40, 20}))
                                         .Inactive()
                                         .Picture(art::Flat(palette::kGold))
                                         .Bind(&PanelWinStreakWinEntry::indicator),
                                     Node("PanelPrizes", At(Anchor::Top, {0, 160}, kPrizesPanel))
                                         .Inactive()
                                         .Picture(art::Panel())
                                         .Bind(&PanelWinStreakWinEntry::panelPrizes)
                                         .Children({
                                             Node("HolderLeft", At(Anchor::Left, {6, 0}, kSideHolder))
                                                 .Bind(&PanelWinStreakWinEntry::prizeHolderLeft),
                                             Node("HolderCentre", Fill({6, 6, 6, 6}))
                                                 .Bind(&PanelWinStreakWinEntry::prizeHolderCentre),
                                             Node("HolderRight", At(Anchor::Right, {-6, 0}, kSideHolder))
                                                 .Bind(&PanelWinStreakWinEntry::prizeHolderRight),
                                             Node("Checkmark", At(Anchor::TopRight, {10, 10}, {44, 44}))
                                                 .Inactive()
                                                 .Picture({.shape = Shape::Ellipse, .color = palette::kGreen})
                                                 .Bind(&PanelWinStreakWinEntry::checkmark),
                                         }),
                                 });
    return slot;
}

// A bare box with a size and no picture; the prize built into it brings its own look. Its size is
// what the rows use to space the prizes.
const layout::Node& MenuWinStreak::PrizeHolder() {
    static const Node holder("PrizeHolder", At(Anchor::Centre, {}, kPrizeHolder));
    return holder;
}

// Template of one allowed loss. Loss slots never lean, so one background picture is enough and it
// sits on the root itself.
const layout::Node& MenuWinStreak::LossSlot() {
    // The cross starts hidden, and its inset of 14 on each side leaves 96 - 28 = 68 units both
    // ways, so the ellipse comes out as a circle. The animator name is the one the win slot uses,
    // so a change to that animation shows in both rows.
    static const Node slot = Node("PanelWinStreakLossEntry", At(Anchor::Centre, {}, kLossSlot))
                                 .With<PanelWinStreakLossEntry>()
                                 .Animator("win_streak_slot")
                                 .Bind(&PanelWinStreakLossEntry::animator)
                                 .Picture(art::Panel(palette::kPanelLight))
                                 .Child(Node("Cross", Fill({14, 14, 14, 14}))
                                            .Inactive()
                                            .Picture({.shape = Shape::Ellipse, .color = palette::kRed})
                                            .Bind(&PanelWinStreakLossEntry::cross));
    return slot;
}

namespace {

// A developer's button: its caption is not translated.
Node DebugButton(const char* name, const char* caption, engine::Ref<engine::Button> MenuWinStreak::*field,
                 void (MenuWinStreak::*onClick)()) {
    // Starts hidden like the actions. The centre anchor is only a placeholder, as the debug column
    // places the buttons: four of 64 with gaps of 10 take 286 of its 300 units, so a fifth needs a
    // taller panel. These clicks carry no argument, so a plain method pointer is enough here.
    return Node(name, At(Anchor::Centre, {}, {240, 64}))
        .Inactive()
        .Picture(art::Plain())
        .Button(onClick)
        .Bind(field)
        .Child(Caption(caption, {.size = 28, .translate = false}));
}

}  // namespace

// The order of the children matters, since later ones lie over earlier ones: the backdrop comes
// first, then the content, the small buttons and the debug column, then the prizes popup that
// shades them all, and last the header, which keeps the back button above the shade. Only what is
// inside Content moves with the screen's animator.
const layout::Node& MenuWinStreak::Layout() {
    // Some nodes share a place and rely on being shown in turn. The time panel and the ended panel
    // have the same rectangle, and the completed label, at -360 to -300, lies within the prize
    // row's -511 to -299. One of each starts hidden, so code that shows one must hide the other.
    // The prize row binds two fields from one node, its transform and its PanelAnimation, which is
    // why the component is added before the binds.
    static const Node layout =
        ScreenNode<MenuWinStreak>("MenuWinStreak")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Node("Content", Fill())
                    .Animator("win_streak")
                    .Bind(&MenuWinStreak::contentAnimator)
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -40}, {1000, 110}), "WIN STREAK",
                              text::Title()),
                        Node("PanelTimeInfo", At(Anchor::Right, {-60, -150}, {420, 90}))
                            .Picture(art::Panel())
                            .Bind(&MenuWinStreak::panelTimeInfo)
                            .Children({
                                Label("LabelEndsIn", At(Anchor::Left, {16, 0}, {180, 70}), {},
                                      {.size = 30, .translate = false})
                                    .Bind(&MenuWinStreak::labelEndsIn),
                                Label("LabelTime", At(Anchor::Right, {-16, 0}, {200, 70}), {},
                                      {.size = 36, .translate = false})
                                    .Bind(&MenuWinStreak::labelTime),
                            }),
                        Node("PanelEndInfo", At(Anchor::Right, {-60, -150}, {420, 90}))
                            .Inactive()
                            .Picture(art::Panel(palette::kRed))
                            .Bind(&MenuWinStreak::panelEndInfo)
                            .Child(Caption("EVENT ENDED", text::Body())),
                        Node("RowWins", At(Anchor::Centre, {0, 120}, {1800, kWinSlot.y}))
                            .Row(12)
                            .Bind(&MenuWinStreak::rowWins),
                        Node("RowLosses", At(Anchor::Centre, {0, -60}, {400, kLossSlot.y}))
                            .Row(16)
                            .Bind(&MenuWinStreak::rowLosses),
                        Label("LabelWins", At(Anchor::Left, {80, -190}, {360, 90}), {},
                              {.size = 64, .translate = false})
                            .Bind(&MenuWinStreak::labelWins),
                        Label("LabelPrizeInfo", At(Anchor::Left, {80, -270}, {420, 60}), {}, text::Header())
                            .Bind(&MenuWinStreak::labelPrizeInfo),
                        Node("RowPrizes", At(Anchor::Left, {80, -405}, {720, kPrizeHolder.y}))
                            .Row(20)
                            .With<PanelAnimation>([](PanelAnimation& animation) {
                                // The row is redrawn whenever the screen draws; without this flag
                                // the entrance could play again on a redraw.
                                animation.playOnceOnly = true;
                                // Only a name and a length of 0.4 seconds are given here, and both
                                // are set before the clip is handed to the component.
                                engine::AnimationClip appear;
                                appear.name = "WinStreakPrizesAppear";
                                appear.length = 0.4f;
                                animation.animationClip = appear;
                            })
                            .Bind(&MenuWinStreak::rowPrizes)
                            .Bind(&MenuWinStreak::rowPrizesAnimation),
                        Label("LabelCompleted", At(Anchor::Left, {80, -330}, {620, 60}),
                              "WIN STREAK COMPLETED", text::Body())
                            .Inactive()
                            .Bind(&MenuWinStreak::labelCompleted),
                        ActionButton("ButtonStartStreak", kRightButtonX, "START STREAK", palette::kAccent,
                                     &MenuWinStreak::buttonStartStreak, &MenuWinStreak::labelPriceStartStreak,
                                     [](MenuWinStreak& screen) { screen.OnStartStreakClicked(); }),
                        ActionButton("ButtonPlay", kRightButtonX, "PLAY", palette::kGreen,
                                     &MenuWinStreak::buttonPlay, &MenuWinStreak::labelPricePlay,
                                     [](MenuWinStreak& screen) { screen.OnPlayClicked(); }),
                        ActionButton("ButtonKeepStreak", kRightButtonX, "KEEP STREAK", palette::kBlue,
                                     &MenuWinStreak::buttonKeepStreak, &MenuWinStreak::labelPriceKeepStreak,
                                     [](MenuWinStreak& screen) { screen.OnKeepStreakClicked(false); }),
                        ActionButton("ButtonKeepStreakWithoutLosses", kLeftButtonX, "RESET LOSSES",
                                     palette::kGold, &MenuWinStreak::buttonKeepStreakWithoutLosses,
                                     &MenuWinStreak::labelPriceKeepStreakWithoutLosses,
                                     [](MenuWinStreak& screen) { screen.OnKeepStreakClicked(true); }),
                    }),
                ButtonNode("ButtonInfo", At(Anchor::Top, {-560, -50}, {90, 90}), "?", art::Plain(),
                           text::Button())
                    .Button(&MenuWinStreak::OnInfoClicked)
                    .Bind(&MenuWinStreak::buttonInfo),
                ButtonNode("ButtonPrizes", At(Anchor::Left, {520, -270}, {200, 64}), "PRIZES", art::Plain(),
                           text::Small())
                    .Button(&MenuWinStreak::OnPrizesClicked)
                    .Bind(&MenuWinStreak::buttonPrizes),
                Node("PanelDebug", At(Anchor::BottomLeft, {40, 200}, {260, 300}))
                    .Column(10)
                    .Children({
                        DebugButton("ButtonDebugWin", "WIN", &MenuWinStreak::buttonDebugWin,
                                    &MenuWinStreak::OnDebugWinClicked),
                        DebugButton("ButtonDebugLoss", "LOSS", &MenuWinStreak::buttonDebugLoss,
                                    &MenuWinStreak::OnDebugLossClicked),
                        DebugButton("ButtonDebugReset", "RESET", &MenuWinStreak::buttonDebugReset,
                                    &MenuWinStreak::OnDebugResetClicked),
                        DebugButton("ButtonDebugEnd", "END", &MenuWinStreak::buttonDebugEnd,
                                    &MenuWinStreak::OnDebugEndClicked),
                    }),
                PrizesPopup(),
                MenuHeader::Layout("MenuHeader", TopBand(160),
                                   BackButton().Button(&MenuWinStreak::OnBackClicked).BackKey())
                    .Bind(&MenuWinStreak::menuHeader),
            });
    return layout;
}

}  // namespace courtrover
