// The reward panels: a header's balance pill (symbol, counting balance, a plus to get more), the piggy
// bank's bar (pig, groove with its fill, lock or "FULL"), and a reward's icon with its amount.

#include <string>
#include <utility>

#include "collection/screens/ClothNode.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "shop/screens/CardTemplates.h"
#include "shop/screens/DrawnLooks.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PanelReward.h"
#include "ui/CountingValue.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

Node PanelCurrency::Layout(std::string name, const Place& place, const std::string& currency) {
    const float side = place.size.y;
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanel, .radius = side / 2, .rim = 3})
        .With<PanelCurrency>([currency](PanelCurrency& panel) { panel.currency = currency; })
        .Children({
            Node("ImageCurrencySymbol", At(Anchor::Left, {-side * 0.2f, 0}, {side * 1.1f, side * 1.1f}))
                .Picture(CurrencySymbol(currency))
                .Bind(&PanelCurrency::imageCurrencySymbol),
            CountingValue::Layout("LabelBalance", Fill({side, 0, side * 1.1f, 0}), text::Number(side * 0.6f))
                .Bind(&PanelCurrency::countingValue),
            Node("ButtonAddCurrency", At(Anchor::Right, {-side * 0.1f, 0}, {side * 0.8f, side * 0.8f}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kGreen, .radius = 0, .takesTaps = true})
                .Button(&PanelCurrency::OnAddCurrencyClicked)
                .Bind(&PanelCurrency::buttonAddCurrency)
                .Child(Node("ImageGetMore", Fill())
                           .Bind(&PanelCurrency::imageGetMore)
                           .Child(Caption("+", text::Value(side * 0.6f)))),
        });
}

// Sized from the height like the currency pill. At a height of 100 the pig covers the first 100,
// the groove starts at 105 and stops 50 short of the right edge, and the lock, 80 wide, overlaps
// the groove's last 30. The lock is visible at first and "FULL" is not; the panel's own code
// changes that through the bound parts.
Node PanelPiggyPoints::Layout(std::string name, const Place& place) {
    const float side = place.size.y;
    return Node(std::move(name), place)
        .With<PanelPiggyPoints>([](PanelPiggyPoints& bar) {
            // Both looks are made when the component is set up, so changing the fill between
            // normal and gold is only a matter of picking one of the two.
            bar.fillBarNormal = DrawnRoundedLook(palette::kAccent, "PiggyFillNormal", 10, 0);
            bar.fillBarGold = DrawnRoundedLook(palette::kGold, "PiggyFillGold", 10, 0);
        })
        .Animator("piggy_points")
        .Bind(&PanelPiggyPoints::animator)
        .Children({
            Node("SliderProgress", Fill({side * 1.05f, side * 0.2f, side * 0.5f, side * 0.2f}))
                .Picture(art::Groove())
                .With<engine::Slider>()
                .Bind(&PanelPiggyPoints::sliderProgress)
                // White: the fill's own picture gives its colour, normal or gold once the bank is full.
                .Child(Node("Fill", Fill({4, 4, 4, 4}))
                           .Picture({.color = engine::Color::White(), .radius = 10})
                           .Bind(&PanelPiggyPoints::imageProgressFill))
                .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                    // The slider needs the rect of its fill, which is a child, so this is done in
                    // a wiring step and not where the slider is added. The part is found by name:
                    // renaming the "Fill" node means changing this string as well.
                    slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                    // Gives the bar a defined starting value before any balance arrives.
                    slider.SetValue(kEmptyShare);
                }),
            Node("ImagePig", At(Anchor::Left, {0, 0}, {side, side}))
                .Picture({.shape = Shape::Ellipse, .color = {0.96f, 0.62f, 0.72f, 1}, .radius = 0})
                .Bind(&PanelPiggyPoints::imagePig),
            Node("ImageLock", At(Anchor::Right, {0, 0}, {side * 0.8f, side * 0.8f}))
                .Picture(art::Icon("Lock", "", palette::kInk))
                .Bind(&PanelPiggyPoints::imageLock),
            Label("LabelFull", Fill({side, 0, side * 0.5f, 0}), "FULL", text::Value(side * 0.45f))
                .Inactive()
                .Bind(&PanelPiggyPoints::labelFull),
        });
}

// Four icons share one place, and only the currency icon starts active, with the "CN" symbol and
// an amount of "0" as a start. Code that shows another kind of reward has to switch the currency
// icon off as well as its own on, or the two overlap. The LayoutElement is bound so that the
// panel's size within a row can be steered.
Node PanelReward::Layout(std::string name, const Place& place) {
    const float side = place.size.y;
    // The icon is a square 8 smaller than the panel's height. At a height of 60 it is 52 across,
    // with 4 free to its left, above and below; it ends at 56 and the amount starts at 64.
    const Place icon = At(Anchor::Left, {4, 0}, {side - 8, side - 8});
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanelLight, .radius = 14, .rim = 3})
        .With<PanelReward>()
        .With<engine::LayoutElement>()
        .Bind(&PanelReward::layoutElement)
        .Wire<PanelReward>([](PanelReward& panel, const NodeContext& node) {
            // Asked for without a name, unlike the slider's "Fill": the background is the picture
            // on the panel's own node and not on a child.
            panel.background = node.Part<engine::Image>();
        })
        .Children({
            Node("IconCurrency", icon).Picture(CurrencySymbol("CN")).Bind(&PanelReward::iconCurrency),
            // The pack's box, drawn in its own colours and proportions.
            Node("IconCardPack", icon)
                .Inactive()
                .Picture({.color = engine::Color::White(), .radius = 10})
                .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                .Bind(&PanelReward::iconCardPack),
            Node("IconPlayer", icon)
                .Inactive()
                .Picture({.color = palette::kPanel, .radius = 10})
                .Bind(&PanelReward::iconPlayer),
            Node("IconCloth", icon)
                .Inactive()
                .Bind(&PanelReward::iconCloth)
                .Child(ClothNode::Layout("ClothNode", Fill()).Bind(&PanelReward::clothNode)),
            Label("LabelAmount", Fill({side + 4, 0, 8, 0}), "0", text::Number(side * 0.5f))
                .Bind(&PanelReward::labelAmount),
        });
}

// Builds a new panel under the row on each call, with a layout made for that size instead of a
// shared static one. The scene owns the result and the caller just gets a reference to it, which
// must not be used after the row is destroyed. Panels added to one row all carry the name
// "PanelReward", so keep the returned reference rather than searching by name.
PanelReward& PanelReward::AddTo(engine::Transform& row, engine::Vector2 size) {
    engine::SceneObject& made =
        LayoutBuilder::Build(Layout("PanelReward", At(Anchor::Centre, {}, size)), &row);
    // The component is certain to be there because Layout adds it to the root node; without that
    // the dereference would fail.
    return *made.GetComponent<PanelReward>();
}

}  // namespace courtrover
