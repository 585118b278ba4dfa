/*
 * Lays out a pill with an icon and an amount, and sets that amount at once or by counting. The
 * layout binds countingValue and labelAmount to the same node, so both work on one text; SetValue
 * uses the label only when there is no counter.
 */
#include "ui/PanelPlayerEntryFee.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CountingValue.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

layout::Node PanelPlayerEntryFee::Layout(std::string name, const layout::Place& place,
                                         const layout::Art& icon) {
    using namespace layout;
    // The icon stands out of the pill's left end, as large as the pill is tall.
    const float side = place.size.y;
    // Every measure follows the height: a pill 90 tall gets a corner radius of 45, an icon 99
    // across shifted 18 to the left, and digits of size 54.
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanel, .radius = side / 2, .rim = 3})
        .With<PanelPlayerEntryFee>()
        .Children({
            Node("ImageIcon", At(Anchor::Left, {-side * 0.2f, 0}, {side * 1.1f, side * 1.1f}))
                .Picture(icon)
                .Bind(&PanelPlayerEntryFee::imageIcon),
            CountingValue::Layout("LabelAmount", Fill({side, 0, side * 0.3f, 0}), text::Number(side * 0.6f))
                .Bind(&PanelPlayerEntryFee::countingValue)
                .Bind(&PanelPlayerEntryFee::labelAmount),
        });
}

void PanelPlayerEntryFee::SetValue(int32_t amount, bool animated) {
    if (countingValue) {
        if (animated)
            countingValue->SetValue(amount, true);
        else
            countingValue->SetBaseValue(amount);
    } else if (labelAmount) {
        labelAmount->SetText(std::to_string(amount));
    }
}

void PanelPlayerEntryFee::SetAmount(int32_t amount) {
    // The counter takes its base first and the label is written last, so the text with grouped
    // thousands is the one that stays.
    if (countingValue) countingValue->SetBaseValue(amount);
    if (labelAmount) labelAmount->SetText(engine::Format("{0:N0}", amount));
}

void PanelPlayerEntryFee::CountTo(int32_t value) {
    if (!countingValue) return;
    // The threshold stays at 0 on the counter, so later animated SetValue calls run with it too.
    countingValue->animationThreshold = 0;
    countingValue->SetValue(value, true);
}

engine::Vector3 PanelPlayerEntryFee::GetIconPosition() const {
    // Without an icon the panel's own position stands in, so callers get a usable point either
    // way.
    if (imageIcon) return imageIcon->Owner().GetTransform().Position();
    return Owner().GetTransform().Position();
}

}  // namespace courtrover
