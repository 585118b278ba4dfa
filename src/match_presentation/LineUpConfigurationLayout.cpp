// One side of a line-up on a panel of its own: the team's logo, name and country along the top, the five
// starters' cards in the formation in the middle, and the team's strength and stars along the bottom.

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/PresentationLayout.h"
#include "ui/CountingValue.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace presentation;

constexpr int kFieldPlayers = 5;
constexpr engine::Vector2 kCardSlot{170, 110};

// A starter's slot: a plate with his name, the card over it.
Node CardSlot(int slot) {
    return Node("FieldPlayer" + std::to_string(slot), At(Anchor::Centre, {}, kCardSlot))
        .Picture(art::Panel(palette::kPanelLight))
        .Bind(&FormationNodeField::rectTransformFieldPlayers)
        .Child(Label("LabelName", Fill({8, 6, 8, 6}), {}, text::Value(26))
                   .Bind(&LineUpConfiguration::labelPlayerNames));
}

// The formation's field: the nodes the cards sit under, first in a neutral parent, then in their role's.
Node Formation() {
    Node players = Node("Players", Fill())
                       .Bind(&FormationNodeField::rectTransformPlayers)
                       .Bind(&LineUpConfiguration::rectTransformPlayers);
    for (int slot = 0; slot < kFieldPlayers; ++slot)
        players.Child(CardSlot(slot));
    // The formations' card positions run from a fifth of the field's height below its middle to four fifths
    // above it: the field sits low, so that every card lies between the header and the strength.
    return Node("Formation", At(Anchor::Centre, {0, -134}, {780, 425}))
        .With<FormationNodeField>()
        .Bind(&LineUpConfiguration::formation)
        .Children({
            std::move(players),
            Node("PlayersPost", Fill()).Bind(&LineUpConfiguration::rectTransformPlayersPost),
            Node("PlayersWing", Fill()).Bind(&LineUpConfiguration::rectTransformPlayersWing),
            Node("PlayersGuard", Fill()).Bind(&LineUpConfiguration::rectTransformPlayersGuard),
        });
}

Node Strength() {
    return Label("LabelTeamStrength", At(Anchor::BottomLeft, {40, 28}, {220, 64}), "0",
                 Line(56, Align::Left, palette::kGold))
        .With<CountingValue>()
        .Bind(&CountingValue::labelValue)
        .Bind(&LineUpConfiguration::countingValueTeamStrength);
}

Node Stars() {
    return Node("PanelStars", At(Anchor::BottomRight, {-40, 40}, {380, 40}))
        .Picture(art::Groove())
        .With<PanelStars>()
        .Bind(&LineUpConfiguration::panelStars)
        .Child(Node("Fill", Fill({4, 4, 4, 4}))
                   .Picture({.color = palette::kGold, .radius = 10})
                   .Setup<engine::Image>([](engine::Image& fill) {
                       fill.SetType(engine::Image::Type::Filled);
                       fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
                       fill.SetFillAmount(0);
                   })
                   .Bind(&PanelStars::imageFill));
}

}  // namespace

Node LineUpConfiguration::Layout(std::string name, const Place& place) {
    return Node(std::move(name), place)
        .Picture(art::Panel())
        .With<LineUpConfiguration>()
        .Children({
            LoadedPicture("Logo", At(Anchor::TopLeft, {36, -28}, {112, 112}))
                .Bind(&LineUpConfiguration::imageLogo),
            Label("LabelTeamName", At(Anchor::TopLeft, {170, -30}, {650, 64}), {}, Line(48, Align::Left))
                .Bind(&LineUpConfiguration::labelTeamName),
            ArtPicture("Country", At(Anchor::TopLeft, {170, -104}, {48, 32}))
                .Bind(&LineUpConfiguration::imageCountry),
            Label("LabelCountry", At(Anchor::TopLeft, {232, -100}, {580, 40}), {},
                  Line(30, Align::Left, palette::kInkDim))
                .Bind(&LineUpConfiguration::labelCountry),
            Formation(),
            Label("CaptionStrength", At(Anchor::BottomLeft, {40, 92}, {380, 36}), "TEAM STRENGTH",
                  text::Small(Align::Left)),
            Strength(),
            Stars(),
        });
}

}  // namespace courtrover
