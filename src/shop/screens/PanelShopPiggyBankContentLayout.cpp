// The piggy bank's content: the grade at the top, the rewards in a row under it on their normal or gold
// ground, the bar of points with its text, the time left, the purchase button with the price (the bar moves
// over the button's row's reference when the bank is full), the info button and the test buttons.

#include "engine/ui/HorizontalLayoutGroup.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& PiggyBankContent::RewardHolderLayout() {
    static const Node holder("RewardHolder", At(Anchor::Centre, {}, {200, 260}));
    return holder;
}

Node PiggyBankContent::Layout(std::string name) {
    return Node(std::move(name), Fill())
        .With<PiggyBankContent>()
        .Children({
            Label("LabelGrade", At(Anchor::TopLeft, {40, -20}, {120, 60}), {}, text::Number(44))
                .Bind(&PiggyBankContent::labelGrade),
            Node("BackgroundNormal", At(Anchor::Top, {0, -90}, {600, 260}))
                .Picture(art::Panel(palette::kPanelLight))
                .Bind(&PiggyBankContent::backgroundNormal),
            Node("BackgroundGold", At(Anchor::Top, {0, -90}, {600, 260}))
                .Inactive()
                .SkewPicture({.color = palette::kGold, .radius = 28, .rim = 3})
                .Bind(&PiggyBankContent::backgroundGold),
            // A little wider than its ground: two prizes drawn together by the row's spacing still part.
            Node("Rewards", At(Anchor::Top, {0, -90}, {640, 260})).Row(0).Bind(&PiggyBankContent::rewardArea),
            PanelPiggyPoints::Layout("Progress", At(Anchor::Top, {0, -380}, {520, 80}))
                .Bind(&PiggyBankContent::progress)
                .Bind(&PiggyBankContent::progressRect),
            Label("LabelProgress", At(Anchor::Top, {0, -470}, {520, 56}), {}, text::Value(40))
                .Bind(&PiggyBankContent::labelProgress),
            // The full bar: wider and lower, by its anchor the bar's own.
            Node("ReferenceFull", At(Anchor::Top, {0, -400}, {580, 90}))
                .Bind(&PiggyBankContent::referenceFull),
            Node("PanelExpire", At(Anchor::Top, {0, -530}, {360, 48}))
                .Inactive()
                .Bind(&PiggyBankContent::panelExpire)
                .Child(
                    Label("LabelExpire", Fill(), {}, text::Value(32)).Bind(&PiggyBankContent::labelExpire)),
            ButtonNode("ButtonPurchase", At(Anchor::Bottom, {0, 30}, {420, 100}), {}, art::Accent(),
                       text::Button())
                .Inactive()
                .Button(&PiggyBankContent::OnPurchaseClicked)
                .Bind(&PiggyBankContent::buttonPurchase)
                .Child(Label("LabelPrice", Fill(), {}, text::Value(40)).Bind(&PiggyBankContent::labelPrice)),
            ButtonNode("ButtonInfo", At(Anchor::TopRight, {-30, -20}, {70, 70}), "?", art::Plain(),
                       text::Button())
                .Button(&PiggyBankContent::OnInfoClicked),
            ButtonNode("ButtonSimulateComplete", At(Anchor::BottomLeft, {20, 140}, {200, 56}), "FILL",
                       art::Plain(), text::Small())
                .Inactive()
                .Button(&PiggyBankContent::OnSimulateCompleteClicked)
                .Bind(&PiggyBankContent::buttonSimulateComplete),
            ButtonNode("ButtonSimulateExpire", At(Anchor::BottomLeft, {20, 140}, {200, 56}), "EXPIRE",
                       art::Plain(), text::Small())
                .Inactive()
                .Button(&PiggyBankContent::OnSimulateExpireClicked)
                .Bind(&PiggyBankContent::buttonSimulateExpire),
        });
}

}  // namespace courtrover
