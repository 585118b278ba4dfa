// The bracket: the tournament's name along the top, its rounds as columns from the left (four matches, two,
// the final), each match two rows of name and score, the skewed connectors joining each pair to the next
// round (and the final to the trophy) with the prizes and leader points of the player's path on them, play
// with its countdown at the bottom right, and the simulate buttons of test builds at the bottom left.

#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/TournamentMatchConnector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;
using match_layout::BackButton;

constexpr engine::Vector2 kMatch{330, 150};
constexpr float kBar = 90;

// One slot's row: a waiting mark, the name and the score.
Node Entry(const char* name, float y, engine::Ref<engine::Text> TournamentMatchNode::*label,
           engine::Ref<engine::Text> TournamentMatchNode::*score,
           engine::Ref<engine::SceneObject> TournamentMatchNode::*waiting) {
    return Node(name, At(Anchor::Top, {0, y}, {kMatch.x - 20, 60}))
        .Picture({.color = palette::kPanelLight, .radius = 12})
        .Children({
            Label("LabelName", At(Anchor::Left, {16, 0}, {kMatch.x - 110, 56}), {},
                  {.size = 28, .align = Align::Left, .wrap = false, .translate = false})
                .Bind(label),
            Label("LabelScore", At(Anchor::Right, {-12, 0}, {60, 56}), {},
                  {.size = 30, .color = palette::kGold, .translate = false})
                .Bind(score),
            Node("Waiting", Fill())
                .Inactive()
                .Picture({.color = palette::kShade, .radius = 12})
                .Bind(waiting),
        });
}

Node Column(const char* name, float x, engine::Ref<engine::Transform> MenuTournamentGrid::*column) {
    return Node(name, At(Anchor::Centre, {x, -20}, {kMatch.x + kBar, 880})).Column(0).Bind(column);
}

}  // namespace

const layout::Node& MenuTournamentGrid::MatchNode() {
    static const Node node =
        Node("TournamentMatchNode", At(Anchor::Centre, {}, {kMatch.x + kBar, 220}))
            .With<TournamentMatchNode>()
            .Children({
                Node("Match", At(Anchor::Left, {}, kMatch))
                    .Picture({.color = palette::kPanel, .radius = 18})
                    .Children({
                        Entry("Upper", -10, &TournamentMatchNode::labelUpper,
                              &TournamentMatchNode::labelScoreUpper, &TournamentMatchNode::waitingUpper),
                        Entry("Lower", -80, &TournamentMatchNode::labelLower,
                              &TournamentMatchNode::labelScoreLower, &TournamentMatchNode::waitingLower),
                        Node("InProgress", At(Anchor::TopRight, {-6, 6}, {26, 26}))
                            .Inactive()
                            .Picture({.color = palette::kRed, .radius = 13})
                            .Bind(&TournamentMatchNode::markInProgress),
                        // Where the connectors meet the match, and their marks.
                        Node("ConnectLeft", At(Anchor::Left, {}, {2, 2}))
                            .Bind(&TournamentMatchNode::connectLeft),
                        Node("ConnectRight", At(Anchor::Right, {}, {2, 2}))
                            .Bind(&TournamentMatchNode::connectRight),
                        Node("ImageInput", At(Anchor::Left, {-6, 0}, {12, 20}))
                            .Picture(art::Flat(engine::Color::Black()))
                            .Bind(&TournamentMatchNode::imageInput),
                        Node("ImageOutput", At(Anchor::Right, {6, 0}, {12, 20}))
                            .Picture(art::Flat(engine::Color::Black()))
                            .Bind(&TournamentMatchNode::imageOutput),
                    }),
            });
    return node;
}

const layout::Node& MenuTournamentGrid::Layout() {
    static const Node layout =
        ScreenNode<MenuTournamentGrid>("MenuTournamentGrid")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Label("LabelHeader", At(Anchor::Top, {0, -40}, {1200, 100}), {},
                      {.size = 60, .color = palette::kInk, .wrap = false, .translate = false})
                    .Bind(&MenuTournamentGrid::labelHeader),
                Column("Round1", -560, &MenuTournamentGrid::columnRound1),
                Column("Round2", -100, &MenuTournamentGrid::columnRound2),
                Column("Round3", 360, &MenuTournamentGrid::columnRound3),
                // The connectors in the gaps between the rounds' matches, laid out over them each frame.
                Node("Connectors1", At(Anchor::Centre, {-375, -20}, {130, 880}))
                    .Bind(&MenuTournamentGrid::connectorsRound1),
                Node("Connectors2", At(Anchor::Centre, {85, -20}, {130, 880}))
                    .Bind(&MenuTournamentGrid::connectorsRound2),
                Node("ConnectorFinal", At(Anchor::Centre, {555, -20}, {130, 220}))
                    .Child(
                        Node(TournamentMatchConnector::Layout()).Bind(&MenuTournamentGrid::connectorFinal)),
                // The trophy at the end of the final's bar, drawn.
                Node("Trophy", At(Anchor::Centre, {700, -20}, {140, 160}))
                    .Picture({.color = palette::kGold, .radius = 60}),
                ButtonNode("ButtonPlay", At(Anchor::BottomRight, {-80, 70}, {360, 150}), "PLAY",
                           art::Accent(), text::Button())
                    .Button(&MenuTournamentGrid::OnPlayButtonClicked)
                    .Bind(&MenuTournamentGrid::buttonPlay),
                Label("LabelAutoStart", At(Anchor::BottomRight, {-80, 230}, {360, 50}), {},
                      {.size = 30, .color = palette::kGold, .wrap = false, .translate = false})
                    .Bind(&MenuTournamentGrid::labelAutoStart),
                ButtonNode("ButtonSimulateWin", At(Anchor::BottomLeft, {60, 60}, {260, 90}), "WIN",
                           art::Plain(), text::Button())
                    .Inactive()
                    .Button(&MenuTournamentGrid::OnSimulateWinClicked)
                    .Bind(&MenuTournamentGrid::buttonSimulateWin),
                ButtonNode("ButtonSimulateLoose", At(Anchor::BottomLeft, {340, 60}, {260, 90}), "LOOSE",
                           art::Plain(), text::Button())
                    .Inactive()
                    .Button(&MenuTournamentGrid::OnSimulateLooseClicked)
                    .Bind(&MenuTournamentGrid::buttonSimulateLoose),
                BackButton().Button(&MenuTournamentGrid::OnBackClicked).BackKey(),
            });
    return layout;
}

}  // namespace courtrover
