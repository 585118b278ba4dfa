// The rewarded Facebook offer: a panel over a shade with its title, the reward's tile (which connects), the
// line that says what it takes, and the way back.

#include "services/screens/PopupFacebook.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

// ShopNodeRoot is left empty here: ShowReward places the tile under it at the first opening that
// has an offer, so the binding has to exist by then. The back key and the BACK button share one
// handler, so both leave without calling the caller back.
const layout::Node& PopupFacebook::Layout() {
    using namespace layout;
    // Built on the first call and shared by later ones. The button centres lie 460 apart (-230 to
    // 230) and each button is 400 wide, which leaves a gap of 60; widening either by more than
    // that makes them overlap.
    static const Node layout =
        ScreenNode<PopupFacebook>("PopupFacebook")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1100, 820}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -50}, {1000, 110}), "CONNECT WITH FACEBOOK",
                              text::Header()),
                        Label("LabelContent", At(Anchor::Top, {0, -160}, {1000, 100}),
                              "CONNECT YOUR ACCOUNT AND GET A FREE REWARD!", text::Body()),
                        Node("ShopNodeRoot", At(Anchor::Centre, {0, -50}, {360, 380}))
                            .Bind(&PopupFacebook::shopNodeRoot),
                        ButtonNode("ButtonBack", At(Anchor::Bottom, {-230, 50}, {400, 110}), "BACK",
                                   art::Plain(), text::Button())
                            .Button(&PopupFacebook::OnBackClicked)
                            .Bind(&PopupFacebook::buttonBack)
                            .BackKey(&PopupFacebook::OnBackClicked),
                        ButtonNode("ButtonLogin", At(Anchor::Bottom, {230, 50}, {400, 110}), "CONNECT",
                                   art::Accent(), text::Button())
                            .Button(&PopupFacebook::OnLoginClicked)
                            .Bind(&PopupFacebook::buttonLogin),
                    }),
            });
    // Returning a reference is sound because the node is static and outlives the call.
    return layout;
}

}  // namespace courtrover
