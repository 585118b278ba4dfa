// The targeted-ads question: a panel over a shade with the question and its two answers side by side.

#include "services/screens/PopupAdsConsent.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

// The label starts empty and the captions hold the first question's answers; Ask replaces all
// three texts through the bound labels before the popup is pushed, so KEEP and REVOKE need no
// layout of their own.
const layout::Node& PopupAdsConsent::Layout() {
    using namespace layout;
    // Built once, on the first call. The button centres lie 600 apart (-300 to 300) and each
    // button is 440 wide, which leaves a gap of 160 between them.
    static const Node layout =
        ScreenNode<PopupAdsConsent>("PopupAdsConsent")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1300, 760}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelText", At(Anchor::Top, {0, -60}, {1180, 480}), {}, text::Body())
                            .Bind(&PopupAdsConsent::labelText),
                        ButtonNode("ButtonLeft", At(Anchor::Bottom, {-300, 60}, {440, 120}), "NOT NOW",
                                   art::Plain(), text::Button())
                            .Button(&PopupAdsConsent::OnNotNowClicked)
                            .Bind(&PopupAdsConsent::labelButtonLeft, "Caption"),
                        ButtonNode("ButtonRight", At(Anchor::Bottom, {300, 60}, {440, 120}), "ALLOW",
                                   art::Accent(), text::Button())
                            .Button(&PopupAdsConsent::OnAllowClicked)
                            .Bind(&PopupAdsConsent::labelButtonRight, "Caption"),
                    }),
            });
    // The reference stays valid after the call because the node is static.
    return layout;
}

}  // namespace courtrover
