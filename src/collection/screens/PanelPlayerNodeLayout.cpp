// The big player node: a frame in the rarity's colour; the name, the role and the skill with its boost
// across the top; the portrait's placeholder; the six attribute bars, each with the next level's fill behind
// its own; the bar of cards with the level badge and the upgrade arrow; the stamina units with the refill
// button; the upgrade button with its coin price at the bottom. The lightning and the experience gained
// lie over the whole node while an upgrade plays.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "account/GameEnginePlayerAccountCurrencyLabelRepresentation.h"
#include "collection/screens/AttributeBar.h"
#include "collection/screens/CollectionNodeParts.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "collection/screens/PlayerNodeEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// RegisterPlayerNodeTemplates registers one template for each entry, so a rarity left out here has
// no big node to instantiate.
constexpr std::array<Rarity, 5> kRarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary,
                                          Rarity::Mythical};
constexpr engine::Color kShade{0, 0, 0, 0.55f};
constexpr float kPreviewTextureSide = 512;

// The style for the node's texts: they stay on one line and are not translated, which suits names
// and numbers that are filled in at run time.
TextStyle Bold(float size, engine::Color color = palette::kInk) {
    return {.size = size, .color = color, .wrap = false, .translate = false};
}

// Makes an image show only a part of its width, set by its fill amount. The upgrade slider can
// then show progress without its rectangle being resized.
void Horizontal(engine::Image& image) {
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
}

// Binds the bar to the slot of its own index instead of adding it to a list, so the view's
// attributeBars keep the order of kAttributeHeaders. The index must be below that array's size.
Node Bar(size_t index, float top) {
    return AttributeBar::Layout(std::string("AttributeBar") + PanelPlayerNodeView::kAttributeHeaders[index],
                                At(Anchor::Top, {0, top}, {540, 44}))
        .BindSlot<PanelPlayerNodeView>([index](PanelPlayerNodeView & node) -> auto& {
            return node.attributeBars[index];
        });
}

// One node serves as both panelUpgrade and wobblePart, so moving the wobble part moves the badge,
// the bar and the arrow together. LabelCards has the same place and size as ImageBar and comes
// after it, so the count is drawn over the fill. Shine, BarIndicator and the arrow start inactive
// and have to be switched on.
Node Upgrade() {
    return Node("PanelUpgrade", At(Anchor::Top, {0, -560}, {520, 50}))
        .With<PanelUpgrade>()
        .Bind(&PanelPlayerNodeView::panelUpgrade)
        .Bind(&PanelPlayerNodeView::wobblePart)
        .Children({
            Node("BarIcon", At(Anchor::Left, {28, 0}, {56, 56}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kBlue, .radius = 0, .rim = 3})
                .Bind(&PanelUpgrade::imageBarIcon)
                .Child(Label("LabelLevel", Fill(), {}, Bold(28)).Bind(&PanelUpgrade::labelLevel)),
            Node("ImageBar", At(Anchor::Left, {100, 0}, {340, 36}))
                .Picture({.color = kShade, .radius = 14})
                .Bind(&PanelUpgrade::imageBar)
                .Children({
                    Node("Slider", Fill({3, 3, 3, 3}))
                        .Picture(art::Flat(palette::kGreen))
                        .Setup<engine::Image>(&Horizontal)
                        .Bind(&PanelUpgrade::slider),
                    Node("Shine", Fill())
                        .Inactive()
                        .Picture({.color = {1, 1, 1, 0.18f}, .radius = 14})
                        .Bind(&PanelUpgrade::shine),
                    Node("BarIndicator", Fill())
                        .Inactive()
                        .Picture({.color = {1, 1, 1, 0}, .radius = 14, .rim = 3})
                        .Bind(&PanelUpgrade::barIndicator),
                }),
            Label("LabelCards", At(Anchor::Left, {100, 0}, {340, 36}), {}, Bold(24))
                .Bind(&PanelUpgrade::labelCards),
            Node("ImageArrow", At(Anchor::Right, {-10, 0}, {44, 50}))
                .Inactive()
                .Picture(art::Icon("Arrow", "", palette::kGreen))
                .Bind(&PanelUpgrade::imageArrow),
        });
}

// Six units of 30 start 38 apart, at 20, 58 and so on up to 210, so the last ends at 240 and
// leaves the same margin of 20 in the 260 wide panel as on the left. A seventh would run out of
// it. The order of binding makes staminaUnits run from left to right.
Node Stamina() {
    Nodes units;
    for (int i = 0; i < 6; ++i)
        units.push_back(Node("Unit" + std::to_string(i), At(Anchor::Left, {20.0f + 38 * i, 0}, {30, 30}))
                            .Picture({.shape = Shape::Ellipse, .color = palette::kGreen, .radius = 0})
                            .Bind(&PanelPlayerNodeView::staminaUnits));
    // Centred at -70, the panel reaches from -200 to 60, and the refill button beside it from 75
    // to 225, which leaves 15 between them. The icons sit in a group of their own, so they can be
    // faded without the panel's background.
    return Node("PanelStamina", At(Anchor::Top, {-70, -628}, {260, 48}))
        .Picture({.color = kShade, .radius = 18})
        .Bind(&PanelPlayerNodeView::panelStamina)
        .Children({
            Node("Icons", Fill())
                .Group()
                .Bind(&PanelPlayerNodeView::staminaIconGroup)
                .Children(std::move(units)),
        });
}

Node RefillButton() {
    return Node("FrameRefill", At(Anchor::Top, {150, -628}, {150, 48}))
        .Picture({.color = palette::kBlue, .radius = 18, .rim = 3, .takesTaps = true})
        .Button(&PanelPlayerNodeView::OnRefillStaminaClicked)
        .Bind(&PanelPlayerNodeView::frameRefill)
        .Child(Caption("REFILL", Bold(24)));
}

// Hidden until the view activates it. The root carries the group, the tappable picture, the button
// and the ButtonPurchase, whose references to its own button and image are bound on this same
// node. The view keeps both the group and the ButtonPurchase, so it can fade the whole and set the
// label and price.
Node UpgradeButton() {
    return Node("ButtonUpgrade", At(Anchor::Bottom, {0, 24}, {360, 100}))
        .Inactive()
        .Group()
        .Bind(&PanelPlayerNodeView::upgradeGroup)
        .Picture({.color = palette::kGreen, .radius = 24, .rim = 4, .takesTaps = true})
        .Button(&PanelPlayerNodeView::OnUpgradeClicked)
        .With<ButtonPurchase>()
        .Bind(&ButtonPurchase::button)
        .Bind(&ButtonPurchase::imageButton)
        .Bind(&PanelPlayerNodeView::buttonUpgrade)
        .Children({
            Label("Label", At(Anchor::Top, {0, -6}, {340, 50}), {}, Bold(36)).Bind(&ButtonPurchase::label),
            Label("Price", At(Anchor::Bottom, {0, 6}, {340, 40}), {}, Bold(28))
                .With<GameEnginePlayerAccountCurrencyLabelRepresentation>(
                    [](GameEnginePlayerAccountCurrencyLabelRepresentation&) {})
                .Wire<GameEnginePlayerAccountCurrencyLabelRepresentation>(
                    [](GameEnginePlayerAccountCurrencyLabelRepresentation& representation,
                       const NodeContext& node) { representation.labelValue = node.Part<engine::Text>(); })
                .Bind(&ButtonPurchase::currencyLabelRepresentation),
        });
}

// Three switches keep this quiet at the start: the root is inactive, the lightning's image is
// disabled while its node stays active, and the experience plate is inactive. Activating the root
// alone therefore shows neither the flash nor the plate.
Node Effects() {
    return Node("Effects", Fill())
        .Inactive()
        .With<PlayerNodeEffects>()
        .Bind(&PanelPlayerNodeView::effects)
        .Children({
            Node("Lightning", Fill())
                .Picture({.color = {1, 1, 1, 0.9f}, .radius = 0})
                .Setup<engine::Image>([](engine::Image& image) { image.SetEnabled(false); })
                .Bind(&PlayerNodeEffects::imageLightning),
            Node("Experience", At(Anchor::Top, {0, -250}, {240, 60}))
                .Inactive()
                .Picture({.color = palette::kBlue, .radius = 24})
                .Bind(&PlayerNodeEffects::experience)
                .Child(
                    Label("LabelUpgradeXP", Fill(), {}, Bold(34)).Bind(&PanelPlayerNodeView::labelUpgradeXP)),
        });
}

// A copy of the menus' 3D preview, where the build has one; a smaller texture than the hub's, as the node
// shows the player small.
void AddRenderVolume(const NodeContext& node) {
    const engine::Template* volumeTemplate = engine::Templates::Find("RenderVolumePlayer");
    // Without the template the node has no 3D preview. The preview's image starts disabled, so the
    // placeholder portrait remains visible.
    if (!volumeTemplate) return;
    engine::SceneObject& volume = engine::Instantiate(*volumeTemplate, &node.Object().GetTransform());
    auto* preview = volume.GetComponentInChildren<RenderVolumePlayer>(true);
    if (!preview) return;
    // Set before the view gets its reference, so the view never sees the preview with its default
    // size.
    preview->renderTextureSize = {kPreviewTextureSide, kPreviewTextureSide};
    // The nearest view above becomes the owner. If there is none, the instance stays in the scene
    // without anyone referring to it from here.
    if (auto* owner = node.Nearest<PanelPlayerNodeView>()) owner->renderVolume = preview;
}

// Everything that belongs to a shown player hangs under the one Content node, apart from the
// backgrounds, the badge, the close button and the effects. The view can thus switch the player's
// part off as a whole and show BackgroundEmpty in its place.
Node Content() {
    Nodes parts{
        Label("LabelName", At(Anchor::Top, {0, -28}, {320, 48}), {}, Bold(34))
            .Bind(&PanelPlayerNodeView::labelName),
        Node("Role", At(Anchor::TopRight, {-24, -30}, {110, 40}))
            .Picture({.color = kShade, .radius = 18})
            .Bind(&PanelPlayerNodeView::imageRole)
            .Child(Label("LabelRole", Fill(), {}, Bold(24)).Bind(&PanelPlayerNodeView::labelRole)),
        Node("Skill", At(Anchor::TopLeft, {24, -20}, {96, 110}))
            .Picture({.color = kShade, .radius = 16})
            .Children({
                Label("LabelSkill", At(Anchor::Top, {0, -4}, {96, 64}), {}, Bold(56))
                    .Bind(&PanelPlayerNodeView::labelSkill),
                Label("LabelSkillBonus", At(Anchor::Bottom, {0, 6}, {96, 34}), {}, Bold(28, palette::kGreen))
                    .Bind(&PanelPlayerNodeView::labelSkillBonus),
            }),
        Node("Portrait", At(Anchor::Top, {40, -84}, {300, 180}))
            .Picture({.color = {0.08f, 0.10f, 0.18f, 1}, .radius = 18})
            .Children({
                Node("PortraitPlaceholder", Fill())
                    .Bind(&PanelPlayerNodeView::portraitPlaceholder)
                    .Children({
                        Node("Shoulders", At(Anchor::Bottom, {0, -40}, {200, 130}))
                            .Picture(
                                {.shape = Shape::Ellipse, .color = {0.30f, 0.36f, 0.52f, 1}, .radius = 0}),
                        Node("Head", At(Anchor::Centre, {0, 26}, {70, 80}))
                            .Picture(
                                {.shape = Shape::Ellipse, .color = {0.30f, 0.36f, 0.52f, 1}, .radius = 0}),
                    }),
                Node("RenderVolume", At(Anchor::Centre, {}, {10, 10})).AddPart(&AddRenderVolume),
                // Square, as the volume draws; over the placeholder once the volume has drawn.
                Node("RawImagePreview", At(Anchor::Centre, {}, {180, 180}))
                    .With<engine::RawImage>([](engine::RawImage& image) {
                        // Starts disabled so that it does not cover the placeholder with an empty
                        // square, and lets taps through to what lies beneath.
                        image.SetEnabled(false);
                        image.SetRaycastTarget(false);
                    })
                    .Bind(&PanelPlayerNodeView::rawImagePreview),
            }),
    };
    // The bars stand directly under each other, 44 apart: the first at -290, the sixth at -290 -
    // 220 = -510, ending at -554. The upgrade bar follows at -560, so a seventh header would run
    // into it.
    for (size_t i = 0; i < PanelPlayerNodeView::kAttributeHeaders.size(); ++i)
        parts.push_back(Bar(i, -290.0f - 44 * static_cast<float>(i)));
    parts.push_back(Upgrade());
    parts.push_back(Stamina());
    parts.push_back(RefillButton());
    // Added before the upgrade button so that it is drawn behind it. Both stand 24 above the
    // bottom, and at 400 by 120 against 360 by 100 the glow shows 20 at either side and 20 above.
    parts.push_back(Node("ParticleUpgrade", At(Anchor::Bottom, {0, 24}, {400, 120}))
                        .Inactive()
                        .Picture({.color = {0.99f, 0.78f, 0.22f, 0.45f}, .radius = 40})
                        .Bind(&PanelPlayerNodeView::particleUpgrade));
    parts.push_back(UpgradeButton());
    // Moved, as the list of parts is not needed any more.
    return Node("Content", Fill()).Bind(&PanelPlayerNodeView::content).Children(std::move(parts));
}

// A rarity beyond the colour table gets the neutral panel colour instead of reading past its end.
// A negative value becomes a very large index in the cast and ends in the same fallback.
engine::Color FrameOf(Rarity rarity) {
    const auto index = static_cast<size_t>(rarity);
    return index < nodeparts::kRarityColours.size() ? nodeparts::kRarityColours[index] : palette::kPanelLight;
}

// The order of the children is the order of drawing: the frame, the inlay, the empty look, the
// content, the badge, the close button and, over all of them, the effects. The background is first
// made in the panel's colour and then tinted by the rarity; the inlay, set in by 8 on each side,
// covers its middle and leaves the tint as a border.
Node PlayerNode(Rarity rarity) {
    return Node(PanelPlayerNodeView::BigTemplateName(rarity),
                At(Anchor::Centre, {}, PanelPlayerNodeView::kSize))
        .With<PanelPlayerNodeView>([](PanelPlayerNodeView& node) {
            // Colours the view applies itself at run time, for the skill with its bonus and for
            // the stamina units that are available or used up.
            node.colorSkill = palette::kInk;
            node.colorSkillBonus = palette::kGold;
            node.colorStaminaAvailable = palette::kGreen;
            node.colorStaminaExhausted = {0.35f, 0.38f, 0.45f, 1};
        })
        .Children({
            Node("Background", Fill())
                .Picture({.color = palette::kPanel, .radius = 28, .rim = 6})
                .Setup<engine::Image>([rarity](engine::Image& image) { image.SetColor(FrameOf(rarity)); }),
            Node("Inlay", Fill({8, 8, 8, 8})).Picture({.color = palette::kPanel, .radius = 24}),
            Node("BackgroundEmpty", Fill())
                .Inactive()
                .Picture({.color = palette::kPanel, .radius = 28, .rim = 4})
                .Bind(&PanelPlayerNodeView::backgroundEmpty),
            Content(),
            Node("BadgeNew", At(Anchor::Top, {0, 18}, {110, 40}))
                .Inactive()
                .Picture({.color = palette::kRed, .radius = 16, .rim = 3})
                .Bind(&PanelPlayerNodeView::badgeNew)
                .Child(Caption("NEW", Bold(26))),
            Node("ButtonClose", At(Anchor::TopRight, {20, 20}, {60, 60}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .radius = 0, .rim = 3})
                .Bind(&PanelPlayerNodeView::buttonClose)
                .Child(Caption("X", Bold(30))),
            Effects(),
        });
}

}  // namespace

// Rarity::Common gives "PlayerNodeBigCommon". A value without a name gives the bare
// "PlayerNodeBig", under which nothing is registered here. Registration and lookup must both go
// through this function to agree.
std::string PanelPlayerNodeView::BigTemplateName(Rarity rarity) {
    return "PlayerNodeBig" + std::string(engine::EnumToName(rarity).value_or(""));
}

layout::Node PanelPlayerNodeView::Layout(Rarity rarity) {
    return PlayerNode(rarity);
}

// Can be called again: each rarity's layout is made once, and later calls register the same one
// anew.
void RegisterPlayerNodeTemplates() {
    // The layouts live as long as the process: the templates refer to them.
    static std::map<Rarity, std::unique_ptr<Node>> kept;
    for (const Rarity rarity : kRarities) {
        // The map's operator creates an empty pointer for a new rarity, which the next line fills.
        // Entries are never erased.
        std::unique_ptr<Node>& layout = kept[rarity];
        if (!layout) layout = std::make_unique<Node>(PanelPlayerNodeView::Layout(rarity));
        // The builder captures a raw pointer to the kept layout. That stays valid because the Node
        // lives on the heap and is neither replaced nor freed while templates are in use.
        engine::Templates::Register(PanelPlayerNodeView::BigTemplateName(rarity),
                                    [held = layout.get()](engine::SceneObject& root) {
                                        // The layout is built into an object that already exists
                                        // and may have only a plain transform, so the rect
                                        // transform that places UI nodes is added first.
                                        if (!root.GetRectTransform())
                                            root.AddComponent<engine::RectTransform>();
                                        LayoutBuilder::BuildInto(*held, root);
                                    });
    }
}

}  // namespace courtrover
