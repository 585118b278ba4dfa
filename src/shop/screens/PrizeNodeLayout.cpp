// The prize nodes: a tile with the prize in its middle (a currency pile, a pack, a player's card, an item's
// preview over its rarity), the amount or name below it, a bottom label, and the marks the screens switch
// on: owned, new, locked, to collect, a count badge.

#include <string>
#include <utility>

#include "collection/screens/CollectionNodeParts.h"
#include "shop/PrizeNode.h"
#include "shop/screens/PrizeNodeItems.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The outer size shared by every kind of tile; the offsets and sizes below are chosen to suit it.
constexpr engine::Vector2 kNodeSize{200, 250};

// The tile and its marks around the kind's content.
template <class Kind>
Node PrizeTile(const std::string& name, Nodes content) {
    // Kind must derive from PrizeNode: its component is added once, and the shared fields are
    // bound through the base, so one tree serves all kinds. After With<Kind> the expression
    // depends on Kind, which is why the later member templates need the template keyword. The
    // owned, new, locked, collect and count marks start inactive, so a fresh tile shows just its
    // background, content and PRIZE band until a screen switches more on.
    return Node(name, At(Anchor::Centre, {}, kNodeSize))
        .template With<Kind>()
        .template With<EffectGrayscale>()
        .template Button<PrizeNode>(&PrizeNode::OnClicked)
        .template Bind<PrizeNode>(&PrizeNode::button)
        .template Bind<PrizeNode>(&PrizeNode::effectGrayscale)
        .Children({
            Node("Background", Fill())
                .SkewPicture({.color = palette::kPanelLight, .radius = 18, .rim = 5})
                .Bind(&PrizeNode::imageBackground),
            Node("Content", Fill({0, 40, 0, 0})).Bind(&PrizeNode::CenterContent).Children(std::move(content)),
            Node("PanelFree", BottomBand(40, 6))
                .Bind(&PrizeNode::panelFree)
                .Child(Caption("PRIZE", text::Small())),
            Node("BadgeOwned", At(Anchor::TopLeft, {-8, 8}, {56, 56}))
                .Inactive()
                .Picture(art::Icon("Check", "", palette::kGreen))
                .Bind(&PrizeNode::badgeOwned),
            Node("BadgeNew", At(Anchor::TopRight, {8, 8}, {76, 32}))
                .Inactive()
                .Picture({.color = palette::kRed, .radius = 10})
                .Bind(&PrizeNode::badgeNew)
                .Child(Caption("NEW", text::Small())),
            Node("ImageLocked", Fill())
                .Inactive()
                .Picture({.color = {0, 0, 0, 0.5f}, .radius = 18})
                .Bind(&PrizeNode::imageLocked)
                .Child(Node("Lock", At(Anchor::Centre, {}, {70, 70}))
                           .Picture(art::Icon("Lock", "", palette::kInk))),
            Node("ImageCollect", BottomBand(44, 4))
                .Inactive()
                .Picture({.color = palette::kGreen, .radius = 12})
                .Bind(&PrizeNode::imageCollect)
                .Child(Label("LabelCollect", Fill(), "COLLECT", {.size = 28, .color = palette::kInk})
                           .Bind(&PrizeNode::labelCollect)),
            Node("PanelCount", At(Anchor::BottomRight, {8, 40}, {56, 56}))
                .Inactive()
                .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .radius = 0})
                .Bind(&PrizeNode::panelCount)
                .Child(Label("LabelCount", Fill(), "0", text::Value(28)).Bind(&PrizeNode::labelCount)),
        });
}

// Kind needs a labelAmount of its own. PrizeNodeKit has none, so its template leaves this label
// out.
template <class Kind>
Node AmountOf() {
    return Label("LabelAmount", At(Anchor::Bottom, {0, 6}, {190, 56}), "X1", text::Number(44))
        .Bind(&Kind::labelAmount);
}

const Node& CurrencyNode() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls reuse the same tree. The other node functions work the same way.
    static const Node node = PrizeTile<PrizeNodeCurrency>(
        "PrizeNodeCurrency", {Node("ImageCurrency", At(Anchor::Top, {0, -14}, {120, 120}))
                                  .Picture(art::Icon("Coin", "", palette::kGold))
                                  .Bind(&PrizeNodeCurrency::imageCurrency),
                              AmountOf<PrizeNodeCurrency>()});
    return node;
}

const Node& CardPackNode() {
    // Pack pictures need not be square, so the image keeps their proportions: a 2:3 picture fills
    // 80 by 120 of the 120 by 120 area. White leaves the picture's colours unchanged.
    static const Node node = PrizeTile<PrizeNodeCardPack>(
        "PrizeNodeCardPack",
        {Node("ImageCardPack", At(Anchor::Top, {0, -14}, {120, 120}))
             .Picture({.color = engine::Color::White(), .radius = 12})
             .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
             .Bind(&PrizeNodeCardPack::imageCardPack),
         AmountOf<PrizeNodeCardPack>()});
    return node;
}

const Node& PlayerNode() {
    // PrizeNodePlayer destroys every child of this panel on each fill, so nothing lasting can be
    // placed under it. Its rectangle is also the size the player's card is fitted into, so
    // changing 150 by 150 resizes the card.
    static const Node node = PrizeTile<PrizeNodePlayer>(
        "PrizeNodePlayer", {Node("PanelPlayerCardRoot", At(Anchor::Top, {0, -4}, {150, 150}))
                                .Picture({.color = palette::kPanel, .radius = 10})
                                .Bind(&PrizeNodePlayer::panelPlayerCardRoot),
                            AmountOf<PrizeNodePlayer>()});
    return node;
}

// An item's preview over its rarity's frame, its name between them and the amount.
template <class Kind>
Nodes ItemContent(engine::Ref<engine::Text> Kind::*name) {
    // The name label is passed as a member pointer because its field is called labelCloth in one
    // kind and labelAvatar in the other; the remaining fields share their names. The preview is a
    // child of the frame, so hiding the frame hides it too. Centred at 90 by 90 in 130 by 120, it
    // leaves 20 of the frame at each side and 15 above and below.
    return {Node("ImageRarity", At(Anchor::Top, {0, -8}, {130, 120}))
                .Picture({.color = palette::kPanel, .radius = 14, .rim = 5})
                .Bind(&Kind::imageRarity)
                .Child(Node("ImagePreview", At(Anchor::Centre, {}, {90, 90}))
                           .Picture(art::Icon("Star", "", palette::kInk))
                           .Bind(&Kind::imagePreview)),
            Label("LabelName", At(Anchor::Bottom, {0, 56}, {190, 30}), {}, nodeparts::ItemNameStyle(22))
                .Bind(name),
            AmountOf<Kind>()};
}

// This function only shares its name with the ClothNode that supplies pictures and names to the
// item nodes; the same goes for AvatarNode below.
const Node& ClothNode() {
    static const Node node =
        PrizeTile<PrizeNodeCloth>("PrizeNodeCloth", ItemContent(&PrizeNodeCloth::labelCloth));
    return node;
}

const Node& AvatarNode() {
    // Differs from the cloth's tile just in its component and name label. It has the common button
    // too, which PrizeNodeAvatar turns off when filled with a known avatar.
    static const Node node =
        PrizeTile<PrizeNodeAvatar>("PrizeNodeAvatar", ItemContent(&PrizeNodeAvatar::labelAvatar));
    return node;
}

const Node& KitNode() {
    // The images are 86 wide and centred at -45 and 45, so the shirt spans -88 to -2 and the
    // shorts 2 to 88, with a gap of 4 inside the 200 wide tile. The kit's name takes the bottom
    // place the amount has in the other kinds.
    static const Node node = PrizeTile<PrizeNodeKit>(
        "PrizeNodeFullKit", {Node("ShirtImage", At(Anchor::Top, {-45, -14}, {86, 110}))
                                 .Picture(art::Icon("Star", "", palette::kInk))
                                 .Bind(&PrizeNodeKit::shirtImage),
                             Node("ShortImage", At(Anchor::Top, {45, -14}, {86, 110}))
                                 .Picture(art::Icon("Star", "", palette::kInkDim))
                                 .Bind(&PrizeNodeKit::shortImage),
                             Label("LabelCloth", At(Anchor::Bottom, {0, 8}, {190, 50}), {}, text::Value(30))
                                 .Bind(&PrizeNodeKit::labelCloth)});
    return node;
}

}  // namespace

// Has to run before a template is asked for by name. Passing the functions' addresses does not
// itself build the trees.
void RegisterPrizeNodeTemplates() {
    LayoutBuilder::RegisterTemplate("PrizeNodeCurrency", &CurrencyNode);
    LayoutBuilder::RegisterTemplate("PrizeNodeCardPack", &CardPackNode);
    LayoutBuilder::RegisterTemplate("PrizeNodePlayer", &PlayerNode);
    LayoutBuilder::RegisterTemplate("PrizeNodeCloth", &ClothNode);
    LayoutBuilder::RegisterTemplate("PrizeNodeAvatar", &AvatarNode);
    // The key says FullKit although the component is PrizeNodeKit; lookups must use this string,
    // not the class name.
    LayoutBuilder::RegisterTemplate("PrizeNodeFullKit", &KitNode);
}

}  // namespace courtrover
