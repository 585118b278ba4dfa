// Match-making: the two teams facing each other across the middle of the screen, the player on the left
// and the opponent being searched for on the right, the lightning between them, the pot their fees fly
// into and what the match plays for below it, the countdown along the bottom. The header with the event's
// name fades as the stadium's picture comes up over everything; the tester's tools lie above it all.

#include <memory>
#include <string>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/GameEngineDestroy.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/MatchMakingEffects.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MenuMatch.h"
#include "shop/PrizeNode.h"
#include "ui/CoinSpawner.h"
#include "ui/CountingValue.h"
#include "ui/ImpactEffect.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/PlaceholderArt.h"
#include "ui/StripeAnimation.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace match_layout;

// The players stand a little above the middle, over the stripes.
constexpr float kSidesY = 70;
constexpr engine::Vector2 kPrizePanel{320, 140};
constexpr float kPrizeY = -200;

// An atlas of frames named prefix0, prefix1, ...: the build's stand-in for animated pictures until their
// frames exist. Each frame shows the picture given, or nothing.
std::shared_ptr<engine::SpriteAtlas> FrameAtlas(const std::string& prefix, int32_t count,
                                                const std::shared_ptr<engine::Sprite>& picture) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->name = prefix;
    const auto blank = std::make_shared<engine::Texture2D>(4, 4);
    for (int32_t frame = 0; frame < count; ++frame) {
        auto sprite = picture ? picture->Clone() : engine::Sprite::Create(blank, {0, 0, 4, 4});
        sprite->name = prefix + std::to_string(frame);
        atlas->Add(sprite);
    }
    return atlas;
}

// A side of the match: the player, his stake below his name; the searching opponent runs through the
// atlas's avatars, the ball until they exist.
Node Player(std::string name, float x, engine::Ref<engine::Image> MenuMatch::*frame,
            engine::Ref<engine::Text> MenuMatch::*playerName) {
    return PlayerSide<MatchMakingPlayerNode>(std::move(name), x, kSidesY, frame, playerName)
        .Setup<MatchMakingPlayerNode>([](MatchMakingPlayerNode& side) {
            static const auto avatars = FrameAtlas("avatar_animation_", MatchMakingPlayerNode::kAvatarFrames,
                                                   PlaceholderArt::Icon("Ball"));
            side.avatarAtlas = avatars;
        })
        .Child(PanelPlayerEntryFee::Layout("PanelEntryFee", At(Anchor::Bottom, {20, 0}, {240, 72}),
                                           art::Icon("Coin", {}, palette::kGold))
                   .Bind(&MatchMakingPlayerNode::panelEntryFree));
}

// Upright stripes that race across behind the players while the opponent is searched for.
Node Stripes() {
    Node stripes = Node("Stripes", At(Anchor::Centre, {0, kSidesY}, {1920, 560}))
                       .Group()
                       .With<StripeAnimation>(
                           [](StripeAnimation& animation) { animation.defaultColor = palette::kPanel; })
                       .Bind(&StripeAnimation::canvasGroup)
                       .Bind(&MenuMatch::stripes);
    for (int stripe = 0; stripe < 4; ++stripe) {
        stripes.Child(Node("Stripe" + std::to_string(stripe),
                           At(Anchor::Left, {static_cast<float>(stripe) * 480 + 180, 0}, {120, 560}))
                          .Picture(art::Flat(palette::kPanel)));
    }
    return stripes;
}

// What the match plays for, under the pot: the pot's coins, the cup's next prize, or nothing at all.
Nodes PrizePanels() {
    const Place place = At(Anchor::Centre, {0, kPrizeY}, kPrizePanel);
    return {
        Node("PanelPrize1vs1", place)
            .Picture(art::Panel())
            .Bind(&MenuMatch::panelPrize1vs1)
            .Children({
                Label("LabelPrizeHeader", At(Anchor::Top, {0, -10}, {300, 40}), "PRIZE", text::Small()),
                CountingValue::Layout("CounterPrize", At(Anchor::Bottom, {0, 14}, {300, 70}), Reward(56))
                    .Bind(&MenuMatch::countingValuePrize)
                    .Bind(&MenuMatch::labelPrize),
            }),
        Node("PanelPrizeEmpty", place).Bind(&MenuMatch::panelPrizeEmpty),
        Node("PanelPrizeTournament", At(Anchor::Centre, {0, kPrizeY - 10}, {kPrizePanel.x, 180}))
            .Picture(art::Panel())
            .Bind(&MenuMatch::panelPrizeTournament)
            .Children({
                // Where the round's prize node goes: the screen copies its place and takes it away.
                Node("PrizeNode", At(Anchor::Top, {0, -10}, {120, 120})).With<PrizeNode>(),
                Label("LabelPrizeAmount", At(Anchor::Bottom, {0, 6}, {300, 44}), {}, text::Value(36))
                    .Bind(&MenuMatch::labelTournamentPrizeAmount),
            }),
    };
}

// The lightning between the players, a flash of gold until its frames exist, and the explosion of the
// reveal.
Node Effects() {
    return Node("Effects", Fill())
        .With<MatchMakingEffects>([](MatchMakingEffects& effects) {
            static const auto lightning = FrameAtlas(
                "Export_fx_light_vs_", MatchMakingEffects::kLightningFrames, PlaceholderArt::Ellipse());
            effects.lightningAtlas = lightning;
        })
        .Bind(&MenuMatch::effects)
        .Children({
            Node("ImageLightning", At(Anchor::Centre, {0, kSidesY + 110}, {600, 300}))
                .Picture({.shape = Shape::Ellipse, .color = palette::kGold})
                .Bind(&MatchMakingEffects::imageLightning),
            Node("ParticlesExplode", At(Anchor::Centre, {0, kSidesY + 110}, {100, 100}))
                .With<engine::ParticleSystem>()
                .Bind(&MatchMakingEffects::particlesExplode),
        });
}

// Everything the content animator moves and the impact shakes.
Node Content() {
    return Node("Content", Fill())
        .Animator("match_making")
        .With<MatchMakerAnimationEvents>()
        .With<engine::AudioSource>([](engine::AudioSource& searchLoop) {
            searchLoop.SetClip(Clip("SearchLoop", 2));
            searchLoop.SetLoop(true);
            searchLoop.SetPlayOnAwake(false);
        })
        .Bind(&MenuMatch::animatorContent)
        .Bind(&MenuMatch::audioSourceSearchLoop)
        .Bind(&MatchMakerAnimationEvents::animator)
        .Wire<MatchMakerAnimationEvents>([](MatchMakerAnimationEvents& events, const NodeContext& node) {
            events.menuMatch = node.Nearest<MenuMatch>();
        })
        .Children({
            Node("ImagePreview", Fill())
                .Inactive()
                .Picture(art::Flat(engine::Color::White()))
                .Bind(&MenuMatch::imagePreview),
            Stripes(),
            Player("PlayerLeft", -kSideX, &MenuMatch::imageFrameOwn, &MenuMatch::labelOwnName)
                .Bind(&MenuMatch::playerLeft),
            Player("PlayerRight", kSideX, &MenuMatch::imageFrameOpponent, &MenuMatch::labelOpponentName)
                .Bind(&MenuMatch::playerRight),
            TeamLogo("TeamLogoOwn", -kSideX, kSidesY, &MenuMatch::imageTeamLogoOwn),
            TeamLogo("TeamLogoOpponent", kSideX, kSidesY, &MenuMatch::imageTeamLogoOpponent),
        })
        .Children(TeamStrength("Own", -kSideX, -230, &MenuMatch::starsOwn, &MenuMatch::labelTeamStrengthOwn))
        .Children(TeamStrength("Opponent", kSideX, -230, &MenuMatch::starsOpponent,
                               &MenuMatch::labelTeamStrengthOpponent))
        .Children({
            Effects(),
            Label("LabelVersus", At(Anchor::Centre, {0, kSidesY + 110}, {300, 140}), "VS", Reward(120)),
            Node("CoinPile", At(Anchor::Centre, {0, -30}, {170, 170}))
                .Picture(art::Icon("Coin", {}, palette::kGold))
                .Setup<engine::Image>(
                    [](engine::Image& pile) { pile.SetMaterial(std::make_shared<engine::Material>()); })
                .With<MatchMakingCoinPile>()
                .Bind(&MatchMakingCoinPile::image)
                .Bind(&MenuMatch::coinPile),
            Mark("CoinInterimLeft", {-300, 260}).Bind(&MenuMatch::coinInterimLeft),
            Mark("CoinInterimRight", {300, 260}).Bind(&MenuMatch::coinInterimRight),
        })
        .Children(PrizePanels())
        .Children({
            Node("ImageBall", At(Anchor::Bottom, {0, 140}, {84, 84}))
                .Picture(art::Icon("Ball", {}, palette::kAccent))
                .Bind(&MenuMatch::imageBall),
            Label("LabelCountdown", At(Anchor::Bottom, {0, 50}, {1100, 80}), {}, text::Value(46))
                .Bind(&MenuMatch::labelCountdown),
            CoinSpawner::Layout("CoinSpawnerLeft").Bind(&MenuMatch::coinSpawnerLeft),
            CoinSpawner::Layout("CoinSpawnerRight").Bind(&MenuMatch::coinSpawnerRight),
        });
}

// The event's name and the match's length; it fades out as the stadium's picture comes in.
Node Header() {
    return Node("Header", TopBand(150))
        .Group()
        .Bind(&MenuMatch::canvasGroupHeader)
        .Children({
            Node("Band", Fill()).Picture(art::Flat(palette::kPanel)),
            EventName<MenuMatch>(),
            Label("LabelDuration", At(Anchor::Top, {0, -92}, {1000, 44}), {},
                  {.size = 30, .color = palette::kInkDim, .translate = false})
                .Bind(&MenuMatch::labelDuration),
            BackButton().Button(&MenuMatch::OnBackClicked).BackKey().Bind(&MenuMatch::buttonBack),
        });
}

// The tester's slider of the opponent's skill, over the header.
Node OpponentSkill() {
    return Node("PanelOpponentSkill", At(Anchor::Top, {0, -20}, {1000, 120}))
        .Inactive()
        .Picture(art::Panel())
        .With<PanelOpponentSkill>()
        .Bind(&MenuMatch::panelOpponentSkill)
        .Children({
            Label("LabelHeader", At(Anchor::TopLeft, {30, -10}, {500, 44}), "OPPONENT SKILL",
                  text::Small(Align::Left))
                .Bind(&PanelOpponentSkill::labelHeader),
            Label("LabelMin", At(Anchor::BottomLeft, {30, 56}, {80, 36}), "0",
                  {.size = 24, .align = Align::Left, .translate = false})
                .Bind(&PanelOpponentSkill::labelMin),
            Label("LabelMax", At(Anchor::BottomRight, {-30, 56}, {80, 36}), "1",
                  {.size = 24, .align = Align::Right, .translate = false})
                .Bind(&PanelOpponentSkill::labelMax),
            Label("LabelValue", At(Anchor::TopRight, {-30, -10}, {200, 44}), {},
                  text::Value(32, Align::Right))
                .Bind(&PanelOpponentSkill::labelValue),
            Node("Slider", At(Anchor::Bottom, {0, 16}, {940, 36}))
                .Picture(art::Groove())
                .With<engine::Slider>()
                .Bind(&PanelOpponentSkill::slider)
                .Child(Node("Fill", Fill({4, 4, 4, 4})).Picture(art::Flat(palette::kAccent)))
                .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                    slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                    engine::Ref<PanelOpponentSkill> skill = node.Nearest<PanelOpponentSkill>();
                    engine::Ref<MenuMatch> menu = node.Nearest<MenuMatch>();
                    slider.onValueChanged.Subscribe(slider, [skill, menu](float value) {
                        if (skill) skill->OnSliderValueChanged(value);
                        if (menu) menu->OnSliderOpponentSkillChanged();
                    });
                }),
        });
}

// The back end's reasons for the opponent it chose, over everything until the tester closes them.
Node MatchMakingDebugInfo() {
    return Node(PanelMatchMakingDebugInfo::Layout()).Bind(&MenuMatch::panelMatchMakingDebugInfo);
}

// A Production build drops the tester's tools before they can show.
Node DebugTools() {
    return Node("DebugTools", Fill())
        .With<GameEngineDestroy>([](GameEngineDestroy& destroy) { destroy.ifProduction = true; })
        .Children({OpponentSkill(), MatchMakingDebugInfo()});
}

// The tester's shortcuts to a result, shown with the match-simulation switch.
Node SimulateButton(std::string name, float x, std::string caption, void (MenuMatch::*click)(),
                    engine::Ref<engine::Button> MenuMatch::*field) {
    return Face(std::move(name), At(Anchor::BottomLeft, {x, 40}, {200, 90}), std::move(caption), art::Plain())
        .Button(click)
        .Bind(field);
}

}  // namespace

const layout::Node& MenuMatch::Layout() {
    static const Node layout =
        ScreenNode<MenuMatch>("MenuMatch")
            .Setup<MenuMatch>([](MenuMatch& menu) {
                menu.audioClipMusic = Clip("MatchMakingMusic", 30);
                menu.audioClipGameIntro = Clip("GameIntro", 10);
                menu.audioClipIntro = Clip("MatchMakingIntro", 1);
                menu.audioClipPlayerFound = Clip("PlayerFound", 1);
                menu.audioClipCoinsAppear = Clip("CoinsAppear", 1);
                menu.audioClipOutro = Clip("MatchMakingOutro", 2);
            })
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                Content(),
                Node("ImpactEffect", Fill()).With<ImpactEffect>().Bind(&MenuMatch::impactEffect),
                Header(),
                SimulateButton("ButtonSimulateWin", 40, "WIN", &MenuMatch::OnSimualteWinClicked,
                               &MenuMatch::buttonSimulateWin),
                SimulateButton("ButtonSimulateLose", 260, "LOSE", &MenuMatch::OnSimulateLoseClicked,
                               &MenuMatch::buttonSimulateLose),
                DebugTools(),
            });
    return layout;
}

}  // namespace courtrover
