// The slam-dunk game's popup, made on its own over the stadium: over a shade, a panel with the game's
// title (gold for golden attempts), what it says, the three prizes with the dunks each needs (the top prize
// first, ticked when won), the free and golden attempts left, the main button and the close button at the
// panel's corner.

#include <string>

#include "engine/anim/Animator.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/PopupSlamDunk.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace match_layout;

// Above the stadium's own screens.
constexpr int kSortingOrder = 20;
constexpr engine::Vector2 kFrame{1100, 880};
constexpr engine::Vector2 kPrizeRow{900, 110};
constexpr float kTopPrizeY = 140;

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
    return Node("PanelSlamDunkPrize" + std::to_string(slot), At(Anchor::Centre, {0, y}, kPrizeRow))
        .Picture(art::Panel(palette::kPanelLight))
        .With<PanelSlamDunkPrize>()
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

// The attempts left of a kind: its ball and the count.
Nodes Attempts(std::string kind, float x, engine::Color color,
               engine::Ref<engine::Text> PopupSlamDunk::*field) {
    return {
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
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, kFrame)).Picture(art::Panel()),
                Title("TitleNormal", "SLAM DUNK", palette::kInk, &PopupSlamDunk::titleNormal),
                Title("TitleGold", "GOLDEN DUNK", palette::kGold, &PopupSlamDunk::titleGold),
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
            .Children(Attempts("FreeShots", -200, palette::kAccent, &PopupSlamDunk::labelFreeShots))
            .Children(Attempts("GoldenShots", 200, palette::kGold, &PopupSlamDunk::labelGoldenShots))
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
