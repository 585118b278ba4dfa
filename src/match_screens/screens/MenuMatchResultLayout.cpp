// The result screen: the banner of the win or the loss across the top, the score between the two players
// where match-making left them, the rewards counting up in the middle as coins, leader points and the
// victory pack fly to the winner, the experience and season points along the bottom, and the buttons: back
// to the menus at the left, the rematch or continue where a thumb rests at the right.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "match_presentation/GlitterManager.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace match_layout;

constexpr float kSidesY = -10;
constexpr engine::Vector2 kFeeSize{210, 64};
// The area the glitter rains over, centred on the winner.
constexpr engine::Vector2 kGlitterArea{560, 620};

// The glitter over the winner: inactive until it is shot there.
Node Glitter() {
    const Place area{.pivot = {0, 0}, .position = kGlitterArea * -0.5f, .size = kGlitterArea};
    return Node("Glitter", area)
        .Inactive()
        .With<GlitterManager>([](GlitterManager& glitter) {
            glitter.prefabGlitter = engine::Templates::Find(GlitterManager::kGlitterTemplate);
        })
        .Bind(&MenuMatchResult::glitter);
}

// The banner behind the word, shown for the result it names.
Node Banner(std::string name, const Art& art, std::string word, engine::Color ink,
            engine::Ref<engine::SceneObject> MenuMatchResult::*field) {
    return Node(std::move(name), TopBand(120, 92))
        .Picture(art)
        .Bind(field)
        .Child(Caption(std::move(word), {.size = 84, .color = ink, .wrap = false}));
}

// A side of the result: the winner's mark over his picture and what he won below his name, coins on the
// left and leader points on the right.
Node Player(std::string name, float x, engine::Ref<engine::Image> MenuMatchResult::*frame,
            engine::Ref<engine::Text> MenuMatchResult::*playerName) {
    return PlayerSide<MatchResultPlayerNode>(std::move(name), x, kSidesY, frame, playerName)
        .Children({
            Node("LabelWinner", At(Anchor::Top, {0, -250}, {240, 56}))
                .Picture({.color = palette::kGold, .radius = 28})
                .Bind(&MatchResultPlayerNode::labelWinner)
                .Child(Caption("WINNER", {.size = 34, .color = palette::kNight, .wrap = false})),
            PanelPlayerEntryFee::Layout("PanelEntryFee", At(Anchor::Bottom, {-100, 0}, kFeeSize),
                                        art::Icon("Coin", {}, palette::kGold))
                .Bind(&MatchResultPlayerNode::panelEntryFee),
            PanelPlayerEntryFee::Layout("PanelPlayerLPFee", At(Anchor::Bottom, {140, 0}, kFeeSize),
                                        art::Icon("Star", {}, palette::kGold))
                .Bind(&MatchResultPlayerNode::panelPlayerLPFee),
        });
}

// The middle column, between the players: the score, the coins and leader points being won, and the
// pile and the pack they fly from.
Nodes Middle() {
    const TextStyle gold = Reward(48);
    return {
        Label("LabelResult", At(Anchor::Centre, {0, 130}, {460, 130}), {},
              {.size = 120, .color = palette::kInk, .wrap = false, .translate = false})
            .Bind(&MenuMatchResult::labelResult),
        Node("Coins", At(Anchor::Centre, {-30, 25}, {52, 52})).Picture(art::Icon("Coin", {}, palette::kGold)),
        CountingValue::Layout("CounterPrize", At(Anchor::Centre, {80, 25}, {160, 60}), gold)
            .Bind(&MenuMatchResult::countingValuePrize)
            .Bind(&MenuMatchResult::labelPrize),
        Node("Leaderpoints", At(Anchor::Centre, {-30, -40}, {52, 52}))
            .Picture(art::Icon("Star", {}, palette::kGold)),
        CountingValue::Layout("CounterLeaderpoints", At(Anchor::Centre, {80, -40}, {160, 60}), gold)
            .Bind(&MenuMatchResult::countingValueLeaderpointsPrize),
        Label("LabelLeaderpoints", At(Anchor::Centre, {220, -40}, {120, 60}), {},
              text::Value(40, Align::Left))
            .Bind(&MenuMatchResult::labelLeaderpoints),
        Node("CoinPile", At(Anchor::Centre, {-90, -145}, {130, 130}))
            .Picture(art::Icon("Coin", {}, palette::kGold))
            .Bind(&MenuMatchResult::coinPile),
        // Where the won pack flies from; the player sees it as it flies, showing the picture it is given.
        Node("ImagePrizePack", At(Anchor::Centre, {90, -145}, {130, 130}))
            .Group(0)
            .Bind(&MenuMatchResult::imagePrizePack)
            .Child(Node("ImagePrizePackPicture", Fill())
                       .Picture({.color = palette::kAccent, .radius = 16, .rim = 6})
                       .Bind(&MenuMatchResult::imagePrizePackPicture)),
        Bubble("SpeechBubbleNoPack", At(Anchor::Centre, {0, -145}, {600, 110}))
            .Bind(&MenuMatchResult::speechBubbleNoPack),
        Mark("CoinInterimLeft", {-300, 260}).Bind(&MenuMatchResult::coinInterimLeft),
        Mark("CoinInterimRight", {300, 260}).Bind(&MenuMatchResult::coinInterimRight),
    };
}

// The experience and season points won, and the victory pack's summary, along the bottom.
Node Rewards() {
    const TextStyle caption{.size = 30, .color = palette::kInkDim, .wrap = false};
    return Node("PanelRewards", At(Anchor::Bottom, {0, 200}, {700, 110}))
        .Picture(art::Panel())
        .Children({
            Label("LabelXPHeader", At(Anchor::Left, {20, 0}, {60, 50}), "XP", caption),
            Label("LabelXP", At(Anchor::Left, {80, 0}, {110, 60}), {}, text::Value(44, Align::Left))
                .Bind(&MenuMatchResult::labelXP),
            Label("LabelSPHeader", At(Anchor::Left, {210, 0}, {60, 50}), "SP", caption),
            CountingValue::Layout("CounterSP", At(Anchor::Left, {270, 0}, {90, 60}), text::Number(44))
                .Bind(&MenuMatchResult::_countingValueSp),
            Label("LabelMultiplierSP", At(Anchor::Left, {360, 0}, {60, 60}), {}, Reward(36))
                .Bind(&MenuMatchResult::_labelMultiplierSp),
            Node("ImagePrizePackSummary", At(Anchor::Left, {460, 0}, {90, 90}))
                .Picture(art::Icon("Star", {}, palette::kAccent))
                .Bind(&MenuMatchResult::imagePrizePackSummary),
            Label("LabelXPSummary", At(Anchor::Left, {570, 0}, {110, 60}), {}, text::Value(40, Align::Right))
                .Bind(&MenuMatchResult::labelXPSummary),
        });
}

// Everything the content animator plays over.
Node Content() {
    return Node("Content", Fill())
        .Animator("match_result")
        .With<MatchResultAnimationEvents>()
        .Bind(&MenuMatchResult::animatorContent)
        .Wire<MatchResultAnimationEvents>([](MatchResultAnimationEvents& events, const NodeContext& node) {
            events.menuMatchResult = node.Nearest<MenuMatchResult>();
        })
        .Children({
            EventName<MenuMatchResult>(),
            Banner("StretchBackWin", art::Flat(palette::kGreen), "VICTORY", palette::kInk,
                   &MenuMatchResult::stretchBackWin),
            Banner("StretchBackLoose", art::Flat(palette::kRed), "DEFEAT", palette::kInk,
                   &MenuMatchResult::stretchBackLoose),
            Player("PlayerLeft", -kSideX, &MenuMatchResult::imageFrameOwn, &MenuMatchResult::labelOwnName)
                .Bind(&MenuMatchResult::playerLeft),
            Player("PlayerRight", kSideX, &MenuMatchResult::imageFrameOpponent,
                   &MenuMatchResult::labelOpponentName)
                .Bind(&MenuMatchResult::playerRight),
            TeamLogo("TeamLogoOwn", -kSideX, kSidesY, &MenuMatchResult::imageTeamLogoOwn),
            TeamLogo("TeamLogoOpponent", kSideX, kSidesY, &MenuMatchResult::imageTeamLogoOpponent),
            // What the opponent says about a rematch, beside him.
            Bubble("SpeechBubbleRematch", At(Anchor::Centre, {kSideX + 260, 40}, {200, 160}))
                .Bind(&MenuMatchResult::speechBubbleRematch),
        })
        .Children(TeamStrength("Own", -kSideX, -290, &MenuMatchResult::starsOwn,
                               &MenuMatchResult::labelTeamStrengthOwn))
        .Children(TeamStrength("Opponent", kSideX, -290, &MenuMatchResult::starsOpponent,
                               &MenuMatchResult::labelTeamStrengthOpponent))
        .Children(Middle())
        .Children({
            Rewards(),
            Label("LabelTimeInfo", At(Anchor::Bottom, {0, 160}, {700, 40}), {}, text::Value(30))
                .Bind(&MenuMatchResult::labelTimeInfo),
            Glitter(),
            // The confetti that bursts over the winner.
            ConfettiEffect::Layout("Confetti", 40).Bind(&MenuMatchResult::confetti),
            CoinSpawner::Layout("CoinSpawner").Bind(&MenuMatchResult::coinSpawner),
            CoinSpawner::Layout("PackSpawner").Bind(&MenuMatchResult::packSpawner),
            CoinSpawner::Layout("LeaderPointSpawner")
                .Setup<CoinSpawner>([](CoinSpawner& spawner) {
                    // Leader points fly as stars.
                    spawner.ReplaceImage(PlaceholderArt::Icon("Star"), {64, 64, 0}, {1, 1, 1},
                                         engine::Quaternion::Identity());
                })
                .Bind(&MenuMatchResult::leaderPointSpawner),
        });
}

// Each button leaves the same way; the back key presses the back button, which shows whenever leaving is
// allowed (the continue button shows only when the reply asks for it).
Nodes Buttons() {
    return {
        IconButton("ButtonBack", At(Anchor::BottomLeft, {40, 40}, {320, 110}), "Back", "BACK", art::Plain())
            .Button()
            .OnClick<MenuMatchResult>([](MenuMatchResult& menu) { menu.OnBackClicked(false); })
            .BackKey()
            .Bind(&MenuMatchResult::buttonBack),
        Face("ButtonRematch", At(Anchor::BottomRight, {-460, 40}, {380, 110}), "REMATCH", art::Accent())
            .Button(&MenuMatchResult::OnRematchClicked)
            .Bind(&MenuMatchResult::buttonRematch),
        Face("ButtonContinue", At(Anchor::BottomRight, {-40, 40}, {380, 110}), "CONTINUE", art::Accent())
            .Button()
            .OnClick<MenuMatchResult>([](MenuMatchResult& menu) { menu.OnBackClicked(false); })
            .Bind(&MenuMatchResult::buttonContinue),
    };
}

}  // namespace

const layout::Node& MenuMatchResult::Layout() {
    static const Node layout = ScreenNode<MenuMatchResult>("MenuMatchResult")
                                   .Setup<MenuMatchResult>([](MenuMatchResult& menu) {
                                       menu.audioClipIntro = Clip("MatchResultIntro", 1);
                                       menu.audioClipCoins = Clip("MatchResultCoins", 1.5f);
                                       menu.audioClipWin = Clip("MatchResultWin", 3);
                                       menu.audioClipLoose = Clip("MatchResultLose", 3);
                                   })
                                   .Children({
                                       Node("Background", Fill()).Picture(art::Backdrop()),
                                       Content(),
                                   })
                                   .Children(Buttons());
    return layout;
}

}  // namespace courtrover
