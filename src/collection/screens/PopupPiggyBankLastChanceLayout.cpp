// The piggy bank's last chance: over the shade, a framed panel with its title, the bank's content and the
// close button (which gives the bank up) at its top right.

#include "collection/screens/PopupPiggyBankLastChance.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& PopupPiggyBankLastChance::Layout() {
    static const Node layout =
        ScreenNode<PopupPiggyBankLastChance>("PopupPiggyBankLastChance")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {700, 900}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -24}, {600, 80}), "LAST CHANCE!",
                              text::Header()),
                        Node("Content", Fill({0, 0, 0, 110}))
                            .Child(PiggyBankContent::Layout("PiggyContent")
                                       .Bind(&PopupPiggyBankLastChance::piggyContent)),
                        ButtonNode("ButtonClose", At(Anchor::TopRight, {-20, -20}, {80, 80}), "X",
                                   art::Plain(), text::Button())
                            .Button(&PopupPiggyBankLastChance::OnCloseClicked)
                            .BackKey(),
                    }),
            });
    return layout;
}

}  // namespace courtrover
