/*
 * Builds the match-making, match-result, game-mode and empty-stamina screens in code and wires
 * their components together. BuildMatchMenus makes each screen under the canvas, lets its builder
 * add the parts and store raw pointers to them in the screen's fields, and at the end gives the
 * manager the four screens. Small helpers return the component they made, so that a builder can
 * place and wire a part in one statement. The coin spawners look up a template that
 * RegisterMatchMenuTemplates registers, so that call has to come before BuildMatchMenus. Button
 * handlers capture their screen by reference and count on it outliving the button.
 */
#include "game/MatchMenus.h"

#include <memory>
#include <string>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineDestroy.h"
#include "game/ScreenParts.h"
#include "match_presentation/PanelStars.h"
#include "match_screens/screens/MatchMakingEffects.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "shop/PrizeNode.h"
#include "ui/CoinSpawner.h"
#include "ui/CountingValue.h"
#include "ui/ImpactEffect.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/SimpleScrollSnap.h"
#include "ui/SpawnCoin.h"
#include "ui/StripeAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

// A label that counts to its values.
CountingValue& Counter(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    // The counter sits on the label's own object and writes to that label. Callers that also need
    // the text take it from labelValue, as the prize labels below do.
    engine::Text& label = Label(parent, name, rect, "0");
    auto& counter = label.Owner().AddComponent<CountingValue>();
    counter.labelValue = &label;
    return counter;
}

// An icon with an amount beside it. The amount starts at x 50 and is 150 wide, so it ends at 200,
// the width the callers give the panel. labelAmount and countingValue share one text, so setting
// either changes the same label.
PanelPlayerEntryFee& FeePanel(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::RectTransform& place = Placed(parent, name, rect);
    auto& panel = place.Owner().AddComponent<PanelPlayerEntryFee>();
    panel.imageIcon = &Picture(place, "ImageIcon", {0, 0, 40, 40});
    panel.countingValue = &Counter(place, "LabelAmount", {50, 0, 150, 40});
    panel.labelAmount = panel.countingValue->labelValue;
    return panel;
}

// The spawner is stretched over its parent and has no place of its own. Its template is looked up
// once, here, while the screen is being built.
CoinSpawner& Spawner(engine::Transform& parent, const std::string& name) {
    auto& spawner = Stretched(parent, name).Owner().AddComponent<CoinSpawner>();
    spawner.templateSpawnCoin = engine::Templates::Find(kSpawnCoinTemplate);
    return spawner;
}

// The content under the screen, with its own animator and the receiver of that animator's events.
template <class Events>
engine::Transform& Content(engine::Transform& screen, const char* controller, Events*& events) {
    // The caller picks the receiver class by the type of the pointer it passes, and gets the new
    // component back through it. The receiver must sit on the same object as the animator, so both
    // are added to the content and not to the screen; parts placed directly on the screen stay out
    // of this animator's object.
    engine::RectTransform& content = Stretched(screen, "Content");
    content.Owner().AddComponent<engine::Animator>().SetController(controller);
    events = &content.Owner().AddComponent<Events>();
    return content;
}

// An atlas of blank frames named prefix0, prefix1, ...: the build's placeholder for animated pictures.
std::shared_ptr<engine::SpriteAtlas> FrameAtlas(const std::string& prefix, int32_t count) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->name = prefix;
    // One small texture serves all the frames; the sprites differ only by name.
    const auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int32_t frame = 0; frame < count; ++frame) {
        auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4});
        // Frames count from 0 without leading zeros: a count of 12 gives prefix0 to prefix11, and
        // a lookup by name has to spell them the same way.
        sprite->name = prefix + std::to_string(frame);
        atlas->Add(sprite);
    }
    return atlas;
}

// The picture that shows the stars and the component that drives it share one object, so hiding
// that object hides both.
PanelStars& Stars(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::Image& fill = Picture(parent, name, rect);
    auto& stars = fill.Owner().AddComponent<PanelStars>();
    stars.imageFill = &fill;
    return stars;
}

// One side of the match-making screen, laid out for a place 400 wide: the preview leaves 50 on
// either side (50 + 300 + 50), the fee panel 100 (100 + 200 + 100), and the rank picture ends at
// the right edge (300 + 100). The rank label is a child of the rank picture, so its rectangle
// starts again at 0.
MatchMakingPlayerNode& MatchMakingNode(engine::Transform& parent, const std::string& name,
                                       engine::Rect rect) {
    engine::RectTransform& place = Placed(parent, name, rect);
    auto& node = place.Owner().AddComponent<MatchMakingPlayerNode>();
    node.imagePreview = &Picture(place, "ImagePreview", {50, 0, 300, 300});
    node.imageRank = &Picture(place, "ImageRank", {300, 0, 100, 100});
    node.labelRank = &Label(node.imageRank->GetTransform(), "LabelRank", {0, 0, 100, 100}, "0");
    node.avatarAtlas = FrameAtlas("avatar_animation_", MatchMakingPlayerNode::kAvatarFrames);
    node.panelEntryFree = &FeePanel(place, "PanelEntryFee", {100, 320, 200, 40});
    return node;
}

// The tester's tools of match-making, hidden; a Production build drops them before they can show.
void BuildMatchDebugTools(MenuMatch& menu) {
    // Both tools hang under this one object, so a single GameEngineDestroy covers them. A new
    // tester's tool belongs under it too.
    engine::RectTransform& tools = Stretched(menu.GetTransform(), "DebugTools");
    tools.Owner().AddComponent<GameEngineDestroy>().ifProduction = true;

    engine::RectTransform& skillRow = Placed(tools, "PanelOpponentSkill", {460, 960, 1000, 100});
    auto& skill = skillRow.Owner().AddComponent<PanelOpponentSkill>();
    Label(skillRow, "LabelHeader", {0, 0, 300, 40}, "OPPONENT SKILL");
    skill.labelValue = &Label(skillRow, "LabelValue", {800, 0, 200, 40});
    engine::RectTransform& sliderPlace = Placed(skillRow, "Slider", {0, 50, 1000, 40});
    auto& slider = sliderPlace.Owner().AddComponent<engine::Slider>();
    slider.SetFillRect(&Stretched(sliderPlace, "Fill"));
    skill.slider = &slider;
    // The panel takes the value first and the menu is told second, without the value. Keep that
    // order, so that the panel is up to date by the time the menu reacts.
    slider.onValueChanged.Subscribe(skill, [&skill, &menu](float value) {
        skill.OnSliderValueChanged(value);
        menu.OnSliderOpponentSkillChanged();
    });
    // Hidden, but the menu keeps a pointer to the panel and can still show it. The same goes for
    // the debug panel below.
    skillRow.Owner().SetActive(false);
    menu.panelOpponentSkill = &skill;

    engine::CanvasGroup& panelGroup = Panel(tools, "PanelMatchMakingDebugInfo");
    engine::Transform& panelPlace = panelGroup.GetTransform();
    // A backdrop that takes the taps meant for the screen beneath.
    panelGroup.Owner().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    auto& panel = panelGroup.Owner().AddComponent<PanelMatchMakingDebugInfo>();
    Label(panelPlace, "LabelHeader", {460, 120, 1000, 80}, "MATCH MAKING");
    Label(panelPlace, "LabelSkillHeader", {460, 300, 500, 60}, "SKILL");
    panel.labelSkill = &Label(panelPlace, "LabelSkill", {960, 300, 500, 60});
    Label(panelPlace, "LabelSkill1To10Header", {460, 380, 500, 60}, "SKILL 1-10");
    panel.labelSkill1To10 = &Label(panelPlace, "LabelSkill1To10", {960, 380, 500, 60});
    ButtonWith(panelPlace, "ButtonClose", {760, 900, 400, 100}, "CLOSE",
               [&panel] { panel.OnCloseClicked(); });
    panelGroup.Owner().SetActive(false);
    menu.panelMatchMakingDebugInfo = &panel;
}

// Builds the match-making screen. What the animator moves goes under the content; the header, the
// impact effect, the two simulate buttons and the debug tools hang directly on the screen.
void BuildMatchScreen(MenuMatch& menu) {
    engine::Transform& screen = menu.GetTransform();
    MatchMakerAnimationEvents* events = nullptr;
    engine::Transform& content = Content(screen, "match_making", events);
    events->menuMatch = &menu;
    // The receiver and the menu hold the same animator, the one Content has just added, so both
    // steer one state machine.
    events->animator = content.Owner().GetComponent<engine::Animator>();
    menu.animatorContent = events->animator;
    // The canvas group covers the whole header, and the back button is added under it further
    // down, so fading the header takes the button along.
    engine::RectTransform& header = Placed(screen, "Header", {0, 0, 1920, 160});
    menu.canvasGroupHeader = &header.Owner().AddComponent<engine::CanvasGroup>();
    menu.imagePreview = &Picture(content, "ImagePreview", {0, 0, 1920, 1080});
    // Lengths are given in samples: 44100 * 30 at 44,100 samples a second makes 30 seconds of
    // stereo music, and the intro gets 10 seconds.
    menu.audioClipMusic = engine::AudioClip::Create("MatchMakingMusic", 44100 * 30, 2, 44100);
    menu.audioClipGameIntro = engine::AudioClip::Create("GameIntro", 44100 * 10, 2, 44100);
    menu.labelEventName = &Label(content, "LabelEventName", {460, 40, 1000, 60});
    menu.labelDuration = &Label(content, "LabelDuration", {460, 100, 1000, 40});
    engine::RectTransform& stripes = Placed(content, "Stripes", {0, 240, 1920, 520});
    auto& group = stripes.Owner().AddComponent<engine::CanvasGroup>();
    // The stripes stand at x 0, 480, 960 and 1440, a quarter of the 1920 width apart. They are
    // children of the object that carries the canvas group, so its alpha applies to all four.
    for (int stripe = 0; stripe < 4; ++stripe)
        Picture(stripes, "Stripe" + std::to_string(stripe), {stripe * 480.0f, 0, 120, 520});
    menu.stripes = &stripes.Owner().AddComponent<StripeAnimation>();
    menu.stripes->canvasGroup = &group;
    // The two sides mirror each other: the left node starts 200 from the left edge, and the right
    // one ends at 1320 + 400 = 1720, which is 200 from the right edge.
    menu.playerLeft = &MatchMakingNode(content, "PlayerLeft", {200, 300, 400, 400});
    menu.playerRight = &MatchMakingNode(content, "PlayerRight", {1320, 300, 400, 400});
    // The frame stands out 10 beyond the preview on each side: 40 to 360 around 50 to 350 across,
    // and -10 to 310 around 0 to 300 the other way. If the preview moves in MatchMakingNode, both
    // frames have to follow.
    menu.imageFrameOwn = &Picture(menu.playerLeft->GetTransform(), "ImageFrame", {40, -10, 320, 320});
    menu.imageFrameOpponent = &Picture(menu.playerRight->GetTransform(), "ImageFrame", {40, -10, 320, 320});
    menu.labelOwnName = &Label(menu.playerLeft->GetTransform(), "LabelName", {0, 420, 400, 60});
    menu.labelOpponentName = &Label(menu.playerRight->GetTransform(), "LabelName", {0, 420, 400, 60});
    menu.starsOwn = &Stars(content, "StarsOwn", {200, 760, 400, 40});
    menu.starsOpponent = &Stars(content, "StarsOpponent", {1320, 760, 400, 40});
    menu.labelTeamStrengthOwn = &Label(content, "LabelTeamStrengthOwn", {200, 810, 400, 40});
    menu.labelTeamStrengthOpponent = &Label(content, "LabelTeamStrengthOpponent", {1320, 810, 400, 40});
    engine::Image& pile = Picture(content, "CoinPile", {860, 500, 200, 200});
    // The pile gets a material object of its own, so a change made to it reaches no other picture.
    pile.SetMaterial(std::make_shared<engine::Material>());
    menu.coinPile = &pile.Owner().AddComponent<MatchMakingCoinPile>();
    menu.coinPile->image = &pile;
    auto& effects = Stretched(content, "Effects").Owner().AddComponent<MatchMakingEffects>();
    // Lightning and explosion share a centre: 610 + 350 and 910 + 50 both give 960, the middle of
    // the screen, and 300 + 200 and 450 + 50 both give 500.
    effects.imageLightning = &Picture(effects.GetTransform(), "ImageLightning", {610, 300, 700, 400});
    effects.lightningAtlas = FrameAtlas("Export_fx_light_vs_", MatchMakingEffects::kLightningFrames);
    effects.particlesExplode = &Placed(effects.GetTransform(), "ParticlesExplode", {910, 450, 100, 100})
                                    .Owner()
                                    .AddComponent<engine::ParticleSystem>();
    menu.effects = &effects;
    // Bare places with no picture, kept just for their positions. They mirror each other as well:
    // the left one starts at 660, and the right one ends at 1260, which is 660 from the right
    // edge.
    menu.coinInterimLeft = &Placed(content, "CoinInterimLeft", {660, 300, 10, 10});
    menu.coinInterimRight = &Placed(content, "CoinInterimRight", {1250, 300, 10, 10});
    menu.countingValuePrize = &Counter(content, "CounterPrize", {860, 720, 200, 60});
    menu.labelPrize = menu.countingValuePrize->labelValue;
    menu.labelCountdown = &Label(content, "LabelCountdown", {460, 900, 1000, 80});
    // The menu keeps the ball's object, not its Image, so it can switch the whole object on and
    // off.
    menu.imageBall = &Picture(content, "ImageBall", {900, 820, 120, 120}).Owner();
    menu.coinSpawnerLeft = &Spawner(content, "CoinSpawnerLeft");
    menu.coinSpawnerRight = &Spawner(content, "CoinSpawnerRight");
    // The three prize panels overlap in the middle, and the first two have the same rectangle.
    // None is hidden here; which one shows is decided through these pointers.
    menu.panelPrize1vs1 = &Placed(content, "PanelPrize1vs1", {860, 700, 200, 100}).Owner();
    menu.panelPrizeEmpty = &Placed(content, "PanelPrizeEmpty", {860, 700, 200, 100}).Owner();
    engine::RectTransform& cupPrize = Placed(content, "PanelPrizeTournament", {860, 600, 200, 240});
    menu.panelPrizeTournament = &cupPrize.Owner();
    // The prize node gets no field in the menu; it is reached through the tournament panel it
    // stands in, and it disappears with that panel.
    Placed(cupPrize, "PrizeNode", {0, 0, 200, 200}).Owner().AddComponent<PrizeNode>();
    menu.labelTournamentPrizeAmount = &Label(cupPrize, "LabelPrizeAmount", {0, 200, 200, 40});
    menu.impactEffect = &Stretched(screen, "ImpactEffect").Owner().AddComponent<ImpactEffect>();
    auto& searchLoop = content.Owner().AddComponent<engine::AudioSource>();
    searchLoop.SetClip(engine::AudioClip::Create("SearchLoop", 44100 * 2, 2, 44100));
    searchLoop.SetLoop(true);
    // Without this the search sound could start as soon as the content wakes; now it needs an
    // explicit play. Being a loop, it then also runs until it is stopped.
    searchLoop.SetPlayOnAwake(false);
    menu.audioSourceSearchLoop = &searchLoop;
    menu.buttonBack =
        &ButtonWith(header, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(); });
    menu.buttonSimulateWin = &ButtonWith(screen, "ButtonSimulateWin", {40, 900, 200, 100}, "WIN",
                                         [&menu] { menu.OnSimualteWinClicked(); });
    menu.buttonSimulateLose = &ButtonWith(screen, "ButtonSimulateLose", {260, 900, 200, 100}, "LOSE",
                                          [&menu] { menu.OnSimulateLoseClicked(); });
    BuildMatchDebugTools(menu);
}

// One side of the result screen, with two fee panels next to each other, 0 to 200 and 200 to 400.
// They start at 420, beyond the 400 of the node's own place, so whatever is added beneath has to
// begin after 460.
MatchResultPlayerNode& ResultNode(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::RectTransform& place = Placed(parent, name, rect);
    engine::SceneObject& object = place.Owner();
    // The parts first, so that the node hides its prize panels when it wakes.
    engine::SceneObject& winner = Label(place, "LabelWinner", {0, -60, 400, 50}, "WINNER").Owner();
    engine::Image& preview = Picture(place, "ImagePreview", {50, 0, 300, 300});
    engine::Image& rank = Picture(place, "ImageRank", {300, 0, 100, 100});
    PanelPlayerEntryFee& coins = FeePanel(place, "PanelEntryFee", {0, 420, 200, 40});
    PanelPlayerEntryFee& leaderPoints = FeePanel(place, "PanelPlayerLPFee", {200, 420, 200, 40});
    // A component added to an active object wakes at once, before its fields can be set. With the
    // object switched off, the node does not wake until it has its panels.
    object.SetActive(false);
    auto& node = object.AddComponent<MatchResultPlayerNode>();
    node.labelWinner = &winner;
    node.imagePreview = &preview;
    node.imageRank = &rank;
    node.labelRank = &Label(rank.GetTransform(), "LabelRank", {0, 0, 100, 100}, "0");
    node.panelEntryFee = &coins;
    node.panelPlayerLPFee = &leaderPoints;
    // This has to stay the last step of the wiring: once the object is active the node may wake,
    // and a pointer set later would come too late for it.
    object.SetActive(true);
    return node;
}

// Builds the result screen. The player nodes and the two interim places for the coins have the
// same rectangles as on the match-making screen, so a layout change there usually belongs here
// too.
void BuildMatchResultScreen(MenuMatchResult& menu) {
    engine::Transform& screen = menu.GetTransform();
    MatchResultAnimationEvents* events = nullptr;
    engine::Transform& content = Content(screen, "match_result", events);
    events->menuMatchResult = &menu;
    menu.animatorContent = content.Owner().GetComponent<engine::Animator>();
    menu.labelEventName = &Label(content, "LabelEventName", {460, 40, 1000, 60});
    menu.labelResult = &Label(content, "LabelResult", {760, 200, 400, 100});
    // Both backs fill the same full-screen rectangle and neither is hidden here, so the menu has
    // to switch off the one that does not fit the result.
    menu.stretchBackWin = &Picture(content, "StretchBackWin", {0, 0, 1920, 1080}).Owner();
    menu.stretchBackLoose = &Picture(content, "StretchBackLoose", {0, 0, 1920, 1080}).Owner();
    menu.playerLeft = &ResultNode(content, "PlayerLeft", {200, 300, 400, 400});
    menu.playerRight = &ResultNode(content, "PlayerRight", {1320, 300, 400, 400});
    // The names begin at 480, not at 420 as in match-making, because the fee panels take up 420 to
    // 460 here.
    menu.labelOwnName = &Label(menu.playerLeft->GetTransform(), "LabelName", {0, 480, 400, 60});
    menu.labelOpponentName = &Label(menu.playerRight->GetTransform(), "LabelName", {0, 480, 400, 60});
    menu.coinPile = &Placed(content, "CoinPile", {860, 500, 200, 200});
    menu.coinInterimLeft = &Placed(content, "CoinInterimLeft", {660, 300, 10, 10});
    menu.coinInterimRight = &Placed(content, "CoinInterimRight", {1250, 300, 10, 10});
    // This is only the place of the pack; the picture is a child that fills it. Moving or scaling
    // the place carries the picture along, while the summary picture is a separate part at its own
    // spot.
    menu.imagePrizePack = &Placed(content, "ImagePrizePack", {860, 700, 200, 200});
    menu.imagePrizePackPicture = &Picture(*menu.imagePrizePack, "ImagePrizePackPicture", {0, 0, 200, 200});
    menu.imagePrizePackSummary = &Picture(content, "ImagePrizePackSummary", {1480, 760, 160, 160});
    menu.imageFrameOwn = &Picture(menu.playerLeft->GetTransform(), "ImageFrame", {40, -10, 320, 320});
    menu.imageFrameOpponent = &Picture(menu.playerRight->GetTransform(), "ImageFrame", {40, -10, 320, 320});
    // The counter and labelPrize are again one text, as on the match-making screen.
    menu.countingValuePrize = &Counter(content, "CounterPrize", {860, 440, 200, 60});
    menu.labelPrize = menu.countingValuePrize->labelValue;
    menu.countingValueLeaderpointsPrize = &Counter(content, "CounterLeaderpoints", {860, 380, 200, 60});
    menu.labelLeaderpoints = &Label(content, "LabelLeaderpoints", {1100, 380, 200, 60});
    menu.labelXP = &Label(content, "LabelXP", {760, 920, 200, 60});
    menu.labelXPSummary = &Label(content, "LabelXPSummary", {760, 980, 200, 60});
    menu._countingValueSp = &Counter(content, "CounterSP", {980, 920, 200, 60});
    menu._labelMultiplierSp = &Label(content, "LabelMultiplierSP", {1180, 920, 100, 60});
    menu.labelTimeInfo = &Label(content, "LabelTimeInfo", {460, 820, 1000, 60});
    menu.speechBubbleRematch = &Label(content, "SpeechBubbleRematch", {1320, 220, 400, 60});
    menu.speechBubbleNoPack = &Label(content, "SpeechBubbleNoPack", {760, 640, 400, 60});
    menu.starsOwn = &Stars(content, "StarsOwn", {200, 820, 400, 40});
    menu.starsOpponent = &Stars(content, "StarsOpponent", {1320, 820, 400, 40});
    menu.labelTeamStrengthOwn = &Label(content, "LabelTeamStrengthOwn", {200, 870, 400, 40});
    menu.labelTeamStrengthOpponent = &Label(content, "LabelTeamStrengthOpponent", {1320, 870, 400, 40});
    // All three spawners start from the same coin template, so what sets packs and leader points
    // apart has to be given to them elsewhere.
    menu.coinSpawner = &Spawner(content, "CoinSpawner");
    menu.packSpawner = &Spawner(content, "PackSpawner");
    menu.leaderPointSpawner = &Spawner(content, "LeaderPointSpawner");
    // Back and continue do the same thing, OnBackClicked(false), so a change to one handler
    // normally has to be made to the other.
    menu.buttonBack =
        &ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(false); });
    menu.buttonContinue = &ButtonWith(screen, "ButtonContinue", {1480, 940, 400, 100}, "CONTINUE",
                                      [&menu] { menu.OnBackClicked(false); });
    menu.buttonRematch = &ButtonWith(screen, "ButtonRematch", {1040, 940, 400, 100}, "REMATCH",
                                     [&menu] { menu.OnRematchClicked(); });
}

// Fills the bare root object of a coin template; Templates gets this function from
// RegisterMatchMenuTemplates.
void BuildSpawnCoin(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& image = root.AddComponent<engine::Image>();
    // Coins fly across the buttons, so they must not catch the taps meant for them.
    image.SetRaycastTarget(false);
    root.AddComponent<SpawnCoin>().coinImage = &image;
}

constexpr float kCardWidth = 600;
constexpr float kCardHeight = 700;

// One card of the carousel at its place in the row, with its kind; the whole card is its button.
template <class Kind>
Kind& Card(engine::Transform& nodes, const std::string& mode, int place) {
    // The place counts card widths from the start of the row, where 0 is the first spacer: place 3
    // starts at 3 * 600 = 1800.
    engine::RectTransform& rect =
        Placed(nodes, "Card" + mode, {static_cast<float>(place) * kCardWidth, 0, kCardWidth, kCardHeight});
    engine::SceneObject& object = rect.Owner();
    auto& card = object.AddComponent<PanelGameModeNode>();
    auto& kind = object.AddComponent<Kind>();
    card.gameMode = mode;
    // Card and kind are two components on one object and point at each other, so Kind must derive
    // from the type of gameModeNodeBase and have a panelGameNode field.
    card.gameModeNodeBase = &kind;
    kind.panelGameNode = &card;
    card.rectTransformContent = &Stretched(rect, "Content").Owner();
    // The mode name serves as the caption too. The handler is left empty, so a tap does nothing
    // until something subscribes to card.button.
    card.button = &ButtonWith(card.rectTransformContent->GetTransform(), "Button",
                              {0, 0, kCardWidth, kCardHeight}, mode, {});
    // The grayscale picture lies beside the content, not inside it, so it does not depend on the
    // content being shown. It starts hidden.
    card.effectGrayscale = &Picture(rect, "EffectGrayscale", {0, 0, kCardWidth, kCardHeight}).Owner();
    card.effectGrayscale->SetActive(false);
    card.labelTime = &Label(rect, "LabelTime", {50, 600, 500, 60});
    // The panel is the label's own object, so hiding the panel hides the time with it.
    card.panelTime = &card.labelTime->Owner();
    return kind;
}

void BuildGameModeScreen(MenuGameMode& menu) {
    engine::Transform& screen = menu.GetTransform();
    // The viewport shows three card widths. Unscrolled, its middle is at 900, the centre of place
    // 1 (600 + 300); scrolled to the end, 3600 - 1800 = 1800, its middle is at 2700, the centre of
    // place 4 (2400 + 300). Another card needs the next place, a wider row and a later end spacer.
    engine::RectTransform& viewport = Placed(screen, "Viewport", {60, 190, 1800, kCardHeight});
    // Two spacers around the four cards, so that every card can stand in the middle.
    engine::RectTransform& nodes = Placed(viewport, "Nodes", {0, 0, 6 * kCardWidth, kCardHeight});
    Placed(nodes, "SpacerStart", {0, 0, kCardWidth, kCardHeight});
    Card<PanelGameModeNode1vs1>(nodes, "1vs1", 1);
    auto& slamDunk = Card<PanelGameModeNodeSlamDunk>(nodes, "SlamDunk", 2);
    engine::Transform& slamDunkCard = slamDunk.GetTransform();
    // The available text and the locked text share one rectangle and both start out shown, so only
    // one of them should be left visible at a time.
    slamDunk.labelAvailable = &Label(slamDunkCard, "LabelAvailable", {50, 520, 500, 60});
    slamDunk.panelAvailable = &slamDunk.labelAvailable->Owner();
    slamDunk.panelLocked = &Label(slamDunkCard, "PanelLocked", {50, 520, 500, 60}, "LOCKED").Owner();
    Card<PanelGameModeNodeTournaments>(nodes, "Tournament", 3);
    Card<PanelGameModeNodeWinStreak>(nodes, "WinStreak", 4);
    Placed(nodes, "SpacerEnd", {5 * kCardWidth, 0, kCardWidth, kCardHeight});
    menu.rectTransformNodes = &nodes;

    auto& scroll = viewport.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&nodes);
    menu.scrollRect = &scroll;
    // The snap goes on the same object as the scroll rect and is added after the viewport and the
    // content are set, so it finds both there.
    menu.simpleScrollSnap = &viewport.Owner().AddComponent<SimpleScrollSnap>();
    // The mask covers the 1vs1 card exactly while the row is unscrolled: viewport 60 + card 600 =
    // 660, at the same height and size. It hangs on the screen and does not scroll along, so
    // moving the viewport or that card means moving the mask.
    menu.ftueMaskPlay1VS1 = &Picture(screen, "FtueMaskPlay1VS1", {660, 190, kCardWidth, kCardHeight}).Owner();
    menu.ftueMaskPlay1VS1->SetActive(false);
    ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(); });
}

void BuildStaminaPopup(PopupStaminaEmpty& popup) {
    engine::Transform& screen = popup.GetTransform();
    Label(screen, "LabelHeader", {460, 120, 1000, 80}, "OUT OF STAMINA");
    popup.panelPlayerCardContent = &Placed(screen, "PanelPlayerCardContent", {260, 240, 1400, 400});
    // The caption is empty here and is set later through the label found inside the button. That
    // relies on ButtonWith making a Text even for an empty caption; the automatic refill button
    // below relies on it too.
    popup.labelRecoverStamina = ButtonWith(screen, "ButtonRecover", {460, 760, 400, 140}, "",
                                           [&popup] { popup.OnRecoverStaminaClicked(); })
                                    .Owner()
                                    .GetComponentInChildren<engine::Text>();
    engine::Button& autoRefill = ButtonWith(screen, "ButtonAutoRecover", {1060, 760, 400, 140}, "",
                                            [&popup] { popup.OnAutoRecoverStaminaClicked(); });
    popup.buttonAutoRefill = &autoRefill.Owner();
    popup.labelAutoRecoverStamina = autoRefill.Owner().GetComponentInChildren<engine::Text>();
    // The picture stands above the button but is not its child, so switching off buttonAutoRefill
    // leaves it visible; the popup holds both objects to switch them together.
    popup.imageAutoFill = &Picture(screen, "ImageAutoFill", {1060, 680, 60, 60}).Owner();
    ButtonWith(screen, "ButtonTeam", {760, 940, 400, 100}, "TEAM",
               [&popup] { popup.OnTeamManagerClicked(); });
    ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&popup] { popup.OnBackClicked(); });
}

}  // namespace

void BuildMatchMenus(engine::Transform& canvas, MenuManager& manager) {
    auto& match = MakeScreen<MenuMatch>(canvas, "MenuMatch");
    BuildMatchScreen(match);
    auto& result = MakeScreen<MenuMatchResult>(canvas, "MenuMatchResult");
    BuildMatchResultScreen(result);
    auto& gameMode = MakeScreen<MenuGameMode>(canvas, "MenuGameMode");
    BuildGameModeScreen(gameMode);
    auto& stamina = MakeScreen<PopupStaminaEmpty>(canvas, "PopupStaminaEmpty");
    BuildStaminaPopup(stamina);
    // The manager gets its pointers after all four screens are complete, so it never holds a
    // half-built one. They are plain pointers: the screens belong to their objects under the
    // canvas, not to the manager.
    manager.MenuMatch = &match;
    manager.MenuMatchResult = &result;
    manager.MenuGameMode = &gameMode;
    manager.PopupStaminaEmpty = &stamina;
}

// Registers the builder function, not a finished coin.
void RegisterMatchMenuTemplates() {
    engine::Templates::Register(kSpawnCoinTemplate, &BuildSpawnCoin);
}

}  // namespace courtrover::game
