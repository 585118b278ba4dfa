// The profile popup: a framed panel over the shaded screen. The back button at its top left; at the left the
// player's header (the picture, which opens the full-size one, the name and the flag) and below it the team
// (logo, name, strength with its stars, country); at the right the tab buttons and the scrolling statistics
// table, rows alternating with a highlight at both ends, and under it the next rank's prizes. The report
// button sits at the foot of the header for another player. While the stats load, "UPDATING..." stands where
// the content will be. The full-size picture covers the frame when shown; the back button closes it first.

#include "collection/screens/ClothNode.h"
#include "competition/Badge.h"
#include "competition/screens/PanelTrophyEntries.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameEngineAddressableImage.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupProfile.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/PresentationLayout.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/AutoPlayHint.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

// Size of a table row, whose width all four panels of the table share. With the spacing below, a
// row takes 82 units, so the 560 high view shows not quite seven (560 / 82 = 6.8).
constexpr engine::Vector2 kRow{1040, 76};
constexpr float kRowSpacing = 6;
// The rows' growing in: one after the other, of as many rows as the table's first screens hold and more.
constexpr int kAnimatedRows = 24;
// With 24 animated rows the last one starts 23 * 0.03 = 0.69 s after the first and is full size at
// 0.89 s. A longer stagger lengthens the whole showing, not only a row.
constexpr float kRowGrowSeconds = 0.2f;
constexpr float kRowStagger = 0.03f;

// A tab's rows grow in once a showing.
void RowsGrowIn(PanelAnimation& animation, const char* clip) {
    animation.playOnceOnly = true;
    animation.animationClip =
        PanelAnimation::RowsGrowingIn(clip, kAnimatedRows, kRowGrowSeconds, kRowStagger);
}
// Size of a cloth in the equipment row. That row is made 20 units higher than this, 310, so a
// change here carries over to it.
constexpr engine::Vector2 kCloth{230, 290};
// The two tabs of the own profile, side by side at the top right: each shows as its button, or framed as the
// tab shown.
constexpr engine::Vector2 kStatsTab{-480, -130};
// The offsets are those of the tabs' top right corners. This tab is 420 wide, so it reaches from
// -40 to -460, and the statistics tab begins at -480, which leaves 20 between them. A wider
// achievements tab needs kStatsTab moved by the same amount.
constexpr engine::Vector2 kAchievementsTab{-40, -130};

// The node is a function static, built at the first call and returned by reference. The
// highlights, 14 wide, lie at the row's two ends, and the labels start 30 in, so the text clears
// them by 16.
const Node& StatsEntryLayout() {
    static const Node row = Node(PopupProfile::kStatsEntryTemplate, At(Anchor::Top, {}, kRow))
                                .Picture(art::Flat(palette::kPanelLight))
                                .With<PanelStatsEntry>()
                                .Children({
                                    Node("ImageHighlightLeft", At(Anchor::Left, {}, {14, kRow.y}))
                                        .Picture(art::Flat(palette::kAccent))
                                        .Bind(&PanelStatsEntry::imageHighlightLeft),
                                    Node("ImageHighlightRight", At(Anchor::Right, {}, {14, kRow.y}))
                                        .Picture(art::Flat(palette::kAccent))
                                        .Bind(&PanelStatsEntry::imageHighlightRight),
                                    Label("LabelHeader", At(Anchor::Left, {30, 0}, {700, kRow.y}), {},
                                          {.size = 32,
                                           .align = Align::Left,
                                           .color = palette::kInk,
                                           .wrap = false,
                                           .translate = false})
                                        .Bind(&PanelStatsEntry::labelHeader),
                                    Label("LabelValue", At(Anchor::Right, {-30, 0}, {300, kRow.y}), {},
                                          text::Value(34, Align::Right))
                                        .Bind(&PanelStatsEntry::labelValue),
                                });
    return row;
}

// From the top, the picture takes 24 to 244, the name 260 to 330 and the flag 342 to 390 of the
// 420 high panel, so little can grow without moving its neighbour. The picture is inset by 10 in
// its button, which leaves a ring of the button's colour around it.
Node Header() {
    return Node("PanelHeader", At(Anchor::TopLeft, {40, -150}, {620, 420}))
        .Picture(art::Panel(palette::kPanelLight))
        .Children({
            Node("ButtonProfileImage", At(Anchor::Top, {0, -24}, {220, 220}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kInk, .radius = 0, .takesTaps = true})
                .Button(&PopupProfile::OnProfileImageClicked)
                .Bind(&PopupProfile::buttonProfileImage)
                .Child(Node("ImageProfilePicture", Fill({10, 10, 10, 10}))
                           .Picture(art::Icon({}, "?", palette::kPanel))
                           .Bind(&PopupProfile::imageProfilePicture)),
            Label("LabelUserName", At(Anchor::Bottom, {0, 90}, {580, 70}), {}, text::Value(46))
                .Bind(&PopupProfile::labelUserName),
            Node("ImageCountry", At(Anchor::Bottom, {0, 30}, {72, 48}))
                .Picture(art::Flat(palette::kInkDim))
                .Bind(&PopupProfile::imageCountry),
        });
}

// The team's panel is one button: on the own profile opened from the player's card it leads to the team's
// edit.
Node TeamPanel() {
    // The whole panel is the tap area, so its own picture must take taps; the parts on it are
    // given no handlers here.
    Art panel = art::Panel(palette::kPanelLight);
    panel.takesTaps = true;
    // The logo ends at 24 + 130 = 154, and the name and strength start at 176. The name ends at
    // 176 + 420 = 596 and the stars at 306 + 290 = 596, so both close on one line, 24 from the
    // panel's right edge.
    return Node("PanelTeam", At(Anchor::BottomLeft, {40, 150}, {620, 280}))
        .Picture(panel)
        .Button(&PopupProfile::OnTeamDetailsClicked)
        .Bind(&PopupProfile::buttonTeamDetails)
        .Children({
            Label("LabelTeamHeader", At(Anchor::Top, {0, -16}, {580, 50}), "TEAM", text::Small()),
            presentation::LoadedPicture("ImageLogo", At(Anchor::TopLeft, {24, -70}, {130, 130}))
                .Bind(&PopupProfile::imageLogo),
            Label("LabelTeamName", At(Anchor::TopLeft, {176, -70}, {420, 64}), {},
                  text::Value(44, Align::Left))
                .Bind(&PopupProfile::labelTeamName),
            Label(
                "LabelTeamStrength", At(Anchor::TopLeft, {176, -140}, {120, 60}), {},
                {.size = 52, .align = Align::Left, .color = palette::kInk, .wrap = false, .translate = false})
                .Bind(&PopupProfile::labelTeamStrength),
            match_layout::StarBar("PanelStars", At(Anchor::TopLeft, {306, -152}, {290, 36}))
                .Bind(&PopupProfile::panelStars),
            Node("ImageTeamCountry", At(Anchor::BottomLeft, {40, 24}, {72, 48}))
                .Picture(art::Flat(palette::kInkDim))
                .Bind(&PopupProfile::imageTeamCountry),
            Label("LabelTeamCountry", At(Anchor::BottomLeft, {130, 18}, {460, 60}), {},
                  text::Value(34, Align::Left))
                .Bind(&PopupProfile::labelTeamCountry),
        });
}

// The prizes of the shown player's next rank, in a row under their caption at the foot of the table.
Node NextLevelPrizes() {
    // Its right edge at -380 keeps 20 from the trophies button, which reaches from -40 to -360.
    // Inside, the prizes take 16 to 106 from the foot and the caption starts at 126.
    return Node("PanelNextLevel", At(Anchor::BottomRight, {-380, 16}, {780, 184}))
        .Inactive()
        .Picture(art::Panel(palette::kPanelLight))
        .Bind(&PopupProfile::panelNextLevel)
        .Children({
            Label("LabelNextLevel", At(Anchor::Top, {0, -8}, {740, 50}), "NEXT RANK PRIZES", text::Small()),
            Node("PanelRewards", At(Anchor::Bottom, {0, 16}, {770, 90}))
                .Row(8)
                .Bind(&PopupProfile::panelNextLevelRewards),
        });
}

// The field is a pointer to a member of the popup, so one function serves several sections. The
// equipment and trophies headers are given the same offset, {1240, -150}, so only one of them may
// be shown at a time.
Node SectionHeader(const char* name, const char* caption, engine::Vector2 offset,
                   engine::Ref<engine::SceneObject> PopupProfile::*field) {
    return Label(name, At(Anchor::TopLeft, offset, {520, 60}), caption, text::Small(Align::Left)).Bind(field);
}

// The tab shown: framed as the other tab's button, in its place, in the colour of a chosen button.
Node TabHeader(const char* name, const char* caption, engine::Vector2 offset, engine::Vector2 size,
               engine::Ref<engine::SceneObject> PopupProfile::*field) {
    // Carries no button handler, so a tap on the tab already shown opens nothing. Offset and size
    // must be those of the matching button, since ShowAchievements swaps the two by hiding one and
    // showing the other.
    return Node(name, At(Anchor::TopRight, offset, size))
        .Picture({.color = palette::kAccent, .radius = 24, .rim = 5})
        .Bind(field)
        .Child(Caption(caption, text::Button()));
}

// A red disc at a button's top right corner counting what is new behind it; hidden at 0.
Node CountBadge(const char* name, engine::Ref<Badge> PopupProfile::*field) {
    // The offset is positive, so the disc hangs 14 units over the corner on both axes and 34 of
    // its 48 lie on the button. The field takes a Badge, so the component is added to the node
    // before the binding.
    return Node(name, At(Anchor::TopRight, {14, 14}, {48, 48}))
        .Inactive()
        .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
        .With<Badge>()
        .Bind(field)
        .Child(Caption({}, text::Number(26)).Bind(&Badge::labelValue));
}

Node StatsTable() {
    // Anchored across the full width at the top with the pivot on the top edge, so that when the
    // fitter changes the height the content grows downward and the first row stays in place.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    // All four panels stand in one column of one scroll view, and only the statistics start
    // active. The tabs therefore share one scroll position, which ShowAchievements sets anew when
    // it swaps them.
    return Node("ScrollView", At(Anchor::TopRight, {-40, -230}, {1080, 560}))
        .ScrollView(false, true)
        .Bind(&PopupProfile::scrollRect)
        .Child(Node("Content", content)
                   .Column(0)
                   .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                       // The height to scroll through follows the children. Six statistics rows
                       // take 6 * 76 + 5 * 6 = 486 units and fit in the view of 560; seven take
                       // 568 and scroll.
                       fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                   })
                   .Children({
                       Node("PanelStats", At(Anchor::Top, {}, {kRow.x, 0}))
                           .Column(kRowSpacing)
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               // The panel is laid out with height 0, as the number of rows is
                               // known only once they are filled in; the fitter gives it its
                               // height.
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .With<PanelAnimation>(
                               [](PanelAnimation& animation) { RowsGrowIn(animation, "PanelStatsAppear"); })
                           .Bind(&PopupProfile::panelStats)
                           .Bind(&PopupProfile::panelAnimationStats),
                       Node("PanelAchievements", At(Anchor::Top, {}, {kRow.x, 0}))
                           .Inactive()
                           .Column(kRowSpacing)
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .With<PanelAchievements>()
                           .With<PanelAnimation>([](PanelAnimation& animation) {
                               // ShowAchievements starts this animation after Fill, when the
                               // entries exist. The PanelAchievements component added above is
                               // what AchievementList looks for on this node; without it the tab
                               // would stay unfilled.
                               RowsGrowIn(animation, "PanelAchievementsAppear");
                           })
                           .Bind(&PopupProfile::panelAchievements)
                           .Bind(&PopupProfile::panelAnimationAchievements),
                       Node("PanelEquipment", At(Anchor::Top, {}, {kRow.x, kCloth.y + 20}))
                           .Inactive()
                           .Row(20)
                           .Bind(&PopupProfile::panelEquipment),
                       PanelTrophyEntries::Layout("PanelTrophies", At(Anchor::Top, {}, {kRow.x, 60}))
                           .Inactive()
                           .Bind(&PopupProfile::panelTrophies),
                   }));
}

}  // namespace

// Stands outside the unnamed namespace, so other source files can link to it, which
// StatsEntryLayout does not allow.
const Node& ClothNodeLayout() {
    static const Node node =
        ClothNode::Layout(PopupProfile::kClothNodeTemplate, At(Anchor::Centre, {}, kCloth));
    return node;
}

// Must run before a statistics row or a cloth is made from its template name. It hands over the
// functions, not the nodes, and each node is built when its function is first called.
void PopupProfile::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kStatsEntryTemplate, &StatsEntryLayout);
    LayoutBuilder::RegisterTemplate(kClothNodeTemplate, &ClothNodeLayout);
}

// The updating label stands beside PanelContent, not in it, so the content can be hidden as a
// whole while the label shows. The full-size picture is the last child, so it lies over the nodes
// before it; one added after it would show on top of the shade.
const layout::Node& PopupProfile::Layout() {
    // The report button and the login panel have the same place and size, so they must not be
    // shown together; the login panel starts inactive. Its two buttons of 300 and the gap of 20
    // fill its 620 exactly. The team panel starts at 150, 24 above their top edge at 30 + 96 =
    // 126.
    static const Node layout = FullScreenPopup<PopupProfile>(
        "PopupProfile", "PROFILE", &PopupProfile::OnBackClicked,
        {
            Label("LabelUpdating", At(Anchor::Centre, {}, {900, 90}), "UPDATING...", text::Header())
                .Bind(&PopupProfile::updatingIndicator),
            Node("PanelContent", Fill())
                .Bind(&PopupProfile::panelContent)
                .Children({
                    Header(),
                    TeamPanel(),
                    NextLevelPrizes(),
                    ButtonNode("ButtonReport", At(Anchor::BottomLeft, {40, 30}, {620, 96}), "REPORT PLAYER",
                               art::Flat(palette::kRed), text::Button())
                        .Button(&PopupProfile::OnReportClicked)
                        .Bind(&PopupProfile::buttonReport),
                    Node("PanelLogin", At(Anchor::BottomLeft, {40, 30}, {620, 96}))
                        .Inactive()
                        .Bind(&PopupProfile::panelLogin)
                        .Row(20)
                        .Children({
                            ButtonNode("ButtonFacebook", At(Anchor::Left, {}, {300, 96}), "FACEBOOK",
                                       art::Flat(palette::kBlue), text::Button())
                                .Button(&PopupProfile::OnFacebookClicked)
                                .Bind(&PopupProfile::buttonFacebook)
                                // Signing in with another account would leave automated play's player.
                                .With<AutoPlayHint>(IgnoredByAutoplay),
                            ButtonNode("ButtonAppleSignin", At(Anchor::Left, {}, {300, 96}), "APPLE",
                                       art::Plain(), text::Button())
                                .Button(&PopupProfile::OnAppleSignInClicked)
                                .Bind(&PopupProfile::ButtonAppleSignin)
                                // Signing in with another account would leave automated play's player.
                                .With<AutoPlayHint>(IgnoredByAutoplay),
                        }),
                    ButtonNode("ButtonStats", At(Anchor::TopRight, kStatsTab, {360, 84}), "STATISTICS",
                               art::Plain(), text::Button())
                        .Button(&PopupProfile::OnStatsClicked)
                        .Bind(&PopupProfile::buttonStats),
                    ButtonNode("ButtonAchievements", At(Anchor::TopRight, kAchievementsTab, {420, 84}),
                               "ACHIEVEMENTS", art::Plain(), text::Button())
                        .Button(&PopupProfile::OnAchievementsClicked)
                        .Bind(&PopupProfile::buttonAchievements)
                        .Child(CountBadge("BadgeAchievements", &PopupProfile::badgeAchievements)),
                    ButtonNode("ButtonTrophies", At(Anchor::BottomRight, {-40, 30}, {320, 84}), "TROPHIES",
                               art::Plain(), text::Button())
                        .Button(&PopupProfile::OnTrophiesClicked)
                        .Bind(&PopupProfile::buttonTrophies)
                        .Child(CountBadge("BadgeTrophies", &PopupProfile::badgeTrophies)),
                    ButtonNode("ButtonAvatar", At(Anchor::TopLeft, {560, -150}, {100, 84}), "EDIT",
                               art::Accent(), text::Small())
                        .Button(&PopupProfile::OnProfileImageClicked)
                        .Bind(&PopupProfile::buttonAvatar),
                    TabHeader("HeaderStats", "STATISTICS", kStatsTab, {360, 84}, &PopupProfile::headerStats),
                    TabHeader("HeaderAchievements", "ACHIEVEMENTS", kAchievementsTab, {420, 84},
                              &PopupProfile::headerAchievements),
                    SectionHeader("HeaderEquipment", "EQUIPMENT", {1240, -150},
                                  &PopupProfile::headerEquipment),
                    SectionHeader("HeaderTrophies", "TROPHIES", {1240, -150}, &PopupProfile::headerTrophies),
                    StatsTable(),
                }),
            Node("PanelPopupProfileImage", Fill())
                .Inactive()
                .Picture(art::Backdrop(palette::kShade))
                .Bind(&PopupProfile::panelPopupProfileImage)
                .Child(Node("ImagePopupProfileImage", At(Anchor::Centre, {}, {760, 760}))
                           .Picture(art::Icon({}, "?", palette::kPanel))
                           .Bind(&PopupProfile::imagePopupProfileImage)),
        },
        &PopupProfile::buttonBack);
    // The tree is built once and shared by its callers. Handlers and fields are given as member
    // pointers, so no popup instance is needed to build it.
    return layout;
}

}  // namespace courtrover
