/*
 * Builds the match HUD in code: it creates the elements of the layout resource through HudElements
 * and stores pointers to them, with sprites and click handlers, in the HUD's fields. Build runs
 * the steps, one function for each part of the screen, and every part shares the same HudElements,
 * so paths used here must match those in the resource. The dialogs go another way: their templates
 * are read from a second resource and registered once, and an instance is built only when a
 * template is instantiated. Placeholders come last, once all pictures exist.
 */
#include "match_presentation/HudLayout.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/RankStatus.h"
#include "debug/DebugHUD.h"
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
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "match_presentation/HUD.h"
#include "match_presentation/HudElements.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/UiBuilder.h"
#include "ui/Dialog.h"

namespace courtrover {

namespace {

using Ui = UiBuilder;

constexpr const char* kLayoutResource = "HudLayout";

// Wires one player's panel; both sides use it, so the two panels need the same children in the
// layout. With "PlayerInfoLeft" the frame is looked up as "PlayerInfoLeft/ProfileFrame".
PlayerInfoOnline& PlayerPanel(HudElements& ui, const std::string& panelPath) {
    const auto path = [&](const char* name) { return panelPath + "/" + name; };
    auto& info = ui.Object(panelPath).AddComponent<PlayerInfoOnline>();
    info.imageProfileFrame = &ui.Picture(path("ProfileFrame"));
    GameEngineAddressableImage& picture = ui.AddressablePicture(path("PlayerProfile"));
    // The same picture is stored twice, as the plain image and as the loader that fills it, so
    // both fields always mean one object.
    info.imagePlayerProfile = picture.image;
    info.addressableImagePreview = &picture;
    auto& rank = ui.Object(path("RankStatus")).AddComponent<RankStatus>();
    // The label sits below the rank's own object, hence the longer path.
    rank.labelRank = &ui.Label(path("RankStatus/LabelRank"));
    info.rankStatus = &rank;
    info.imageCountry = &ui.Picture(path("Country"));
    info.labelName = &ui.Label(path("LabelName"));
    info.imageTeamLogo = &ui.AddressablePicture(path("TeamLogo"));
    info.labelTeamAbbr = &ui.Label(path("LabelTeamAbbr"));
    return info;
}

ShotMeterHorizontal& ShotMeter(HudElements& ui) {
    auto& meter = ui.Object("ShotMeterHorizontal").AddComponent<ShotMeterHorizontal>();
    meter.shotMeterBack = &ui.Picture("ShotMeterHorizontal/Back");
    meter.shotMeterYellow = &ui.Picture("ShotMeterHorizontal/Yellow");
    meter.shotMeterGreen = &ui.Picture("ShotMeterHorizontal/Green");
    meter.shotMeterLines = &ui.Picture("ShotMeterHorizontal/Lines");
    // The bar is kept as a rectangle, not as an image, unlike the other parts; asking for it
    // through Picture still makes sure it has an image.
    meter.shotMeterBar = ui.Picture("ShotMeterHorizontal/Bar").Owner().GetRectTransform();
    meter.shotMeterPercentage = &ui.Label("ShotMeterHorizontal/Percentage");
    return meter;
}

constexpr const char* kTopPanelController = "hud_top";
constexpr const char* kEffectsController = "hud_effects";
constexpr const char* kScreenController = "screen";

// Pictures built without art show the placeholder under their own name; those that load what they show
// (logos, profile pictures) wait for it.
void ShowPlaceholders(engine::SceneObject& canvas) {
    for (engine::Image* image : canvas.GetComponentsInChildren<engine::Image>(true)) {
        // A sprite that is already set is left alone, so the pause button keeps its art. Art is
        // looked up by the object's name, which makes renaming an element in the layout change its
        // placeholder as well.
        if (!image->GetSprite() && !image->Owner().GetComponent<GameEngineAddressableImage>())
            image->SetSprite(Ui::Art(image->Owner().Name()));
    }
}

// Logo, team, score | clock over shot clock and period | score, team, logo: nothing overlaps.
void ScoreBar(HUD& hud, HudElements& ui) {
    engine::SceneObject& topBar = ui.Object("PanelTopBar");
    hud.panelTopBar = &topBar;
    hud.animator = &topBar.AddComponent<engine::Animator>();
    hud.animator->SetController(kTopPanelController);
    hud.panelScoreBackground = &ui.Picture("PanelTopBar/PanelScore");
    // Background and rectangle belong to the same object, and the two score labels are its
    // children, so they move along with it.
    hud.panelScore = hud.panelScoreBackground->Owner().GetRectTransform();
    hud.labelTeamLeft = &ui.Label("PanelTopBar/LabelTeamLeft");
    hud.labelTeamRight = &ui.Label("PanelTopBar/LabelTeamRight");
    hud.labelScore1 = &ui.Label("PanelTopBar/PanelScore/LabelScore1");
    hud.labelScore2 = &ui.Label("PanelTopBar/PanelScore/LabelScore2");
    hud.labelTime = &ui.Label("PanelTopBar/LabelTime");
    hud.labelShotClock = &ui.Label("PanelTopBar/LabelShotClock");
    hud.labelPeriod = &ui.Label("PanelTopBar/LabelPeriod");
    hud.imageAdressableLogoLeft = &ui.AddressablePicture("PanelTopBar/LogoLeft");
    hud.imageAdressableLogoRight = &ui.AddressablePicture("PanelTopBar/LogoRight");
    hud.topHeader = &ui.Object("PanelTopBar/TopHeader");
    hud.topHeaderPlayerInfo = &ui.Object("PanelTopBar/TopHeaderPlayerInfo");
    // Adds Gold0 and Gold1, in that order, to the end of the list; the list is not cleared first,
    // so Build is meant to run once for a HUD.
    for (int i = 0; i < 2; ++i)
        hud.panelTopGoldImages.push_back(&ui.Picture("PanelTopBar/Gold" + std::to_string(i)));
}

void Banners(HUD& hud, HudElements& ui) {
    engine::SceneObject& effects = ui.Object("Effects");
    hud.animatorEffects = &effects.AddComponent<engine::Animator>();
    hud.animatorEffects->SetController(kEffectsController);
    // One banner picture serves overtime, shootout and golden goal; the three sprites are kept
    // ready to be put into it.
    hud.imageAnimationBanner = &ui.Picture("Effects/Banner");
    hud.spriteOvertime = Ui::Art("BannerOvertime");
    hud.spriteShootout = Ui::Art("BannerShootout");
    hud.spriteGoldenGoal = Ui::Art("BannerGoldenGoal");
    // These two labels stand directly under the canvas and not under Effects, so switching the
    // effects object off, as the replay overlay does, leaves them as they are.
    hud.labelOvertime = ui.Label("LabelOvertime").Owner().GetRectTransform();
    hud.labelGoldenGoal = ui.Label("LabelGoldenGoal").Owner().GetRectTransform();
}

void Buttons(HUD& hud, HudElements& ui) {
    hud.spriteButtonPause = Ui::Art("ButtonPause");
    hud.spriteButtonExit = Ui::Art("ButtonExit");
    engine::Image& pause = ui.Picture("ButtonPause");
    pause.SetSprite(hud.spriteButtonPause);
    // The picture has no click handling of its own, so a Button is added to its object. The
    // handler refers to the HUD directly, and the subscription is made in the name of the HUD's
    // object.
    pause.Owner().AddComponent<engine::Button>().onClick.Subscribe(hud.Owner(),
                                                                   [&hud] { hud.OnPauseClicked(); });
    hud.buttonPause = &pause;
    hud.buttonsSafeArea = &ui.Rect("ButtonsSafeArea");
    for (size_t i = 0; i < 3; ++i) {
        // Paths count from 1 and the arrays from 0: index 0 holds "ButtonsSafeArea/Button1" and
        // its label "ButtonsSafeArea/Button1/Button1Label".
        const std::string path = "ButtonsSafeArea/Button" + std::to_string(i + 1);
        hud.buttons[i] = &ui.Picture(path);
        hud.buttonLabels[i] = &ui.Label(path + "/Button" + std::to_string(i + 1) + "Label");
    }
    hud.buttonDefend = Ui::Art("ButtonDefend");
    hud.buttonPass = Ui::Art("ButtonPass");
    hud.buttonShoot = Ui::Art("ButtonShoot");
    hud.buttonBlock = Ui::Art("ButtonBlock");
    hud.buttonSprint = Ui::Art("ButtonSprint");
    hud.buttonSkip = Ui::Art("ButtonSkip");
    // Icons are asked for as pictures, so a missing one is made with an image, but only the object
    // is kept, since an icon is shown or hidden as a whole.
    const auto icon = [&ui](const char* path) {
        return engine::Ref<engine::SceneObject>(&ui.Picture(path).Owner());
    };
    // Icons are children of the button they belong to: pass, switch and penalty share the first
    // button, shoot and block the second, and sprint has the third.
    hud.iconPass = icon("ButtonsSafeArea/Button1/IconPass");
    hud.iconSwitch = icon("ButtonsSafeArea/Button1/IconSwitch");
    hud.iconPenalty = icon("ButtonsSafeArea/Button1/IconPenalty");
    hud.iconShoot = icon("ButtonsSafeArea/Button2/IconShoot");
    hud.iconBlock = icon("ButtonsSafeArea/Button2/IconBlock");
    hud.iconSprint = icon("ButtonsSafeArea/Button3/IconSprint");
}

void PenaltyPanel(HUD& hud, HudElements& ui) {
    engine::SceneObject& panel = ui.Object("HudPenalties");
    hud.hudPenalties = &panel;
    for (size_t side = 0; side < 2; ++side) {
        for (size_t i = 0; i < 4; ++i)
            hud.hudPenaltiesResult[side][i] =
                &ui.Picture("HudPenalties/Result" + std::to_string(side + 1) + std::to_string(i + 1));
    }
    hud.resultGoal = Ui::Art("ResultGoal");
    hud.resultMiss = Ui::Art("ResultMiss");
    // The panel starts hidden; switching it off comes after its pictures have been looked up and
    // stored.
    panel.SetActive(false);
}

// The debug overlay over the whole HUD, with its info label in the top left corner and its options panel
// closed, so the match runs on.
void DebugOverlay(HUD& hud) {
    engine::SceneObject& overlay = Ui::Stretched(hud.Owner(), "DebugHUD").Owner();
    auto& debug = overlay.AddComponent<DebugHUD>();
    engine::Text& info =
        Ui::Child(overlay, "LabelInfo", {220, -100}, {400, 160}, {0, 1}).AddComponent<engine::Text>();
    // The label covers a part of the HUD and must not catch the clicks meant for what lies beneath
    // it.
    info.SetRaycastTarget(false);
    debug.labelInfo = &info;
    engine::SceneObject& options = Ui::Stretched(overlay, "PanelOptions").Owner();
    options.SetActive(false);
    debug.panelOptions = &options;
    hud.debugHUD = &debug;
}

void Overlays(HUD& hud, HudElements& ui) {
    hud.ferncastleTV = &ui.Picture("ReplayOverlay").Owner();
    // Fade is asked for as a plain object because its image and group are added here. The layout
    // should therefore not give it as a picture, which would already carry an image.
    engine::SceneObject& fade = ui.Object("Fade");
    hud.fadeImage = &fade.AddComponent<engine::Image>();
    // HUD::StartFade sets the colour on the image and animates only the group's alpha, so it needs
    // both on this object.
    hud.fadeGroup = &fade.AddComponent<engine::CanvasGroup>();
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

// Fills an empty root with a complete dialog each time the template is instantiated. The texts
// from the data are only a starting point: the HUD writes its own over them before it pushes the
// dialog.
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
    // Makes one button and fills the two Dialog fields passed by reference. The member pointer
    // selects which Dialog method a click calls, so the three buttons share this code.
    const auto button = [&](const char* name, float x, const std::string& caption,
                            engine::Ref<engine::SceneObject>& panel, engine::Ref<engine::Text>& label,
                            void (Dialog::*click)()) {
        // The buttons are 220 wide and stand 240 apart, which leaves a gap of 20 between
        // neighbours; a wider button or a smaller step would close it.
        engine::SceneObject& object = Ui::Child(root, name, {x, -140}, {220, 70});
        panel = &object;
        object.AddComponent<engine::Image>();
        label = &Ui::Label(object, std::string(name) + "Label");
        label->SetText(GameEngineLocalization::Translate(caption));
        // The handler takes the member pointer by value because the parameter ends with this call,
        // while dialog refers to the component on root, which lives on with the dialog.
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
    // Problems in single fields are only warnings, and the templates that could be read are still
    // registered.
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning("HudLayout: " + problem.ToString());
    for (DialogTemplateData& dialog : data.dialogs) {
        // A template is found by its name alone, so one without a name could never be used.
        if (dialog.name.empty()) continue;
        // The name is copied before the entry is moved into the lambda. Arguments are evaluated in
        // no fixed order, so reading dialog.name in the call itself could find it already moved
        // from.
        std::string name = dialog.name;
        // The factory owns its data, since data is gone when this function returns and dialogs are
        // built long after.
        engine::Templates::Register(std::move(name), [dialog = std::move(dialog)](engine::SceneObject& root) {
            BuildDialog(root, dialog);
        });
    }
}

void Dialogs(HUD& hud) {
    // The static makes registration happen on the first HUD only; later HUDs just look the
    // templates up. A failed load is not tried again either.
    static const bool registered = [] {
        RegisterDialogs();
        return true;
    }();
    (void)registered;
    // These names must match those in the resource. HUD code that shows a dialog does nothing when
    // its template is null.
    hud.prefabDialog = engine::Templates::Find("HudDialog");
    hud.prefabDialogTutor = engine::Templates::Find("HudDialogTutor");
    hud.prefabDialogSmall = engine::Templates::Find("HudDialogSmall");
    hud.prefabDialogQuit = engine::Templates::Find("HudDialogQuit");
}

}  // namespace

void HudLayout::Build(HUD& hud) {
    engine::SceneObject& canvas = hud.Owner();
    // The canvas needs its rectangle before any element is placed under it; components that are
    // already there are kept.
    if (!canvas.GetRectTransform()) canvas.AddComponent<engine::RectTransform>();
    if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();
    // Creates all elements of the layout at once, so the calls below mostly look up and wire. The
    // helper itself ends with Build, while the scene objects and the HUD's pointers to them
    // remain.
    HudElements ui(canvas, kLayoutResource);
    ScoreBar(hud, ui);
    Banners(hud, ui);
    Buttons(hud, ui);
    PenaltyPanel(hud, ui);
    Overlays(hud, ui);
    Dialogs(hud);
    hud.playerInfoLeft = &PlayerPanel(ui, "PlayerInfoLeft");
    hud.playerInfoRight = &PlayerPanel(ui, "PlayerInfoRight");
    hud.labelPlayerLeft = &ui.Label("LabelPlayerLeft");
    hud.labelPlayerRight = &ui.Label("LabelPlayerRight");
    // Each badge stands before its name, in the name's corner.
    hud.imagePositionBadgeLeft = &ui.Picture("PositionBadgeLeft");
    hud.imagePositionBadgeRight = &ui.Picture("PositionBadgeRight");
    hud.debugLabelPlayer = &ui.Label("DebugLabelPlayer");
    hud.shotMeterHorizontal = &ShotMeter(ui);
    // Added after the layout's elements, so it is the last child of the canvas; production builds
    // leave debugHUD unset.
    if (!GameEngine::IsProductionBuild()) DebugOverlay(hud);
    // Has to stay last: a picture made after it would get no placeholder, and a sprite set by a
    // step above must be in place to be respected.
    ShowPlaceholders(canvas);
}

}  // namespace courtrover
