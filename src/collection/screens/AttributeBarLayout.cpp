// An attribute bar: its header on the left, a dark track holding the next value's pale green fill behind
// the value's gold one, and the value on the right.

#include <string>
#include <utility>

#include "collection/screens/AttributeBar.h"
#include "engine/ui/Image.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Color kTrack{0, 0, 0, 0.55f};
constexpr engine::Color kNextFill{0.55f, 0.95f, 0.55f, 0.55f};

// The labels are set in the player's language by the bar itself.
TextStyle Bold(float size) {
    return {.size = size, .color = palette::kInk, .wrap = false, .translate = false};
}

Node FillOf(std::string name, engine::Color color, engine::Ref<engine::Image> AttributeBar::*field) {
    return Node(std::move(name), Fill({2, 2, 2, 2}))
        .Picture(art::Flat(color))
        .Setup<engine::Image>([](engine::Image& image) {
            image.SetType(engine::Image::Type::Filled);
            image.SetFillMethod(engine::Image::FillMethod::Horizontal);
        })
        .Bind(field);
}

}  // namespace

Node AttributeBar::Layout(std::string name, Place place) {
    return Node(std::move(name), place)
        .With<AttributeBar>()
        .Children({
            Label("LabelHeader", At(Anchor::Left, {0, 0}, {230, 40}), {}, Bold(24))
                .Bind(&AttributeBar::labelHeader),
            Node("Bar", At(Anchor::Left, {240, 0}, {220, 22}))
                .Picture({.color = kTrack, .radius = 10})
                .Children({
                    FillOf("FillNext", kNextFill, &AttributeBar::imageFillNext),
                    FillOf("Fill", palette::kGold, &AttributeBar::imageFill),
                }),
            Label("LabelValue", At(Anchor::Right, {-4, 0}, {70, 40}), {}, Bold(28))
                .Bind(&AttributeBar::labelValue),
        });
}

}  // namespace courtrover
