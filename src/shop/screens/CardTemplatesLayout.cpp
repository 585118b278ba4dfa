// The pack-opening cards: a framed card with its content (the amount, the item's name, the item's own node)
// that the flash effect whitens; a currency card adds the light spikes that run around its frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/screens/FormationNode.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardTemplates.h"
#include "shop/screens/CurrencyCard.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The size of each card frame built here. CurrencyCardNode derives its path from it, but the
// places and sizes of the other children are fixed numbers that do not follow a change.
constexpr engine::Vector2 kCardSize{240, 320};

// The code and the icon are plain pointers, so they must refer to text that outlives the table, as
// the string literals below do.
struct CurrencyLook {
    const char* code;
    const char* icon;
    engine::Color color;
};
// The table is built on the first call and then stays unchanged for the life of the process.
// RegisterCardTemplates and CurrencySymbol hold references into it, which relies on its entries
// never moving.
const std::vector<CurrencyLook>& CurrencyLooks() {
    static const std::vector<CurrencyLook> looks{{"CN", "Coin", palette::kGold},
                                                 {"GM", "Star", palette::kBlue},
                                                 {"RT", "Check", palette::kGreen},
                                                 {"SP", "Star", palette::kAccent},
                                                 {"MP", "Star", palette::kRed}};
    return looks;
}

// The frame and its content; the content's children come from the kind.
template <class Kind>
Node CardFrame(const std::string& name, engine::Color color, Nodes content) {
    // The frame's picture sits on the root and everything else under one child. That child must
    // keep the name "Content": a Card without hideContent set hides the child of that name, which
    // leaves the frame itself visible.
    return Node(name, At(Anchor::Centre, {}, kCardSize))
        .Picture({.color = color, .radius = 22, .rim = 6})
        .template With<Kind>()
        .template Wire<Kind>([](Kind& card, const NodeContext& node) {
            // Only the frame's image joins the whitening list here; the icons and pictures placed
            // inside the content do not.
            if (auto* image = node.Part<engine::Image>()) card.whitenImages.emplace_back(image);
        })
        .Child(Node("Content", Fill()).Children(std::move(content)));
}

// Use this in place of Label for text that has to fade with the flash. While being built, the
// label finds the nearest Card and adds itself to whitenTexts; where there is no Card it behaves
// as a plain label.
Node WhitenedLabel(const std::string& name, Place place, const std::string& text, TextStyle style) {
    return Label(name, place, text, style)
        .Wire<engine::Text>([](engine::Text& label, const NodeContext& node) {
            if (Card* card = node.Nearest<Card>()) card->whitenTexts.emplace_back(&label);
        });
}

// The spikes run along the inside of the frame and face its middle.
Node CurrencyCardNode(const CurrencyLook& look) {
    // The path lies 10 units inside the frame: 240 / 2 - 10 = 110 across and 320 / 2 - 10 = 150
    // up, measured from the middle of the card.
    const float halfWidth = kCardSize.x / 2 - 10, halfHeight = kCardSize.y / 2 - 10;
    return CardFrame<CurrencyCard>(
               std::string("CurrencyCard") + look.code, look.color,
               {
                   Node("Icon", At(Anchor::Centre, {0, 30}, {130, 130}))
                       .Picture(art::Icon(look.icon, "", palette::kInk)),
                   WhitenedLabel("LabelAmount", At(Anchor::Bottom, {0, 24}, {220, 70}), "0", text::Number(52))
                       .Bind(&CurrencyCard::labelAmount),
               })
        .Setup<CurrencyCard>(
            [code = std::string(look.code)](CurrencyCard& card) { card._currencyType = code; })
        .Children({
            Node("Path", Fill())
                .With<CurrencyCardPath>([halfWidth, halfHeight](CurrencyCardPath& path) {
                    // The corners are listed in order round the rectangle, so neighbouring points
                    // share an edge. Swapping two of them would send the path diagonally across
                    // the card.
                    path.points = {{-halfWidth, -halfHeight},
                                   {halfWidth, -halfHeight},
                                   {halfWidth, halfHeight},
                                   {-halfWidth, halfHeight}};
                })
                .Bind(&CurrencyCard::pathCreator),
            Node("LookAt", At(Anchor::Centre, {}, {2, 2})).Bind(&CurrencyCard::spikeLookAt),
            Node("Spikes", Fill())
                .Bind(&CurrencyCard::cycleEffect)
                .Child(Node("Spike", At(Anchor::Centre, {}, {26, 8}))
                           .Picture({.shape = Shape::Ellipse, .color = {1, 1, 0.85f, 0.8f}, .radius = 0})
                           .Bind(&CurrencyCard::spike)),
        });
}

template <class Kind>
Node UnlockCard(const std::string& name, const std::string& caption, engine::Color color) {
    // Kind decides only which component the root carries; the star, the places and the text style
    // are shared. An unlock without a class of its own passes Card itself.
    return CardFrame<Kind>(
        name, color,
        {Node("Icon", At(Anchor::Centre, {0, 40}, {120, 120})).Picture(art::Icon("Star", "", palette::kInk)),
         WhitenedLabel("LabelName", At(Anchor::Bottom, {0, 20}, {220, 90}), caption, text::Body())});
}

// Closed, the card shows the points over the pig's inlay; opened, the bank's remaining time and a button
// to the shop.
Node PiggyBankPointsCardNode() {
    // The card starts closed: the inlay and the points are active, and the nodes for the open
    // state are inactive until the card switches them on. The points and the expiry panel share
    // the same place at the bottom, so showing both would overlap them. ImageOpen is bound twice,
    // once as the object to show or hide and once as its button.
    return CardFrame<PiggyBankPointsCard>(
               "PiggyBankPointsCard", palette::kAccent,
               {Node("Inlay", At(Anchor::Centre, {0, 40}, {140, 140}))
                    .Picture(art::Icon("Coin", "", palette::kInk))
                    .Bind(&PiggyBankPointsCard::inlay),
                Node("InlayOpen", At(Anchor::Centre, {0, 40}, {140, 140}))
                    .Inactive()
                    .Picture(art::Icon("Coin", "", palette::kGold))
                    .Bind(&PiggyBankPointsCard::inlayOpen),
                WhitenedLabel("LabelAmount", At(Anchor::Bottom, {0, 20}, {220, 70}), {}, text::Number(48))
                    .Bind(&PiggyBankPointsCard::labelAmount),
                Node("PanelExpireTime", At(Anchor::Bottom, {0, 20}, {220, 60}))
                    .Inactive()
                    .Bind(&PiggyBankPointsCard::panelExpireTime)
                    .Child(WhitenedLabel("LabelExpireTime", Fill(), {}, text::Value(32))
                               .Bind(&PiggyBankPointsCard::labelExpireTime)),
                Label("LabelFull", At(Anchor::Top, {0, -12}, {220, 50}), "FULL", text::Small())
                    .Inactive()
                    .Bind(&PiggyBankPointsCard::labelFull),
                Node("ImageOpen", At(Anchor::TopRight, {-8, -8}, {56, 56}))
                    .Inactive()
                    .Picture(art::Icon("Play", "", palette::kGreen))
                    .Button()
                    .Bind(&PiggyBankPointsCard::imageOpen)
                    .Bind(&PiggyBankPointsCard::button)})
        .Wire<PiggyBankPointsCard>([](PiggyBankPointsCard& card, const NodeContext& node) {
            // This is the root's own image, the same one that CardFrame put on the whitening list,
            // so a change made through either reaches the same picture.
            card.imageBackground = node.Part<engine::Image>();
        });
}

Node SeasonCardNode() {
    // The label is laid out empty because the season is known only when a card is filled, not when
    // its template is registered.
    return CardFrame<SeasonCard>(
        "SeasonCard", palette::kAccent,
        {Node("Sunshine", At(Anchor::Centre, {0, 40}, {160, 160}))
             .Picture({.shape = Shape::Ellipse, .color = {1, 0.9f, 0.5f, 0.6f}, .radius = 0})
             .Bind(&SeasonCard::imageSunshine),
         WhitenedLabel("LabelName", At(Anchor::Bottom, {0, 20}, {220, 80}), {}, text::Value(40))
             .Bind(&SeasonCard::labelName)});
}

Node TierCardNode() {
    // The stadium starts as a flat panel and the label as empty text. Both are bound to fields so
    // that TierCard can reach them in each copy of the template.
    return CardFrame<TierCard>(
        "TierCard", palette::kCourt,
        {Node("Stadium", At(Anchor::Centre, {0, 40}, {200, 140}))
             .Picture(art::Flat(palette::kPanelLight))
             .Bind(&TierCard::imageStadium),
         WhitenedLabel("LabelName", At(Anchor::Bottom, {0, 20}, {220, 80}), {}, text::Value(36))
             .Bind(&TierCard::labelName)});
}

// The item cards hold the collection's node of their item, filling most of the card.
constexpr engine::Vector2 kItemNodeSize{200, 270};

Node ClothCardNode() {
    // The binding is essential, as ClothCard::Set returns early without its node. At 200 by 270,
    // raised by 14, the node leaves 20 units free on each side, 11 above and 39 below.
    return CardFrame<ClothCard>("ClothCard", palette::kPanel,
                                {ClothNode::Layout("ClothNode", At(Anchor::Centre, {0, 14}, kItemNodeSize))
                                     .Bind(&ClothCard::clothNode)});
}

Node AvatarCardNode() {
    // The avatar's node takes the same place and size as the cloth's, and AvatarCard::Set likewise
    // does nothing visible when the node is not bound.
    return CardFrame<AvatarCard>("AvatarCard", palette::kPanel,
                                 {AvatarNode::Layout("AvatarNode", At(Anchor::Centre, {0, 14}, kItemNodeSize))
                                      .Bind(&AvatarCard::avatarNode)});
}

Node FormationCardNode() {
    // This node is smaller than the other item nodes to make room for the caption: with a height
    // of 220 and raised by 30, its lower edge is 160 + 30 - 110 = 80 units above the card's.
    return CardFrame<FormationCard>(
        "FormationCard", palette::kPanel,
        {FormationNode::Layout("FormationNode", At(Anchor::Centre, {0, 30}, {210, 220}))
             .Bind(&FormationCard::formationNode),
         WhitenedLabel("LabelKind", At(Anchor::Bottom, {0, 14}, {220, 50}), "FORMATION", text::Small())});
}

// The player's league's picture over the caption.
Node LeagueTierCardNode() {
    // The star is what the player sees whenever LeagueTierCard::Awake returns early or finds no
    // configuration for the league.
    return CardFrame<LeagueTierCard>(
        "LeagueTiersCard", palette::kBlue,
        {Node("ImageLeague", At(Anchor::Centre, {0, 40}, {140, 140}))
             .Picture(art::Icon("Star", "", palette::kInk))
             .Bind(&LeagueTierCard::imageLeague),
         WhitenedLabel("LabelName", At(Anchor::Bottom, {0, 20}, {220, 90}), "LEAGUES", text::Body())});
}

Node CardPackCardNode(const std::string& kind) {
    // The kind goes into the node's name and is also the first text of the name label, with "x1"
    // as the first amount. Both labels are bound so that CardPackCard can replace these texts.
    return CardFrame<CardPackCard>(
        "CardPackCard" + kind, palette::kPanelLight,
        {Node("Box", At(Anchor::Centre, {0, 40}, {150, 150}))
             .Picture({.color = palette::kGold, .radius = 12, .rim = 6}),
         WhitenedLabel("LabelName", At(Anchor::Top, {0, -12}, {220, 50}), kind, text::Value(32))
             .Bind(&CardPackCard::_labelItemName),
         WhitenedLabel("LabelAmount", At(Anchor::Bottom, {0, 16}, {220, 60}), "x1", text::Number(44))
             .Bind(&CardPackCard::_labelAmount)});
}

// The layouts live as long as the process: templates refer to them by address.
template <class Make>
void Register(const std::string& name, Make make) {
    // Each type of Make gets its own map, because the static belongs to the template's
    // instantiation. Calls that pass a plain function share one map, as do the rounds of a loop,
    // so the name has to tell their layouts apart.
    static std::map<std::string, std::unique_ptr<Node>> kept;
    std::unique_ptr<Node>& layout = kept[name];
    // A layout is made once for its name; registering again reuses it. Since make runs here and is
    // not stored, what it captures has to live only until this call returns.
    if (!layout) layout = std::make_unique<Node>(make());
    // The builder keeps the Node's raw address. The map owns the Node through a unique_ptr, so the
    // address holds even when more layouts are added.
    engine::Templates::Register(name, [held = layout.get()](engine::SceneObject& root) {
        // A template's root comes with a plain transform; the interface wants a rect.
        if (!root.GetRectTransform()) root.AddComponent<engine::RectTransform>();
        LayoutBuilder::BuildInto(*held, root);
    });
}

}  // namespace

// "CN" gives the gold coin from the table. A code without an entry, such as "RM", gives the star
// in the ink colour, so a caller gets a symbol for any text.
layout::Art CurrencySymbol(const std::string& currency) {
    for (const CurrencyLook& look : CurrencyLooks()) {
        if (currency == look.code) return art::Icon(look.icon, "", look.color);
    }
    return art::Icon("Star", "", palette::kInk);
}

// These names are not the resource names that CardManager asks for: "FlagsCard" here stands
// against "PackOpenItemCards/Flags" there. The build data's catalogue refers to the names used
// here, so renaming one means changing the catalogue too.
void RegisterCardTemplates() {
    for (const CurrencyLook& look : CurrencyLooks())
        Register(std::string("CurrencyCard") + look.code, [&look] { return CurrencyCardNode(look); });
    Register("SeasonCard", &SeasonCardNode);
    Register("TierCard", &TierCardNode);
    Register("FlagsCard", [] { return UnlockCard<FlagsCard>("FlagsCard", "FLAGS", palette::kGreen); });
    Register("TournamentsCard",
             [] { return UnlockCard<TournamentsCard>("TournamentsCard", "TOURNAMENTS", palette::kBlue); });
    Register("WinStreakCard",
             [] { return UnlockCard<WinStreakCard>("WinStreakCard", "WIN STREAK", palette::kRed); });
    Register("CommunityChallengesCard", [] {
        return UnlockCard<Card>("CommunityChallengesCard", "COMMUNITY CHALLENGES", palette::kGreen);
    });
    Register("LeagueTiersCard", &LeagueTierCardNode);
    Register("ClothCard", &ClothCardNode);
    Register("AvatarCard", &AvatarCardNode);
    Register("FormationCard", &FormationCardNode);
    Register("PiggyBankCard",
             [] { return UnlockCard<Card>("PiggyBankCard", "PIGGY BANK", palette::kAccent); });
    Register("PiggyBankPointsCard", &PiggyBankPointsCardNode);
    // "Unknown" is registered like the other kinds because CardPackTypeName returns it for a pack
    // name it does not recognise, and that result is then used to look up a template.
    for (const char* kind : {"Basic", "Super", "Gold", "Mega", "MegaBox", "UltraBox", "Seasonal", "Unknown"})
        Register(std::string("CardPackCard") + kind, [kind] { return CardPackCardNode(kind); });
}

}  // namespace courtrover
