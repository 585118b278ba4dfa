// The level-up popup: over a shade, the light stripes race behind a gold star that carries the new rank, with
// the shine and the lightning drawn over it; "LEVEL UP!" above and the collect button below. The star, the
// shine and the lightning are placeholders drawn in code until the build has their art.

#include "competition/screens/PopUpLevelUp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/ImpactEffect.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/StripeAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

// The star sits at the same centre, {0, 40}, as the stripes and the background. The shine reaches
// 60 beyond it on each side, making 480 x 480, and the lightning 120, making 600 x 600.
constexpr engine::Vector2 kStar{360, 360};
// The stripe colour of the impact scheme, which the effects hand to the stripe animation when the
// star lands. It equals the colour the stripes are first drawn in, so a change to one usually
// calls for the other.
constexpr engine::Color kStripe{1, 0.85f, 0.4f, 0.35f};

// Slanted stripes, half of them running the other way, behind the star.
Node Stripes() {
    // The mask cuts the stripes off at this 1400 x 420 area, the same as the background's. The
    // canvas group is bound to the animation on this node, and the animation itself to the popup,
    // which reaches it from its effects.
    Node stripes = Node("Stripes", At(Anchor::Centre, {0, 40}, {1400, 420}))
                       .Group()
                       .Mask()
                       .With<StripeAnimation>([](StripeAnimation& animation) {
                           animation.defaultColor = palette::kGold;
                           // The speed outside the impact; PopupLevelUpEffects::OnStarImpact
                           // resets the animation with its own speed.
                           animation.defaultScrollSpeed = 120;
                       })
                       .Bind(&StripeAnimation::canvasGroup)
                       .Bind(&PopUpLevelUp::stripeAnimation);
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Odd stripes sit at 90 and even ones at -90, so the two directions run in separate rows.
        // With a step of 240 from 60, stripe 0 is at x 60, stripe 1 at 300 and stripe 5 at 1260.
        const bool left = stripe % 2 == 1;
        Node node =
            Node("Stripe" + std::to_string(stripe),
                 At(Anchor::Left, {static_cast<float>(stripe) * 240 + 60, left ? 90.f : -90.f}, {70, 200}))
                .Picture(art::Flat(engine::Color{1, 0.85f, 0.4f, 0.35f}));
        // The tag is what marks a stripe as one of the left-running ones, so it is set up before
        // the node is moved into its parent.
        if (left)
            node.Setup<engine::Image>(
                [](engine::Image& image) { image.Owner().SetTag(StripeAnimation::kLeftTag); });
        stripes.Child(std::move(node));
    }
    return stripes;
}

}  // namespace

const layout::Node& PopUpLevelUp::Layout() {
    // The tree is built once and shared. Shade and ImpactEffect stay outside Content because the
    // impact shakes only the part that carries the effects, and the shade must keep covering the
    // screen. The rank label starts empty and is filled when the star lands; it is not translated,
    // as it shows a number. Shine and lightning start without a frame, so nothing of them is drawn
    // before the impact. The back key does the same as the collect button, so leaving that way
    // also opens waiting packs.
    static const Node layout =
        ScreenNode<PopUpLevelUp>("PopUpLevelUp")
            .Setup<PopUpLevelUp>(
                [](PopUpLevelUp& popup) { popup.audioClipLevelUp = match_layout::Clip("LevelUp", 2); })
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("ImpactEffect", Fill()).With<ImpactEffect>().Bind(&PopUpLevelUp::impactEffect),
                Node("Content", Fill())
                    .With<PopupLevelUpEffects>(
                        [](PopupLevelUpEffects& effects) { effects.impactColorScheme.stripeColor = kStripe; })
                    .Bind(&PopUpLevelUp::effects)
                    .Bind(&PopUpLevelUp::content)
                    .Children({
                        Node("ImageBackground", At(Anchor::Centre, {0, 40}, {1400, 420}))
                            .Picture(art::Flat(engine::Color{0.16f, 0.2f, 0.38f, 0.9f}))
                            .Bind(&PopupLevelUpEffects::imageBackground),
                        Stripes(),
                        Label("LabelHeader", At(Anchor::Centre, {0, 350}, {1100, 110}), "LEVEL UP!",
                              {.size = 80, .color = palette::kGold}),
                        Node("Star", At(Anchor::Centre, {0, 40}, kStar))
                            .Picture({.shape = Shape::Ellipse, .color = palette::kGold})
                            .Children({
                                Node("ImageStarShine", Fill({-60, -60, -60, -60}))
                                    .With<engine::Image>(&MedalEffects::NoFrameYet)
                                    .Bind<PopupLevelUpEffects, engine::Image>(
                                        &PopupLevelUpEffects::imageStarShine),
                                Label("LabelRank", Fill(), {},
                                      {.size = 150, .color = palette::kNight, .translate = false})
                                    .Bind(&PopupLevelUpEffects::labelRank),
                                Node("ImageLightning", Fill({-120, -120, -120, -120}))
                                    .With<engine::Image>(&MedalEffects::NoFrameYet)
                                    .Bind<PopupLevelUpEffects, engine::Image>(
                                        &PopupLevelUpEffects::imageLightning),
                            }),
                        Node("ButtonCollect", At(Anchor::Centre, {0, -330}, {420, 130}))
                            .Picture(art::Accent())
                            .Button(&PopUpLevelUp::OnCollectClicked)
                            .BackKey(&PopUpLevelUp::OnCollectClicked)
                            .Bind(&PopUpLevelUp::buttonCollect)
                            .Child(Caption("COLLECT", text::Button())),
                    }),
            });
    return layout;
}

}  // namespace courtrover
