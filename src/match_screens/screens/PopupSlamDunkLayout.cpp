// The slam-dunk game's popup, made on its own over the stadium: over a shade, a panel with the game's
// title (gold for golden attempts), what it says, the three prizes with the dunks each needs (the top prize
// first, ticked when won), the free and golden attempts left, the main button and the close button at the
// panel's corner.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace match_layout;

// Above the stadium's own screens.
constexpr int kSortingOrder = 20;
constexpr engine::Vector2 kFrame{1100, 880};
constexpr engine::Vector2 kPrizeRow{900, 110};
constexpr float kTopPrizeY = 140;
// The deep gold that golden attempts' panels stand on, under the gold of their rims.
constexpr engine::Color kDeepGold{0.45f, 0.32f, 0.06f, 1};

// A rounded plate painted in its own colour (its image stays white), so that swapping the sprite alone
// changes how it looks.
std::shared_ptr<engine::Sprite> Plate(float radius, float rim, engine::Color color) {
    const auto shape = PlaceholderArt::Rounded(radius, rim);
    const engine::Texture2D& source = *shape->texture;
    auto texture = std::make_shared<engine::Texture2D>(source.Width(), source.Height());
    std::vector<engine::Color> pixels = source.GetPixels();
    for (engine::Color& pixel : pixels)
        pixel = pixel * color;
    texture->SetPixels(pixels);
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), shape->rect, shape->pivot, shape->pixelsPerUnit,
                                  shape->border);
}

// Each kind of plate in the plain style and in the golden one, drawn once.
struct StylePlates {
    std::shared_ptr<engine::Sprite> normal;
    std::shared_ptr<engine::Sprite> golden;
};
const StylePlates& FramePlates() {
    static const StylePlates plates{Plate(28, 0, palette::kPanel), Plate(28, 10, kDeepGold)};
    return plates;
}
const StylePlates& TitlePlates() {
    static const StylePlates plates{Plate(24, 0, palette::kAccent), Plate(24, 6, palette::kGold)};
    return plates;
}
const StylePlates& PrizePlates() {
    static const StylePlates plates{Plate(18, 0, palette::kPanelLight), Plate(18, 5, kDeepGold)};
    return plates;
}

// A plate: its image white, showing the plain style's sprite until the popup picks its style.
Node Plated(std::string name, const Place& place, const StylePlates& plates) {
    return Node(std::move(name), place)
        .Picture({.color = engine::Color::White()})
        .Setup<engine::Image>([&plates](engine::Image& image) { image.SetSprite(plates.normal); });
}

Node Title(std::string name, std::string text, engine::Color color,
           engine::Ref<engine::SceneObject> PopupSlamDunk::*field) {
    return Label(std::move(name), At(Anchor::Centre, {0, 360}, {760, 100}), std::move(text),
                 {.size = 76, .color = color, .wrap = false})
        .Bind(field);
}

// What the prize rows stand on: plain for free attempts, rimmed in gold for golden ones.
Node Content(std::string name, const Art& art, engine::Ref<engine::SceneObject> PopupSlamDunk::*field) {
    const float height = kPrizeRow.y * 3 + 20 * 2 + 40;
    return Node(std::move(name),
                At(Anchor::Centre, {0, kTopPrizeY - kPrizeRow.y - 20}, {kPrizeRow.x + 40, height}))
        .Picture(art)
        .Bind(field);
}

// One prize: its picture and amount at the left, the dunks it needs at the right, the tick once won.
Node Prize(int slot) {
    const float y = kTopPrizeY - static_cast<float>(slot) * (kPrizeRow.y + 20);
    return Plated("PanelSlamDunkPrize" + std::to_string(slot), At(Anchor::Centre, {0, y}, kPrizeRow),
                  PrizePlates())
        .With<PanelSlamDunkPrize>([](PanelSlamDunkPrize& prize) {
            prize.spriteBackgroundNormal = PrizePlates().normal;
            prize.spriteBackgroundGolden = PrizePlates().golden;
        })
        .Bind(&PanelSlamDunkPrize::imageBackground)
        .Wire<PanelSlamDunkPrize>([slot](PanelSlamDunkPrize& prize, const NodeContext& node) {
            if (PopupSlamDunk* popup = node.Nearest<PopupSlamDunk>())
                popup->panelSlamDunkPrize[static_cast<size_t>(slot)] = &prize;
        })
        .Children({
            Node("ImageCurrency", At(Anchor::Left, {30, 0}, {84, 84}))
                .Picture(art::Icon("Coin", {}, palette::kGold))
                .Bind(&PanelSlamDunkPrize::imageCurrency),
            Label("LabelAmount", At(Anchor::Left, {130, 0}, {300, 70}), {}, text::Value(44, Align::Left))
                .Bind(&PanelSlamDunkPrize::labelAmount),
            Label("LabelDescription", At(Anchor::Right, {-130, 0}, {340, 60}), {},
                  text::Value(36, Align::Right))
                .Bind(&PanelSlamDunkPrize::labelDescription),
            Node("ImageWon", At(Anchor::Right, {-30, 0}, {80, 80}))
                .Inactive()
                .Picture(art::Icon("Check", {}, palette::kGreen))
                .Bind(&PanelSlamDunkPrize::imageWon),
        });
}

// The attempts left of a kind: its ball and the count on a background tinted in the popup's style.
Nodes Attempts(std::string kind, float x, engine::Color color,
               engine::Ref<engine::Text> PopupSlamDunk::*field,
               engine::Ref<engine::Image> PopupSlamDunk::*background) {
    return {
        Node("Background" + kind, At(Anchor::Centre, {x, -250}, {280, 88}))
            .Picture(art::Panel())
            .Bind(background),
        Node("Icon" + kind, At(Anchor::Centre, {x - 60, -250}, {64, 64}))
            .Picture(art::Icon("Ball", {}, color)),
        Label("Label" + kind, At(Anchor::Centre, {x + 40, -250}, {110, 64}), {}, text::Value(44, Align::Left))
            .Bind(field),
    };
}

}  // namespace

const layout::Node& PopupSlamDunk::Layout() {
    static const Node layout =
        RootScreenNode<PopupSlamDunk>("PopupSlamDunk", kSortingOrder)
            .Setup<engine::Animator>(
                [](engine::Animator& animator) { animator.SetController("popup_slam_dunk"); })
            .Setup<PopupSlamDunk>([](PopupSlamDunk& popup) {
                popup.spritePopupFrameNormal = FramePlates().normal;
                popup.spritePopupFrameGolden = FramePlates().golden;
                popup.spriteTitleFrameNormal = TitlePlates().normal;
                popup.spriteTitleFrameGolden = TitlePlates().golden;
                popup.colorBackgroundDunksNormal = palette::kPanelLight;
                popup.colorBackgroundDunksGolden = kDeepGold;
            })
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Plated("Frame", At(Anchor::Centre, {}, kFrame), FramePlates())
                    .Bind(&PopupSlamDunk::panelFrame),
                Plated("TitlePlate", At(Anchor::Centre, {0, 360}, {820, 120}), TitlePlates())
                    .Bind(&PopupSlamDunk::panelTitle),
                Title("TitleNormal", "SLAM DUNK", palette::kInk, &PopupSlamDunk::titleNormal),
                Title("TitleGold", "GOLDEN DUNK", palette::kNight, &PopupSlamDunk::titleGold),
                Label("LabelHeader", At(Anchor::Centre, {0, 270}, {1000, 70}), {}, text::Value(44))
                    .Bind(&PopupSlamDunk::labelHeader),
                Content("PanelContentNormal", art::Panel(palette::kPanel),
                        &PopupSlamDunk::panelContentNormal),
                Content("PanelContentGolden", {.color = palette::kGold, .radius = 28, .rim = 6},
                        &PopupSlamDunk::panelContentGolden),
                Prize(0),
                Prize(1),
                Prize(2),
            })
            .Children(Attempts("FreeShots", -200, palette::kAccent, &PopupSlamDunk::labelFreeShots,
                               &PopupSlamDunk::imageBackgroundDunksNormal))
            .Children(Attempts("GoldenShots", 200, palette::kGold, &PopupSlamDunk::labelGoldenShots,
                               &PopupSlamDunk::imageBackgroundDunksGolden))
            .Children({
                Node("ButtonOk", At(Anchor::Centre, {0, -350}, {480, 120}))
                    .Picture(art::Accent())
                    .Button(&PopupSlamDunk::OnOkClicked)
                    .Bind(&PopupSlamDunk::buttonOk)
                    .Child(Label("Label", Fill({16, 0, 16, 0}), {},
                                 {.size = 40, .color = palette::kInk, .translate = false})
                               .Bind(&PopupSlamDunk::labelButtonOk)),
                CloseButton("ButtonCancel",
                            At(Anchor::Centre, {kFrame.x / 2 - 60, kFrame.y / 2 - 60}, {100, 100}))
                    .Button(&PopupSlamDunk::OnCancelClicked)
                    .Bind(&PopupSlamDunk::buttonCancel),
            });
    return layout;
}

}  // namespace courtrover
