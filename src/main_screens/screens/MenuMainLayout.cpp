// The main menu hub: the night court with the player's preview in its spotlight, the header with the player's
// card, the season and the shop, the feature buttons down both sides with their count badges, the four
// victory-pack slots along the floor and the play button where a thumb rests. The first-time hints lie over
// everything, each with its hole over the button it points at.

#include <memory>
#include <string>

#include "collection/RenderVolumePig.h"
#include "competition/Badge.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "debug/screens/ButtonDebug.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/GameEngineAddressableImage.h"
#include "goals/screens/DialogIntroduceCommunityChallenge.h"
#include "main_screens/MenuMainSeasonPremiumBanner.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainDialogs.h"
#include "main_screens/screens/PanelUser.h"
#include "match/GameEngineSwipe.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "match_presentation/screens/FirstTimeHintLayout.h"
#include "shop/screens/PanelProgressiveRewards.h"
#include "shop/screens/PanelPromotionBadge.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "ui/AutoPlayHint.h"
#include "ui/Dialog.h"
#include "ui/GameEngineUIRaycastMask.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr float kHeaderHeight = 170;
// Among the hub's dozens of controls a random walk of clicks would seldom start a match or open the shop;
// automated play presses them first with these chances, so that unattended runs play and buy.
constexpr int kAutoplayPlayPriority = 20;
constexpr int kAutoplayShopPriority = 15;
// The feature buttons down the sides.
constexpr engine::Vector2 kFeatureSize{230, 168};
constexpr float kFeatureStep = kFeatureSize.y + 22;
constexpr float kSideInset = 40;
constexpr float kFirstFeatureY = -(kHeaderHeight + 40);
constexpr engine::Vector2 kSlotSize{220, 250};
constexpr int kVictoryPackSlots = 4;

TextStyle FeatureCaption() {
    return {.size = 30, .align = Align::Bottom, .color = palette::kInk, .wrap = false};
}

// A count badge at a button's top right corner: a red disc with the count, hidden until there is one.
Node CountBadge(std::string name = "Badge") {
    return Node(std::move(name), At(Anchor::TopRight, {18, 18}, {70, 70}))
        .Inactive()
        .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
        .With<Badge>()
        .Child(Caption({}, text::Number(36)).Bind(&Badge::labelValue));
}

// A feature button: its picture (a drawn icon, or a disc with a short sign), its caption below, and a count
// badge when it counts something.
Node Feature(std::string name, const Place& place, const Art& icon, std::string caption,
             void (MenuMain::*onClick)()) {
    return Node(std::move(name), place)
        .Picture(art::Plain())
        .Button(onClick)
        .Children({
            Node("Icon", At(Anchor::Top, {0, -18}, {96, 96})).Picture(icon),
            Label("Caption", Fill({8, 12, 8, 0}), std::move(caption), FeatureCaption()),
        });
}

// A sign on a gold disc, standing for the button's icon until the build has its picture.
Art Sign(std::string sprite, std::string sign, engine::Color color = palette::kGold) {
    return art::Icon(std::move(sprite), std::move(sign), color);
}
// One of the icons drawn in code, in the colour given.
Art Drawn(std::string icon, engine::Color color = palette::kGold) {
    return {.sprite = std::move(icon), .color = color};
}

Place LeftColumn(int row) {
    return At(Anchor::TopLeft, {kSideInset, kFirstFeatureY - row * kFeatureStep}, kFeatureSize);
}
Place RightColumn(int row) {
    return At(Anchor::TopRight, {-kSideInset, kFirstFeatureY - row * kFeatureStep}, kFeatureSize);
}

// The player's card (the user panel fills it), the season badge, and on the right the Facebook login with
// its prize, the shop and the options. The premium banner's picture lies behind it all; the hub's animator
// slides the header in when the hub comes from the login screen.
Node Header() {
    return Node("Header", TopBand(kHeaderHeight))
        .Group()
        .Children({
            Node("Band", Fill()).Picture(art::Flat(palette::kPanel)),
            Node("PremiumSeasonBanner", Fill())
                .Picture(art::Flat(palette::kGold))
                .Setup<engine::Image>([](engine::Image& banner) { banner.SetEnabled(false); })
                .With<GameEngineAddressableImage>()
                .With<MenuMainSeasonPremiumBanner>()
                .Bind(&MenuMain::menuPremiumSeasonBanner)
                .Bind(&MenuMainSeasonPremiumBanner::image)
                .Bind(&MenuMainSeasonPremiumBanner::addressableImage),
            Node("Edge", BottomBand(6)).Picture(art::Flat(palette::kAccent)),
            // The own profile opened from the hub's card leads on to the team's edit.
            PanelUser::Layout("PanelUser", At(Anchor::TopLeft, {30, -15}, {640, 140}))
                .Setup<PanelUser>([](PanelUser& panel) { panel.allowEditTeam = true; })
                .Bind(&MenuMain::panelUser),
            PanelSeasonBadge::Layout("PanelSeasonBadge", At(Anchor::TopLeft, {700, -15}, {260, 140}))
                .Bind(&MenuMain::panelSeasonBadge),
            Node("ButtonFacebookLogin", At(Anchor::TopRight, {-600, -20}, {330, 130}))
                .Picture({.color = palette::kBlue, .radius = 24, .rim = 4, .takesTaps = true})
                .Button(&MenuMain::OnFacebookLoginClicked)
                .Bind(&MenuMain::buttonFacebookLogin)
                .Children({
                    Label("Caption", Fill({10, 56, 10, 8}), "CONNECT", text::Button()),
                    Label("LabelFacebookPrize", Fill({10, 8, 10, 76}), {},
                          {.size = 32, .color = palette::kGold, .wrap = false, .translate = false})
                        .Bind(&MenuMain::labelFacebookPrize),
                }),
            Node("ButtonShop", At(Anchor::TopRight, {-200, -20}, {370, 130}))
                .Picture(art::Accent())
                .Button(&MenuMain::OnShopClicked)
                .Bind(&MenuMain::buttonShop)
                .With<AutoPlayHint>(PreferredByAutoplay(kAutoplayShopPriority))
                .Children({
                    Node("Icon", At(Anchor::Left, {24, 0}, {84, 84})).Picture(Drawn("Coin")),
                    Label("Caption", Fill({120, 0, 16, 0}), "SHOP", text::Button()),
                    CountBadge("BadgeShopNotification").Bind(&MenuMain::badgeShopNotification),
                }),
            Node("ButtonOptions", At(Anchor::TopRight, {-40, -25}, {120, 120}))
                .Picture(
                    {.shape = Shape::Ellipse, .color = palette::kPanelLight, .rim = 0.08f, .takesTaps = true})
                .Button(&MenuMain::OnOptionsClicked)
                .Child(Label("Caption", Fill(), "...",
                             {.size = 56, .color = palette::kInk, .wrap = false, .translate = false})),
        });
}

// The features that open as the player walks the first-time road, down the left side.
Nodes LeftFeatures() {
    return {
        Feature("ButtonTeam", LeftColumn(0), Drawn("Ball", palette::kAccent), "TEAM",
                &MenuMain::OnTeamClicked)
            .Bind(&MenuMain::buttonTeam)
            .Child(CountBadge()),
        Feature("ButtonCloth", LeftColumn(1), Sign("UI/IconCloth", "#"), "KITS", &MenuMain::OnKitsClicked)
            .Bind(&MenuMain::buttonCloth)
            .Child(CountBadge()),
        Feature("ButtonMissions", LeftColumn(2), Drawn("Check", palette::kGreen), "MISSIONS",
                &MenuMain::OnMissionsClicked)
            .Animator("main_menu_missions")
            .Bind(&MenuMain::buttonMissions)
            .Bind(&MenuMain::animatorMissions)
            .Child(CountBadge()),
        Feature("ButtonLeaders", LeftColumn(3), Sign("UI/IconLeaderboard", "1"), "LEADERBOARD",
                &MenuMain::OnLeaderboardClicked)
            .Bind(&MenuMain::buttonLeaders),
    };
}

// The events and offers down the right side; the promotion badge shows only while a promotion runs.
Nodes RightFeatures() {
    return {
        Feature("ButtonTournament", RightColumn(0), Drawn("Star"), "TOURNAMENTS",
                &MenuMain::OnTournamentClicked),
        Feature("ButtonSeasonPass", RightColumn(1), Sign("UI/IconSeasonPass", "S", palette::kAccent),
                "SEASON PASS", &MenuMain::OnSeasonPassClicked),
        Feature("PanelProgressiveRewards", RightColumn(2), Drawn("Play", palette::kGreen), "FREE REWARDS",
                &MenuMain::OnProgressiveRewardsClicked)
            .Inactive()
            .With<PanelProgressiveRewards>()
            .Bind(&MenuMain::panelProgressiveRewards)
            .Bind(&PanelProgressiveRewards::button)
            .Children({
                CountBadge().Bind(&PanelProgressiveRewards::badge),
                Label("LabelTime", At(Anchor::Bottom, {0, -40}, {kFeatureSize.x, 36}), {}, text::Value(26))
                    .Bind(&PanelProgressiveRewards::labelTime),
            }),
        Node("PanelPromotionBadge",
             At(Anchor::TopRight, {-kSideInset - kFeatureSize.x - 24, kFirstFeatureY}, {220, 150}))
            .Inactive()
            .Picture({.color = palette::kGold, .radius = 24, .rim = 4, .takesTaps = true})
            .Button()
            .With<PanelPromotionBadge>()
            .Bind(&MenuMain::panelPromotionBadge)
            .Children({
                Label("Caption", Fill({8, 60, 8, 10}), "OFFER", {.size = 40, .color = palette::kNight}),
                Label("LabelTime", Fill({8, 12, 8, 90}), {},
                      {.size = 28, .color = palette::kNight, .wrap = false, .translate = false}),
            }),
    };
}

// The court's floor along the bottom and its line.
Node Court() {
    return Node("Court", Fill())
        .Children({
            Node("Floor", BottomBand(330)).Picture(art::Flat(palette::kCourt)),
            Node("Line", BottomBand(12, 330)).Picture(art::Flat(palette::kInk)),
        });
}

// A raw image waits for its render volume's texture; until then (and without one) it shows nothing.
void ShowsNothingYet(engine::RawImage& image) {
    image.SetEnabled(false);
    image.SetRaycastTarget(false);
}

// The player shown in the preview's spotlight, the team's logo beside him, and the piggy bank at his side.
// A swipe over him shows the next player of the line-up, a tap his kits.
Node Preview() {
    // A copy of the volume's template under the node, switched on or off: the hub switches the copy itself
    // (the pig's once the player may have a piggy bank), which an inactive node would keep from drawing.
    const auto volume = [](const char* templateName, bool active) {
        return [templateName, active](const NodeContext& node) {
            if (const engine::Template* volumeTemplate = engine::Templates::Find(templateName))
                engine::Instantiate(*volumeTemplate, &node.Object().GetTransform()).SetActive(active);
        };
    };
    return Node("Preview", Fill())
        .Children({
            Node("Spotlight", At(Anchor::Bottom, {0, 300}, {760, 150}))
                .Picture({.shape = Shape::Ellipse, .color = {0.30f, 0.38f, 0.58f, 0.55f}}),
            Node("Glow", At(Anchor::Centre, {0, 90}, {620, 620}))
                .Picture({.shape = Shape::Ellipse, .color = {0.20f, 0.27f, 0.45f, 0.45f}}),
            Node("RenderVolume", At(Anchor::Centre, {0, 90}, {10, 10}))
                .AddPart(volume("RenderVolumePlayer", true))
                .AddLink([](const NodeContext& node) {
                    if (auto* menu = node.Nearest<MenuMain>())
                        menu->renderVolume = node.Object().GetComponentInChildren<RenderVolumePlayer>(true);
                }),
            // Square, as the volume draws.
            Node("RawImage", At(Anchor::Centre, {0, 90}, {600, 600}))
                .With<engine::RawImage>(ShowsNothingYet)
                .Bind(&MenuMain::rawImage),
            Node("CharacterSwipe", At(Anchor::Centre, {0, 90}, {540, 600}))
                .Picture({.shape = Shape::Rectangle, .color = {1, 1, 1, 0}, .takesTaps = true})
                .Button(&MenuMain::OnPreviewClicked)
                .With<GameEngineSwipe>([](GameEngineSwipe& swipe) { swipe.threshold = 40; })
                .Bind(&MenuMain::characterSwipe),
            Node("ImageLogo", At(Anchor::Centre, {-330, 260}, {150, 150}))
                .Picture(Drawn("Ball", palette::kAccent))
                .Bind(&MenuMain::imageLogo),
            Node("RenderVolumePig", At(Anchor::Centre, {450, -40}, {10, 10}))
                .AddPart(volume("RenderVolumePig", false))
                .AddLink([](const NodeContext& node) {
                    if (auto* menu = node.Nearest<MenuMain>())
                        menu->renderVolumePig = node.Object().GetComponentInChildren<RenderVolumePig>(true);
                }),
            Node("RawImagePig", At(Anchor::Centre, {450, -40}, {260, 260}))
                .Inactive()
                .With<engine::RawImage>(ShowsNothingYet)
                .Bind(&MenuMain::rawImagePig),
            ButtonNode("ButtonPig", At(Anchor::Centre, {450, -200}, {240, 90}), "BREAK IT", art::Accent(),
                       {.size = 34, .color = palette::kInk, .wrap = false})
                .Inactive()
                .Button(&MenuMain::OnPiggyClicked)
                .Bind(&MenuMain::buttonPig),
        });
}

// One victory-pack slot: the pack's box with its kind and its wait, or an empty slot; a tap hands the pack
// to the hub.
Node VictoryPackSlot(int index) {
    return Node("Slot" + std::to_string(index), At(Anchor::Left, {}, kSlotSize))
        .Picture(art::Plain())
        .With<PanelVictoryPackSlot>([index](PanelVictoryPackSlot& slot) { slot.slotIndex = index; })
        .Button(&PanelVictoryPackSlot::OnClicked)
        .Bind(&PanelVictoryPacks::slots)
        .Wire<PanelVictoryPackSlot>([](PanelVictoryPackSlot& slot, const NodeContext& node) {
            engine::Ref<MenuMain> menu = node.Nearest<MenuMain>();
            slot.onOpenClicked = [menu](const VictoryCardPack& pack) {
                if (menu) menu->OnVictoryPackOpenClicked(pack);
            };
            slot.onEmptyClicked = [menu] {
                if (menu) menu->OnCardPacksHideSpeechBubbles();
            };
        })
        .Children({
            Node("Hollow", At(Anchor::Centre, {0, 6}, {140, 140}))
                .Picture({.shape = Shape::Rounded, .color = {0, 0, 0, 0.25f}, .radius = 20}),
            Label("LabelEmpty", At(Anchor::Bottom, {0, 14}, {200, 60}), "EMPTY SLOT", text::Small())
                .Bind(&PanelVictoryPackSlot::labelEmpty),
            Node("PanelPack", Fill())
                .Inactive()
                .Bind(&PanelVictoryPackSlot::panelPack)
                .Children({
                    Node("Box", At(Anchor::Centre, {0, 6}, {120, 120}))
                        .Picture(
                            {.sprite = "CardPacks/Basic", .color = palette::kAccent, .radius = 22, .rim = 6}),
                    Node("Ribbon", At(Anchor::Centre, {0, 6}, {120, 30})).Picture(art::Flat(palette::kGold)),
                    Label("LabelName", At(Anchor::Top, {0, -6}, {210, 44}), {}, text::Value(30))
                        .Bind(&PanelVictoryPackSlot::labelName),
                    Label("LabelState", At(Anchor::Bottom, {0, 12}, {210, 50}), {},
                          {.size = 32, .color = palette::kGold, .wrap = false})
                        .Bind(&PanelVictoryPackSlot::labelState),
                }),
        });
}

// The four victory-pack slots along the floor.
Node VictoryPacks() {
    Node slots =
        Node("PanelVictoryPacks", At(Anchor::Bottom, {-150, 28}, {4 * kSlotSize.x + 3 * 24, kSlotSize.y}))
            .Row(24)
            .With<PanelVictoryPacks>()
            .With<PanelAnimation>([](PanelAnimation& animation) {
                animation.normalizeChildNames = false;
                engine::AnimationClip appear;
                appear.name = "PanelVictoryPacksAppear";
                appear.length = 0.4f;
                animation.animationClip = appear;
            })
            .Bind(&MenuMain::panelVictoryPacks)
            .Wire<PanelVictoryPacks>([](PanelVictoryPacks& panel, const NodeContext& node) {
                panel.panelAnimation = node.Part<PanelAnimation>();
            });
    for (int i = 0; i < kVictoryPackSlots; ++i)
        slots.Child(VictoryPackSlot(i));
    return slots;
}

Node PlayButton() {
    return Node("ButtonPlay", At(Anchor::BottomRight, {-40, 40}, {460, 190}))
        .Picture(art::Accent())
        .Button(&MenuMain::OnPlayClicked)
        .Bind(&MenuMain::buttonPlay)
        .With<AutoPlayHint>(PreferredByAutoplay(kAutoplayPlayPriority))
        .Children({
            Node("Icon", At(Anchor::Left, {36, 0}, {100, 100})).Picture(Drawn("Play", palette::kInk)),
            Label("Caption", Fill({140, 0, 20, 0}), "PLAY",
                  {.size = 88, .color = palette::kInk, .wrap = false}),
            CountBadge("BadgePlayNotification").Bind(&MenuMain::badgePlayNotification),
        });
}

// The tester's buttons: the debug screens, and a victory pack for the asking.
Nodes DebugButtons() {
    const auto face = [](std::string name, float x, std::string caption) {
        return ButtonNode(std::move(name), At(Anchor::Left, {x, 0}, {250, 80}), std::move(caption),
                          art::Plain(), {.size = 28, .color = palette::kInk, .wrap = false});
    };
    const auto debug = [&](std::string name, float x, std::string caption, void (MenuMain::*onClick)()) {
        return face(std::move(name), x, std::move(caption)).Button(onClick);
    };
    // A button whose screen the scene names.
    const auto opens = [&](std::string name, float x, std::string caption) {
        return face(std::move(name), x, std::move(caption))
            .With<ButtonDebug>()
            .Button(&ButtonDebug::OnClicked);
    };
    return {
        Node("PanelDebugButtons", At(Anchor::Top, {0, -kHeaderHeight - 16}, {1370, 80}))
            .Inactive()
            .Bind(&MenuMain::panelDebugButtons)
            .Children({
                debug("ButtonDebugAnimations", 0, "ANIMATIONS", &MenuMain::OnDebugAnimationsClicked),
                debug("ButtonDebugCards", 280, "DESIGN CARDS", &MenuMain::OnDebugDesignCardsClicked),
                debug("ButtonDebugPacks", 560, "DESIGN PACKS", &MenuMain::OnDebugDesignPacksClicked),
                opens("ButtonDebugImages", 840, "IMAGES").Bind(&MenuMain::buttonDebugImages),
                opens("ButtonDebugTabs", 1120, "TABS").Bind(&MenuMain::buttonDebugTabs),
            }),
        ButtonNode("ButtonDebugGiveVictoryPack", At(Anchor::Bottom, {-150, 300}, {360, 70}),
                   "GIVE VICTORY PACK", art::Plain(), {.size = 28, .color = palette::kInk, .wrap = false})
            .Inactive()
            .Button()
            .Bind(&MenuMain::buttonDebugGiveVictoryPack),
    };
}

Nodes Hints() {
    return {
        FirstTimeHint("FTUEMaskOpenFirstVictoryPack", "PanelVictoryPacks/Slot0",
                      "YOU WON A VICTORY PACK! TAP IT TO SEE WHAT IS INSIDE.", 220,
                      &MenuMain::ftueMaskOpenFirstVictoryPack),
        FirstTimeHint("FTUEMaskOpenTeamManager", "ButtonTeam", "A PLAYER CAN BE UPGRADED! OPEN YOUR TEAM.",
                      240, &MenuMain::ftueMaskOpenTeamManager),
        FirstTimeHint("FTUEMaskOpenLeaderboard", "ButtonLeaders",
                      "SEE HOW YOU RANK AGAINST THE OTHER PLAYERS!", 240, &MenuMain::ftueMaskOpenLeaderboard),
        FirstTimeHint("FTUEMaskPlay", "ButtonPlay", "READY FOR YOUR NEXT MATCH? TAP PLAY!", -120,
                      &MenuMain::ftueMaskPlay),
    };
}

}  // namespace

const layout::Node& MenuMain::Layout() {
    static const Node layout =
        ScreenNode<MenuMain>("MenuMain")
            .Setup<engine::Animator>([](engine::Animator& animator) { animator.SetController("main_menu"); })
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()).BackKey(&MenuMain::OnBackClicked),
                Court(),
                Preview(),
                Header(),
            })
            .Children(LeftFeatures())
            .Children(RightFeatures())
            .Children({VictoryPacks(), PlayButton()})
            .Children(DebugButtons())
            .Children(Hints());
    return layout;
}

const layout::Node& CommunityChallengesIntroductionLayout() {
    static const Node layout =
        Dialog::Layout(
            kCommunityChallengesIntroductionTemplate,
            {.header = "COMMUNITY CHALLENGES",
             .text = "NEW: CHALLENGES FOR THE WHOLE COMMUNITY! EVERY MATCH YOU WIN COUNTS TOWARDS A GOAL "
                     "WE ALL SHARE, AND EVERY GRADE THE COMMUNITY REACHES BRINGS YOU A REWARD.",
             .left = "SHOW ME",
             .middle = {},
             .right = "LATER"})
            .Child(Node(DialogIntroduceCommunityChallenge::Layout()).Bind(&Dialog::dialogDelegate));
    return layout;
}

}  // namespace courtrover
