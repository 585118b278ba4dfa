// The replay viewer: the replay plays over the whole screen; its controls sit on a panel along the bottom
// (rewind, a step back, play or pause, a step on, the screen recording and close in a row over the position
// slider with the first and the last recorded time). The back key closes it.

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "match_presentation/PresentationLayout.h"
#include "match_presentation/screens/MenuRecord.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace presentation;

constexpr float kControlSize = 120;

// A round control showing a picture the screen may swap.
Node Control(std::string name, std::shared_ptr<engine::Sprite> picture) {
    return Node(std::move(name), At(Anchor::Centre, {}, {kControlSize, kControlSize}))
        .Picture({.shape = Shape::Ellipse, .takesTaps = true})
        .Setup<engine::Image>(
            [picture = std::move(picture)](engine::Image& image) { image.SetSprite(picture); })
        .Button();
}

// A round control with a short label for a picture.
Node LabelledControl(std::string name, std::string label) {
    Art art = art::Icon({}, std::move(label));
    art.takesTaps = true;
    return Node(std::move(name), At(Anchor::Centre, {}, {kControlSize, kControlSize})).Picture(art).Button();
}

std::shared_ptr<engine::Sprite> Badge(const char* icon, engine::Color disc = palette::kPanelLight,
                                      engine::Color glyph = palette::kInk) {
    return PlaceholderArt::Badge(icon, disc, glyph);
}

void SetPictures(MenuRecord& menu) {
    menu.imagePlay = Badge("Play", palette::kAccent);
    menu.imagePause = Badge("Pause", palette::kAccent);
    // Recording, the button stops and shows the recording.
    menu.imageRecordOff = Badge("Record", palette::kPanelLight, palette::kRed);
    menu.imageRecordOn = Badge("Close", palette::kRed);
}

Node Buttons() {
    return Node("Buttons", At(Anchor::Top, {0, -20}, {1200, kControlSize}))
        .Row(40)
        .Children({
            Control("ButtonRewind", Badge("Back")).Bind(&MenuRecord::buttonRewind),
            LabelledControl("ButtonPrev", "-1").Bind(&MenuRecord::buttonPrev),
            Control("ButtonPlayPause", Badge("Play", palette::kAccent)).Bind(&MenuRecord::buttonPlayPause),
            LabelledControl("ButtonNext", "+1").Bind(&MenuRecord::buttonNext),
            Control("ButtonRecord", Badge("Record", palette::kPanelLight, palette::kRed))
                .Bind(&MenuRecord::buttonRecord),
            Control("ButtonClose", Badge("Close")).BackKey().Bind(&MenuRecord::buttonClose),
        });
}

Node PositionSlider() {
    return Node("SliderPosition", At(Anchor::Bottom, {0, 40}, {860, 32}))
        .Picture({.color = palette::kPanelLight, .radius = 14, .takesTaps = true})
        .With<engine::Slider>([](engine::Slider& slider) { slider.SetWholeNumbers(true); })
        .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
            slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
        })
        .Bind(&MenuRecord::sliderPosition)
        .Child(Node("Fill", Fill()).Picture({.color = palette::kAccent, .radius = 14}));
}

}  // namespace

const layout::Node& MenuRecord::Layout() {
    static const Node layout =
        ScreenNode<MenuRecord>("MenuRecord")
            .Wire<MenuRecord>([](MenuRecord& menu, const NodeContext&) { SetPictures(menu); })
            .Child(Node("Controls", At(Anchor::Bottom, {0, 30}, {1280, 250}))
                       .Picture(art::Panel())
                       .Bind(&MenuRecord::controls)
                       .Children({
                           Buttons(),
                           Label("LabelTimeStart", At(Anchor::BottomLeft, {36, 34}, {150, 44}), "0:00",
                                 Line(32, Align::Left))
                               .Bind(&MenuRecord::labelTimeStart),
                           PositionSlider(),
                           Label("LabelTimeEnd", At(Anchor::BottomRight, {-36, 34}, {150, 44}), "0:00",
                                 Line(32, Align::Right))
                               .Bind(&MenuRecord::labelTimeEnd),
                       }));
    return layout;
}

}  // namespace courtrover
