// The contents of the shop's piggy-bank, ads-pack and promotions panels: fixed in the panel (a rebuild
// fills and shows them rather than making tiles), each inside the panel's frame below its title.

#include <string>

#include "engine/ui/Image.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The content's rect inside its panel, as the grid panels have it.
Node ContentNode() {
    // All three panels start from this node, so they share the same insets and fill the content
    // member inherited from PanelShop.
    return Node("Content", Fill({0, 20, 0, 90})).Bind(&PanelShop::content);
}

// Gives the look and an empty button. The caller adds the handler and the caption, as
// ContentLayout does for ButtonOpen.
Node WideButton(std::string name, float y, engine::Color color) {
    return Node(std::move(name), At(Anchor::Bottom, {0, y}, {480, 96}))
        .Picture({.color = color, .radius = 30, .rim = 4, .takesTaps = true})
        .Button();
}

}  // namespace

// The parts are stacked from the top by fixed offsets: the picture runs from 10 to 270, the title
// from 280 to 336, the check boxes from 350 to 414 and the progress from 424 to 472. A taller part
// means moving those below it. Pack starts inactive, so the empty labels stay out of sight until
// there is a pack to show.
Node PanelShopAdsPack::ContentLayout() {
    Nodes boxes;
    // The boxes all have the same centred place because the row they go into spaces them out. With
    // boxes of 56 and gaps of 16, eight take 8 * 56 + 7 * 16 = 560, just the width of the row, so
    // more than eight would not fit.
    for (size_t i = 0; i < kCheckBoxes; ++i)
        boxes.push_back(Node("CheckBox" + std::to_string(i), At(Anchor::Centre, {}, {56, 56}))
                            .Picture({.color = palette::kPanelLight, .radius = 12, .rim = 3})
                            .BindSlot<PanelShopAdsPack>([i](PanelShopAdsPack & panel) -> auto& {
                                // The lambda returns a reference, as its auto& demands, so the
                                // bind fills the panel's own slot and not a copy. The index is
                                // captured by value because the loop variable is gone by the time
                                // the node is built.
                                return panel.checkBoxes[i];
                            }));
    return ContentNode().Child(
        Node("Pack", Fill())
            .Inactive()
            .Bind(&PanelShopAdsPack::panelPack)
            .Children({
                Node("ImagePack", At(Anchor::Top, {0, -10}, {260, 260}))
                    .Picture({.color = engine::Color::White()})
                    .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                    .Bind(&PanelShopAdsPack::imagePack),
                Label("LabelTitle", At(Anchor::Top, {0, -280}, {560, 56}), {}, text::Value(40))
                    .Bind(&PanelShopAdsPack::labelTitle),
                Label("LabelTier", At(Anchor::TopLeft, {20, -20}, {200, 48}), {}, text::Value(32))
                    .Bind(&PanelShopAdsPack::labelTier),
                Label("LabelAmount", At(Anchor::TopRight, {-20, -20}, {120, 48}), {}, text::Value(32))
                    .Bind(&PanelShopAdsPack::labelAmount),
                Node("CheckBoxes", At(Anchor::Top, {0, -350}, {560, 64})).Row(16).Children(std::move(boxes)),
                Label("LabelProgress", At(Anchor::Top, {0, -424}, {560, 48}), {}, text::Value(34))
                    .Bind(&PanelShopAdsPack::labelProgress),
                WideButton("ButtonOpen", 10, palette::kGreen)
                    .Button(&PanelShopAdsPack::OnOpenClicked)
                    .Bind(&PanelShopAdsPack::buttonOpen)
                    .Child(Caption({}, text::Value(40)).Bind(&PanelShopAdsPack::labelOpen)),
            }));
}

// The bank's own view, the one the last-chance popup shows too; hidden while there is no bank.
Node PanelShopPiggyBank::ContentLayout() {
    // Only the inner Bank node is switched on and off; the Content node around it stays active,
    // and piggyContent hides along with Bank.
    return ContentNode().Child(
        Node("Bank", Fill())
            .Inactive()
            .Bind(&PanelShopPiggyBank::panelBank)
            .Child(PiggyBankContent::Layout("PiggyContent").Bind(&PanelShopPiggyBank::piggyContent)));
}

// Unlike the other two, this content has no fixed children, just an empty row for promotion tiles.
// Three tiles of 300 with gaps of 24 and 24 at either end need 900 + 48 + 48 = 996.
Node PanelShopPromotions::ContentLayout() {
    return ContentNode().Row(24, {24, 0, 24, 0});
}

// One shared definition, built on the first call and returned by reference. Its width of 300
// decides how many tiles fit in the row above.
const Node& PanelShopPromotions::PromoSmallTemplate() {
    static const Node layout =
        PanelPromoSmall::Layout(kPanelPromoSmallTemplate, At(Anchor::Centre, {}, {300, 560}));
    return layout;
}

}  // namespace courtrover
