// The tutorial's overlay on the HUD: the progress bar under the score bar (the drill's line of text, three
// segments or one wide one, and the bubble that moves along them), and the gold rings that point at the
// stick or a button the player has not used for a while.

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "match_presentation/PresentationLayout.h"
#include "match_presentation/Tutorial.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace presentation;

constexpr float kSegmentHeight = 24;
// The pad's ring and its buttons, with room around them.
constexpr float kStickHintSize = 500;
constexpr float kButtonHintSize = 260;

// A segment's frame with its fill, which grows from the left.
Node Segment(std::string name, float x, float width) {
    return Node(name + "Frame", At(Anchor::Centre, {x, -8}, {width, kSegmentHeight}))
        .Picture(art::Groove())
        .Child(Node(std::move(name), Fill())
                   .Pivot({0, 0.5f})
                   .Picture({.color = palette::kAccent, .radius = 12}));
}

Node ProgressBar() {
    const auto frame = [](size_t index) {
        return [index](Tutorial & tutorial) -> auto& {
            return tutorial.barFrames[index];
        };
    };
    return Node("TutorialProgress", At(Anchor::Top, {0, -140}, {1400, 150}))
        .Inactive()
        .Picture(art::Panel())
        .Bind(&Tutorial::hud)
        .Children({
            Label("InfoText", At(Anchor::Top, {0, -12}, {1340, 52}), {}, text::Value(36))
                .Bind(&Tutorial::infoText),
            Segment("Bar1", -400, 390).BindSlot<Tutorial>(frame(0)).Bind(&Tutorial::bar1, "Bar1"),
            Segment("Bar2", 0, 390).BindSlot<Tutorial>(frame(1)).Bind(&Tutorial::bar2, "Bar2"),
            Segment("Bar3", 400, 390).BindSlot<Tutorial>(frame(2)).Bind(&Tutorial::bar3, "Bar3"),
            Segment("BarWide", 0, 1190).Bind(&Tutorial::barWideFrame).Bind(&Tutorial::barWide, "BarWide"),
            // The bubble's x follows the progress along the segments, -600 to 600.
            Node("Bubble", At(Anchor::Centre, {-600, -46}, {150, 44}))
                .Picture(art::Panel(palette::kAccent))
                .Bind(&Tutorial::bubble)
                .Child(Label("BubbleText", Fill(), {}, text::Value(28)).Bind(&Tutorial::bubbleText)),
        });
}

Node Hint(std::string name, Anchor corner, engine::Vector2 at, float size) {
    return Outline(std::move(name), Centred(corner, at, {size, size}), size / 2, 10, palette::kGold)
        .Inactive();
}

Nodes Hints() {
    Nodes hints{Hint("TutorFingerLeft", Anchor::BottomLeft, kStickAt, kStickHintSize)
                    .Bind(&Tutorial::animationTutorFingerLeft)};
    for (size_t button = 0; button < 3; ++button)
        hints.push_back(Hint("TutorFingerButton" + std::to_string(button + 1), Anchor::BottomRight,
                             kActionButtonsAt[button], kButtonHintSize)
                            .BindSlot<Tutorial>([button](Tutorial & tutorial) -> auto& {
                                return tutorial.animationTutorFingerButton[button];
                            }));
    return hints;
}

}  // namespace

const layout::Node& Tutorial::Layout() {
    static const Node layout =
        Node("TutorialHud", Fill()).With<Tutorial>().Child(ProgressBar()).Children(Hints());
    return layout;
}

}  // namespace courtrover
