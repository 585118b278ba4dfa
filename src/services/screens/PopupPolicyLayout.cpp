// The privacy-policy popup: a panel over a shade with its title, the two pages side by side and the accept
// button below them.

#include "services/screens/PopupPolicy.h"
#include "ui/AutoPlayHint.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

// The two page buttons carry the IgnoredByAutoplay hint and the accept button does not. The pages
// leave the popup open, and accepting is the one button action that closes it, so a new button
// that leads out of the game belongs with the hinted ones.
const layout::Node& PopupPolicy::Layout() {
    using namespace layout;
    // Built on the first call and reused afterwards. The page buttons have centres 520 apart (-260
    // to 260) and are 440 wide, which leaves a gap of 80 between them.
    static const Node layout =
        ScreenNode<PopupPolicy>("PopupPolicy")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1100, 600}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelText", At(Anchor::Top, {0, -60}, {1000, 140}), "PRIVACY POLICY",
                              text::Header()),
                        ButtonNode("ButtonReadPolicy", At(Anchor::Centre, {-260, 0}, {440, 110}),
                                   "READ POLICY", art::Plain(), text::Button())
                            .Button(&PopupPolicy::OnReadPolicyClicked)
                            .Bind(&PopupPolicy::buttonReadPolicy)
                            .With<AutoPlayHint>(IgnoredByAutoplay),
                        ButtonNode("ButtonTerms", At(Anchor::Centre, {260, 0}, {440, 110}), "TERMS",
                                   art::Plain(), text::Button())
                            .Button(&PopupPolicy::OnTermsClicked)
                            .Bind(&PopupPolicy::buttonTerms)
                            .With<AutoPlayHint>(IgnoredByAutoplay),
                        ButtonNode("ButtonAccept", At(Anchor::Bottom, {0, 60}, {400, 110}), "ACCEPT",
                                   art::Accent(), text::Button())
                            .Button(&PopupPolicy::OnAcceptClicked)
                            .Bind(&PopupPolicy::buttonAccept),
                    }),
            });
    // The node is static, so callers may hold the reference after the call.
    return layout;
}

}  // namespace courtrover
