// The shop popup: its panel over a shade, a title and the close button, which the back key presses too.

#include "shop/screens/PopupShop.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

const layout::Node& PopupShop::Layout() {
    using namespace layout;
    static const Node layout =
        ScreenNode<PopupShop>("PopupShop")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1500, 860}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -40}, {1000, 100}), "SHOP", text::Header()),
                        Node("ButtonClose", At(Anchor::TopRight, {-30, -30}, {110, 110}))
                            .Picture(art::Icon({}, "Close", palette::kPanelLight))
                            .Button(&PopupShop::PopMenu)
                            .BackKey(),
                    }),
            });
    return layout;
}

}  // namespace courtrover
