// The pack-opening popup (its content animated by data/animators/pack_open.json: the box comes in, wobbles,
// bursts and goes, each card pops out): a full-screen background that takes the taps and is tinted by the
// rarity on show, the box holder and the card emitters in the middle, the prize's line under the card, the
// pack's name and tier above, the cards-left counter, the result grid, and a header with the back button, the
// coin and gem balances and the piggy-bank points.

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "shop/screens/Card.h"
#include "shop/screens/CountCard.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenTables.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"
#include "ui/SpriteAtlasFrameAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

// The emitter template, the bonus card and the CardEmitters holder share this size, so a card of
// either kind fills the same space in the middle. The result grid writes the same 240 by 320 as
// its own cell size, so a change here has to be made there too.
constexpr engine::Vector2 kEmitterSize{240, 320};
// The name under which the spark is registered and later found by the card's burst. Both sides use
// this constant so that they can't drift apart.
constexpr const char* kSparkTemplate = "PackOpenSpark";

// Builds one balance panel of the header. The field is a pointer to a member of PopupPackOpen,
// which lets one builder serve both coins and gems: the caller says where the finished panel is
// bound. The value reads "0" until the popup sets a balance.
Node CurrencyPanel(std::string name, float x, std::string icon, engine::Color color,
                   engine::Ref<PackOpenCurrencyPanel> PopupPackOpen::*field) {
    return Node(std::move(name), At(Anchor::Top, {x, -70}, {300, 90}))
        .Picture(art::Panel())
        .With<PackOpenCurrencyPanel>()
        .Bind(field)
        .Children({
            Node("ImageCurrency", At(Anchor::Left, {50, 0}, {70, 70}))
                .Picture(art::Icon(std::move(icon), {}, color))
                .Bind(&PackOpenCurrencyPanel::imageCurrency),
            Label("LabelValue", At(Anchor::Right, {-20, 0}, {190, 70}), "0", text::Value(44, Align::Right))
                .Bind(&PackOpenCurrencyPanel::labelValue),
        });
}

// The header's piggy bar, the one every screen's header shows.
Node PiggyPanel() {
    return PanelPiggyPoints::Layout("PanelPiggyPoints", At(Anchor::Top, {520, -70}, {360, 70}))
        .Bind(&PopupPackOpen::panelPiggyPoints);
}

// The back button starts inactive and has to be switched on by the popup's code. The coin panel at
// x -180 and the gem panel at x 160 are each 300 wide, so with their centres on those points the
// coin panel ends at -30 and the gem panel begins at 10.
Node Header() {
    return Node("Header", Fill())
        .Children({
            // A chevron on a disc: the word was wider than the round button.
            Node("ButtonBack", At(Anchor::TopLeft, {90, -70}, {100, 100}))
                .Inactive()
                .Picture({.shape = Shape::Ellipse, .takesTaps = true})
                .Setup<engine::Image>([](engine::Image& image) {
                    image.SetSprite(PlaceholderArt::Badge("Back", palette::kPanelLight, palette::kInk));
                })
                .Button(&PopupPackOpen::OnBackClicked)
                .Bind(&PopupPackOpen::buttonBack),
            CurrencyPanel("PanelCurrencyCN", -180, "Coin", palette::kGold, &PopupPackOpen::panelCurrencyCN),
            CurrencyPanel("PanelCurrencyGM", 160, "Star", palette::kBlue, &PopupPackOpen::panelCurrencyGM),
            PiggyPanel(),
        });
}

// One spark of a new card's burst: a small light that twinkles as it flies.
const Node& SparkLayout() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The other layout functions here that return a reference work in the same way.
    static const Node layout =
        Node(kSparkTemplate, At(Anchor::Centre, {}, {22, 22}))
            .Picture({.shape = Shape::Ellipse, .color = engine::Color::White(), .radius = 0})
            .With<SpriteAtlasFrameAnimation>([](SpriteAtlasFrameAnimation& twinkle) {
                // The frame list is static, so every spark plays the same two frames, a full
                // ellipse and a fainter or smaller variant made with 0.4, instead of building a
                // list of its own.
                static const auto frames = SpriteAtlasFrameAnimation::Frames(
                    "spark_", {PlaceholderArt::Ellipse(), PlaceholderArt::Ellipse(0.4f)});
                twinkle.Play(frames, "spark_", 12);
            });
    return layout;
}

// The sparks a new card bursts out of, flying out all round and fading as they shrink; behind the card.
Node ParticleExplode() {
    // The effect is put together in two steps: With sets what depends on nothing else, and Wire
    // then connects the two child nodes, which are found by name. Renaming "Sparks" or "Particles"
    // below without changing the lookups leaves the effect unconnected.
    return Node("ParticleExplode", Fill())
        .With<ConfettiEffect>([](ConfettiEffect& effect) {
            // The same 28 stands in maxParticles and in the burst count below. The three belong
            // together: a lower limit in one place would cut the burst short.
            effect.maxConfettiInstances = 28;
            // Finds the spark by its registered name, so RegisterPackOpenTemplates must have
            // registered it before this runs.
            effect.frameAnimation = engine::Templates::Find(kSparkTemplate);
        })
        .Bind(&PackOpenCardEmitter::particleExplode)
        .Wire<ConfettiEffect>([](ConfettiEffect& effect, const NodeContext& node) {
            effect.emitter = node.Part<engine::Transform>("Sparks");
            effect.particleSystem = node.Part<engine::ParticleSystem>("Particles");
        })
        .Child(Node("Sparks", Fill()))
        .Child(Node("Particles", At(Anchor::Centre, {}, {10, 10}))
                   .With<engine::ParticleSystem>([](engine::ParticleSystem& particles) {
                       auto& main = particles.Main();
                       // The system neither starts by itself nor repeats, so a burst appears only
                       // when the effect asks for one.
                       main.playOnAwake = false;
                       main.loop = false;
                       main.duration = 0.3f;
                       // Each spark draws its own life and speed from these ranges. At a steady
                       // speed the shortest flight is 420 * 0.5 = 210 units and the longest 820 *
                       // 0.9 = 738, which is what spreads the sparks instead of moving them as one
                       // ring.
                       main.startLifetime = {0.5f, 0.9f};
                       main.startSpeed = {420, 820};
                       main.startSize = {0.7f, 1.5f};
                       main.startColor = {palette::kGold, palette::kInk};
                       main.maxParticles = 28;
                       auto& emission = particles.Emission();
                       // With no steady rate, the single burst at time 0 supplies all the sparks
                       // at once.
                       emission.rateOverTime = 0;
                       emission.bursts = {{.time = 0, .count = 28}};
                       auto& shape = particles.Shape();
                       shape.shapeType = engine::ParticleSystemShapeType::Circle;
                       shape.radius = 60;
                       auto& shrink = particles.SizeOverLifetime();
                       shrink.enabled = true;
                       // The curve falls from 1 to 0.2 over a spark's life, so one that starts at
                       // size 1.5 ends at 1.5 * 0.2 = 0.3.
                       shrink.size = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
                       auto& fade = particles.ColorOverLifetime();
                       fade.enabled = true;
                       // Both ends of the gradient are white and only the alpha falls, from 1 to
                       // 0, so the fade doesn't shift a spark's gold or ink colour.
                       fade.color = engine::Gradient::Between(engine::Color::White(), {1, 1, 1, 0});
                   }));
}

// One shown card: its holder, turned about the vertical axis when the card is exchanged.
const Node& EmitterLayout() {
    // The burst is listed before CardHolder, which keeps it behind the card. CardHolder itself is
    // empty in the layout: the card shown is put into it while the popup runs.
    static const Node layout = Node("PackOpenCardEmitter", At(Anchor::Centre, {}, kEmitterSize))
                                   .With<PackOpenCardEmitter>([](PackOpenCardEmitter& emitter) {
                                       // The two currency cards are found by name and are not
                                       // among the templates registered at the end of this
                                       // namespace. Their names must match those used where they
                                       // are registered.
                                       emitter.prefabCoinCard = engine::Templates::Find("CurrencyCardCN");
                                       emitter.prefabGemCard = engine::Templates::Find("CurrencyCardGM");
                                   })
                                   .Children({
                                       ParticleExplode(),
                                       Node("CardHolder", Fill()).Bind(&PackOpenCardEmitter::cardHolder),
                                   });
    return layout;
}

// The bonus card: what a video adds to the pack.
const Node& BonusCardLayout() {
    // The card has its picture and words in Content and a separate node for the taps. The button
    // has no handler in the layout; it is only bound to BonusCard::button, so the code that shows
    // the card must attach one.
    static const Node layout = Node("BonusCard", At(Anchor::Centre, {}, kEmitterSize))
                                   .Picture({.color = palette::kGold, .radius = 22, .rim = 6})
                                   .With<BonusCard>()
                                   .Children({
                                       Node("Content", Fill())
                                           .Children({
                                               Label("LabelBonus", At(Anchor::Centre, {0, 40}, {220, 120}),
                                                     "BONUS CARD", {.size = 40, .color = palette::kNight}),
                                               Node("Badge", At(Anchor::Bottom, {0, 40}, {200, 80}))
                                                   .Picture(art::Accent())
                                                   .Bind(&BonusCard::badge)
                                                   .Child(Label("Label", Fill(), "WATCH VIDEO",
                                                                {.size = 28, .color = palette::kInk})),
                                           }),
                                       Node("Button", Fill())
                                           .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
                                           .Button()
                                           .Bind(&BonusCard::button),
                                   });
    return layout;
}

// The box looks: each its own colour and its own animator (data/animators/pack_open_box_<look>.json), which
// drops the box in, wobbles it with a sound now and then, and splits it in two halves on "Open".
struct BoxLook {
    // Appended to PopupPackOpen::kBoxTemplate to make the template's name, so it must be unique in
    // the table and match the look that the popup asks for.
    const char* name;
    // The animator the box plays. Rows may share one, as the two mission looks do, and then differ
    // in colour only.
    const char* controller;
    engine::Color color;
};

// A box look needs only a row here: registration takes its count from the size of the table. The
// row's position is used just to pick its layout function, so the order of rows carries no other
// meaning.
constexpr BoxLook kBoxLooks[] = {
    {"Basic", "pack_open_box_basic", palette::kBlue},
    {"Super", "pack_open_box_super", {0.58f, 0.30f, 0.85f, 1}},
    {"Gold", "pack_open_box_gold", palette::kGold},
    {"Mega", "pack_open_box_mega", palette::kRed},
    {"MegaBox", "pack_open_box_megabox", palette::kGreen},
    {"UltraBox", "pack_open_box_ultrabox", {0.15f, 0.75f, 0.85f, 1}},
    {"Seasonal", "pack_open_box_seasonal", palette::kAccent},
    // Mission packs and hoop packs are told apart by their own looks; each family shares its animator.
    {"Mission", "pack_open_box_mission", {0.20f, 0.62f, 0.60f, 1}},
    {"MissionLegendary", "pack_open_box_mission", {0.85f, 0.35f, 0.65f, 1}},
    {"HoopScore", "pack_open_box_hoop", palette::kCourt},
    {"HoopPointer2", "pack_open_box_hoop", {0.35f, 0.55f, 0.95f, 1}},
    {"HoopPointer3", "pack_open_box_hoop", {0.60f, 0.40f, 0.90f, 1}},
    {"HoopDunk", "pack_open_box_hoop", {0.90f, 0.35f, 0.20f, 1}},
};

// The halves start unseen; the box's animator shows them as it opens.
Art Half(engine::Color color) {
    // Each half is a fifth darker than the whole box, with alpha 0. The "Super" colour 0.58, 0.30,
    // 0.85 becomes 0.464, 0.24, 0.68, for example. The alpha of the look's own colour is not
    // carried over.
    return {.color = {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 0}, .radius = 30, .rim = 8};
}

// Builds a box from its look. The two halves are 260 high and sit at the top and bottom of a 520
// high box, so they meet in the middle and cover the whole picture exactly. A change of the box's
// height has to keep that sum.
Node BoxNode(const BoxLook& look) {
    return Node(std::string(PopupPackOpen::kBoxTemplate) + look.name, At(Anchor::Centre, {}, {420, 520}))
        .Animator(look.controller)
        .With<PackOpenCardPack>([](PackOpenCardPack& box) { box.animationTriggerOpen = "Open"; })
        .Wire<PackOpenCardPack>([](PackOpenCardPack& box, const NodeContext&) {
            // The animator sits on the box's own node, so it is taken from the owner and not
            // looked up as a named child.
            box.animator = box.Owner().GetComponent<engine::Animator>();
        })
        .Children({
            Node("ImagePack", Fill())
                .Picture({.color = look.color, .radius = 30, .rim = 8})
                .Bind(&PackOpenCardPack::_imagePack),
            Node("ImagePackUpperHalf", At(Anchor::Top, {}, {420, 260}))
                .Picture(Half(look.color))
                .Bind(&PackOpenCardPack::_imagePackUpperHalf),
            Node("ImagePackLowerHalf", At(Anchor::Bottom, {}, {420, 260}))
                .Picture(Half(look.color))
                .Bind(&PackOpenCardPack::_imagePackLowerHalf),
            Label("LabelTap", At(Anchor::Centre, {}, {380, 100}), "TAP TO OPEN",
                  {.size = 44, .color = palette::kNight}),
        });
}

// The look's index is a template argument so that each look gets a function, and with it a static
// node, of its own. One function with a run-time index would have a single static node, and could
// not be registered as a plain function pointer.
template <size_t Look>
const Node& BoxLayout() {
    static const Node layout = BoxNode(kBoxLooks[Look]);
    return layout;
}

// The fold over the comma operator runs one registration per index, in table order. With the
// thirteen rows above, the indices go from 0 to 12; index 2 registers the box template's name
// followed by "Gold" with BoxLayout<2>.
template <size_t... Looks>
void RegisterBoxes(std::index_sequence<Looks...>) {
    (LayoutBuilder::RegisterTemplate(std::string(PopupPackOpen::kBoxTemplate) + kBoxLooks[Looks].name,
                                     &BoxLayout<Looks>),
     ...);
}

// The grid's rows are laid out in a width of 2436 (PackOpenPanelResult::kRowWidth); the panel has that
// width and is drawn scaled to the screen's 1920.
// The card the counter starts with behind its front card: dimmer, so the stack reads as two cards.
Node BackCountCard() {
    // Starts from a copy of the counter's card layout, so the lower alpha and the binding apply to
    // the back card alone.
    return Node(PanelCountCards::CountCardLayout())
        .Setup<engine::CanvasGroup>([](engine::CanvasGroup& group) { group.SetAlpha(0.6f); })
        .Bind(&PanelCountCards::countCardBack);
}

// With a row width of 2436 this is about 0.788, so a grid card of 240 by 320 is drawn at about 189
// by 252. kRowWidth has to stay a floating-point constant: in whole numbers the division would
// give 0 and the grid would vanish.
constexpr float kGridScale = 1920 / PackOpenPanelResult::kRowWidth;

// The panel starts inactive, and its height of 1020 is scaled along with its width, to about 804.
// Positions inside the grid are therefore in the panel's own wider units, not in those of the
// screen.
Node ResultPanel() {
    return Node("PanelResult", At(Anchor::Centre, {0, -20}, {PackOpenPanelResult::kRowWidth, 1020}))
        .Inactive()
        .With<PackOpenPanelResult>([](PackOpenPanelResult& panel) {
            panel.gridSettings = PackOpenTables::Shipped().gridSettings;
            panel.GetTransform().SetLocalScale({kGridScale, kGridScale, 1});
        })
        .Bind(&PopupPackOpen::resultPanel)
        // The panel sets the rows as it shows; the cards fill them from the middle.
        .Child(Node("Grid", Fill()).Grid({240, 320}, {40, 30}, 1).Bind(&PackOpenPanelResult::grid));
}

}  // namespace

// Has to run before the popup is built, because the popup and the card emitter look these
// templates up by name. What is registered is the layout functions, each of which builds its node
// when first called.
void RegisterPackOpenTemplates() {
    LayoutBuilder::RegisterTemplate(kSparkTemplate, &SparkLayout);
    LayoutBuilder::RegisterTemplate(PopupPackOpen::kEmitterTemplate, &EmitterLayout);
    LayoutBuilder::RegisterTemplate(PopupPackOpen::kBonusCardTemplate, &BonusCardLayout);
    // Turns the table's size into the list of indices at compile time, so a new row is registered
    // without a change here.
    RegisterBoxes(std::make_index_sequence<std::size(kBoxLooks)>());
}

// Everything that belongs to the opening animation sits under Content, next to its animator. The
// background, the result panel, the header and the spawners are siblings of Content, so they don't
// move with it. Node names inside Content should be changed only together with the animation data
// that drives them.
const layout::Node& PopupPackOpen::Layout() {
    static const Node layout =
        ScreenNode<PopupPackOpen>("PopupPackOpen")
            .With<PackOpenSequencer>()
            .Setup<PopupPackOpen>([](PopupPackOpen& popup) {
                // The tables and the two templates are handed over as the popup is set up, so its
                // own code needs neither the table source nor the template names for them.
                popup.colorSchemes = PackOpenTables::Shipped().colorSchemes;
                popup.prefabCardEmitter = engine::Templates::Find(kEmitterTemplate);
                popup.prefabBonusCard = engine::Templates::Find(kBonusCardTemplate);
            })
            .Children({
                Node("ImageBackground", Fill())
                    .Picture({.color = palette::kNight, .takesTaps = true})
                    .Button(&PopupPackOpen::OnScreenClicked)
                    .Bind(&PopupPackOpen::imageBackground),
                Node("Content", Fill())
                    .Animator("pack_open")
                    .Bind(&PopupPackOpen::content)
                    .Bind(&PopupPackOpen::animatorContent)
                    .Children({
                        Node("PackOpenCardPackHolder", At(Anchor::Centre, {0, -20}, {420, 520}))
                            .Bind(&PopupPackOpen::packOpenCardPackHolder),
                        Node("CardEmitters", At(Anchor::Centre, {0, 20}, kEmitterSize))
                            .Bind(&PopupPackOpen::cardEmitters),
                        Label("LabelDescription", At(Anchor::Bottom, {0, 170}, {1400, 90}), {},
                              {.size = 56, .color = palette::kInk})
                            .Bind(&PopupPackOpen::labelDescription),
                        Node("PackOpenDescription", At(Anchor::Top, {0, -200}, {1400, 160}))
                            .With<PackOpenDescription>()
                            .Bind(&PopupPackOpen::packOpenDescription)
                            .Children({
                                Label("LabelPackName", At(Anchor::Top, {}, {1400, 90}), {}, text::Header())
                                    .Bind(&PackOpenDescription::labelPackName),
                                Label("LabelTier", At(Anchor::Bottom, {}, {1400, 60}), {}, text::Body())
                                    .Bind(&PackOpenDescription::labelTier),
                            }),
                        Node("PanelCountCards", At(Anchor::BottomRight, {-160, 160}, {160, 160}))
                            .Inactive()
                            .With<PanelCountCards>()
                            .Bind(&PopupPackOpen::panelCountCards)
                            .Child(BackCountCard()),
                    }),
                ResultPanel(),
                Header(),
                Node("CurrencySpawnerInterim", At(Anchor::Centre, {0, 300}, {10, 10}))
                    .Bind(&PopupPackOpen::currencySpawnerInterim),
                CoinSpawner::Layout("CoinSpawner").Bind(&PopupPackOpen::coinSpawner),
                CoinSpawner::Layout("GemSpawner")
                    .Setup<CoinSpawner>([](CoinSpawner& spawner) {
                        // Gems fly as the gem panel shows them: blue stars.
                        spawner.ReplaceImage(PlaceholderArt::Icon("Star"), {64, 64, 0}, {1, 1, 1},
                                             engine::Quaternion::Identity());
                        // The same blue that Header gives to the icon of PanelCurrencyGM; a change
                        // of one calls for a change of the other.
                        spawner.coinColor = palette::kBlue;
                    })
                    .Bind(&PopupPackOpen::gemSpawner),
                CoinSpawner::Layout("PigSpawner").Bind(&PopupPackOpen::pigSpawner),
                Node("ButtonSimulateResult", At(Anchor::BottomLeft, {160, 100}, {260, 90}))
                    .Inactive()
                    .Picture(art::Panel(palette::kPanelLight))
                    .Button(&PopupPackOpen::OnSimulateResultClicked)
                    .Bind(&PopupPackOpen::buttonSimulateResult)
                    .Child(Caption("RESULT", text::Small())),
            });
    return layout;
}

}  // namespace courtrover
