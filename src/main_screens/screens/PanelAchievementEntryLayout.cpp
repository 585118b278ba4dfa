// An achievement entry of the profile's list: a panel row. At its left the large badge of the current step
// over the four small step badges; in the middle the description over the progress bar with its count, or
// for a finalized achievement its description with a tick after the text and every step's target; at its
// right the step's reward and the redeem button. The badges are star discs in each step's colour until the
// build has art of its own.

#include <memory>

#include "competition/screens/EarnedBadge.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Vector2 kEntry{1040, 200};
constexpr float kSmallBadge = 44;
// By step: common, rare, gold, epic.
constexpr engine::Color kStepColours[PanelAchievementEntry::kSteps] = {palette::kInkDim, palette::kBlue,
                                                                       palette::kGold, palette::kRed};

std::shared_ptr<engine::Sprite> StepBadge(engine::Color colour) {
    return PlaceholderArt::Badge("Star", colour, palette::kInk);
}

void DrawBadges(PanelAchievementEntry& entry) {
    for (const engine::Color colour : kStepColours) {
        entry.spritesSmallBadges.push_back(StepBadge(colour));
        entry.spritesBigBadges.push_back(StepBadge(colour));
    }
    entry.spriteSmallBadgeEmpty = PlaceholderArt::Badge("Star", palette::kPanelLight, palette::kInkDim);
    entry.spriteBigBadgeEmpty = entry.spriteSmallBadgeEmpty;
    entry.materialGlow = std::make_shared<engine::Material>();
}

Node SmallBadge(int step) {
    const float x = (static_cast<float>(step) - 1.5f) * (kSmallBadge + 6);
    return Node("ImageSmallBadge" + std::to_string(step + 1),
                At(Anchor::Bottom, {x, 12}, {kSmallBadge, kSmallBadge}))
        .Picture(art::Flat(engine::Color::White()))
        .Bind(&PanelAchievementEntry::imagesSmallBagdes);
}

Node Left() {
    return Node("PanelLeft", At(Anchor::Left, {16, 0}, {210, 180}))
        .Bind(&PanelAchievementEntry::panelLeft)
        .Children({
            Node("ImageBigBadge", At(Anchor::Top, {0, -6}, {110, 110}))
                .Picture(art::Flat(engine::Color::White()))
                .Bind(&PanelAchievementEntry::imageBigBadge),
            SmallBadge(0),
            SmallBadge(1),
            SmallBadge(2),
            SmallBadge(3),
        });
}

Node Progress() {
    return Node("PanelAchievementProgress", At(Anchor::Left, {240, 0}, {480, 180}))
        .Bind(&PanelAchievementEntry::panelAchievementProgress)
        .Children({
            Label("LabelDescription", At(Anchor::Top, {0, -10}, {480, 90}), {},
                  {.size = 30, .align = Align::Left, .color = palette::kInk, .translate = false})
                .Bind(&PanelAchievementEntry::labelDescription),
            Node("SliderProgress", At(Anchor::Bottom, {0, 20}, {480, 52}))
                .Picture(art::Groove())
                .Children({
                    Node("Fill", Fill({4, 4, 4, 4}))
                        .Picture({.color = palette::kGreen, .radius = 10})
                        .Setup<engine::Image>([](engine::Image& image) {
                            image.SetType(engine::Image::Type::Filled);
                            image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                            image.SetFillOrigin(0);
                            image.SetFillAmount(0);
                        })
                        .Bind(&PanelAchievementEntry::sliderProgress),
                    Label("LabelProgress", Fill(), {}, text::Value(30))
                        .Bind(&PanelAchievementEntry::labelProgress),
                }),
        });
}

Node FinalizedValue(int step) {
    const float x = static_cast<float>(step) * 150;
    return Label("LabelValueFinalized" + std::to_string(step + 1), At(Anchor::BottomLeft, {x, 20}, {140, 50}),
                 {}, {.size = 30, .color = kStepColours[step], .translate = false})
        .Bind(&PanelAchievementEntry::labelsValuesFinalized);
}

// Its pivot at its left edge, so that the description's local x is where its text starts and the tick can
// follow the text's width.
Node Finalized() {
    return Node("PanelAchievementFinalized", At(Anchor::Left, {40, 0}, {960, 180}))
        .Inactive()
        .Bind(&PanelAchievementEntry::panelAchievementFinalized)
        .Children({
            Label(
                "LabelDescriptionFinalized", At(Anchor::Left, {0, 40}, {800, 70}), {},
                {.size = 32, .align = Align::Left, .color = palette::kInk, .wrap = false, .translate = false})
                .Bind(&PanelAchievementEntry::labelDescriptionFinalized),
            Node("ImageCheckMark", At(Anchor::Left, {0, 40}, {48, 48}))
                .Picture(art::Icon("Check", "", palette::kGreen))
                .Bind(&PanelAchievementEntry::imageCheckMark),
            FinalizedValue(0),
            FinalizedValue(1),
            FinalizedValue(2),
            FinalizedValue(3),
        });
}

Node Right() {
    return Node("PanelRight", At(Anchor::Right, {-16, 0}, {290, 180}))
        .Bind(&PanelAchievementEntry::panelRight)
        .Children({
            Label("LabelRewards", At(Anchor::Top, {0, -4}, {290, 40}), "REWARD", text::Small())
                .Bind(&PanelAchievementEntry::labelRewards),
            Node("PanelRewards", At(Anchor::Top, {0, -44}, {290, 90}))
                .Row(8)
                .Bind(&PanelAchievementEntry::panelRewards),
            ButtonNode("ButtonRedeem", At(Anchor::Bottom, {0, 6}, {250, 70}), "REDEEM", art::Accent(),
                       text::Button())
                .Inactive()
                .Button(&PanelAchievementEntry::OnRedeemClicked)
                .Bind(&PanelAchievementEntry::buttonRedeem),
        });
}

}  // namespace

const Node& PanelAchievementEntry::Layout() {
    // The animator first, so that the values it keys are there when the entry's own update reads them.
    static const Node entry = Node("PanelAchievementEntry", At(Anchor::Top, {}, kEntry))
                                  .Picture(art::Panel(palette::kPanel))
                                  .Animator("achievement_entry")
                                  .Bind(&PanelAchievementEntry::animator)
                                  .With<PanelAchievementEntry>(&DrawBadges)
                                  .Children({Left(), Progress(), Finalized(), Right()});
    return entry;
}

const Node& PanelAchievementEntry::EarnedBadgeLayout() {
    static const Node flash =
        Node("EarnedBadge", Fill())
            .With<EarnedBadge>()
            .Child(
                Node("Badge", Fill()).Picture(art::Flat(engine::Color::White())).Bind(&EarnedBadge::badge));
    return flash;
}

}  // namespace courtrover
