// The match HUD: the score bar across the top between the two player panels, the pause button in the top
// right corner out of the thumbs' way, the three action buttons in the bottom right corner over the pad's
// touch areas, the shot meter at the bottom centre, and the banners, the free-throw marks, the replay tag
// and the fade above the court.

#include <string>
#include <utility>

#include "competition/RankStatus.h"
#include "debug/DebugHUD.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/PresentationLayout.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;
using namespace presentation;

// The HUD draws under the match's screens (10) and its dialogs above them.
constexpr int kHudSortingOrder = 0;
constexpr int kDialogSortingOrder = 20;
constexpr const char* kTopPanelController = "hud_top";
constexpr const char* kEffectsController = "hud_effects";
constexpr const char* kDialogTemplates[] = {"HudDialog", "HudDialogTutor", "HudDialogSmall", "HudDialogQuit"};

// Small enough to leave the middle of the screen, where the play is, to the court.
constexpr float kActionButtonSize = 190;
constexpr float kDiscRim = 0.06f;
// The shot meter's parts keep the units its driver moves the marker in; it draws larger than that.
constexpr float kShotMeterScale = 1.3f;

// A glyph of PlaceholderArt's icons in a colour.
Node Glyph(std::string name, Place place, const char* icon, engine::Color color = palette::kAccent) {
    return Node(std::move(name), place).Picture({.sprite = icon, .color = color});
}

// ---- the score bar ----

Node ScoreBlock() {
    const auto score = [](std::string name, float x) {
        return Label(std::move(name), At(Anchor::Centre, {x, 0}, {100, 84}), "0", Line(64));
    };
    // The outline pulses with the block in the last seconds; the HUD sets its colour.
    return Outline("PanelScore", At(Anchor::Centre, {}, {420, 92}), 24, 4)
        .Bind(&HUD::panelScore)
        .Bind(&HUD::panelScoreBackground)
        .Children({
            score("LabelScore1", -160).Bind(&HUD::labelScore1),
            score("LabelScore2", 160).Bind(&HUD::labelScore2),
        });
}

Node ScoreBar() {
    const auto gold = [](std::string name, float x) {
        // Transparent until the HUD fades it in.
        return Node(std::move(name), At(Anchor::Centre, {x, 0}, {420, 104}))
            .Picture({.color = {palette::kGold.r, palette::kGold.g, palette::kGold.b, 0}, .radius = 28})
            .Bind(&HUD::panelTopGoldImages);
    };
    const auto team = [](std::string name, float x) {
        return Label(std::move(name), At(Anchor::Centre, {x, 0}, {140, 60}), {}, Line(38));
    };
    return Node("PanelTopBar", At(Anchor::Top, {0, -20}, {840, 104}))
        .Animator(kTopPanelController)
        .Bind(&HUD::panelTopBar)
        .Bind(&HUD::animator)
        .Children({
            Node("Plate", Fill()).Picture(art::Panel()),
            // Behind the names and numbers: they glow gold in an overtime's last minutes.
            gold("Gold0", -210),
            gold("Gold1", 210),
            LoadedPicture("LogoLeft", At(Anchor::Centre, {-376, 0}, {72, 72}))
                .Bind(&HUD::imageAdressableLogoLeft),
            team("LabelTeamLeft", -268).Bind(&HUD::labelTeamLeft),
            ScoreBlock(),
            Label("LabelTime", At(Anchor::Centre, {0, 18}, {170, 50}), "24:00", Line(44))
                .Bind(&HUD::labelTime),
            Label("LabelShotClock", At(Anchor::Centre, {-38, -27}, {70, 34}), "24", Line(30))
                .Bind(&HUD::labelShotClock),
            Label("LabelPeriod", At(Anchor::Centre, {38, -27}, {90, 34}), {},
                  Line(26, Align::Centre, palette::kInkDim))
                .Bind(&HUD::labelPeriod),
            team("LabelTeamRight", 268).Bind(&HUD::labelTeamRight),
            LoadedPicture("LogoRight", At(Anchor::Centre, {376, 0}, {72, 72}))
                .Bind(&HUD::imageAdressableLogoRight),
            Node("TopHeader", At(Anchor::Centre, {0, 68}, {840, 30})).Bind(&HUD::topHeader),
            Node("TopHeaderPlayerInfo", At(Anchor::Centre, {0, -68}, {840, 30}))
                .Bind(&HUD::topHeaderPlayerInfo),
        });
}

// ---- the player panels and the names of the players in play ----

Node PlayerPanel(std::string name, Place place, engine::Ref<PlayerInfoOnline> HUD::*field) {
    return Node(std::move(name), place)
        .With<PlayerInfoOnline>()
        .Bind(field)
        .Children({
            Node("Plate", Fill()).Picture(art::Panel()),
            Outline("ProfileFrame", At(Anchor::Left, {10, 0}, {88, 88}), 44, 5)
                .Bind(&PlayerInfoOnline::imageProfileFrame),
            LoadedPicture("PlayerProfile", At(Anchor::Left, {14, 0}, {80, 80}))
                .Bind(&PlayerInfoOnline::imagePlayerProfile)
                .Bind(&PlayerInfoOnline::addressableImagePreview),
            Label("LabelName", At(Anchor::Left, {110, 20}, {180, 40}), {}, Line(30, Align::Left))
                .Bind(&PlayerInfoOnline::labelName),
            ArtPicture("Country", At(Anchor::Left, {110, -22}, {42, 28}))
                .Bind(&PlayerInfoOnline::imageCountry),
            Label("LabelTeamAbbr", At(Anchor::Left, {162, -22}, {100, 34}), {},
                  Line(26, Align::Left, palette::kInkDim))
                .Bind(&PlayerInfoOnline::labelTeamAbbr),
            Node("RankStatus", At(Anchor::Right, {-66, 0}, {52, 52}))
                .Picture(art::Icon({}, {}, palette::kPanelLight))
                .With<RankStatus>()
                .Bind(&PlayerInfoOnline::rankStatus)
                .Child(Label("LabelRank", Fill(), {}, Line(26)).Bind(&RankStatus::labelRank)),
            LoadedPicture("TeamLogo", At(Anchor::Right, {-8, 0}, {52, 52}))
                .Bind(&PlayerInfoOnline::imageTeamLogo),
        });
}

Nodes PlayersInPlay() {
    const auto badge = [](std::string name, Anchor corner, float x) {
        return Node(std::move(name), At(corner, {x, -136}, {44, 44}))
            .Picture(art::Icon({}, {}, palette::kInk));
    };
    const auto name = [](std::string name, Anchor corner, float x, Align align) {
        return Label(std::move(name), At(corner, {x, -136}, {300, 44}), {}, Line(30, align));
    };
    return {
        // Each badge stands before its name, in the name's corner.
        badge("PositionBadgeLeft", Anchor::TopLeft, 36).Bind(&HUD::imagePositionBadgeLeft),
        name("LabelPlayerLeft", Anchor::TopLeft, 92, Align::Left).Bind(&HUD::labelPlayerLeft),
        badge("PositionBadgeRight", Anchor::TopRight, -36).Bind(&HUD::imagePositionBadgeRight),
        name("LabelPlayerRight", Anchor::TopRight, -92, Align::Right).Bind(&HUD::labelPlayerRight),
    };
}

// ---- the buttons ----

Node PauseButton() {
    return Node("ButtonPause", At(Anchor::TopRight, {-24, -16}, {112, 112}))
        .Picture({.shape = Shape::Ellipse, .takesTaps = true})
        .Setup<engine::Image>([](engine::Image& image) { image.SetSprite(HUD::PauseBadge(false)); })
        .Button(&HUD::OnPauseClicked)
        // Escape pauses (or leaves the tutorial) as the button does, while no screen is open.
        .BackKey()
        .Bind(&HUD::buttonPause);
}

// One action button: a disc with the icons of its states over its label; the HUD swaps its picture.
Node ActionButton(size_t index, Nodes icons) {
    const std::string name = "Button" + std::to_string(index + 1);
    icons.push_back(Label(name + "Label", At(Anchor::Centre, {0, -52}, {190, 44}), {},
                          Line(30, Align::Centre, palette::kNight))
                        .BindSlot<HUD>([index](HUD & hud) -> auto& { return hud.buttonLabels[index]; }));
    // Over the pad's touch area of the button.
    return Node(name,
                Centred(Anchor::BottomRight, kActionButtonsAt[index], {kActionButtonSize, kActionButtonSize}))
        .Picture({.shape = Shape::Ellipse, .rim = kDiscRim})
        .BindSlot<HUD>([index](HUD & hud) -> auto& { return hud.buttons[index]; })
        .Children(std::move(icons));
}

Node ActionIcon(std::string name, const char* icon, engine::Ref<engine::SceneObject> HUD::*field) {
    return Glyph(std::move(name), At(Anchor::Centre, {0, 26}, {88, 88}), icon).Bind(field);
}

Node ActionButtons() {
    return Node("ButtonsSafeArea", At(Anchor::BottomRight, {}, {900, 900}))
        .Bind(&HUD::buttonsSafeArea)
        .Children({
            ActionButton(0, {ActionIcon("IconPass", "Play", &HUD::iconPass),
                             ActionIcon("IconSwitch", "Swap", &HUD::iconSwitch),
                             ActionIcon("IconPenalty", "Ball", &HUD::iconPenalty)}),
            ActionButton(1, {ActionIcon("IconShoot", "Ball", &HUD::iconShoot),
                             ActionIcon("IconBlock", "Lock", &HUD::iconBlock)}),
            ActionButton(2, {ActionIcon("IconSprint", "Star", &HUD::iconSprint)}),
        });
}

// ---- above the court ----

Node Banner() {
    return Node("Effects", At(Anchor::Centre, {0, 160}, {1100, 220}))
        .Inactive()
        .Animator(kEffectsController)
        .Bind(&HUD::animatorEffects)
        .Child(
            Node("Banner", Fill())
                .Picture(art::Panel(palette::kAccent))
                .Bind(&HUD::imageAnimationBanner)
                .Child(Label("LabelBanner", Fill({40, 20, 40, 20}), {}, Line(96)).Bind(&HUD::labelBanner)));
}

Nodes PeriodLabels() {
    // The overtime's label leaves to the left when the overtime ends, so it stands left of the middle.
    return {
        Label("LabelOvertime", At(Anchor::Top, {-200, -136}, {300, 50}), "OVERTIME",
              {.size = 40, .color = palette::kGold, .wrap = false})
            .Inactive()
            .Bind(&HUD::labelOvertime),
        Label("LabelGoldenGoal", At(Anchor::Top, {200, -136}, {300, 50}), "GOLDEN GOAL",
              {.size = 40, .color = palette::kGold, .wrap = false})
            .Inactive()
            .Bind(&HUD::labelGoldenGoal),
    };
}

// Four marks a side for the free throws, each side under its team's half of the bar.
Node FreeThrowMarks() {
    Node panel = Node("HudPenalties", At(Anchor::Top, {0, -196}, {560, 60}))
                     .Picture(art::Panel())
                     .Inactive()
                     .Bind(&HUD::hudPenalties);
    for (size_t side = 0; side < 2; ++side) {
        for (size_t i = 0; i < 4; ++i) {
            const float x = (side == 0 ? -240.0f : 90.0f) + 50.0f * static_cast<float>(i);
            panel.Child(Node("Result" + std::to_string(side + 1) + std::to_string(i + 1),
                             At(Anchor::Centre, {x, 0}, {36, 36}))
                            .Picture({.sprite = "Check", .color = palette::kInkDim})
                            .BindSlot<HUD>(
                                [ side, i ](HUD & hud) -> auto& { return hud.hudPenaltiesResult[side][i]; }));
        }
    }
    return panel;
}

Node ShotMeter() {
    const auto part = [](std::string name, engine::Vector2 size, const Art& art) {
        return Node(std::move(name), At(Anchor::Centre, {25, 0}, {size.x, size.y})).Picture(art);
    };
    return Node("ShotMeterHorizontal", At(Anchor::Bottom, {0, 115}, {300, 40}))
        .Pivot({0.5f, 0.5f})
        .AddPart([](const NodeContext& node) {
            node.Rect().SetLocalScale({kShotMeterScale, kShotMeterScale, 1});
        })
        .With<ShotMeterHorizontal>([](ShotMeterHorizontal& meter) {
            meter.shotMeterBackNormal = PlaceholderArt::Rounded(12);
            meter.shotMeterBackRed = PlaceholderArt::Rounded(12, 3);
        })
        .Bind(&HUD::shotMeterHorizontal)
        .Children({
            Node("Back", Fill())
                .Picture({.color = palette::kPanel, .radius = 12})
                .Bind(&ShotMeterHorizontal::shotMeterBack),
            // The band shows above and below the zone.
            part("Yellow", {250, 36}, {.shape = Shape::Rectangle, .radius = 0})
                .Bind(&ShotMeterHorizontal::shotMeterYellow),
            part("Green", {250, 24}, {.shape = Shape::Rectangle, .radius = 0})
                .Bind(&ShotMeterHorizontal::shotMeterGreen),
            Outline("Lines", At(Anchor::Centre, {25, 0}, {250, 24}), 2, 2)
                .Bind(&ShotMeterHorizontal::shotMeterLines),
            part("Bar", {6, 44}, art::Flat(palette::kInk)).Bind(&ShotMeterHorizontal::shotMeterBar),
            Label("Percentage", At(Anchor::Top, {0, 8}, {200, 36}), {}, Line(30))
                .Pivot({0.5f, 0})
                .Bind(&ShotMeterHorizontal::shotMeterPercentage),
        });
}

Nodes Overlays() {
    return {
        Node("ReplayOverlay", At(Anchor::Top, {0, -28}, {300, 84}))
            .Picture(art::Panel(palette::kRed))
            .Inactive()
            .Bind(&HUD::ferncastleTV)
            .Child(Caption("REPLAY", text::Button())),
        Label("DebugLabelPlayer", At(Anchor::Centre, {}, {420, 200}), {}, Line(22, Align::TopLeft))
            .Bind(&HUD::debugLabelPlayer),
        // Over everything, taking the taps while it covers the court.
        Node("Fade", Fill())
            .Picture(art::Backdrop(engine::Color::Black()))
            .Group()
            .Inactive()
            .Bind(&HUD::fadeImage)
            .Bind(&HUD::fadeGroup),
    };
}

// The pictures the HUD swaps in by state, and the templates of its dialogs.
void SetPictures(HUD& hud) {
    const auto disc = PlaceholderArt::Ellipse(kDiscRim);
    hud.buttonPass = hud.buttonShoot = hud.buttonBlock = hud.buttonSprint = hud.buttonDefend = disc;
    hud.buttonSkip = PlaceholderArt::Badge("Play", palette::kInk, palette::kAccent);
    hud.spriteButtonPause = HUD::PauseBadge(false);
    hud.spriteButtonExit = HUD::PauseBadge(true);
    hud.spriteOvertime = hud.spriteShootout = hud.spriteGoldenGoal = PlaceholderArt::Rounded(28, 3);
    hud.resultGoal = PlaceholderArt::Icon("Check");
    hud.resultMiss = PlaceholderArt::Icon("Close");
    hud.prefabDialog = engine::Templates::Find(kDialogTemplates[0]);
    hud.prefabDialogTutor = engine::Templates::Find(kDialogTemplates[1]);
    hud.prefabDialogSmall = engine::Templates::Find(kDialogTemplates[2]);
    hud.prefabDialogQuit = engine::Templates::Find(kDialogTemplates[3]);
}

// The debug overlay over the whole HUD, with its info label in the top left corner and its options panel
// closed, so the match runs on.
const Node& DebugOverlay() {
    static const Node layout =
        Node("DebugHUD", Fill())
            .With<DebugHUD>()
            .Children({
                Label("LabelInfo", At(Anchor::TopLeft, {36, -200}, {560, 220}), {}, Line(22, Align::TopLeft))
                    .Bind(&DebugHUD::labelInfo),
                Node("PanelOptions", Fill()).Inactive().Bind(&DebugHUD::panelOptions),
            });
    return layout;
}

void RegisterDialogTemplates() {
    static const bool registered = [] {
        for (const char* name : kDialogTemplates)
            LayoutBuilder::RegisterTemplate(name, &HUD::DialogLayout);
        return true;
    }();
    (void)registered;
}

}  // namespace

const layout::Node& HUD::Layout() {
    static const Node layout = [] {
        Node hud = Node("HUD").ScreenCanvas(kHudSortingOrder).Wire<HUD>([](HUD& h, const NodeContext&) {
            SetPictures(h);
        });
        hud.Children(
            {PlayerPanel("PlayerInfoLeft", At(Anchor::TopLeft, {32, -20}, {360, 104}), &HUD::playerInfoLeft),
             ScoreBar(),
             PlayerPanel("PlayerInfoRight", At(Anchor::TopRight, {-160, -20}, {360, 104}),
                         &HUD::playerInfoRight)});
        hud.Children(PlayersInPlay());
        hud.Children(PeriodLabels());
        hud.Children({FreeThrowMarks(), Banner(), PauseButton(), ActionButtons(), ShotMeter()});
        hud.Children(Overlays());
        return hud;
    }();
    return layout;
}

const layout::Node& HUD::DialogLayout() {
    // The game's dialog on a root canvas of its own: it draws above the match's screens (the give-up
    // question over the pause menu) and takes the taps there.
    static const Node layout =
        RootScreenNode<Dialog>("HudDialog", kDialogSortingOrder).Children(Dialog::Layout().Children());
    return layout;
}

std::shared_ptr<engine::Sprite> HUD::PauseBadge(bool exit) {
    return PlaceholderArt::Badge(exit ? "Close" : "Pause", palette::kPanel, palette::kInk);
}

void HUD::BuildLayout(std::vector<std::string>* problems) {
    RegisterDialogTemplates();
    LayoutBuilder::BuildInto(Layout(), Owner(), problems);
    if (!GameEngine::IsProductionBuild())
        debugHUD = LayoutBuilder::Build(DebugOverlay(), &GetTransform(), problems).GetComponent<DebugHUD>();
}

}  // namespace courtrover
