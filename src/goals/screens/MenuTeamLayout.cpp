// The team screen: the court with the line-up on the left under the team's strength and formation, and on
// the right the two tabs (players, formations) over the bench by role, the formation list or the chosen
// bench player. The swap button stands between them, the stamina refill switch below the right panel. The
// back key is the back button's.

#include <string>
#include <utility>

#include "collection/PlayerCard.h"
#include "competition/Badge.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "goals/screens/FormationNode.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PanelTeamPlayers.h"
#include "goals/screens/PlayerViews.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/screens/FirstTimeHintLayout.h"
#include "ui/CountingValue.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Court and FieldPlayerView share this size, as well as the anchor and offset, so the card of a
// line-up player covers the court exactly. A change to one placement has to be made in both.
constexpr engine::Vector2 kCourt{1040, 880};
// Everything on the right has to fit this width: two tabs take 380 + 20 + 380 = 780, three role
// tabs 3 * 240 + 2 * 20 = 760, and three formation cells 3 * 240 + 2 * 16 = 752.
constexpr float kRightWidth = 780;
constexpr engine::Vector2 kTab{380, 90};
constexpr engine::Vector2 kRoleTab{240, 70};
// The tabs start 140 below the top and are 90 high, so they end at 230 and leave a gap of 20 above
// the panel.
constexpr float kRightTop = -250;
// Puts the panel's foot level with the court's: 250 + 770 = 1020 here, 140 + 880 = 1020 there.
constexpr float kRightHeight = 770;
constexpr float kFormationNodeSpacing = 16;
// Indexed by role in the order post, wing, guard, the same order as the names in Court and the
// slots of PanelTeamPlayers::highlights.
constexpr engine::Color kFieldTints[] = {
    {0.96f, 0.47f, 0.10f, 0.55f}, {0.22f, 0.70f, 0.38f, 0.55f}, {0.22f, 0.46f, 0.92f, 0.55f}};

// Hangs a node from its parent's top edge over the full width. It gives no offset or height, so
// nodes placed this way rely on later code for both: PanelBenchPlayers::RebuildLayout does it for
// the sections, their contents and the end filler.
Place TopStretch() {
    return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
}

// A count badge at a button's top right corner, hidden until there is something to count.
Node CountBadge() {
    // The badge itself is left unbound here, because its owner differs: Tab binds it to a member
    // of MenuTeam, RoleTab to an indexed slot of PanelBenchPlayers. Only the label inside is
    // bound, to the Badge on this same node.
    return Node("Badge", At(Anchor::TopRight, {14, 14}, {52, 52}))
        .Inactive()
        .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
        .With<Badge>()
        .Child(Caption({}, text::Number(28)).Bind(&Badge::labelValue));
}

// The strength with its stars, and the formation's name over its small preview.
Node TeamSummary() {
    // Only the caption has a fixed text. The strength, the star fill and the formation's name are
    // bound to members, and the formation label starts out empty.
    return Node("PanelSummary", At(Anchor::TopLeft, {300, -24}, {1000, 100}))
        .Children({
            Label("LabelStrengthCaption", At(Anchor::Left, {0, 26}, {400, 40}), "TEAM STRENGTH",
                  {.size = 26, .align = Align::Left, .color = palette::kInkDim, .wrap = false}),
            CountingValue::Layout("LabelStrength", At(Anchor::Left, {0, -22}, {160, 56}),
                                  text::Value(48, Align::Left))
                .Bind(&MenuTeam::countingValueOverallSkill),
            Node("PanelStars", At(Anchor::Left, {170, -22}, {220, 30}))
                .Picture({.color = palette::kPanelLight, .radius = 8})
                .With<PanelStars>()
                .Bind(&MenuTeam::panelStars)
                .Child(Node("Fill", Fill({3, 3, 3, 3}))
                           .Picture({.shape = Shape::Rectangle, .color = palette::kGold, .radius = 0})
                           .Bind(&PanelStars::imageFill)),
            Label("LabelFormation", At(Anchor::Right, {-140, 0}, {300, 60}), {},
                  text::Value(40, Align::Right))
                .Bind(&MenuTeam::labelFormation),
            Node("FormationSmall", At(Anchor::Right, {0, 0}, {120, 96}))
                .Picture({.color = palette::kCourt, .radius = 8, .rim = 2})
                .With<FormationNodeField>()
                .Bind(&MenuTeam::formationNodeFieldSmall)
                .Child([] {
                    // The lambda is called on the spot, because the loop that adds the dots cannot
                    // be written inside the chain of calls. The preview uses the same
                    // FormationNodeField component as the court, with dots of 14 units where the
                    // court has cards.
                    Node players = Node("Players", At(Anchor::Bottom, {0, -60}, {100, 100}))
                                       .Bind(&FormationNodeField::rectTransformPlayers);
                    // One dot for each of the five slots, FieldPlayer0 to FieldPlayer4. All of
                    // them bind to the same member, unlike the court's highlights, which each pick
                    // a slot by index.
                    for (int slot = 0; slot < 5; ++slot)
                        players.Child(
                            Node("FieldPlayer" + std::to_string(slot), At(Anchor::Centre, {}, {14, 14}))
                                .Picture({.shape = Shape::Ellipse, .color = palette::kInk, .radius = 0})
                                .Bind(&FormationNodeField::rectTransformFieldPlayers));
                    return players;
                }()),
        });
}

// The court: the field picture, a glow per role, and the players' area whose slots the cards stand on.
Node Court() {
    // Built ahead of the court because it needs a loop, then moved into the court's children
    // below; it must not be used after that move.
    Node highlights = Node("Highlights", Fill());
    const char* names[] = {"HighlightPost", "HighlightWing", "HighlightGuard"};
    // The index picks the name, the tint and the slot together, so the three lists have to keep
    // one order. The binder captures it by value, since the finished layout keeps the lambda long
    // after this loop has ended.
    for (size_t role = 0; role < 3; ++role)
        highlights.Child(Node(names[role], Fill({20, 20, 20, 20}))
                             .Inactive()
                             .Picture({.color = kFieldTints[role], .radius = 30})
                             .Group(0)
                             .With<FormationNodeFieldHighlight>()
                             .Bind(&FormationNodeFieldHighlight::canvasGroup)
                             .BindSlot<PanelTeamPlayers>([role](PanelTeamPlayers & court) -> auto& {
                                 // The explicit reference return type matters: with plain auto the
                                 // lambda would return a copy of the slot, and binding would fill
                                 // that copy instead of the court's own member.
                                 return court.highlights[role];
                             }));
    return Node("PanelTeamPlayers", At(Anchor::TopLeft, {40, -140}, kCourt))
        .Picture({.color = palette::kCourt, .radius = 30, .rim = 6})
        .With<FormationNodeField>()
        .With<PanelTeamPlayers>()
        .Bind(&MenuTeam::panelTeamPlayers)
        .Wire<PanelTeamPlayers>([](PanelTeamPlayers& court, const NodeContext& node) {
            // Both components sit on this very node, the image through Picture and the field
            // through With, so they are looked up on the object itself. Taking either call off the
            // node would leave nothing to find here.
            court.formationNodeField = node.Object().GetComponent<FormationNodeField>();
            court.imageField = node.Object().GetComponent<engine::Image>();
            court.fieldColor = palette::kCourt;
            // The dark shade is the court's colour at 55 percent. Alpha is then set to 1 on its
            // own, so that the darkened field stays opaque whatever the multiplication did to it.
            court.hightlightFieldDarkeningColor = palette::kCourt * 0.55f;
            court.hightlightFieldDarkeningColor.a = 1;
        })
        .Children({
            Node("CentreCircle", At(Anchor::Top, {0, -30}, {300, 300}))
                .Picture({.shape = Shape::Ellipse, .color = {1, 1, 1, 0.18f}, .radius = 0}),
            Node("Key", At(Anchor::Bottom, {0, 0}, {360, 300}))
                .Picture({.color = {1, 1, 1, 0.14f}, .radius = 0}),
            std::move(highlights),
            // The slots' heights run from a little below the area's foot to near its top.
            Node("Players", Fill({0, 190, 0, 150})).Bind(&FormationNodeField::rectTransformPlayers),
        });
}

// Starts hidden and takes the court's place when it is shown. PanelFieldPlayer is also the name
// that two of the hints refer to.
Node FieldPlayerView() {
    return Node("PanelFieldPlayer", At(Anchor::TopLeft, {40, -140}, kCourt))
        .Inactive()
        .With<PanelFieldPlayer>()
        .Bind(&MenuTeam::panelFieldPlayer);
}

// The member pointers let one function build both tabs: each passes its own click handler,
// selection picture and badge of MenuTeam. The selection picture is a separate node that starts
// hidden, so neither tab looks chosen until it is switched on.
Node Tab(std::string name, std::string caption, void (MenuTeam::*onClick)(),
         engine::Ref<engine::SceneObject> MenuTeam::*selected, engine::Ref<Badge> MenuTeam::*badge, float x) {
    return Node(std::move(name), At(Anchor::TopLeft, {x, 0}, kTab))
        .Picture(art::Plain())
        .Button(onClick)
        .Children({
            Node("ImageSelected", Fill()).Inactive().Picture(art::Accent()).Bind(selected),
            Caption(std::move(caption), text::Button()),
            CountBadge().Bind(badge),
        });
}

// The click goes to PanelBenchPlayers and not to the screen, which is why Button gets no handler
// and OnClick names the component. The index must agree with PanelBenchPlayers::SectionOf, because
// tabSelected, tabBadges and sections are all read by it.
Node RoleTab(std::string name, std::string caption, void (PanelBenchPlayers::*onClick)(), size_t index) {
    // The index also sets the position, in steps of 240 + 20: tab 0 stands at 0, tab 1 at 260 and
    // tab 2 at 520, ending at 760 of the 780 available.
    return Node(std::move(name),
                At(Anchor::TopLeft, {static_cast<float>(index) * (kRoleTab.x + 20), 0}, kRoleTab))
        .Picture(art::Plain())
        .Button()
        .OnClick<PanelBenchPlayers>([onClick](PanelBenchPlayers& bench) { (bench.*onClick)(); })
        .Children({
            Node("ImageSelected", Fill())
                .Inactive()
                .Picture(art::Accent())
                .BindSlot<PanelBenchPlayers>([index](PanelBenchPlayers & bench) -> auto& {
                    return bench.tabSelected[index];
                }),
            Caption(std::move(caption), text::Small()),
            CountBadge().BindSlot<PanelBenchPlayers>([index](PanelBenchPlayers & bench) -> auto& {
                return bench.tabBadges[index];
            }),
        });
}

// A role's section: its header, its cards, and the note while it has no bench player.
Node Section(std::string name, std::string header, size_t index) {
    // The header and the empty note are siblings of Content, not children of it.
    // PanelBenchPlayers::Build uses the number of a player within his section as a child index of
    // Content, so any extra node in there would shift the cards.
    return Node(std::move(name), TopStretch())
        .With<PanelBenchPosition>()
        .BindSlot<PanelBenchPlayers>([index](PanelBenchPlayers & bench) -> auto& {
            return bench.sections[index];
        })
        .Children({
            Label("LabelHeader", At(Anchor::TopLeft, {10, -6}, {500, 48}), std::move(header),
                  text::Value(34, Align::Left)),
            Node("Content", TopStretch()).Bind(&PanelBenchPosition::content),
            Node("PanelEmpty", At(Anchor::Top, {0, -PanelBenchPlayers::kSectionHeader},
                                  {700, PanelBenchPlayers::kEmptyHeight}))
                .Inactive()
                .Picture({.color = palette::kPanelLight, .radius = 16})
                .Bind(&PanelBenchPosition::panelEmpty)
                .Child(Caption("NO PLAYERS ON THE BENCH", text::Small())),
        });
}

Node Bench() {
    // The role tabs stay fixed while the list scrolls beneath them; the list's top inset is 70 +
    // 16 = 86. The sections have to be listed as post, wing, guard, since RebuildLayout stacks
    // them by index and treats the last one as the lowest when it sizes PanelFillEnd.
    return Node("PanelPlayers", Fill())
        .Bind(&MenuTeam::panelPlayers)
        .With<PanelBenchPlayers>()
        .Bind(&MenuTeam::panelBenchPlayers)
        .Children({
            Node("RoleTabs", At(Anchor::TopLeft, {0, 0}, {kRightWidth, kRoleTab.y}))
                .Children({
                    RoleTab("ButtonStriker", "POST", &PanelBenchPlayers::OnStrikerClicked, 0),
                    RoleTab("ButtonMidField", "WING", &PanelBenchPlayers::OnMidFieldClicked, 1),
                    RoleTab("ButtonDefender", "GUARD", &PanelBenchPlayers::OnDefenderClicked, 2),
                }),
            Node("ScrollView", Fill({0, 0, 0, kRoleTab.y + 16}))
                .Picture(art::Panel())
                .ScrollView(false, true)
                .Bind(&PanelBenchPlayers::scrollRect)
                .Child(Node("Content", TopStretch())
                           .Children({
                               Section("PanelBenchPositionStriker", "POST", 0),
                               Section("PanelBenchPositionMidField", "WING", 1),
                               Section("PanelBenchPositionDefender", "GUARD", 2),
                               Node("PanelFillEnd", TopStretch()).Bind(&PanelBenchPlayers::panelFillEnd),
                           })),
        });
}

Node Formations() {
    // The header ends 10 + 60 = 70 below the top, and the list's inset of 80 clears it. Content
    // has no children here, only a grid of three columns and the binding through which
    // PanelFormationNodes reaches it.
    return Node("PanelFormations", Fill())
        .Inactive()
        .Bind(&MenuTeam::panelFormations)
        .With<PanelFormationNodes>()
        .Bind(&MenuTeam::panelFormationNodes)
        .Children({
            Label("LabelHeader", At(Anchor::TopLeft, {10, -10}, {600, 60}), "FORMATIONS", text::Header()),
            Node("ScrollView", Fill({0, 0, 0, 80}))
                .Picture(art::Panel())
                .ScrollView(false, true)
                .Bind(&PanelFormationNodes::scrollRect)
                .Child(Node("Content", TopStretch())
                           .Grid({240, 250}, {kFormationNodeSpacing, kFormationNodeSpacing}, 3)
                           .Bind(&PanelFormationNodes::content)),
        });
}

Node BenchPlayerView() {
    // Starts hidden and covers the whole right panel when shown. The label at its foot has no text
    // until PanelPlayer's labelDrag is given one.
    return Node("PanelPlayer", Fill())
        .Inactive()
        .With<PanelPlayer>()
        .Bind(&MenuTeam::panelPlayer)
        .Child(Label("LabelDrag", At(Anchor::Bottom, {0, 0}, {kRightWidth, 50}), {}, text::Small())
                   .Bind(&PanelPlayer::labelDrag));
}

Node RightPanel() {
    // The three views fill the same area, and only the bench starts active. Whoever shows one has
    // to hide the others, or they lie on top of each other.
    return Node("PanelRight", At(Anchor::TopRight, {-40, kRightTop}, {kRightWidth, kRightHeight}))
        .Children({Bench(), Formations(), BenchPlayerView()});
}

Node AutoFill() {
    // Only the box of 50 by 50 carries the click handler; the text beside it is a sibling, not
    // part of the button. The green square within the box starts hidden and marks the switch as
    // on.
    return Node("PanelAutoFill", At(Anchor::BottomRight, {-40, 14}, {kRightWidth, 50}))
        .Inactive()
        .Bind(&MenuTeam::panelAutoFill)
        .Children({
            Node("ButtonAutoFill", At(Anchor::Left, {0, 0}, {50, 50}))
                .Picture(art::Plain())
                .Button(&MenuTeam::OnAutoFillClicked)
                .Child(Node("ImageAutoFill", Fill({8, 8, 8, 8}))
                           .Inactive()
                           .Picture({.color = palette::kGreen, .radius = 6})
                           .Bind(&MenuTeam::imageAutoFill)),
            Label("LabelAutoFill", At(Anchor::Left, {66, 0}, {600, 50}), "REFILL STAMINA AUTOMATICALLY",
                  text::Small(Align::Left)),
        });
}

Nodes Hints() {
    // The second argument repeats a node name used in this layout: PanelTeamPlayers from Court,
    // PanelFieldPlayer from FieldPlayerView, PanelRight from RightPanel. These are plain strings,
    // so the compiler will not notice when a node is renamed and its hint is not.
    return {
        FirstTimeHint("FTUEMaskExplainLineUp", "PanelTeamPlayers",
                      "THESE ARE YOUR FIVE PLAYERS ON THE COURT.", 0, &MenuTeam::ftueMaskExplainLineUp),
        FirstTimeHint("FTUEMaskSelectUpgradablePlayer", "PanelTeamPlayers",
                      "THIS PLAYER CAN BE UPGRADED! TAP HIM.", 0, &MenuTeam::ftueMaskSelectUpgradablePlayer),
        FirstTimeHint("FTUEMaskUpgradePlayer", "PanelFieldPlayer", "TAP UPGRADE TO MAKE HIM STRONGER.", 0,
                      &MenuTeam::ftueMaskUpgradePlayer),
        FirstTimeHint("FTUEMaskUpgradePlayerDone", "PanelFieldPlayer", "WELL DONE! CLOSE HIS CARD.", 0,
                      &MenuTeam::ftueMaskUpgradePlayerDone),
        FirstTimeHint("FTUEMaskExplainPlayerReplace", "PanelRight",
                      "DRAG A PLAYER FROM THE BENCH ONTO THE COURT.", 0,
                      &MenuTeam::ftueMaskExplainPlayerReplace),
    };
}

const Node& PlaceholderLayout() {
    // Has the size of a bench cell, so it keeps exactly the room a card will need. It carries no
    // PlayerCard, which is how PanelBenchPlayers::Build tells a placeholder from a card.
    static const Node placeholder =
        Node(PanelBenchPlayers::kPlaceholderTemplate, At(Anchor::Centre, {}, PanelBenchPlayers::kCell))
            .Picture({.color = {1, 1, 1, 0.06f}, .radius = 18});
    return placeholder;
}

}  // namespace

void MenuTeam::RegisterTemplates() {
    // Has to run before PanelBenchPlayers::BuildPlayers looks the template up by this name. If the
    // lookup finds nothing, no placeholders are made and the sections stay empty until the cards
    // arrive.
    LayoutBuilder::RegisterTemplate(PanelBenchPlayers::kPlaceholderTemplate, &PlaceholderLayout);
    LayoutBuilder::RegisterTemplate(PanelFormationNodes::kNodeTemplate, &PanelFormationNodes::NodeLayout);
}

const layout::Node& MenuTeam::Layout() {
    // Built on the first call and kept, so the returned reference stays valid and later calls cost
    // nothing. The touch blocker is added last, after the hints: it is fully transparent but takes
    // taps over the whole screen while active.
    static const Node layout =
        ScreenNode<MenuTeam>("MenuTeam")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                ButtonNode("ButtonBack", At(Anchor::TopLeft, {40, -30}, {220, 90}), "BACK", art::Plain(),
                           text::Button())
                    .Button(&MenuTeam::OnBackClicked)
                    .BackKey()
                    .Bind(&MenuTeam::buttonBack),
                TeamSummary(),
                Court(),
                FieldPlayerView(),
                Node("Tabs", At(Anchor::TopRight, {-40, -140}, {kRightWidth, kTab.y}))
                    .Children({
                        Tab("ButtonPlayers", "PLAYERS", &MenuTeam::OnPlayersClicked,
                            &MenuTeam::buttonPlayersSelected, &MenuTeam::badgePlayers, 0),
                        Tab("ButtonFormations", "FORMATIONS", &MenuTeam::OnFormationsClicked,
                            &MenuTeam::buttonFormationsSelected, &MenuTeam::badgeFormations, kTab.x + 20),
                    }),
                RightPanel(),
                ButtonNode("ButtonSwapPlayers", At(Anchor::Bottom, {100, 40}, {220, 90}), "SWAP",
                           art::Accent(), text::Button())
                    .Inactive()
                    .Button(&MenuTeam::OnSwapPlayersClicked)
                    .Bind(&MenuTeam::buttonSwapPlayers),
                AutoFill(),
            })
            .Children(Hints())
            .Child(Node("TouchBlocker", Fill())
                       .Inactive()
                       .Picture({.color = {0, 0, 0, 0}, .takesTaps = true})
                       .Bind(&MenuTeam::touchBlocker));
    return layout;
}

}  // namespace courtrover
