// The privacy-policy popup: a panel over a shade with its title and the accept button.

#include "services/screens/PopupPolicy.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

const layout::Node& PopupPolicy::Layout() {
    using namespace layout;
    static const Node layout =
        ScreenNode<PopupPolicy>("PopupPolicy")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1100, 600}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelText", At(Anchor::Top, {0, -60}, {1000, 300}), "PRIVACY POLICY",
                              text::Header()),
                        ButtonNode("ButtonAccept", At(Anchor::Bottom, {0, 60}, {400, 110}), "ACCEPT",
                                   art::Accent(), text::Button())
                            .Button(&PopupPolicy::OnAcceptClicked)
                            .Bind(&PopupPolicy::buttonAccept),
                    }),
            });
    return layout;
}

}  // namespace courtrover
