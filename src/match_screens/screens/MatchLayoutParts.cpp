/*
 * Builds the shared parts of the match screens as layout nodes, along with a sound clip and a
 * placeholder picture. Each node is handed back by value, so the caller can still chain its own
 * click handler or binding onto it. Only the star bar brings a component and a binding of its own.
 */
#include "match_screens/screens/MatchLayoutParts.h"

#include <utility>

#include "engine/audio/AudioClip.h"

namespace courtrover::match_layout {

using namespace layout;

std::shared_ptr<engine::AudioClip> Clip(std::string name, float seconds) {
    // The length is a whole number of samples with the fraction cut off: 0.5 seconds gives 22050.
    constexpr int kSampleRate = 44100;
    return engine::AudioClip::Create(std::move(name), static_cast<int>(kSampleRate * seconds), 2,
                                     kSampleRate);
}

Node IconButton(std::string name, const Place& place, std::string icon, std::string caption, const Art& art) {
    // The icon and the caption's start scale with the button's height, while the caption's far
    // inset stays 16. At BackButton's height of 100 the icon is 60 a side, offset 25, and the
    // caption starts at 80.
    const float side = place.size.y * 0.6f;
    return Node(std::move(name), place)
        .Picture(art)
        .Children({
            Node("Icon", At(Anchor::Left, {place.size.y * 0.25f, 0}, {side, side}))
                .Picture({.sprite = std::move(icon), .color = palette::kInk}),
            Label("Caption", Fill({place.size.y * 0.8f, 0, 16, 0}), std::move(caption), text::Button()),
        });
}

Node Face(std::string name, const Place& place, std::string caption, const Art& art, const TextStyle& style) {
    return Node(std::move(name), place).Picture(art).Child(Caption(std::move(caption), style));
}

Node BackButton() {
    return IconButton("ButtonBack", At(Anchor::TopLeft, {40, -30}, {250, 100}), "Back", "BACK", art::Plain());
}

Node CloseButton(std::string name, const Place& place) {
    // The cross is inset by 22 on each side, so a place of 44 or less leaves no room for it.
    return Node(std::move(name), place)
        .Picture({.shape = Shape::Ellipse, .color = palette::kPanelLight, .rim = 0.1f, .takesTaps = true})
        .Child(Node("Icon", Fill({22, 22, 22, 22})).Picture({.sprite = "Close", .color = palette::kInk}));
}

Node Mark(std::string name, engine::Vector2 offset, engine::Vector2 size) {
    return Node(std::move(name), At(Anchor::Centre, offset, size));
}

Node Bubble(std::string name, const Place& place) {
    return Label(std::move(name), place, {}, {.size = 34, .color = palette::kGold, .translate = false});
}

Node StarBar(std::string name, const Place& place) {
    return Node(std::move(name), place)
        .Picture(art::Groove())
        .With<PanelStars>()
        .Child(Node("Fill", Fill({5, 5, 5, 5}))
                   .Picture(art::Flat(palette::kGold))
                   .Setup<engine::Image>([](engine::Image& fill) {
                       // The bar is drawn by fill amount, not by resizing the node. It starts at
                       // 0, an empty groove, until the amount is raised through
                       // PanelStars::imageFill.
                       fill.SetType(engine::Image::Type::Filled);
                       fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
                       fill.SetFillAmount(0);
                   })
                   .Bind(&PanelStars::imageFill));
}

Art PicturePlaceholder() {
    return {.sprite = "Ball", .color = engine::Color::White()};
}

}  // namespace courtrover::match_layout
