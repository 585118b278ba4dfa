#include "match_presentation/screens/MatchScreens.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Recorder.h"
#include "match_presentation/HUD.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/UiBuilder.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_presentation/screens/MenuRecord.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

constexpr const char* kScreenController = "screen";
constexpr const char* kLineUpBackgroundController = "lineup_background";
constexpr const char* kLineUpTimeline = "LineUp";
// Above the HUD's canvas.
constexpr int kScreensSortingOrder = 10;

using Ui = UiBuilder;

engine::Button& Button(engine::SceneObject& parent, std::string name, const std::string& caption,
                       engine::Vector2 position) {
    engine::SceneObject& object = Ui::Child(parent, std::move(name), position, {200, 60});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    if (!caption.empty()) Ui::Label(object, "Label").SetText(GameEngineLocalization::Translate(caption));
    return button;
}

// A screen object: a canvas, a canvas group, the screen controller and the screen itself.
template <class Screen>
Screen& ScreenObject(engine::SceneObject& canvas, std::string name, Global& global) {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(std::move(name));
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>().SetController(kScreenController);
    auto& screen = object.AddComponent<Screen>();
    screen.menuManager = global.menuManager;
    return screen;
}

MenuPause::StatsLabels StatsRow(engine::SceneObject& parent, const std::string& name,
                                const std::string& caption, float y) {
    Ui::Label(parent, name + "Caption", {0, y}).SetText(GameEngineLocalization::Translate(caption));
    return {&Ui::Label(parent, name + "Left", {-200, y}), &Ui::Label(parent, name + "Right", {200, y})};
}

MenuPause& BuildPauseMenu(engine::SceneObject& canvas, Global& global) {
    auto& menu = ScreenObject<MenuPause>(canvas, "MenuPause", global);
    engine::SceneObject& root = menu.Owner();
    menu.labelTab = &Ui::Label(root, "LabelTab", {0, 300});
    menu.labelScore = &Ui::Label(root, "LabelScore", {0, 220});
    menu.labelTeamAbbrLeft = &Ui::Label(root, "LabelTeamAbbrLeft", {-200, 260});
    menu.labelTeamAbbrRight = &Ui::Label(root, "LabelTeamAbbrRight", {200, 260});
    menu.imageTeamLogoLeft = &Ui::AddressablePicture(root, "TeamLogoLeft", {-320, 240}, {80, 80});
    menu.imageTeamLogoRight = &Ui::AddressablePicture(root, "TeamLogoRight", {320, 240}, {80, 80});
    engine::SceneObject& rows = Ui::Child(root, "PanelStats", {0, 0}, {600, 400});
    menu.panelAnimation = &rows.AddComponent<PanelAnimation>();
    const std::array<std::pair<MenuPause::StatsLabels*, const char*>, 8> table{{
        {&menu.labelStatsFieldGoals, "FIELD GOALS"},
        {&menu.labelStats3Pointer, "3-POINTERS"},
        {&menu.labelStatsDunks, "DUNKS"},
        {&menu.labelStatsFreethrows, "FREE THROWS"},
        {&menu.labelStatsRebounds, "REBOUNDS"},
        {&menu.labelStatsFouls, "FOULS"},
        {&menu.labelStatsSteals, "STEALS"},
        {&menu.labelStatsBlocks, "BLOCKS"},
    }};
    float y = 160;
    for (const auto& [labels, caption] : table) {
        *labels = StatsRow(rows, std::string("Row") + std::to_string(static_cast<int>(y)), caption, y);
        y -= 45;
    }
    menu.buttonGiveUp = &Button(root, "ButtonGiveUp", "GIVE UP", {-220, -280});
    menu.buttonResume = &Button(root, "ButtonResume", "RESUME", {220, -280});
    menu.buttonContinue = &Button(root, "ButtonContinue", "CONTINUE", {0, -280});
    menu.buttonHide = &Button(root, "ButtonHide", "HIDE", {-420, 300});
    menu.buttonSwap = &Button(root, "ButtonSwap", "SWAP BUTTONS", {420, 300});
    return menu;
}

MenuLineUp& BuildLineUp(engine::SceneObject& canvas, Global& global) {
    auto& menu = ScreenObject<MenuLineUp>(canvas, "MenuLineUp", global);
    engine::SceneObject& root = menu.Owner();
    auto& director = root.AddComponent<engine::PlayableDirector>();
    director.SetPlayableAsset(kLineUpTimeline);
    director.SetExtrapolationMode(engine::DirectorWrapMode::Hold);
    director.SetPlayOnAwake(true);
    menu.playableDirector = &director;
    engine::SceneObject& background = Ui::Stretched(root, "PanelBackground").Owner();
    background.AddComponent<engine::Image>();
    menu.backgroundAnimator = &background.AddComponent<engine::Animator>();
    menu.backgroundAnimator->SetController(kLineUpBackgroundController);
    background.AddComponent<MenuLineUpBackgroundAnimationBehaviour>().menuLineUp = &menu;
    menu.lineUpLeft = &LineUpConfiguration::Build(root, "LineUpLeft", {-480, 0});
    menu.lineUpRight = &LineUpConfiguration::Build(root, "LineUpRight", {480, 0});
    menu.buttonSkip = &Button(root, "ButtonSkip", "SKIP", {0, -420});
    return menu;
}

MenuRecord& BuildRecordMenu(engine::SceneObject& canvas, Global& global) {
    auto& menu = ScreenObject<MenuRecord>(canvas, "MenuRecord", global);
    menu.recorder = global.game ? global.game->recorder.Get() : nullptr;
    menu.imageRecordOn = Ui::Art("RecordOn");
    menu.imageRecordOff = Ui::Art("RecordOff");
    menu.imagePause = Ui::Art("Pause");
    menu.imagePlay = Ui::Art("Play");
    engine::SceneObject& controls = Ui::Child(menu.Owner(), "Controls", {0, -300}, {1200, 200});
    menu.controls = &controls;
    menu.buttonClose = &Button(controls, "ButtonClose", "", {520, 560});
    menu.buttonRewind = &Button(controls, "ButtonRewind", "", {-330, 40});
    menu.buttonPrev = &Button(controls, "ButtonPrev", "", {-110, 40});
    menu.buttonPlayPause = &Button(controls, "ButtonPlayPause", "", {110, 40});
    menu.buttonNext = &Button(controls, "ButtonNext", "", {330, 40});
    menu.buttonRecord = &Button(controls, "ButtonRecord", "", {520, 40});
    engine::SceneObject& slider = Ui::Child(controls, "SliderPosition", {0, -50}, {900, 30});
    menu.sliderPosition = &slider.AddComponent<engine::Slider>();
    menu.sliderPosition->SetWholeNumbers(true);
    menu.sliderPosition->SetFillRect(&Ui::Stretched(slider, "Fill"));
    menu.labelTimeStart = &Ui::Label(controls, "LabelTimeStart", {-520, -50});
    menu.labelTimeEnd = &Ui::Label(controls, "LabelTimeEnd", {520, -50});
    return menu;
}

}  // namespace

void MatchScreens::Build(Global& global, HUD& hud) {
    engine::Engine::ConstructionScope building;
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("CanvasScreens");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kScreensSortingOrder);
    hud.menuPause = &BuildPauseMenu(canvas, global);
    hud.menuLineUp = &BuildLineUp(canvas, global);
    hud.menuRecord = &BuildRecordMenu(canvas, global);
}

}  // namespace courtrover
