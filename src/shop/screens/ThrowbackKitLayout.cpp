// The throwback kits' tiles: the kit's name and rarity at the top, its pieces in a row (each shown only when
// the kit has it), for the kit with its deal the bonus below them with its amount, and the price button
// along the foot, which a taken offer's "YOURS" replaces. Each tile sits in a panel of its own, so that the
// kits tab holds the kit alone and the kit with its deal side by side.

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/screens/PanelShopNodeThrowbackKit.h"
#include "shop/screens/PanelShopThrowbackKits.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The panel is 20 larger than the tile in each direction, so a tile centred in it keeps a margin
// of 10 on every side. Change the two sizes together.
constexpr engine::Vector2 kKitTile{500, 640};
constexpr engine::Vector2 kKitPanel{520, 660};
// Side of a piece's square. Five squares with gaps of 8 take 5 * 84 + 4 * 8 = 452, which just fits
// the 460 wide places that hold the row; a larger piece needs a wider place too.
constexpr float kPiece = 84;

// A piece's picture on its coloured ground, its name below.
Node Piece(const char* name, const char* caption, float x, engine::Color color,
           engine::Ref<engine::RectTransform> ThrowbackKitOnlyPreview::*canvas,
           engine::Ref<engine::Image> ThrowbackKitOnlyPreview::*picture) {
    // The two member pointers say which fields of ThrowbackKitOnlyPreview receive this node and
    // its picture, so a piece belongs under a node that carries that component, as KitPieces
    // arranges. The inset of 6 leaves 72 by 72 for the picture, and the coloured ground shows
    // around it. The name's box is kPiece + 8 = 92 wide, exactly one step of the row, so
    // neighbouring names meet without overlapping.
    return Node(name, At(Anchor::Centre, {x, 10}, {kPiece, kPiece}))
        .Picture({.color = color, .radius = 14, .rim = 3})
        .Bind(canvas)
        .Children({
            Node("ImagePreview", Fill({6, 6, 6, 6}))
                .Picture({.color = engine::Color::White(), .radius = 0})
                .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                .Bind(picture),
            Label("LabelName", At(Anchor::Bottom, {0, -26}, {kPiece + 8, 24}), caption,
                  {.size = 18, .color = palette::kInk, .wrap = false}),
        });
}

// The kit's pieces in a row, centred at the place.
Node KitPieces(Place place) {
    // Distance from one piece's centre to the next: 84 + 8 = 92. The five offsets are therefore
    // -184, -92, 0, 92 and 184, with the shoes in the middle. A sixth piece would need new offsets
    // to keep the row centred.
    constexpr float step = kPiece + 8;
    return Node("KitOnlyPreview", place)
        .With<ThrowbackKitOnlyPreview>()
        .Children({
            Piece("Shirt", "SHIRT", -2 * step, palette::kBlue, &ThrowbackKitOnlyPreview::_shirtCanvas,
                  &ThrowbackKitOnlyPreview::_shirtAddressable),
            Piece("Short", "SHORTS", -step, palette::kBlue, &ThrowbackKitOnlyPreview::_shortCanvas,
                  &ThrowbackKitOnlyPreview::_shortAddressable),
            Piece("Shoes", "SHOES", 0, palette::kCourt, &ThrowbackKitOnlyPreview::_shoesCanvas,
                  &ThrowbackKitOnlyPreview::_shoesAddressable),
            Piece("Logo", "LOGO", step, palette::kGold, &ThrowbackKitOnlyPreview::_logoCanvas,
                  &ThrowbackKitOnlyPreview::_logoAddressable),
            Piece("Avatar", "AVATAR", 2 * step, palette::kGreen, &ThrowbackKitOnlyPreview::_avatarCanvas,
                  &ThrowbackKitOnlyPreview::_avatarAddressable),
        });
}

// One kind of bonus: its picture (and, for a player card, its line), hidden until the deal is of its kind.
template <class Kind>
Node DealKind(const char* name, engine::Ref<engine::Image> Kind::*image, engine::Color color) {
    // Kind is deduced from the member pointer, so the attached component and the bound field
    // cannot disagree. It is the class that declares the field: if a field moved to a shared base
    // class, the base would be attached here instead. Only the inner image starts inactive; the
    // node with the component stays active around it. Every kind binds to the same _dealPreviews,
    // through which the deal preview reaches them all.
    return Node(name, At(Anchor::Centre, {-90, 0}, {130, 130}))
        .template With<Kind>()
        .Bind(&ThrowbackKitDealPreview::_dealPreviews)
        .Child(
            Node("Image", Fill()).Inactive().Picture({.color = color, .radius = 18, .rim = 4}).Bind(image));
}

// Builds the row of pieces, the plus sign and the bonus box as one preview. The player card's node
// is made ahead of the rest because it takes a second child, which DealKind does not provide for.
Node DealPreview(Place place) {
    Node player =
        DealKind("PlayerDeal", &ThrowbackKitCharacterCardDealPreview::_characterCard, palette::kAccent);
    // This has to happen before the node is moved into the tree below. The line starts inactive
    // like the card's image, so both must be switched on for a player card to show in full.
    player.Child(Label("Rarity", At(Anchor::Bottom, {0, -36}, {300, 36}), {}, text::Value(26))
                     .Inactive()
                     .Bind(&ThrowbackKitCharacterCardDealPreview::_rarityText));
    // KitPieces brings its own ThrowbackKitOnlyPreview, which is bound here as a part of the
    // larger preview, so both tiles share one way of showing pieces. The four kinds lie at the
    // same place and would cover one another if several were shown. The picture spans -155 to -25
    // across the box and the amount -10 to 190, which leaves 15 between them.
    return Node("KitDealPreview", place)
        .With<ThrowbackKitDealPreview>()
        .Children({
            KitPieces(At(Anchor::Top, {0, -50}, {460, kPiece}))
                .Bind(&ThrowbackKitDealPreview::_kitOnlyPreview),
            Label("Plus", At(Anchor::Centre, {0, 10}, {80, 60}), "+", text::Number(56)),
            Node("Deal", At(Anchor::Bottom, {0, 20}, {460, 150}))
                .Picture({.color = palette::kPanelLight, .radius = 18})
                .Children({
                    DealKind("CardPackDeal", &ThrowbackKitCardPackDealPreview::_cardPack, palette::kGold),
                    std::move(player),
                    DealKind("CurrencyDeal", &ThrowbackKitCurrencyDealPreview::_currency, palette::kGold),
                    DealKind("SlamDunkDeal", &ThrowbackKitSlamDunkDealPreview::_slamDunk, palette::kRed),
                    Label("DealAmount", At(Anchor::Centre, {90, 0}, {200, 70}), {}, text::Number(52))
                        .Bind(&ThrowbackKitDealPreview::_dealAmount),
                }),
        });
}

// The frame shared by both tiles; they differ in the template name and in the preview handed in.
// The preview's root node is what _kitPreview is bound to, so it must carry the preview component
// itself.
Node KitTile(const char* name, Node preview) {
    // The price button and the description panel have the same place and size and both start
    // inactive, so whatever fills the tile has to switch on one and leave the other off. The
    // description's label is inactive in its own right and needs switching on besides its panel.
    return Node(name, At(Anchor::Centre, {}, kKitTile))
        .Picture(art::Panel())
        .Group()
        .With<PanelShopNodeThrowbackKit>()
        .With<EffectGrayscale>()
        .Bind(&PanelShopNodeThrowbackKit::_canvasGroup)
        .Bind(&PanelShopNodeThrowbackKit::_effectGrayscale)
        .Children({
            Label("LabelKitName", At(Anchor::Top, {0, -20}, {470, 60}), {},
                  {.size = 40, .color = palette::kGold, .wrap = false})
                .Bind(&PanelShopNodeThrowbackKit::_labelKitName),
            Label("LabelKitRarity", At(Anchor::Top, {0, -80}, {470, 40}), {}, text::Value(30))
                .Bind(&PanelShopNodeThrowbackKit::_labelKitRarity),
            std::move(preview).Bind(&PanelShopNodeThrowbackKit::_kitPreview),
            Node("ButtonPurchase", At(Anchor::Bottom, {0, 20}, {340, 90}))
                .Inactive()
                .Picture(art::Accent())
                .Button(&PanelShopNodeThrowbackKit::OnClicked)
                .Bind(&PanelShopNodeThrowbackKit::_buttonPurchase)
                .Child(Caption({}, text::Value(38)).Bind(&PanelShopNodeThrowbackKit::_labelPrice)),
            Node("PanelDescription", At(Anchor::Bottom, {0, 20}, {340, 90}))
                .Inactive()
                .Picture(art::Flat(palette::kPanelLight))
                .Bind(&PanelShopNodeThrowbackKit::_panelDescription)
                .Child(Caption({}, text::Value(38))
                           .Inactive()
                           .Bind(&PanelShopNodeThrowbackKit::_labelDescription)),
        });
}

// The layout is built at the first call and kept in a function static, so later calls return the
// same node and the reference stays valid while the program runs.
const Node& KitOnlyTile() {
    static const Node layout = KitTile(kPanelShopNodeThrowbackKitOnlyTemplate,
                                       KitPieces(At(Anchor::Centre, {0, 40}, {460, kPiece})));
    return layout;
}

// The preview gets a height of 360 here, against the bare row's 84, to make room for the plus sign
// and the 150 high bonus box under the pieces.
const Node& KitDealTile() {
    static const Node layout =
        KitTile(kPanelShopNodeThrowbackKitDealTemplate, DealPreview(At(Anchor::Centre, {0, 10}, {460, 360})));
    return layout;
}

// The set-up keeps `tile` as a bare pointer, so the name must outlive the layout. Both callers
// pass a template name constant.
Node KitPanel(const char* name, const char* tile) {
    return Node(name, At(Anchor::Centre, {}, kKitPanel))
        .With<PanelShopThrowbackKit>([tile](PanelShopThrowbackKit& panel) {
            // The tile is looked up by name when the set-up runs, so its template must be
            // registered under exactly this name by then.
            panel._prefabPanelShopNodeThrowbackKit = engine::Templates::Find(tile);
        })
        .Child(Node("Content", Fill()).Bind(&PanelShop::content));
}

// The panel's name and the tile's name have to be of the same kind; a mixed pair would still
// compile and fill the panel with the other tile.
const Node& KitOnlyPanel() {
    static const Node layout =
        KitPanel(kPanelShopThrowbackKitOnlyTemplate, kPanelShopNodeThrowbackKitOnlyTemplate);
    return layout;
}

const Node& KitDealPanel() {
    static const Node layout =
        KitPanel(kPanelShopThrowbackKitDealTemplate, kPanelShopNodeThrowbackKitDealTemplate);
    return layout;
}

}  // namespace

// Passes the functions themselves rather than their results, so registering needs no finished
// layout. The tiles come before the panels, whose set-up looks them up.
void RegisterThrowbackKitTemplates() {
    LayoutBuilder::RegisterTemplate(kPanelShopNodeThrowbackKitOnlyTemplate, &KitOnlyTile);
    LayoutBuilder::RegisterTemplate(kPanelShopNodeThrowbackKitDealTemplate, &KitDealTile);
    LayoutBuilder::RegisterTemplate(kPanelShopThrowbackKitOnlyTemplate, &KitOnlyPanel);
    LayoutBuilder::RegisterTemplate(kPanelShopThrowbackKitDealTemplate, &KitDealPanel);
}

}  // namespace courtrover
