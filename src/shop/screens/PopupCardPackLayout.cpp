// The victory pack over a shade: the pack's picture on the left, its name, tier, cards and prizes on the
// right, the time it still needs below them, the open-now button with its gem price at the bottom and a
// close button (which the back key presses too).

#include "engine/ui/Image.h"
#include "shop/screens/PopupCardPack.h"
#include "ui/Layout.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

TextStyle Line() {
    return text::Value(40, Align::Left);
}

}  // namespace

const layout::Node& PopupCardPack::Layout() {
    static const Node layout =
        ScreenNode<PopupCardPack>("PopupCardPack")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1300, 760}))
                    .Picture(art::Panel())
                    .Children({
                        // The pack's box, drawn in its own colours and proportions.
                        Node("ImageCardPack", At(Anchor::Left, {60, 60}, {360, 360}))
                            .Picture({.color = engine::Color::White(), .radius = 20})
                            .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                            .Bind(&PopupCardPack::imageCardPack),
                        Label("LabelName", At(Anchor::TopLeft, {480, -50}, {760, 80}), {},
                              text::Value(56, Align::Left))
                            .Bind(&PopupCardPack::labelName),
                        Label("LabelTier", At(Anchor::TopLeft, {480, -130}, {760, 50}), {},
                              text::Value(34, Align::Left))
                            .Bind(&PopupCardPack::labelTier),
                        Label("LabelCards", At(Anchor::TopLeft, {480, -220}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPack::labelCards),
                        Label("LabelPrizes", At(Anchor::TopLeft, {480, -300}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPack::labelPrizes),
                        Label("LabelUnlockTime", At(Anchor::TopLeft, {480, -390}, {760, 60}), {},
                              text::Value(44, Align::Left))
                            .Bind(&PopupCardPack::labelUnlockTime),
                        Node("ButtonOpenNow", At(Anchor::Bottom, {0, 40}, {520, 110}))
                            .Picture(art::Accent())
                            .Button(&PopupCardPack::OnOpenNowClicked)
                            .Bind(&PopupCardPack::buttonOpenNow)
                            .Children({
                                Label("LabelOpenNow", At(Anchor::Left, {24, 0}, {260, 80}), "OPEN NOW",
                                      text::Value(38, Align::Left))
                                    .Bind(&PopupCardPack::labelOpenNow),
                                Label("LabelOpenNowPrice", At(Anchor::Right, {-24, 0}, {200, 80}), {},
                                      text::Value(42))
                                    .Bind(&PopupCardPack::labelOpenNowPrice),
                            }),
                        CloseButton(At(Anchor::TopRight, {-24, -24}, {100, 100}))
                            .Button(&PopupCardPack::OnCloseClicked)
                            .BackKey(),
                    }),
            });
    return layout;
}

}  // namespace courtrover
