// The player's card, made for the main menu header's 640 x 140 slot: his picture in its frame at the left,
// with the count badge on the frame's shoulder and the edit button at its foot; beside it his name and flag,
// and below them the rank badge and the experience bar; in test builds two small buttons hang under the
// card.

#include "competition/Badge.h"
#include "competition/RankStatus.h"
#include "competition/XPBar.h"
#include "engine/ui/Image.h"
#include "main_screens/screens/PanelUser.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The edit button and the badge are children of the frame, so their offsets count from its corners
// and they move with it. The picture is inset by 7 on each side, which leaves 110 x 110 of the 124
// x 124 frame and lets the white ellipse show as a ring. The badge's number is bound to
// Badge::labelValue, not to a field of the panel, so Badge must be added to the node around it.
Node Portrait() {
    return Node("ImageFrame", At(Anchor::Left, {12, 0}, {124, 124}))
        .Picture({.shape = Shape::Ellipse, .color = engine::Color::White(), .radius = 0})
        .Bind(&PanelUser::imageFrame)
        .Children({
            Node("ImageProfilePicture", Fill({7, 7, 7, 7}))
                .Picture(art::Icon({}, "?", palette::kPanelLight))
                .Bind(&PanelUser::imageProfilePicture),
            Node("ButtonEdit", At(Anchor::BottomRight, {10, -8}, {50, 50}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kAccent, .radius = 0, .takesTaps = true})
                .Button(&PanelUser::OnEditClicked)
                .Bind(&PanelUser::buttonEdit)
                .Child(Caption("EDIT", {.size = 16, .color = palette::kInk, .wrap = false})),
            Node("Badge", At(Anchor::TopRight, {10, 8}, {46, 46}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .radius = 0, .rim = 0.1f})
                .With<Badge>()
                .Bind(&PanelUser::badge)
                .Child(Node("LabelValue", Fill()).Text({}, text::Number(28)).Bind(&Badge::labelValue)),
        });
}

// Its left edge at 152 lines up with the name above. It ends at 152 + 62 = 214, which leaves 14
// before the experience bar at 228. The label starts empty, belongs to RankStatus and is kept out
// of translation.
Node Rank() {
    return Node("RankStatus", At(Anchor::BottomLeft, {152, 12}, {62, 62}))
        .Picture(art::Icon({}, {}, palette::kGold))
        .With<RankStatus>()
        .Bind(&PanelUser::rankStatus)
        .Child(Node("LabelRank", Fill())
                   .Text({}, {.size = 32, .color = palette::kNight, .wrap = false, .translate = false})
                   .Bind(&RankStatus::labelRank));
}

// The bar runs from 228 to 228 + 396 = 624, so 16 of the card's 640 stay free at the right. Both
// the fill and the number are bound to XPBar.
Node ExperienceBar() {
    return Node("XPBar", At(Anchor::BottomLeft, {228, 20}, {396, 46}))
        .Picture(art::Groove())
        .With<XPBar>()
        .Bind(&PanelUser::xpBar)
        .Children({
            Node("Fill", Fill({4, 4, 4, 4}))
                .Picture({.color = palette::kGreen, .radius = 12})
                .Setup<engine::Image>([](engine::Image& image) {
                    // A filled image draws only the part given by its fill amount, so progress is
                    // shown without resizing the node.
                    image.SetType(engine::Image::Type::Filled);
                    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                    image.SetFillOrigin(0);
                    // Starts empty, so no full bar shows before a value is set.
                    image.SetFillAmount(0);
                })
                .Bind(&XPBar::imageFill),
            Node("LabelXP", Fill()).Text({}, text::Value(24)).Bind(&XPBar::labelXP),
        });
}

// The click handler and the field come in as member pointers, so one builder serves both buttons.
// The button starts inactive and stays hidden until it is activated. With y at -62 and a height of
// 52 its top lies at -10, a gap of 10 below the card.
Node DebugButton(std::string name, float x, std::string caption, void (PanelUser::*onClick)(),
                 engine::Ref<engine::Button> PanelUser::*field) {
    return Node(std::move(name), At(Anchor::BottomLeft, {x, -62}, {190, 52}))
        .Inactive()
        .Picture(art::Plain())
        .Button(onClick)
        .Bind(field)
        .Child(Caption(std::move(caption), {.size = 24, .color = palette::kInk, .wrap = false}));
}

}  // namespace

// The name ends at 152 + 390 = 542 and the flag begins at 640 - 16 - 66 = 558, so a long name has
// 16 to spare before the flag. The name is the player's own text and is not translated. The debug
// buttons are 190 wide and start at 152 and 352, which leaves 10 between them.
layout::Node PanelUser::Layout(std::string name, const layout::Place& place) {
    return Node(std::move(name), place)
        .Picture(art::Panel())
        .With<PanelUser>()
        .Children({
            Portrait(),
            Label(
                "LabelUserName", At(Anchor::TopLeft, {152, -14}, {390, 52}), {},
                {.size = 40, .align = Align::Left, .color = palette::kInk, .wrap = false, .translate = false})
                .Bind(&PanelUser::labelUserName),
            Node("ImageCountry", At(Anchor::TopRight, {-16, -18}, {66, 44}))
                .Picture({.shape = Shape::Rectangle, .color = engine::Color::White(), .radius = 0})
                .Bind(&PanelUser::imageCountry),
            Rank(),
            ExperienceBar(),
            DebugButton("ButtonDebugAddXP", 152, "+ XP", &PanelUser::OnDebugAddXP,
                        &PanelUser::buttonDebugAddXP),
            DebugButton("ButtonDebugResetXP", 352, "RESET XP", &PanelUser::OnDebugReseteXP,
                        &PanelUser::buttonDebugResetXP),
        });
}

}  // namespace courtrover
