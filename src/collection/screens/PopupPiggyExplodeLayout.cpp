// The piggy bank's burst: the shade, the stripes turning behind the pig's picture, the coins' skeleton over
// it and the collect button under it, which fades in once the pig burst.

#include "collection/screens/PopupPiggyExplode.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

namespace {

// Light rays from the middle: four long bars crossing at the centre.
Node Stripes() {
    Nodes bars;
    for (int i = 0; i < 4; ++i)
        bars.push_back(Node("Stripe" + std::to_string(i), At(Anchor::Centre, {}, {2400, 120}))
                           .Picture(art::Flat({1, 0.86f, 0.4f, 0.18f}))
                           .Setup<engine::RectTransform>([i](engine::RectTransform& rect) {
                               rect.SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(i)});
                           }));
    return Node("Stripes", At(Anchor::Centre, {}, {10, 10})).Children(std::move(bars));
}

}  // namespace

const Node& PopupPiggyExplode::Layout() {
    static const Node layout = ScreenNode<PopupPiggyExplode>("PopupPiggyExplode")
                                   .Children({
                                       Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                                       Stripes().Bind(&PopupPiggyExplode::stripes),
                                       Node("ImagePig", At(Anchor::Centre, {0, 60}, {640, 640}))
                                           .With<engine::RawImage>()
                                           .Bind(&PopupPiggyExplode::pigImage),
                                       Node("Skeleton", At(Anchor::Centre, {0, 60}, {640, 640}))
                                           .With<engine::SkeletonGraphic>()
                                           .Bind(&PopupPiggyExplode::skeletonGraphic),
                                       ButtonNode("ButtonCollect", At(Anchor::Bottom, {0, 80}, {420, 110}),
                                                  "COLLECT", art::Accent(), text::Button())
                                           .Group(0)
                                           .Button(&PopupPiggyExplode::OnCollectClicked)
                                           .Bind(&PopupPiggyExplode::buttonCollect)
                                           .Bind(&PopupPiggyExplode::collectGroup),
                                   });
    return layout;
}

}  // namespace courtrover
