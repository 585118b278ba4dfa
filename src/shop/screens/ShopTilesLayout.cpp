// The shop's tiles. A small tile is a framed card: its picture, amount and the kind's own labels at the
// top, an optional badge ribbon and "new" mark in its corners, and one of three price buttons along its
// foot. The large pack tile shows the pack's name, tier and count over its picture, with an info button;
// the legendary tiles show one player's deal with a header and a price.

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/screens/PackInfoPanel.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/RedeemCardPackContentPanel.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The offsets and sizes in the layouts below are plain numbers fitted to these tiles, with y
// growing upwards. Changing a tile's size shifts its anchored parts but does not scale them, so
// the gaps between them have to be worked out again.
constexpr engine::Vector2 kSmallTile{300, 330};
constexpr engine::Vector2 kHorizontalTile{560, 150};
constexpr engine::Vector2 kPackTile{400, 620};
constexpr engine::Vector2 kLegendaryTile{420, 620};

// The style shared by the amounts of the small and legendary tiles and by the pack tile's badge.
// The horizontal tiles set their own left-aligned styles, so a change here does not reach them.
TextStyle Amount() {
    return text::Number(46);
}

// The price buttons of a small tile, at most one shown; each press buys.
Nodes PriceButtons() {
    // All three buttons share this place and start inactive; showing two at once would lay one
    // over the other. The place spans 16 to 92 above the tile's foot, just under the content,
    // which SmallTile starts at 100.
    const Place place = At(Anchor::Bottom, {0, 16}, {260, 76});
    // The video caption is not bound to a member, unlike labelFree and labelPrice, so its words
    // are fixed here. They repeat shoptext::kWatchVideo, and both have to change together to stay
    // alike.
    return {
        Node("ButtonWatchVideo", place)
            .Inactive()
            .Picture({.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
            .Button(&PanelShopNodeSmall::OnClicked)
            .Bind(&PanelShopNodeSmall::buttonWatchVideo)
            .Child(Caption("WATCH VIDEO", text::Value(30))),
        Node("ButtonFree", place)
            .Inactive()
            .Picture({.color = palette::kGreen, .radius = 24, .rim = 4, .takesTaps = true})
            .Button(&PanelShopNodeSmall::OnClicked)
            .Bind(&PanelShopNodeSmall::buttonFree)
            .Child(Caption("FREE", text::Value(32)).Bind(&PanelShopNodeSmall::labelFree)),
        Node("ButtonPurchase", place)
            .Inactive()
            .Picture(art::Accent())
            .Button(&PanelShopNodeSmall::OnClicked)
            .Bind(&PanelShopNodeSmall::buttonPurchase)
            .Child(Caption({}, text::Value(34)).Bind(&PanelShopNodeSmall::labelPrice)),
    };
}

// The badge ribbon and the "new" mark in a tile's top corners.
Nodes Marks() {
    // The offsets push both marks 10 above the tile and 6 past its sides. On a 300 wide tile the
    // ribbon runs from -6 to 164 and the "new" mark from 216 to 306, so both can show at once with
    // 52 between them.
    return {
        Node("PanelBadge", At(Anchor::TopLeft, {-6, 10}, {170, 48}))
            .Inactive()
            .Picture({.color = palette::kRed, .radius = 10})
            .Bind(&PanelShopNodeSmall::panelBadge)
            .Child(Caption({}, text::Value(26)).Bind(&PanelShopNodeSmall::labelBadge)),
        Node("PanelBadgeNew", At(Anchor::TopRight, {6, 10}, {90, 48}))
            .Inactive()
            .Picture({.color = palette::kGreen, .radius = 10})
            .Bind(&PanelShopNodeSmall::panelBadgeNew)
            .Child(Caption("NEW", text::Small())),
    };
}

// A tile of the kind: its parts, the marks and the price buttons over a panel that greys out as one.
template <class Kind>
Node Tile(const char* name, engine::Vector2 size, Nodes parts) {
    // The elements of a braced list are const, so each group is copied into more, and the inner
    // loop moves the nodes out of that copy. Appending them after the caller's parts keeps the
    // marks and buttons in front, as children are listed from back to front.
    for (Nodes more : {Marks(), PriceButtons()})
        for (Node& node : more)
            parts.push_back(std::move(node));
    // The shared parts are bound to members of PanelShopNodeSmall whichever Kind is put on the
    // tile, so Kind has to be that class or derive from it. The group and the grey effect sit on
    // the root to cover the marks and buttons as well as the content.
    return Node(name, At(Anchor::Centre, {}, size))
        .Picture(art::Panel())
        .Group()
        .template With<Kind>()
        .template With<EffectGrayscale>()
        .Bind(&PanelShopNodeSmall::canvasGroup)
        .Bind(&PanelShopNodeSmall::effectGrayscale)
        .Children(std::move(parts));
}

// The frame every small tile shares; the kind's own nodes go into its content.
template <class Kind>
Node SmallTile(const char* name, Nodes kindContent) {
    // The order is background, content, then the cover that hides the content. Content and cover
    // both stop 100 above the foot, so the price button, whose top is at 92, stays in view. That
    // leaves a content box 230 high, and the kind's own nodes are anchored to this box, not to the
    // whole tile.
    return Tile<Kind>(name, kSmallTile,
                      {
                          Node("Background", Fill({6, 6, 6, 6}))
                              .Picture({.color = palette::kPanelLight, .radius = 22})
                              .Bind(&PanelShopNodeSmall::imageBackground),
                          Node("Content", Fill({0, 100, 0, 0}))
                              .Bind(&PanelShopNodeSmall::content)
                              .Children(std::move(kindContent)),
                          Node("HiddenContent", Fill({20, 100, 20, 20}))
                              .Inactive()
                              .Picture(art::Flat(palette::kPanel))
                              .Bind(&PanelShopNodeSmall::imageHiddenContent),
                          Node("PanelDebug", At(Anchor::BottomRight, {-6, 100}, {40, 40}))
                              .Inactive()
                              .Picture(art::Flat(palette::kRed))
                              .Bind(&PanelShopNodeSmall::panelDebug),
                      });
}

// In the 230 high content of a small tile this picture's lower edge lies at 88 (230 - 22 - 120). A
// label beneath it has to end below that; the currency tile's amount, 14 to 84, leaves a gap of 4.
Node Picture(const char* name, engine::Color color, const char* icon) {
    return Node(name, At(Anchor::Top, {0, -22}, {120, 120})).Picture(art::Icon({}, icon, color));
}

// A card pack's box is drawn in its own colours, in its own proportions.
Node PackPicture(const char* name, Place place) {
    // The places given here are square while a box need not be. With the aspect kept, a picture
    // half as wide as it is tall is drawn 55 by 110 in a 110 square instead of being stretched to
    // fill it.
    return Node(name, std::move(place))
        .Picture(art::Icon({}, "", engine::Color::White()))
        .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); });
}

// Like the other layout functions below, this builds its tree once, on the first call, and returns
// the same const Node afterwards. A layout therefore cannot vary from call to call; what differs
// between offers has to be written through the bound members.
const Node& CurrencyTile() {
    static const Node layout = SmallTile<PanelShopNodeSmallCurrency>(
        "ShopNodeSmallCurrency", {Picture("ImageCurrency", engine::Color::White(), "")
                                      .Bind(&PanelShopNodeSmallCurrency::imageCurrency),
                                  Label("LabelAmount", At(Anchor::Bottom, {0, 14}, {280, 70}), "0", Amount())
                                      .Bind(&PanelShopNodeSmallCurrency::labelAmount)});
    return layout;
}

const Node& CardPackTile() {
    // The picture's lower edge is at 106 (230 - 14 - 110), 4 above the tier's line, which spans 62
    // to 102; the amount fills 6 to 62 beneath it. The 120 square that Picture makes would come
    // down to 88 and run into the tier.
    static const Node layout = SmallTile<PanelShopNodeSmallCardPack>(
        "ShopNodeSmallCardPack",
        // The picture stops above the tier's line.
        {PackPicture("ImageCardPack", At(Anchor::Top, {0, -14}, {110, 110}))
             .Bind(&PanelShopNodeSmallCardPack::imageCardPack),
         Label("LabelTier", At(Anchor::Bottom, {0, 62}, {280, 40}), {}, text::Value(28))
             .Bind(&PanelShopNodeSmallCardPack::labelTier),
         Label("LabelAmount", At(Anchor::Bottom, {0, 6}, {280, 56}), {}, Amount())
             .Bind(&PanelShopNodeSmallCardPack::labelAmount)});
    return layout;
}

// The piggy bank as the purchase confirmation shows it: the pig, its name and what breaking it costs.
const Node& PiggyBankTile() {
    // PanelShopNodeSmall itself serves as the kind, because nothing in this content is bound: the
    // pig and its name are fixed, and just the shared parts, such as the price label, are left to
    // fill.
    static const Node layout = SmallTile<PanelShopNodeSmall>(
        "ShopNodeSmallPiggyBank",
        {Node("ImagePig", At(Anchor::Top, {0, -22}, {120, 120}))
             .Picture(
                 {.shape = Shape::Ellipse, .color = {0.96f, 0.62f, 0.72f, 1}, .radius = 0, .rim = 0.12f}),
         Label("LabelName", At(Anchor::Bottom, {0, 6}, {280, 56}), "PIGGY BANK", text::Value(34))});
    return layout;
}

const Node& AvatarTile() {
    // The root draws nothing itself; it is a bound, empty place for the avatar. Its lower edge is
    // at 68 (230 - 22 - 140), 6 above the amount's top at 62.
    static const Node layout = SmallTile<PanelShopNodeSmallAvatar>(
        "ShopNodeSmallAvatar", {Node("PanelAvatarRoot", At(Anchor::Top, {0, -22}, {140, 140}))
                                    .Bind(&PanelShopNodeSmallAvatar::panelAvatarRoot),
                                Label("LabelAmount", At(Anchor::Bottom, {0, 6}, {280, 56}), {}, Amount())
                                    .Bind(&PanelShopNodeSmallAvatar::labelAmount)});
    return layout;
}

const Node& ClothTile() {
    static const Node layout = SmallTile<PanelShopNodeSmallCloth>(
        "ShopNodeSmallCloth",
        {Picture("ImagePreview", palette::kBlue, "").Bind(&PanelShopNodeSmallCloth::imagePreview),
         Node("ImageRarity", At(Anchor::TopRight, {-20, -20}, {44, 44}))
             .Picture(art::Icon({}, "", palette::kGold))
             .Bind(&PanelShopNodeSmallCloth::imageRarity),
         Label("LabelCloth", At(Anchor::Bottom, {0, 6}, {280, 60}), {}, text::Value(30))
             .Bind(&PanelShopNodeSmallCloth::labelCloth)});
    return layout;
}

const Node& PlayerTile() {
    // The card's root is 150 high, so it starts 8 below the top instead of 22 and ends at 72,
    // clear of the amount's top at 62. Starting at 22 it would end at 58, inside the label.
    static const Node layout = SmallTile<PanelShopNodeSmallPlayer>(
        "ShopNodeSmallPlayer", {Node("PanelPlayerCardRoot", At(Anchor::Top, {0, -8}, {140, 150}))
                                    .Bind(&PanelShopNodeSmallPlayer::panelPlayerCardRoot),
                                Label("LabelAmount", At(Anchor::Bottom, {0, 6}, {280, 56}), {}, Amount())
                                    .Bind(&PanelShopNodeSmallPlayer::labelAmount)});
    return layout;
}

const Node& TicketsTile() {
    // The picture and amount sit where the small currency tile has them. The panel for the
    // remaining time starts inactive, so it has to be switched on as well as have its label
    // written.
    static const Node layout = SmallTile<PanelShopNodeTickets>(
        kShopNodeTicketsTemplate,
        {Picture("ImageCurrency", engine::Color::White(), "").Bind(&PanelShopNodeTickets::imageCurrency),
         Label("LabelAmount", At(Anchor::Bottom, {0, 14}, {280, 70}), {}, Amount())
             .Bind(&PanelShopNodeTickets::labelAmount),
         Node("PanelExpireTime", At(Anchor::TopRight, {-10, -10}, {140, 40}))
             .Inactive()
             .Picture({.color = palette::kPanel, .radius = 10})
             .Bind(&PanelShopNodeTickets::panelExpireTime)
             .Child(Caption({}, text::Value(24)).Bind(&PanelShopNodeTickets::labelExpireTime))});
    return layout;
}

// The wide frame of the ladder's rewards: the picture on the left, the kind's labels beside it, no price
// (a video pays) but the small tile's parts, so that the same set-up fills it.
template <class Kind>
Node HorizontalTile(const char* name, Nodes kindContent) {
    // Tile adds the marks and price buttons here too. A price button shown on this 150 high tile
    // would span 16 to 92 and lie over the labels, so the buttons have to stay inactive. The cover
    // spans 20 to 540 across and 16 to 134 up, enough to hide both the picture and the labels.
    // There is no PanelDebug node, so this layout leaves panelDebug unbound, unlike SmallTile.
    return Tile<Kind>(
        name, kHorizontalTile,
        {
            Node("Background", Fill({6, 6, 6, 6}))
                .Picture({.color = palette::kPanelLight, .radius = 22})
                .Bind(&PanelShopNodeSmall::imageBackground),
            Node("Content", Fill()).Bind(&PanelShopNodeSmall::content).Children(std::move(kindContent)),
            Node("HiddenContent", Fill({20, 16, 20, 16}))
                .Inactive()
                .Picture({.color = palette::kPanel, .radius = 16})
                .Bind(&PanelShopNodeSmall::imageHiddenContent)
                .Child(Caption("?", text::Number(60))),
        });
}

// The picture spans 30 to 140 from the left; the labels, 360 wide and 30 in from the right, start
// at 170.
Node HorizontalPicture(const char* name, engine::Color color) {
    return Node(name, At(Anchor::Left, {30, 0}, {110, 110})).Picture(art::Icon({}, "", color));
}

const Node& HorizontalCardPackTile() {
    static const Node layout = HorizontalTile<PanelShopNodeHorizontalCardPack>(
        kShopNodeHorizontalCardPackTemplate,
        {PackPicture("ImageCardPack", At(Anchor::Left, {30, 0}, {110, 110}))
             .Bind(&PanelShopNodeSmallCardPack::imageCardPack),
         Label("LabelTier", At(Anchor::Right, {-30, 30}, {360, 44}), {}, text::Value(28, Align::Left))
             .Bind(&PanelShopNodeSmallCardPack::labelTier),
         Label("LabelAmount", At(Anchor::Right, {-30, -24}, {360, 60}), {}, text::Value(46, Align::Left))
             .Bind(&PanelShopNodeSmallCardPack::labelAmount)});
    return layout;
}

const Node& HorizontalCurrencyTile() {
    // Unlike the wide pack tile, this one binds its picture and label to members of its own class,
    // not to those of the small currency tile.
    static const Node layout = HorizontalTile<PanelShopNodeHorizontalCurrency>(
        kShopNodeHorizontalCurrencyTemplate,
        {HorizontalPicture("ImageCurrency", engine::Color::White())
             .Bind(&PanelShopNodeHorizontalCurrency::_imageCurrency),
         Label("LabelAmount", At(Anchor::Right, {-30, 0}, {360, 70}), "x0", text::Value(50, Align::Left))
             .Bind(&PanelShopNodeHorizontalCurrency::_labelAmount)});
    return layout;
}

// The pack tile's three buttons share this place, 20 to 110 above the foot, and the same handler.
// Each starts inactive, so the tile shows no button until one is switched on, and just one should
// be on at a time.
Node PackButton(const char* name, const Art& look) {
    return Node(name, At(Anchor::Bottom, {0, 20}, {340, 90}))
        .Inactive()
        .Picture(look)
        .Button(&PanelShopCardPack::OnClicked);
}

const Node& PackTile() {
    static const Node layout =
        Node(kPanelShopCardPackTemplate, At(Anchor::Centre, {}, kPackTile))
            .Picture(art::Panel())
            .With<PanelShopCardPack>()
            .Children({
                Node("ImageBackground", Fill({10, 120, 10, 10}))
                    .Picture({.color = palette::kPanelLight, .radius = 22})
                    .Bind(&PanelShopCardPack::imageBackground),
                Label("LabelCardPackName", At(Anchor::Top, {0, -20}, {380, 60}), {}, text::Value(44))
                    .Bind(&PanelShopCardPack::labelCardPackName),
                Label("LabelTier", At(Anchor::Top, {0, -80}, {380, 40}), {}, text::Value(28))
                    .Bind(&PanelShopCardPack::labelTier),
                // The pictures of a row of tiles wobble one after another
                // (data/animators/card_pack_wobble.json).
                PackPicture("ImageCardPack", At(Anchor::Centre, {0, 30}, {200, 200}))
                    .Animator("card_pack_wobble")
                    .Bind(&PanelShopCardPack::imageCardPack)
                    .Bind(&PanelShopCardPack::animatorCardPackImage),
                Label("LabelBadge", At(Anchor::Centre, {0, -110}, {200, 60}), {}, Amount())
                    .Bind(&PanelShopCardPack::labelBadge),
                Node("GuaranteedLegendary", At(Anchor::Centre, {0, -160}, {360, 40}))
                    .Inactive()
                    .Text("GUARANTEED LEGENDARY", text::Small())
                    .Bind(&PanelShopCardPack::_guaranteedLegendaryLabel),
                Node("ButtonInfo", At(Anchor::TopRight, {-14, -130}, {64, 64}))
                    .Picture(art::Icon({}, "i", palette::kBlue))
                    .Button(&PanelShopCardPack::OnInfoClicked)
                    .Bind(&PanelShopCardPack::_buttonInfo),
                PackButton("ButtonPurchase", art::Accent())
                    .Bind(&PanelShopCardPack::buttonPurchase)
                    .Child(Caption({}, text::Value(38)).Bind(&PanelShopCardPack::labelPrice)),
                PackButton("ButtonWatchVideo",
                           {.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
                    .Bind(&PanelShopCardPack::buttonWatchVideo)
                    .Child(Caption("WATCH VIDEO", text::Value(34))),
                PackButton("ButtonRefresh", art::Plain())
                    .Bind(&PanelShopCardPack::buttonRefresh)
                    .Child(Caption({}, text::Value(32)).Bind(&PanelShopCardPack::labelRefresh)),
            });
    return layout;
}

const Node& LegendaryTile() {
    // The purchase button and the description share one place, and the button starts shown while
    // the description starts hidden; swapping them means switching both. Above them, measured from
    // the foot, the amount spans 130 to 190 and the card 200 to 500, with the header from 540 to
    // 600.
    static const Node layout =
        Node(kPanelShopNodeLegendaryTemplate, At(Anchor::Centre, {}, kLegendaryTile))
            .Picture(art::Panel())
            .Group()
            .With<PanelShopNodeLegendary>()
            .With<EffectGrayscale>()
            .Bind(&PanelShopNodeLegendary::canvasGroup)
            .Bind(&PanelShopNodeLegendary::effectGrayscale)
            .Children({
                Label("LabelHeader", At(Anchor::Top, {0, -20}, {400, 60}), "LEGENDARY", text::Value(40))
                    .Bind(&PanelShopNodeLegendary::labelHeader),
                Node("PanelPlayerCardRoot", At(Anchor::Centre, {0, 40}, {220, 300}))
                    .Bind(&PanelShopNodeLegendary::panelPlayerCardRoot),
                Label("LabelAmount", At(Anchor::Bottom, {0, 130}, {400, 60}), {}, Amount())
                    .Bind(&PanelShopNodeLegendary::labelAmount),
                Node("ButtonPurchase", At(Anchor::Bottom, {0, 20}, {340, 90}))
                    .Picture(art::Accent())
                    .Button(&PanelShopNodeLegendary::OnClicked)
                    .Bind(&PanelShopNodeLegendary::buttonPurchase)
                    .Child(Caption({}, text::Value(38)).Bind(&PanelShopNodeLegendary::labelPrice)),
                Node("PanelDescription", At(Anchor::Bottom, {0, 20}, {340, 90}))
                    .Inactive()
                    .Picture(art::Flat(palette::kPanelLight))
                    .Bind(&PanelShopNodeLegendary::panelDescription)
                    .Child(Caption({}, text::Value(38)).Bind(&PanelShopNodeLegendary::labelDescription)),
            });
    return layout;
}

const Node& LegendaryDailyDealTile() {
    // The positions repeat those of LegendaryTile, but the binds name the members of
    // PanelShopNodeLegendaryDailyDeal, a separate set. A part moved in one layout has to be moved
    // in the other to keep the two tiles alike. The header has no default wording here, so the
    // panel has to write it.
    static const Node layout =
        Node(kPanelShopNodeLegendaryDailyDealTemplate, At(Anchor::Centre, {}, kLegendaryTile))
            .Picture(art::Panel())
            .Group()
            .With<PanelShopNodeLegendaryDailyDeal>()
            .With<EffectGrayscale>()
            .Bind(&PanelShopNodeLegendaryDailyDeal::_canvasGroup)
            .Bind(&PanelShopNodeLegendaryDailyDeal::_effectGrayscale)
            .Children({
                Label("LabelHeader", At(Anchor::Top, {0, -20}, {400, 60}), {}, text::Value(40))
                    .Bind(&PanelShopNodeLegendaryDailyDeal::_labelHeader),
                Node("PanelPlayerCardRoot", At(Anchor::Centre, {0, 40}, {220, 300}))
                    .Bind(&PanelShopNodeLegendaryDailyDeal::panelPlayerCardRoot),
                Label("LabelAmount", At(Anchor::Bottom, {0, 130}, {400, 60}), {}, Amount())
                    .Bind(&PanelShopNodeLegendaryDailyDeal::_labelAmount),
                Node("ButtonPurchase", At(Anchor::Bottom, {0, 20}, {340, 90}))
                    .Picture(art::Accent())
                    .Button(&PanelShopNodeLegendaryDailyDeal::OnClicked)
                    .Bind(&PanelShopNodeLegendaryDailyDeal::_buttonPurchase)
                    .Child(Caption({}, text::Value(38)).Bind(&PanelShopNodeLegendaryDailyDeal::_labelPrice)),
                Node("PanelDescription", At(Anchor::Bottom, {0, 20}, {340, 90}))
                    .Inactive()
                    .Picture(art::Flat(palette::kPanelLight))
                    .Bind(&PanelShopNodeLegendaryDailyDeal::_panelDescription)
                    .Child(Caption({}, text::Value(38))
                               .Bind(&PanelShopNodeLegendaryDailyDeal::_labelDescription)),
            });
    return layout;
}

}  // namespace

// Registration passes the address of each layout function and calls none of them here. The names
// of the six small tiles are literals written both here and in their layouts, so a rename has to
// touch both places, while the other tiles take theirs from shared constants.
void RegisterShopTemplates() {
    LayoutBuilder::RegisterTemplate("ShopNodeSmallCurrency", &CurrencyTile);
    LayoutBuilder::RegisterTemplate("ShopNodeSmallCardPack", &CardPackTile);
    LayoutBuilder::RegisterTemplate("ShopNodeSmallAvatar", &AvatarTile);
    LayoutBuilder::RegisterTemplate("ShopNodeSmallPiggyBank", &PiggyBankTile);
    LayoutBuilder::RegisterTemplate("ShopNodeSmallCloth", &ClothTile);
    LayoutBuilder::RegisterTemplate("ShopNodeSmallPlayer", &PlayerTile);
    LayoutBuilder::RegisterTemplate(kShopNodeTicketsTemplate, &TicketsTile);
    LayoutBuilder::RegisterTemplate(kShopNodeHorizontalCardPackTemplate, &HorizontalCardPackTile);
    LayoutBuilder::RegisterTemplate(kShopNodeHorizontalCurrencyTemplate, &HorizontalCurrencyTile);
    LayoutBuilder::RegisterTemplate(kPanelShopCardPackTemplate, &PackTile);
    LayoutBuilder::RegisterTemplate(kPanelShopNodeLegendaryTemplate, &LegendaryTile);
    LayoutBuilder::RegisterTemplate(kPanelShopNodeLegendaryDailyDealTemplate, &LegendaryDailyDealTile);
    // This layout and the next two belong to the panels' own classes; just their registration
    // happens here.
    LayoutBuilder::RegisterTemplate(kPanelPromoSmallTemplate, &PanelShopPromotions::PromoSmallTemplate);
    LayoutBuilder::RegisterTemplate(PackInfoPanel::kTemplate, &PackInfoPanel::Layout);
    LayoutBuilder::RegisterTemplate(RedeemCardPackContentPanel::kTemplate,
                                    &RedeemCardPackContentPanel::Layout);
    // These two calls bring in the kit and ladder templates, so a caller of RegisterShopTemplates
    // need not call them separately.
    RegisterThrowbackKitTemplates();
    RegisterProgressiveRewardsTemplates();
}

}  // namespace courtrover
