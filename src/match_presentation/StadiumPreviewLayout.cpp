// The stadium preview: its own object (inactive until the preview shows) with the stadium's name and crowd
// under the HUD's score bar, on a canvas of their own above the HUD.

#include "match_presentation/StadiumPreview.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {
constexpr int kPreviewSortingOrder = 5;
}  // namespace

const layout::Node& StadiumSpectate::Layout() {
    using namespace layout;
    static const Node layout =
        Node("StadiumSpectate")
            .With<StadiumSpectate>()
            .Inactive()
            .Child(Node("CanvasPreview")
                       .ScreenCanvas(kPreviewSortingOrder)
                       .Children({
                           Label("LabelPreview", At(Anchor::Top, {0, -150}, {1400, 90}), {}, text::Title())
                               .Bind(&StadiumSpectate::labelPreview),
                           Label("LabelStadium", At(Anchor::Top, {0, -250}, {1400, 60}), {},
                                 {.size = 44, .color = palette::kGold, .wrap = false, .translate = false})
                               .Bind(&StadiumSpectate::labelStadium),
                       }));
    return layout;
}

}  // namespace courtrover
