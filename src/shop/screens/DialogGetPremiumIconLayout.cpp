// The premium icon's dialog: the generic dialog's frame and buttons, the icon's picture in its middle.

#include "engine/ui/RawImage.h"
#include "shop/screens/DialogGetPremiumIcon.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& DialogGetPremiumIcon::Layout() {
    // Built on the first call and shared by the later ones, so the wiring takes its dialog from
    // the arguments and captures nothing.
    static const Node layout =
        Dialog::Layout(kTemplate,
                       {.header = "PREMIUM APP ICON", .text = {}, .left = "OK", .middle = {}, .right = {}})
            .With<DialogGetPremiumIcon>()
            .Wire<DialogGetPremiumIcon>([](DialogGetPremiumIcon& icon, const NodeContext& node) {
                icon.dialog = node.Part<Dialog>();
                // The link runs both ways: the delegate holds its dialog and the dialog gets this
                // delegate's address, which is skipped when the node has no Dialog part.
                if (icon.dialog) icon.dialog->dialogDelegate = &icon;
            })
            .Child(Node("ImagePremiumIcon", At(Anchor::Centre, {0, 20}, {260, 260}))
                       .With<engine::RawImage>()
                       .Bind(&DialogGetPremiumIcon::imagePremiumIcon));
    return layout;
}

}  // namespace courtrover
