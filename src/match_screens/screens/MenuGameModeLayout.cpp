// The game-mode carousel: a row of cards, one per way to play, each a button as large as the card with
// the mode's colour, icon and name, greyed with a lock while the mode is closed and its status along its
// bottom. Before the second match a hint marks the match card and dims the others. The back key is the
// back button's.

#include <string>

#include "engine/ui/ScrollRect.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/SimpleScrollSnap.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace match_layout;

constexpr engine::Vector2 kCard{400, 640};
constexpr float kSpacing = 24;
// The carousel's first and last children are spacers, so that every card may stand in the middle.
constexpr float kSpacer = 20;
constexpr float kCarouselY = -50;
constexpr engine::Vector2 kViewport{1800, 680};
// Where the match card stands in the row (it comes first), from the middle of the screen.
constexpr float kMatchCardX =
    -(kSpacer * 2 + kSpacing * 5 + kCard.x * 4) / 2 + kSpacer + kSpacing + kCard.x / 2;

struct Mode {
    const char* mode;
    const char* title;
    const char* description;
    const char* icon;
    engine::Color color;
};

// A status pill along the card's bottom, hidden until the card shows it; a card shows one at a time.
Node StatusPill(std::string name, std::string labelName, std::string text) {
    return Node(std::move(name), At(Anchor::Bottom, {0, 26}, {340, 64}))
        .Inactive()
        .Picture({.color = palette::kNight, .radius = 32})
        .Child(Label(std::move(labelName), Fill({12, 0, 12, 0}), std::move(text), text::Small()));
}

// One card: the whole card is its button, and the lock greys it over.
template <class Kind>
Node Card(const Mode& mode) {
    return Node(std::string("Card") + mode.mode, At(Anchor::Centre, {}, kCard))
        .With<PanelGameModeNode>(
            [name = std::string(mode.mode)](PanelGameModeNode& card) { card.gameMode = name; })
        .template With<Kind>()
        .Bind(&PanelGameModeNode::gameModeNodeBase)
        .Bind(&PanelGameModeNodeBase::panelGameNode)
        .Children({
            Node("Content", Fill())
                .Bind(&PanelGameModeNode::rectTransformContent)
                .Child(Node("Button", Fill())
                           .Picture(art::Plain())
                           .Button()
                           .Bind(&PanelGameModeNode::button)
                           .Children({
                               Node("Band", At(Anchor::Top, {0, -16}, {kCard.x - 32, 300}))
                                   .Picture({.color = mode.color, .radius = 20}),
                               Node("Icon", At(Anchor::Top, {0, -66}, {200, 200}))
                                   .Picture(art::Icon(mode.icon, {}, palette::kInk)),
                               Label("LabelTitle", At(Anchor::Top, {0, -340}, {kCard.x - 40, 70}), mode.title,
                                     {.size = 48, .color = palette::kInk, .wrap = false}),
                               Label("LabelDescription", At(Anchor::Top, {0, -420}, {kCard.x - 60, 90}),
                                     mode.description, text::Small()),
                           })),
            Node("EffectGrayscale", Fill())
                .Inactive()
                .Picture({.color = palette::kShade, .radius = 24})
                .Bind(&PanelGameModeNode::effectGrayscale)
                .Child(Node("Lock", At(Anchor::Centre, {0, 60}, {140, 140}))
                           .Picture({.sprite = "Lock", .color = palette::kInk})),
            StatusPill("PanelTime", "LabelTime", {})
                .Bind(&PanelGameModeNode::panelTime)
                .Bind(&PanelGameModeNode::labelTime, "LabelTime"),
        });
}

// The slam-dunk card also tells whether an attempt is at hand, or that the game is closed.
Node SlamDunkCard(const Mode& mode) {
    return Card<PanelGameModeNodeSlamDunk>(mode).Children({
        StatusPill("PanelAvailable", "LabelAvailable", {})
            .Bind(&PanelGameModeNodeSlamDunk::panelAvailable)
            .Bind(&PanelGameModeNodeSlamDunk::labelAvailable, "LabelAvailable"),
        StatusPill("PanelLocked", "LabelLocked", "LOCKED").Bind(&PanelGameModeNodeSlamDunk::panelLocked),
    });
}

Node Spacer(std::string name) {
    return Node(std::move(name), At(Anchor::Centre, {}, {kSpacer, kCard.y}));
}

Node Carousel() {
    return Node("Viewport", At(Anchor::Centre, {0, kCarouselY}, kViewport))
        .ScrollView(true, false)
        .Bind(&MenuGameMode::scrollRect)
        .With<SimpleScrollSnap>()
        .Bind(&MenuGameMode::simpleScrollSnap)
        .Child(
            Node("Content", Fill())
                .Row(kSpacing)
                .Bind(&MenuGameMode::rectTransformNodes)
                .Children({
                    Spacer("SpacerStart"),
                    Card<PanelGameModeNode1vs1>({"1vs1", "1 VS 1", "PLAY A MATCH FOR COINS AND LEADER POINTS",
                                                 "Ball", palette::kAccent}),
                    SlamDunkCard(
                        {"SlamDunk", "SLAM DUNK", "DUNK FOR PRIZES EVERY DAY", "Star", palette::kBlue}),
                    Card<PanelGameModeNodeTournaments>(
                        {"Tournament", "TOURNAMENT", "WIN THE CUP ROUND BY ROUND", "Record", palette::kGold}),
                    Card<PanelGameModeNodeWinStreak>({"WinStreak", "WIN STREAK",
                                                      "WIN IN A ROW FOR BIGGER PRIZES", "Swap",
                                                      palette::kGreen}),
                    Spacer("SpacerEnd"),
                }));
}

// Before the second match: the other cards dimmed and the match card pointed at. It takes no taps, so
// the match card stays the one to press.
Node FirstTimeMask() {
    const float left = kMatchCardX + kCard.x / 2 + kSpacing / 2;
    const float right = kViewport.x / 2;
    return Node("FtueMaskPlay1VS1", Fill())
        .Inactive()
        .Bind(&MenuGameMode::ftueMaskPlay1VS1)
        .Children({
            Node("Shade", At(Anchor::Centre, {(left + right) / 2, kCarouselY}, {right - left, kViewport.y}))
                .Picture({.shape = Shape::Rectangle, .color = palette::kShade, .radius = 0}),
            Label("LabelHint",
                  At(Anchor::Centre, {kMatchCardX, kCarouselY + kViewport.y / 2 + 30}, {560, 56}),
                  "PLAY YOUR NEXT MATCH HERE", {.size = 34, .color = palette::kGold, .wrap = false}),
        });
}

}  // namespace

const layout::Node& MenuGameMode::Layout() {
    static const Node layout =
        ScreenNode<MenuGameMode>("MenuGameMode")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Label("LabelTitle", At(Anchor::Top, {0, -40}, {1000, 110}), "GAME MODES", text::Title()),
                Carousel(),
                FirstTimeMask(),
                BackButton().Button(&MenuGameMode::OnBackClicked).BackKey(),
            });
    return layout;
}

}  // namespace courtrover
