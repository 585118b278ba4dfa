// The small player card: a frame in the rarity's colour; the portrait filling its top with the skill value
// over its top left corner and the role over its top right; the name and the rarity below it; the bar of
// cards toward the next level; the stamina along the bottom. The NEW badge stands out of the top edge, the
// count badge out of the bottom right corner; the lock covers the whole card.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "collection/screens/CollectionNodeParts.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PlayerCardView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// One row of the table that drives both the look of a card and which templates exist. The caption
// is fixed text, because each rarity has a template of its own.
struct RarityLook {
    Rarity rarity;
    const char* caption;
};

// A rarity without a row here gets no template from RegisterPlayerCardTemplates, and LookOf
// answers it with the first row, so Common has to stay first.
constexpr std::array<RarityLook, 5> kLooks{{{Rarity::Common, "COMMON"},
                                            {Rarity::Rare, "RARE"},
                                            {Rarity::Epic, "EPIC"},
                                            {Rarity::Legendary, "LEGENDARY"},
                                            {Rarity::Mythical, "MYTHICAL"}}};

// Searches by the rarity stored in the row, so the order of the rows need not follow the enum. The
// reference points into the constant table and stays valid for the whole run.
const RarityLook& LookOf(Rarity rarity) {
    for (const RarityLook& look : kLooks) {
        if (look.rarity == rarity) return look;
    }
    return kLooks[0];
}

// The frame takes the colour the collection's item frames take.
engine::Color FrameOf(Rarity rarity) {
    // The enum's number is the index into the colour table, so that table has to keep the enum's
    // order, unlike kLooks. A number past its end takes the light panel colour instead of reading
    // outside the array.
    const auto index = static_cast<size_t>(rarity);
    return index < nodeparts::kRarityColours.size() ? nodeparts::kRarityColours[index] : palette::kPanelLight;
}

constexpr engine::Color kPortraitBack{0.08f, 0.10f, 0.18f, 1};
constexpr engine::Color kSilhouette{0.30f, 0.36f, 0.52f, 1};

// Neither wrapped nor translated: these labels hold numbers, names and short marks that have to
// stay on one line in a box of fixed size.
TextStyle Bold(float size, engine::Color color = palette::kInk) {
    return {.size = size, .color = color, .wrap = false, .translate = false};
}

// A head and shoulders with the player's number on the chest, while the catalogue has no picture of him.
Node Placeholder() {
    // The shoulders hang below the bottom edge on purpose (y is -50, and up is positive); the mask
    // that Portrait puts around this node cuts them off. The number comes after both ellipses so
    // that it lies over them.
    return Node("PortraitPlaceholder", Fill())
        .Bind(&PlayerCardView::portraitPlaceholder)
        .Children({
            Node("Shoulders", At(Anchor::Bottom, {0, -50}, {170, 130}))
                .Picture({.shape = Shape::Ellipse, .color = kSilhouette, .radius = 0}),
            Node("Head", At(Anchor::Centre, {0, 22}, {62, 70}))
                .Picture({.shape = Shape::Ellipse, .color = kSilhouette, .radius = 0}),
            Label("LabelNumber", At(Anchor::Bottom, {0, 6}, {90, 44}), {}, Bold(38, palette::kInk))
                .Bind(&PlayerCardView::labelNumber),
        });
}

// Holds both the silhouette and the picture. The picture starts inactive, so an undrawn card shows
// the silhouette; DrawPortrait then switches the two according to whether a sprite was found.
Node Portrait() {
    return Node("Portrait", At(Anchor::Top, {0, -14}, {212, 152}))
        .Picture({.color = kPortraitBack, .radius = 14})
        .Mask()
        .Children({
            Placeholder(),
            Node("ImagePortrait", Fill())
                .Inactive()
                .Picture(art::Flat(engine::Color::White()))
                .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                .Bind(&PlayerCardView::imagePortrait),
        });
}

// The skill value, and under it the role's boost while it shows.
Node Skill() {
    // The green of the bonus label is final, since DrawSkill only sets its text and whether it is
    // active. The colour of the value above it is replaced on every draw, by colorSkill or
    // colorSkillBonus.
    return Node("Skill", At(Anchor::TopLeft, {10, -10}, {76, 86}))
        .Picture({.color = {0, 0, 0, 0.55f}, .radius = 12})
        .Children({
            Label("LabelSkill", At(Anchor::Top, {0, -2}, {76, 52}), {}, Bold(46))
                .Bind(&PlayerCardView::labelSkill),
            Label("LabelSkillBonus", At(Anchor::Bottom, {0, 4}, {76, 30}), {}, Bold(26, palette::kGreen))
                .Bind(&PlayerCardView::labelSkillBonus),
        });
}

// The dark plate itself is bound as imageRole, so the position sprite that Redraw finds goes onto
// the plate, and the role's name stays readable as its child.
Node Role() {
    return Node("Role", At(Anchor::TopRight, {-10, -10}, {96, 34}))
        .Picture({.color = {0, 0, 0, 0.55f}, .radius = 16})
        .Bind(&PlayerCardView::imageRole)
        .Child(Label("LabelRole", Fill(), {}, Bold(22)).Bind(&PlayerCardView::labelRole));
}

// The label follows the fill as its sibling, not its child, so that the text lies over the bar and
// keeps its full width however short the fill is.
Node Progress() {
    return Node("PanelProgress", At(Anchor::Bottom, {0, 46}, {204, 30}))
        .Picture({.color = {0, 0, 0, 0.55f}, .radius = 12})
        .Bind(&PlayerCardView::panelProgress)
        .Children({
            Node("Fill", Fill({3, 3, 3, 3}))
                .Picture(art::Flat(palette::kGreen))
                .Setup<engine::Image>([](engine::Image& image) {
                    // DrawProgress only sets a fill amount from 0 to 1. That amount cuts the
                    // picture only in the Filled type, and the horizontal method makes it grow
                    // sideways.
                    image.SetType(engine::Image::Type::Filled);
                    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                })
                .Bind(&PlayerCardView::imageProgressFill),
            Label("LabelProgress", Fill(), {}, Bold(22)).Bind(&PlayerCardView::labelProgress),
        });
}

// A round mark and the number of matches the player can play.
Node Stamina() {
    // The widths use up the plate exactly: 10 margin, 20 mark, 70 label and 10 margin make 110.
    // Widening the mark or the label means widening the plate too.
    return Node("PanelStamina", At(Anchor::Bottom, {0, 10}, {110, 30}))
        .Picture({.color = {0, 0, 0, 0.55f}, .radius = 14})
        .Bind(&PlayerCardView::panelStamina)
        .Children({
            Node("Icon", At(Anchor::Left, {10, 0}, {20, 20}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kGreen, .radius = 0}),
            Label("LabelStamina", At(Anchor::Right, {-10, 0}, {70, 30}), {}, Bold(24))
                .Bind(&PlayerCardView::labelStamina),
        });
}

// Starts inactive, so the caller has to bind the returned node to a field that Redraw shows; an
// unbound badge would stay hidden.
Node Badge(const char* name, Anchor corner, engine::Vector2 offset, engine::Vector2 size) {
    return Node(name, At(corner, offset, size))
        .Inactive()
        .Picture({.color = palette::kRed, .radius = 16, .rim = 3});
}

// Only describes the card; objects come into being when LayoutBuilder builds the description.
// Parts that change are bound to fields of PlayerCardView, and an unbound one such as LabelRarity
// keeps what is written here. The initial active states are those of a filled, unlocked card. The
// lock is the last child because it has to cover everything before it.
Node SmallCard(const RarityLook& look) {
    return Node(PlayerCard::SmallTemplateName(look.rarity), At(Anchor::Centre, {}, PlayerCard::kSize))
        .With<PlayerCardView>([](PlayerCardView& card) {
            // The view's own defaults are all white, which would make boosted and plain skill, or
            // full and exhausted stamina, look the same.
            card.colorSkill = palette::kInk;
            card.colorSkillBonus = palette::kGold;
            card.colorStaminaAvailable = palette::kInk;
            card.colorStaminaExhausted = palette::kRed;
        })
        .With<PlayerCardFlash>()
        .Wire<PlayerCardFlash>([](PlayerCardFlash& flash, const NodeContext& node) {
            // The flash passes Set and ShowBadgeCount on through this reference, and without it
            // both do nothing. The view on the same object is looked up by its base type
            // PlayerCard.
            flash.playerCard = node.Object().GetComponent<PlayerCard>();
        })
        .Group()
        .Bind(&PlayerCardView::canvasGroup)
        .With<EffectGrayscale>()
        .Bind(&PlayerCardView::effectGrayscale)
        .Children({
            Node("BackgroundNormal", Fill())
                .Picture({.color = FrameOf(look.rarity), .radius = 22, .rim = 6})
                .Bind(&PlayerCardView::backgroundNormal),
            Node("BackgroundEmpty", Fill())
                .Inactive()
                .Picture({.color = palette::kPanel, .radius = 22, .rim = 4})
                .Bind(&PlayerCardView::backgroundEmpty),
            Node("Content", Fill())
                .Bind(&PlayerCardView::content)
                .Children({
                    Portrait(),
                    Skill(),
                    Role(),
                    Label("LabelName", At(Anchor::Top, {0, -168}, {226, 38}), {}, Bold(28))
                        .Bind(&PlayerCardView::labelName),
                    Label("LabelRarity", At(Anchor::Top, {0, -204}, {226, 24}), look.caption, text::Small()),
                    Progress(),
                    Stamina(),
                }),
            Badge("BadgeNew", Anchor::Top, {0, 16}, {86, 36})
                .Bind(&PlayerCardView::badgeNew)
                .Child(Caption("NEW", Bold(24))),
            Badge("PanelCount", Anchor::BottomRight, {12, -12}, {74, 44})
                .Bind(&PlayerCardView::panelCount)
                .Child(Label("LabelCount", Fill(), {}, Bold(30)).Bind(&PlayerCardView::labelCount)),
            Node("ImageLock", Fill())
                .Inactive()
                .Picture({.color = {0, 0, 0, 0.45f}, .radius = 22})
                .Bind(&PlayerCardView::imageLock)
                .Child(Node("Icon", At(Anchor::Centre, {0, 40}, {80, 80}))
                           .Picture(art::Icon("Lock", "", palette::kInk))),
        });
}

}  // namespace

layout::Node PlayerCardView::Layout(Rarity rarity) {
    return SmallCard(LookOf(rarity));
}

// May be called again: the layouts already made are kept and only the registration is repeated.
void RegisterPlayerCardTemplates() {
    // The layouts live as long as the process: the templates refer to them.
    static std::map<Rarity, std::unique_ptr<Node>> kept;
    for (const RarityLook& look : kLooks) {
        std::unique_ptr<Node>& layout = kept[look.rarity];
        // An existing layout must not be replaced, because the builder registered earlier holds a
        // bare pointer to it. The node sits behind a unique_ptr, so its address does not change as
        // the map grows.
        if (!layout) layout = std::make_unique<Node>(PlayerCardView::Layout(look.rarity));
        engine::Templates::Register(PlayerCard::SmallTemplateName(look.rarity),
                                    [held = layout.get()](engine::SceneObject& root) {
                                        // The layout places its nodes by anchors and sizes, so the
                                        // root needs a RectTransform before the build starts. A
                                        // root that already has one keeps it.
                                        if (!root.GetRectTransform())
                                            root.AddComponent<engine::RectTransform>();
                                        LayoutBuilder::BuildInto(*held, root);
                                    });
    }
    // The templates of the big player node are registered along with the small cards, so a caller
    // needs just this one call.
    RegisterPlayerNodeTemplates();
}

}  // namespace courtrover
