#pragma once

// The game's look, shared by every layout: its colours, the pictures of its panels, buttons and bars, and
// its text sizes. Screens name these rather than colours and sizes of their own, so that they look alike.

#include <string>

#include "ui/Layout.h"

namespace engine {
class Button;
}  // namespace engine

namespace courtrover::layout {

namespace palette {
// The night sky behind the menus.
inline constexpr engine::Color kNight{0.055f, 0.075f, 0.14f, 1};
inline constexpr engine::Color kPanel{0.12f, 0.16f, 0.28f, 0.97f};
inline constexpr engine::Color kPanelLight{0.20f, 0.26f, 0.42f, 1};
// The ball's orange: what a player presses to go on.
inline constexpr engine::Color kAccent{0.96f, 0.47f, 0.10f, 1};
inline constexpr engine::Color kGold{0.99f, 0.78f, 0.22f, 1};
inline constexpr engine::Color kInk{0.97f, 0.97f, 1, 1};
inline constexpr engine::Color kInkDim{0.68f, 0.74f, 0.86f, 1};
inline constexpr engine::Color kGreen{0.22f, 0.70f, 0.38f, 1};
inline constexpr engine::Color kRed{0.86f, 0.26f, 0.24f, 1};
inline constexpr engine::Color kBlue{0.22f, 0.46f, 0.92f, 1};
inline constexpr engine::Color kCourt{0.80f, 0.56f, 0.32f, 1};
// Dims what lies below a popup.
inline constexpr engine::Color kShade{0, 0, 0, 0.66f};
}  // namespace palette

namespace art {
// A full-screen picture that takes the taps meant for what lies below.
inline Art Backdrop(engine::Color color = palette::kNight) {
    return {.shape = Shape::Rectangle, .color = color, .radius = 0, .takesTaps = true};
}
inline Art Panel(engine::Color color = palette::kPanel) {
    return {.color = color, .radius = 28, .rim = 3};
}
// What a player presses to go on.
inline Art Accent(std::string sprite = {}) {
    return {
        .sprite = std::move(sprite), .color = palette::kAccent, .radius = 24, .rim = 5, .takesTaps = true};
}
// The other buttons.
inline Art Plain(std::string sprite = {}) {
    return {.sprite = std::move(sprite),
            .color = palette::kPanelLight,
            .radius = 24,
            .rim = 4,
            .takesTaps = true};
}
// A round icon standing for a picture: a disc with a short label, or the drawn icon of that name.
inline Art Icon(std::string sprite, std::string label, engine::Color color = palette::kGold) {
    return {.sprite = std::move(sprite),
            .shape = Shape::Ellipse,
            .color = color,
            .radius = 0,
            .rim = 0.12f,
            .icon = std::move(label)};
}
// A bar's groove and its fill.
inline Art Groove() {
    return {.color = palette::kPanelLight, .radius = 14};
}
// A flat rectangle.
inline Art Flat(engine::Color color) {
    return {.shape = Shape::Rectangle, .color = color, .radius = 0};
}
}  // namespace art

namespace text {
inline TextStyle Title() {
    return {.size = 84, .color = palette::kInk, .wrap = false};
}
inline TextStyle Header() {
    return {.size = 56, .color = palette::kInk};
}
inline TextStyle Body() {
    return {.size = 38, .color = palette::kInk};
}
inline TextStyle Button() {
    return {.size = 44, .color = palette::kInk, .wrap = false};
}
inline TextStyle Small(Align align = Align::Centre) {
    return {.size = 28, .align = align, .color = palette::kInkDim};
}
inline TextStyle Number(float size = 48) {
    return {.size = size, .color = palette::kInk, .wrap = false, .translate = false};
}
// A text the game fills in while it runs (names, scores, times): not translated.
inline TextStyle Value(float size = 38, Align align = Align::Centre) {
    return {.size = size, .align = align, .color = palette::kInk, .translate = false};
}
}  // namespace text

// A screen over the whole of the others: the shade over what lies below and the night panel ("Frame") that
// holds its back button (the back key's too), its title and its own children.
template <class Screen>
Node FullScreenPopup(std::string name, std::string title, void (Screen::*onBack)(), Nodes children,
                     engine::Ref<engine::Button> Screen::*backButton = nullptr) {
    Node back = ButtonNode("ButtonBack", At(Anchor::TopLeft, {30, -24}, {220, 90}), "BACK", art::Plain(),
                           text::Button())
                    .Button(onBack)
                    .BackKey();
    if (backButton) back.Bind(backButton);
    Nodes frame{std::move(back),
                Label("LabelTitle", At(Anchor::Top, {0, -24}, {900, 90}), std::move(title), text::Title())};
    for (Node& child : children)
        frame.push_back(std::move(child));
    return ScreenNode<Screen>(std::move(name))
        .Children({Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                   Node("Frame", Fill({40, 40, 40, 40}))
                       .Picture(art::Panel(palette::kNight))
                       .Children(std::move(frame))});
}

}  // namespace courtrover::layout
