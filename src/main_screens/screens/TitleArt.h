#pragma once

// What the boot and loading screens show alike: the game's name, the court's floor and the version label.

#include <string>

#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover::title {

// The logo: the game's name on the ball's orange, until the build has its picture.
inline layout::Node Logo() {
    using namespace layout;
    return Node("Logo", At(Anchor::Top, {0, -150}, {900, 220}))
        .Picture({.sprite = "UI/Logo", .color = palette::kAccent, .radius = 40, .rim = 8})
        .Child(Caption("COURTROVER",
                       {.size = 120, .color = palette::kNight, .wrap = false, .translate = false}));
}

// The court's floor along the bottom, its line and the centre circle.
inline layout::Node Floor(std::string name) {
    using namespace layout;
    return Node(std::move(name), Fill())
        .Children({
            Node("Floor", BottomBand(330)).Picture(art::Flat(palette::kCourt)),
            Node("Line", BottomBand(12, 330)).Picture(art::Flat(palette::kInk)),
            Node("Circle", At(Anchor::Bottom, {0, 90}, {480, 300}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kAccent, .rim = 0.06f}),
        });
}

inline layout::Node VersionLabel() {
    using namespace layout;
    return Label("LabelVersion", At(Anchor::BottomRight, {-30, 20}, {500, 44}), {},
                 {.size = 28, .align = Align::Right, .color = palette::kNight, .translate = false});
}

}  // namespace courtrover::title
