// The pack details over a shade: the pack's picture on the left, its name and the player's tier over the
// guarantees on the right (cards, coins and gems, guaranteed player cards in their own frame), the price
// button below and a close button (which the back key presses too).

#include "shop/screens/PopupCardPackDetails.h"
#include "ui/Layout.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Builds one of the three buttons that take the same place at the bottom of the frame, so at most
// one should be active at a time. They start inactive, and Set or UpdateRefreshTime shows the one
// that fits the item's price. They also share one handler, which is why OnPurchaseClicked has to
// look whether the refresh button is the active one.
Node PriceButton(const char* name, const Art& look) {
    return Node(name, At(Anchor::Bottom, {0, 40}, {420, 100}))
        .Inactive()
        .Picture(look)
        .Button(&PopupCardPackDetails::OnPurchaseClicked);
}

// Shared by the cards and prizes lines, so the two keep the same size and alignment.
TextStyle Line() {
    return text::Value(40, Align::Left);
}

}  // namespace

// The tree is built on the first call and kept for later ones. Labels given an empty caption get
// their text from Set or UpdateRefreshTime through the bound fields, so a label without its Bind
// would stay blank; only the watch-video caption is fixed here. In the right column each row
// starts below the end of the one above: the header at 50 is 80 high and ends at 130, where the
// tier begins, and the prizes at 300 end at 360, above the hint panel at 380. A taller row means
// moving those under it.
const layout::Node& PopupCardPackDetails::Layout() {
    static const Node layout =
        ScreenNode<PopupCardPackDetails>("PopupCardPackDetails")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1300, 760}))
                    .Picture(art::Panel())
                    .Children({
                        // The pack's box, drawn in its own colours and proportions.
                        Node("ImageCardPack", At(Anchor::Left, {60, 60}, {360, 360}))
                            .Picture({.color = engine::Color::White(), .radius = 20})
                            .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                            .Bind(&PopupCardPackDetails::_imageCardPack),
                        Label("LabelHeader", At(Anchor::TopLeft, {480, -50}, {760, 80}), {},
                              text::Value(56, Align::Left))
                            .Bind(&PopupCardPackDetails::_labelHeader),
                        Label("LabelTier", At(Anchor::TopLeft, {480, -130}, {760, 50}), {},
                              text::Value(34, Align::Left))
                            .Bind(&PopupCardPackDetails::_labelTier),
                        Label("LabelCards", At(Anchor::TopLeft, {480, -220}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPackDetails::_labelCards),
                        Label("LabelPrizes", At(Anchor::TopLeft, {480, -300}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPackDetails::_labelPrizes),
                        Node("PanelHint", At(Anchor::TopLeft, {470, -380}, {780, 110}))
                            .Picture({.color = palette::kPanelLight, .radius = 18})
                            .Bind(&PopupCardPackDetails::_panelHint)
                            .Child(Node("LabelHint", Fill({20, 8, 20, 8}))
                                       .Text({}, text::Value(34, Align::Left))
                                       .Bind(&PopupCardPackDetails::_labelHint)),
                        PriceButton("ButtonPurchase", art::Accent())
                            .Bind(&PopupCardPackDetails::_buttonPurchase)
                            .Child(Caption({}, text::Value(42)).Bind(&PopupCardPackDetails::_labelPrice)),
                        PriceButton("ButtonWatchVideo",
                                    {.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
                            .Bind(&PopupCardPackDetails::_buttonWatchVideo)
                            .Child(Caption("WATCH VIDEO", text::Value(40))),
                        PriceButton("ButtonRefresh", art::Plain())
                            .Bind(&PopupCardPackDetails::_buttonRefresh)
                            .Child(Caption({}, text::Value(38)).Bind(&PopupCardPackDetails::_labelRefresh)),
                        CloseButton(At(Anchor::TopRight, {-24, -24}, {100, 100}))
                            .Button(&PopupCardPackDetails::OnCloseClicked)
                            .BackKey(),
                    }),
            });
    // The reference stays valid after the call because the tree is static, and each caller gets
    // the same one.
    return layout;
}

}  // namespace courtrover
