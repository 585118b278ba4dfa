#include "match_presentation/HudLayout.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/RankStatus.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/UiBuilder.h"
#include "ui/Dialog.h"

namespace courtrover {

namespace {

using Ui = UiBuilder;

PlayerInfoOnline& PlayerPanel(engine::SceneObject& canvas, const std::string& side, engine::Vector2 anchor) {
    engine::SceneObject& panel = Ui::Child(canvas, "PlayerInfo" + side, {0, -60}, {320, 80}, anchor);
    auto& info = panel.AddComponent<PlayerInfoOnline>();
    info.imageProfileFrame = &Ui::Picture(panel, "ProfileFrame", {-110, 0}, {72, 72});
    GameEngineAddressableImage& picture = Ui::AddressablePicture(panel, "PlayerProfile", {-110, 0}, {64, 64});
    info.imagePlayerProfile = picture.image;
    info.addressableImagePreview = &picture;
    auto& rank = Ui::Child(panel, "RankStatus", {-40, 0}, {40, 40}).AddComponent<RankStatus>();
    rank.labelRank = &Ui::Label(rank.Owner(), "LabelRank");
    info.rankStatus = &rank;
    info.imageCountry = &Ui::Picture(panel, "Country", {0, 20}, {32, 20});
    info.labelName = &Ui::Label(panel, "LabelName", {80, 12});
    info.imageTeamLogo = &Ui::AddressablePicture(panel, "TeamLogo", {140, 0}, {48, 48});
    info.labelTeamAbbr = &Ui::Label(panel, "LabelTeamAbbr", {80, -12});
    return info;
}

ShotMeterHorizontal& ShotMeter(engine::SceneObject& canvas) {
    engine::SceneObject& object = Ui::Child(canvas, "ShotMeterHorizontal", {0, 115}, {300, 40}, {0.5f, 0});
    auto& meter = object.AddComponent<ShotMeterHorizontal>();
    meter.shotMeterBack = &Ui::Picture(object, "Back", {}, {300, 40});
    meter.shotMeterYellow = &Ui::Picture(object, "Yellow", {}, {250, 30});
    meter.shotMeterGreen = &Ui::Picture(object, "Green", {}, {250, 30});
    meter.shotMeterLines = &Ui::Picture(object, "Lines", {}, {250, 30});
    meter.shotMeterBar = Ui::Picture(object, "Bar", {25, 0}, {6, 40}).Owner().GetRectTransform();
    meter.shotMeterPercentage = &Ui::Label(object, "Percentage", {0, 30}, {0.5f, 1});
    return meter;
}

constexpr const char* kTopPanelController = "hud_top";
constexpr const char* kEffectsController = "hud_effects";
constexpr const char* kScreenController = "screen";

// Pictures built without art show the placeholder under their own name; those that load what they show
// (logos, profile pictures) wait for it.
void ShowPlaceholders(engine::SceneObject& canvas) {
    for (engine::Image* image : canvas.GetComponentsInChildren<engine::Image>(true)) {
        if (!image->GetSprite() && !image->Owner().GetComponent<GameEngineAddressableImage>())
            image->SetSprite(Ui::Art(image->Owner().Name()));
    }
}

engine::Image& Anchored(engine::Image& picture, engine::Vector2 anchor) {
    picture.Owner().GetRectTransform()->SetAnchorMin(anchor);
    picture.Owner().GetRectTransform()->SetAnchorMax(anchor);
    return picture;
}

// A label centred in its own rectangle.
engine::Text& Centred(engine::Text& label, engine::Vector2 size, float fontSize) {
    label.Owner().GetRectTransform()->SetSizeDelta(size);
    label.SetFontSize(fontSize);
    label.SetHorizontalAlignment(engine::HorizontalAlignmentOptions::Center);
    label.SetVerticalAlignment(engine::VerticalAlignmentOptions::Middle);
    label.SetWordWrapping(false);
    return label;
}

engine::Ref<engine::SceneObject> Icon(engine::SceneObject& parent, const std::string& name) {
    return &Ui::Picture(parent, name, {0, 40}, {32, 32}).Owner();
}

// Logo, team, score | clock over shot clock and period | score, team, logo: nothing overlaps.
void ScoreBar(HUD& hud, engine::SceneObject& canvas) {
    engine::SceneObject& topBar = Ui::Child(canvas, "PanelTopBar", {0, -40}, {600, 64}, {0.5f, 1});
    hud.panelTopBar = &topBar;
    hud.animator = &topBar.AddComponent<engine::Animator>();
    hud.animator->SetController(kTopPanelController);
    engine::SceneObject& score = Ui::Child(topBar, "PanelScore", {0, 0}, {600, 64});
    hud.panelScore = score.GetRectTransform();
    hud.panelScoreBackground = &score.AddComponent<engine::Image>();
    hud.labelTeamLeft = &Centred(Ui::Label(topBar, "LabelTeamLeft", {-185, 0}), {110, 40}, 24);
    hud.labelTeamRight = &Centred(Ui::Label(topBar, "LabelTeamRight", {185, 0}), {110, 40}, 24);
    hud.labelScore1 = &Centred(Ui::Label(score, "LabelScore1", {-95, 0}), {70, 56}, 40);
    hud.labelScore2 = &Centred(Ui::Label(score, "LabelScore2", {95, 0}), {70, 56}, 40);
    hud.labelTime = &Centred(Ui::Label(topBar, "LabelTime", {0, 13}), {110, 32}, 28);
    hud.labelShotClock = &Centred(Ui::Label(topBar, "LabelShotClock", {-28, -17}), {50, 26}, 20);
    hud.labelPeriod = &Centred(Ui::Label(topBar, "LabelPeriod", {28, -17}), {56, 26}, 18);
    hud.imageAdressableLogoLeft = &Ui::AddressablePicture(topBar, "LogoLeft", {-268, 0}, {48, 48});
    hud.imageAdressableLogoRight = &Ui::AddressablePicture(topBar, "LogoRight", {268, 0}, {48, 48});
    hud.topHeader = &Ui::Child(topBar, "TopHeader", {0, 44}, {600, 20});
    hud.topHeaderPlayerInfo = &Ui::Child(topBar, "TopHeaderPlayerInfo", {0, -54}, {600, 20});
    for (int i = 0; i < 2; ++i)
        hud.panelTopGoldImages.push_back(
            &Ui::Picture(topBar, "Gold" + std::to_string(i), {i == 0 ? -150.0f : 150.0f, 0}, {300, 64}));
}

void Banners(HUD& hud, engine::SceneObject& canvas) {
    engine::SceneObject& effects = Ui::Child(canvas, "Effects", {0, 0}, {800, 200});
    hud.animatorEffects = &effects.AddComponent<engine::Animator>();
    hud.animatorEffects->SetController(kEffectsController);
    hud.imageAnimationBanner = &Ui::Picture(effects, "Banner", {}, {800, 200});
    hud.spriteOvertime = Ui::Art("BannerOvertime");
    hud.spriteShootout = Ui::Art("BannerShootout");
    hud.spriteGoldenGoal = Ui::Art("BannerGoldenGoal");
    hud.labelOvertime = Ui::Label(canvas, "LabelOvertime", {-260, -30}, {0.5f, 1}).Owner().GetRectTransform();
    hud.labelGoldenGoal =
        Ui::Label(canvas, "LabelGoldenGoal", {260, -30}, {0.5f, 1}).Owner().GetRectTransform();
}

void Buttons(HUD& hud, engine::SceneObject& canvas) {
    hud.spriteButtonPause = Ui::Art("ButtonPause");
    hud.spriteButtonExit = Ui::Art("ButtonExit");
    engine::Image& pause = Ui::Picture(canvas, "ButtonPause", {-60, -60}, {80, 80});
    pause.Owner().GetRectTransform()->SetAnchorMin({1, 1});
    pause.Owner().GetRectTransform()->SetAnchorMax({1, 1});
    pause.SetSprite(hud.spriteButtonPause);
    pause.Owner().AddComponent<engine::Button>().onClick.Subscribe(hud.Owner(),
                                                                   [&hud] { hud.OnPauseClicked(); });
    hud.buttonPause = &pause;
    engine::SceneObject& area = Ui::Child(canvas, "ButtonsSafeArea", {-220, 140}, {420, 260}, {1, 0});
    hud.buttonsSafeArea = area.GetRectTransform();
    const engine::Vector2 places[3] = {{140, -60}, {40, 60}, {-140, -60}};
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = "Button" + std::to_string(i + 1);
        engine::Image& button = Ui::Picture(area, name, places[i], {120, 120});
        hud.buttons[i] = &button;
        hud.buttonLabels[i] = &Centred(Ui::Label(button.Owner(), name + "Label", {0, -76}), {160, 30}, 22);
    }
    hud.buttonDefend = Ui::Art("ButtonDefend");
    hud.buttonPass = Ui::Art("ButtonPass");
    hud.buttonShoot = Ui::Art("ButtonShoot");
    hud.buttonBlock = Ui::Art("ButtonBlock");
    hud.buttonSprint = Ui::Art("ButtonSprint");
    hud.buttonSkip = Ui::Art("ButtonSkip");
    engine::SceneObject& first = hud.buttons[0]->Owner();
    engine::SceneObject& second = hud.buttons[1]->Owner();
    hud.iconPass = Icon(first, "IconPass");
    hud.iconSwitch = Icon(first, "IconSwitch");
    hud.iconPenalty = Icon(first, "IconPenalty");
    hud.iconShoot = Icon(second, "IconShoot");
    hud.iconBlock = Icon(second, "IconBlock");
    hud.iconSprint = Icon(hud.buttons[2]->Owner(), "IconSprint");
}

void PenaltyPanel(HUD& hud, engine::SceneObject& canvas) {
    engine::SceneObject& panel = Ui::Child(canvas, "HudPenalties", {0, -110}, {400, 40}, {0.5f, 1});
    hud.hudPenalties = &panel;
    for (size_t side = 0; side < 2; ++side) {
        for (size_t i = 0; i < 4; ++i) {
            const float x = (side == 0 ? -180.0f : 60.0f) + 40.0f * static_cast<float>(i);
            hud.hudPenaltiesResult[side][i] = &Ui::Picture(
                panel, "Result" + std::to_string(side + 1) + std::to_string(i + 1), {x, 0}, {32, 32});
        }
    }
    hud.resultGoal = Ui::Art("ResultGoal");
    hud.resultMiss = Ui::Art("ResultMiss");
    panel.SetActive(false);
}

void Overlays(HUD& hud, engine::SceneObject& canvas) {
    hud.ferncastleTV = &Ui::Picture(canvas, "ReplayOverlay", {-120, -120}, {160, 60}).Owner();
    engine::RectTransform& fade = Ui::Stretched(canvas, "Fade");
    hud.fadeImage = &fade.Owner().AddComponent<engine::Image>();
    hud.fadeGroup = &fade.Owner().AddComponent<engine::CanvasGroup>();
}

// A dialog template of the HUD as the build data gives it: a header, a text and the captions of the left and
// right buttons (the middle one has none).
struct DialogTemplateData {
    std::string name;
    std::string header;
    std::string text;
    std::string left;
    std::string right;
};
ENGINE_RECORD(DialogTemplateData, name, header, text, left, right);

struct HudDialogsData {
    std::vector<DialogTemplateData> dialogs;
};
ENGINE_RECORD(HudDialogsData, dialogs);

constexpr const char* kDialogsResource = "HudDialogs";

void BuildDialog(engine::SceneObject& root, const DialogTemplateData& data) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    // A dialog is a canvas of its own: without its raycaster no tap or click reaches its buttons.
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>().SetController(kScreenController);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.labelHeader = &Ui::Label(root, "LabelHeader", {0, 160});
    dialog.labelTitle = &Ui::Label(root, "LabelTitle", {0, 40});
    dialog.labelHeader->SetText(GameEngineLocalization::Translate(data.header));
    dialog.labelTitle->SetText(GameEngineLocalization::Translate(data.text));
    const auto button = [&](const char* name, float x, const std::string& caption,
                            engine::Ref<engine::SceneObject>& panel, engine::Ref<engine::Text>& label,
                            void (Dialog::*click)()) {
        engine::SceneObject& object = Ui::Child(root, name, {x, -140}, {220, 70});
        panel = &object;
        object.AddComponent<engine::Image>();
        label = &Ui::Label(object, std::string(name) + "Label");
        label->SetText(GameEngineLocalization::Translate(caption));
        object.AddComponent<engine::Button>().onClick.Subscribe(root,
                                                                [&dialog, click] { (dialog.*click)(); });
    };
    button("PanelButtonLeft", -240, data.left, dialog.panelButtonLeft, dialog.labelButtonLeft,
           &Dialog::OnLeftButtonClicked);
    button("PanelButtonMiddle", 0, "", dialog.panelButtonMiddle, dialog.labelButtonMiddle,
           &Dialog::OnMiddleButtonClicked);
    button("PanelButtonRight", 240, data.right, dialog.panelButtonRight, dialog.labelButtonRight,
           &Dialog::OnRightButtonClicked);
}

// The templates of the build data's "HudDialogs", registered once.
void RegisterDialogs() {
    const std::optional<std::string> text = engine::Resources::LoadText(kDialogsResource);
    if (!text) {
        engine::Log::Error(std::string("HudLayout: no dialog templates (resource ") + kDialogsResource + ")");
        return;
    }
    HudDialogsData data;
    engine::MappingProblems problems;
    engine::FromJsonText(*text, data, &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning("HudLayout: " + problem.ToString());
    for (DialogTemplateData& dialog : data.dialogs) {
        if (dialog.name.empty()) continue;
        std::string name = dialog.name;
        engine::Templates::Register(std::move(name), [dialog = std::move(dialog)](engine::SceneObject& root) {
            BuildDialog(root, dialog);
        });
    }
}

void Dialogs(HUD& hud) {
    static const bool registered = [] {
        RegisterDialogs();
        return true;
    }();
    (void)registered;
    hud.prefabDialog = engine::Templates::Find("HudDialog");
    hud.prefabDialogTutor = engine::Templates::Find("HudDialogTutor");
    hud.prefabDialogSmall = engine::Templates::Find("HudDialogSmall");
    hud.prefabDialogQuit = engine::Templates::Find("HudDialogQuit");
}

}  // namespace

void HudLayout::Build(HUD& hud) {
    engine::SceneObject& canvas = hud.Owner();
    if (!canvas.GetRectTransform()) canvas.AddComponent<engine::RectTransform>();
    if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();
    ScoreBar(hud, canvas);
    Banners(hud, canvas);
    Buttons(hud, canvas);
    PenaltyPanel(hud, canvas);
    Overlays(hud, canvas);
    Dialogs(hud);
    hud.playerInfoLeft = &PlayerPanel(canvas, "Left", {0, 1});
    hud.playerInfoRight = &PlayerPanel(canvas, "Right", {1, 1});
    hud.labelPlayerLeft = &Centred(Ui::Label(canvas, "LabelPlayerLeft", {160, -120}, {0, 1}), {200, 30}, 24);
    hud.labelPlayerRight =
        &Centred(Ui::Label(canvas, "LabelPlayerRight", {-160, -120}, {1, 1}), {200, 30}, 24);
    // Each badge stands before its name, in the name's corner.
    hud.imagePositionBadgeLeft =
        &Anchored(Ui::Picture(canvas, "PositionBadgeLeft", {44, -120}, {24, 24}), {0, 1});
    hud.imagePositionBadgeRight =
        &Anchored(Ui::Picture(canvas, "PositionBadgeRight", {-276, -120}, {24, 24}), {1, 1});
    hud.debugLabelPlayer = &Ui::Label(canvas, "DebugLabelPlayer");
    hud.shotMeterHorizontal = &ShotMeter(canvas);
    ShowPlaceholders(canvas);
}

}  // namespace courtrover
