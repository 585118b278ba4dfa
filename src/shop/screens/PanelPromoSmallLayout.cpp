// The promotion tile: the promotion's picture over the whole tile, its title and sub-title at the top, a
// "NEW" badge, and at the bottom the time it has left over the price to buy it at once or the button that
// opens it.

#include <string>
#include <utility>

#include "engine/ui/RawImage.h"
#include "shop/screens/PanelPromoSmall.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

Node PanelPromoSmall::Layout(std::string name, const Place& place) {
    const engine::Vector2 size = place.size;
    const engine::Vector2 button{size.x - 40, 70};
    return Node(std::move(name), place)
        .Picture({.color = palette::kAccent, .radius = 26, .rim = 5})
        .With<PanelPromoSmall>()
        .Group()
        .Bind(&PanelPromoSmall::canvasGroup)
        .With<EffectGrayscale>()
        .Bind(&PanelPromoSmall::effectGrayscale)
        .Children({
            Node("RawImageBackground", Fill({8, 8, 8, 8}))
                .With<engine::RawImage>([](engine::RawImage& image) {
                    image.SetColor({0, 0, 0, 0.25f});
                })
                .Bind(&PanelPromoSmall::rawImageBackground),
            // A title of two lines, then the line below it.
            Label("LabelTitle", At(Anchor::Top, {0, -16}, {size.x - 40, 100}), {}, text::Value(40))
                .Bind(&PanelPromoSmall::labelTitle),
            Label("LabelSubTitle", At(Anchor::Top, {0, -126}, {size.x - 40, 110}), "SPECIAL OFFER",
                  text::Small())
                .Bind(&PanelPromoSmall::labelSubTitle),
            // The time left, just above the button; nothing shows for a promotion without an end.
            Label("LabelExpire", At(Anchor::Bottom, {0, 100}, {size.x - 40, 44}), {},
                  {.size = 30, .color = palette::kGold})
                .Bind(&PanelPromoSmall::labelExpire),
            Node("PanelBadgeNew", At(Anchor::TopLeft, {-10, 16}, {100, 40}))
                .Inactive()
                .Picture({.color = palette::kRed, .radius = 14})
                .Bind(&PanelPromoSmall::panelBadgeNew)
                .Child(Caption("NEW", text::Small())),
            Node("ButtonPurchase", At(Anchor::Bottom, {0, 14}, button))
                .Inactive()
                .Picture(art::Plain())
                .Button(&PanelPromoSmall::OnClicked)
                .Bind(&PanelPromoSmall::buttonPurchase)
                .Child(Caption({}, text::Value(38)).Bind(&PanelPromoSmall::labelPrice)),
            Node("ButtonOpen", At(Anchor::Bottom, {0, 14}, button))
                .Inactive()
                .Picture(art::Plain())
                .Button(&PanelPromoSmall::OnClicked)
                .Bind(&PanelPromoSmall::buttonOpen)
                .Child(Caption("OPEN", text::Button())),
        });
}

}  // namespace courtrover
