#pragma once

// The parts the match screens are laid out from: their buttons, the marks coins fly through, and the two
// sides of a match facing each other across the middle of the screen (each player's picture in its frame,
// his rank's badge, his name, his team's strength), shared by match-making and the result screen so that
// the result shows the players where match-making left them.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/PresentationLayout.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace engine {
class AudioClip;
}

namespace courtrover::match_layout {

// How far from the middle each side's player stands, and the size of his side.
inline constexpr float kSideX = 600;
inline constexpr engine::Vector2 kSideSize{440, 470};

// A number of what is played for or won, in the gold of rewards: filled in while the game runs.
inline layout::TextStyle Reward(float size) {
    return {.size = size, .color = layout::palette::kGold, .wrap = false, .translate = false};
}

// A screen's sound of that length, silent until the build has its recordings.
std::shared_ptr<engine::AudioClip> Clip(std::string name, float seconds);

// The buttons' faces: the caller makes each a button with what it calls (.Button(&Screen::OnClicked)).
//
// A button's picture and its caption over the whole of it.
layout::Node Face(std::string name, const layout::Place& place, std::string caption, const layout::Art& art,
                  const layout::TextStyle& style = layout::text::Button());
// A button's picture, a drawn icon at its left and its caption.
layout::Node IconButton(std::string name, const layout::Place& place, std::string icon, std::string caption,
                        const layout::Art& art);
// "ButtonBack" at a full screen's top left.
layout::Node BackButton();
// A round button with a cross: what closes a popup, at its frame's corner.
layout::Node CloseButton(std::string name, const layout::Place& place);
// An empty mark at a place of the screen's middle that coins fly through or from.
layout::Node Mark(std::string name, engine::Vector2 offset, engine::Vector2 size = {10, 10});
// A short note in the gold of rewards, like what a player says beside him.
layout::Node Bubble(std::string name, const layout::Place& place);
// The match's name along the top of the screen.
template <class Screen>
layout::Node EventName() {
    using namespace layout;
    return Label("LabelEventName", At(Anchor::Top, {0, -24}, {1300, 64}), {}, text::Value(48))
        .Bind(&Screen::labelEventName);
}
// The team-strength bar at a place: a groove and its gold fill, bound to the stars.
layout::Node StarBar(std::string name, const layout::Place& place);
// What a player's picture shows until it is loaded: the ball, drawn white so that a loaded picture keeps
// its own colours.
layout::Art PicturePlaceholder();

// One player's side, x from the middle: his picture in its frame (whose tint tells a golden profile), the
// badge of his rank at the frame's corner and his name below it. Side is the component of the side (the
// match-making or the result node), which holds the picture, the badge and its number; the screen holds
// the frame and the name.
template <class Side, class Screen>
layout::Node PlayerSide(std::string name, float x, float y, engine::Ref<engine::Image> Screen::*frame,
                        engine::Ref<engine::Text> Screen::*playerName) {
    using namespace layout;
    return Node(std::move(name), At(Anchor::Centre, {x, y}, kSideSize))
        .With<Side>()
        .Children({
            Node("ImageFrame", At(Anchor::Top, {0, 0}, {300, 300}))
                .Picture({.color = engine::Color::White(), .radius = 40})
                .Bind(frame),
            Node("Portrait", At(Anchor::Top, {0, -10}, {280, 280}))
                .Picture({.color = palette::kPanelLight, .radius = 32}),
            Node("ImagePreview", At(Anchor::Top, {0, -30}, {240, 240}))
                .Picture(PicturePlaceholder())
                .With<GameEngineAddressableImage>()
                .Bind(&GameEngineAddressableImage::image)
                .Bind(&Side::imagePreview)
                .Bind(&Side::addressableImagePreview),
            Node("ImageRank", At(Anchor::Top, {130, 30}, {110, 110}))
                .Picture(art::Icon({}, {}, palette::kGold))
                .Bind(&Side::imageRank)
                .Child(Label("LabelRank", Fill(), "0",
                             {.size = 48, .color = palette::kNight, .wrap = false, .translate = false})
                           .Bind(&Side::labelRank)),
            Label("LabelName", At(Anchor::Top, {0, -316}, {kSideSize.x, 60}), {}, text::Value(44))
                .Bind(playerName),
        });
}

// A team's logo beside its player, on the outer side of his frame: empty until it has loaded.
template <class Screen>
layout::Node TeamLogo(std::string name, float x, float y,
                      engine::Ref<GameEngineAddressableImage> Screen::*field) {
    const float outwards = x < 0 ? -1.0f : 1.0f;
    return presentation::LoadedPicture(
               std::move(name), layout::At(layout::Anchor::Centre, {x + outwards * 215, y + 160}, {110, 110}))
        .Bind(field);
}

// A team's strength under its player: its number on a gold disc at the left end of the star bar.
template <class Screen>
layout::Nodes TeamStrength(std::string side, float x, float y, engine::Ref<PanelStars> Screen::*stars,
                           engine::Ref<engine::Text> Screen::*strength) {
    using namespace layout;
    const Place badge = At(Anchor::Centre, {x - 150, y}, {72, 72});
    return {
        StarBar("Stars" + side, At(Anchor::Centre, {x + 20, y}, {280, 36})).Bind(stars),
        Node("Badge" + side, badge).Picture(art::Icon({}, {}, palette::kGold)),
        Label("LabelTeamStrength" + side, badge, {},
              {.size = 32, .color = palette::kNight, .wrap = false, .translate = false})
            .Bind(strength),
    };
}

}  // namespace courtrover::match_layout
