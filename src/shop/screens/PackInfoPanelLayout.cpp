// The pack-info panel: a dark card with the pack's name and tier across the top, its picture in the middle,
// and under it the card count, the most coins and gems, and the hint.

#include "shop/screens/PackInfoPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& PackInfoPanel::Layout() {
    static const Node panel =
        Node(kTemplate, At(Anchor::Centre, {}, {560, 720}))
            .Picture({.color = palette::kPanel, .radius = 28, .rim = 5})
            .With<PackInfoPanel>()
            .Children({
                Label("LabelHeader", At(Anchor::Top, {0, -24}, {520, 70}), {}, text::Value(56))
                    .Bind(&PackInfoPanel::labelHeader),
                Label("LabelTier", At(Anchor::Top, {0, -96}, {520, 44}), {},
                      {.size = 32, .color = palette::kGold, .translate = false})
                    .Bind(&PackInfoPanel::labelTier),
                Node("ImageCardPack", At(Anchor::Centre, {0, 40}, {260, 300}))
                    .Picture(art::Icon("Star", "", palette::kGold))
                    .Bind(&PackInfoPanel::imageCardPack),
                Label("LabelCards", At(Anchor::Bottom, {0, 170}, {520, 48}), {}, text::Value(36))
                    .Bind(&PackInfoPanel::labelCards),
                Label("LabelPrizes", At(Anchor::Bottom, {0, 110}, {520, 48}), {}, text::Value(30))
                    .Bind(&PackInfoPanel::labelPrizes),
                Label("LabelHint", At(Anchor::Bottom, {0, 24}, {520, 80}), {}, text::Value(28))
                    .Bind(&PackInfoPanel::labelHint),
            });
    return panel;
}

}  // namespace courtrover
