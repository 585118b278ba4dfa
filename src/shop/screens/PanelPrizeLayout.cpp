// A prize slot: the picture on a rounded tile, the amount along its bottom.

#include <string>
#include <utility>

#include "shop/screens/PanelPrize.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

// Sizes follow the shorter side, so the picture stays square in an oblong place.
Node PanelPrize::Layout(std::string name, const Place& place) {
    // For a place of 300 by 200 the side is 200: the picture is 120 square and the amount's text
    // size 40, while its label spans 288, taken from the full width less 12.
    const float side = std::min(place.size.x, place.size.y);
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanelLight, .radius = side * 0.12f, .rim = 4})
        .With<PanelPrize>()
        .Children({
            Node("ImagePreview", At(Anchor::Centre, {0, side * 0.1f}, {side * 0.6f, side * 0.6f}))
                .Picture(art::Icon("Star", "", palette::kGold))
                .Bind(&PanelPrize::imagePreview),
            Label("LabelAmount", At(Anchor::Bottom, {0, side * 0.04f}, {place.size.x - 12, side * 0.26f}), {},
                  text::Number(side * 0.2f))
                .Bind(&PanelPrize::labelAmount),
        });
}

}  // namespace courtrover
