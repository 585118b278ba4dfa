// A prize with its amount bar: the prize's name over a rounded bar that holds the icon, the level and the
// cards or the amount; the count ("x3") at the top right. It fades in through its canvas group.

#include "engine/anim/Animator.h"
#include "shop/screens/RedeemCardPackContentPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& RedeemCardPackContentPanel::Layout() {
    static const Node panel =
        Node(kTemplate, At(Anchor::Centre, {}, {520, 220}))
            .Picture({.color = palette::kPanel, .radius = 24, .rim = 4})
            .With<RedeemCardPackContentPanel>()
            .Group()
            .Animator("redeem_content")
            .Bind(&RedeemCardPackContentPanel::animator)
            .Children({
                Label("LabelItemDescription", At(Anchor::Top, {0, -18}, {400, 60}), {}, text::Value(40))
                    .Bind(&RedeemCardPackContentPanel::labelItemDescription),
                Label("LabelCount", At(Anchor::TopRight, {-16, -18}, {100, 60}), {},
                      {.size = 40, .color = palette::kGold, .translate = false})
                    .Bind(&RedeemCardPackContentPanel::labelCount),
                Node("PanelAmount", At(Anchor::Bottom, {0, 24}, {460, 80}))
                    .Inactive()
                    .Picture(art::Groove())
                    .With<RedeemCardPackAmountPanel>()
                    .Bind(&RedeemCardPackContentPanel::panelAmount)
                    .Children({
                        Node("Icon", At(Anchor::Left, {10, 0}, {64, 64}))
                            .Picture(art::Icon("Star", "", palette::kGold))
                            .Bind(&RedeemCardPackAmountPanel::icon),
                        Label("LabelUpgradeLevel", At(Anchor::Left, {84, 0}, {64, 64}), {}, text::Number(36))
                            .Bind(&RedeemCardPackAmountPanel::labelUpgradeLevel),
                        Label("LabelCards", At(Anchor::Right, {-16, 0}, {290, 64}), {}, text::Value(36))
                            .Bind(&RedeemCardPackAmountPanel::labelCards),
                    }),
            });
    return panel;
}

}  // namespace courtrover
