// The layouts of the match: each builds without a problem and fills every field its class reads; each
// screen, opened, draws on the screen (every picture and label inside it, with a size, under a canvas);
// the back key acts on what a person expects it to; the HUD's debug overlay is there outside production
// builds; and pictures without art draw nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "competition/RankStatus.h"
#include "debug/DebugHUD.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Global.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"
#include "match_presentation/StadiumPreview.h"
#include "match_presentation/Tutorial.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_presentation/screens/MenuRecord.h"
#include "match_presentation/screens/MenuSummary.h"
#include "ui/CountingValue.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

// ---- every layout builds and binds ----

struct Field {
    std::string name;
    bool bound;
};
using Fields = std::vector<Field>;

template <class T>
Field Bound(std::string name, const engine::Ref<T>& field) {
    return {std::move(name), static_cast<bool>(field)};
}

template <class T>
Field Bound(std::string name, const std::shared_ptr<T>& field) {
    return {std::move(name), field != nullptr};
}

Field Bound(std::string name, const engine::Template* field) {
    return {std::move(name), field != nullptr};
}

template <class T, size_t N>
void AddEach(Fields& fields, const std::string& name, const std::array<engine::Ref<T>, N>& array) {
    for (size_t i = 0; i < N; ++i)
        fields.push_back(Bound(name + "[" + std::to_string(i) + "]", array[i]));
}

// The fields of one side of a line-up, its formation's and those of its stars and strength.
void AddLineUpSide(Fields& fields, const std::string& side, const LineUpConfiguration* lineUp) {
    fields.push_back({side, lineUp != nullptr});
    if (!lineUp) return;
    const LineUpConfiguration& l = *lineUp;
    for (Field field :
         {Bound("formation", l.formation), Bound("rectTransformPlayers", l.rectTransformPlayers),
          Bound("rectTransformPlayersPost", l.rectTransformPlayersPost),
          Bound("rectTransformPlayersWing", l.rectTransformPlayersWing),
          Bound("rectTransformPlayersGuard", l.rectTransformPlayersGuard),
          Bound("labelTeamName", l.labelTeamName), Bound("labelCountry", l.labelCountry),
          Bound("imageLogo", l.imageLogo), Bound("imageCountry", l.imageCountry),
          Bound("panelStars", l.panelStars),
          Bound("countingValueTeamStrength", l.countingValueTeamStrength)}) {
        field.name = side + "." + field.name;
        fields.push_back(field);
    }
    if (l.formation) {
        fields.push_back({side + ".formation.rectTransformFieldPlayers x5",
                          l.formation->rectTransformFieldPlayers.size() == 5});
        fields.push_back(Bound(side + ".formation.rectTransformPlayers", l.formation->rectTransformPlayers));
    }
    fields.push_back({side + ".labelPlayerNames x5", l.labelPlayerNames.size() == 5});
    if (l.imageLogo) fields.push_back(Bound(side + ".imageLogo.image", l.imageLogo->image));
    if (l.panelStars) fields.push_back(Bound(side + ".panelStars.imageFill", l.panelStars->imageFill));
    if (l.countingValueTeamStrength)
        fields.push_back(Bound(side + ".countingValue.labelValue", l.countingValueTeamStrength->labelValue));
}

void AddPlayerPanel(Fields& fields, const std::string& side, const engine::Ref<PlayerInfoOnline>& panel) {
    fields.push_back(Bound(side, panel));
    if (!panel) return;
    const PlayerInfoOnline& p = *panel;
    for (Field field : {Bound("imagePlayerProfile", p.imagePlayerProfile),
                        Bound("imageProfileFrame", p.imageProfileFrame), Bound("rankStatus", p.rankStatus),
                        Bound("imageCountry", p.imageCountry), Bound("labelName", p.labelName),
                        Bound("imageTeamLogo", p.imageTeamLogo), Bound("labelTeamAbbr", p.labelTeamAbbr),
                        Bound("addressableImagePreview", p.addressableImagePreview)}) {
        field.name = side + "." + field.name;
        fields.push_back(field);
    }
    if (p.rankStatus) fields.push_back(Bound(side + ".rankStatus.labelRank", p.rankStatus->labelRank));
    if (p.addressableImagePreview)
        fields.push_back({side + ".addressableImagePreview shows the profile",
                          p.addressableImagePreview->image.Get() == p.imagePlayerProfile.Get()});
}

Fields HudFields(const HUD& h) {
    Fields fields{
        Bound("panelTopBar", h.panelTopBar),
        Bound("animator", h.animator),
        Bound("labelTeamLeft", h.labelTeamLeft),
        Bound("labelTeamRight", h.labelTeamRight),
        Bound("labelScore1", h.labelScore1),
        Bound("labelScore2", h.labelScore2),
        Bound("labelTime", h.labelTime),
        Bound("labelShotClock", h.labelShotClock),
        Bound("labelPeriod", h.labelPeriod),
        Bound("panelScore", h.panelScore),
        Bound("panelScoreBackground", h.panelScoreBackground),
        Bound("topHeader", h.topHeader),
        Bound("topHeaderPlayerInfo", h.topHeaderPlayerInfo),
        Bound("imageAdressableLogoLeft", h.imageAdressableLogoLeft),
        Bound("imageAdressableLogoRight", h.imageAdressableLogoRight),
        Bound("animatorEffects", h.animatorEffects),
        Bound("imageAnimationBanner", h.imageAnimationBanner),
        Bound("labelBanner", h.labelBanner),
        Bound("spriteOvertime", h.spriteOvertime),
        Bound("spriteShootout", h.spriteShootout),
        Bound("spriteGoldenGoal", h.spriteGoldenGoal),
        Bound("labelOvertime", h.labelOvertime),
        Bound("labelGoldenGoal", h.labelGoldenGoal),
        Bound("buttonPause", h.buttonPause),
        Bound("spriteButtonPause", h.spriteButtonPause),
        Bound("spriteButtonExit", h.spriteButtonExit),
        Bound("buttonsSafeArea", h.buttonsSafeArea),
        Bound("buttonDefend", h.buttonDefend),
        Bound("buttonPass", h.buttonPass),
        Bound("buttonShoot", h.buttonShoot),
        Bound("buttonBlock", h.buttonBlock),
        Bound("buttonSprint", h.buttonSprint),
        Bound("buttonSkip", h.buttonSkip),
        Bound("iconSwitch", h.iconSwitch),
        Bound("iconPass", h.iconPass),
        Bound("iconPenalty", h.iconPenalty),
        Bound("iconShoot", h.iconShoot),
        Bound("iconBlock", h.iconBlock),
        Bound("iconSprint", h.iconSprint),
        Bound("prefabDialog", h.prefabDialog),
        Bound("prefabDialogTutor", h.prefabDialogTutor),
        Bound("prefabDialogSmall", h.prefabDialogSmall),
        Bound("prefabDialogQuit", h.prefabDialogQuit),
        Bound("labelPlayerLeft", h.labelPlayerLeft),
        Bound("labelPlayerRight", h.labelPlayerRight),
        Bound("imagePositionBadgeLeft", h.imagePositionBadgeLeft),
        Bound("imagePositionBadgeRight", h.imagePositionBadgeRight),
        Bound("debugLabelPlayer", h.debugLabelPlayer),
        Bound("hudPenalties", h.hudPenalties),
        Bound("resultGoal", h.resultGoal),
        Bound("resultMiss", h.resultMiss),
        Bound("ferncastleTV", h.ferncastleTV),
        Bound("fadeImage", h.fadeImage),
        Bound("fadeGroup", h.fadeGroup),
        Bound("shotMeterHorizontal", h.shotMeterHorizontal),
        Bound("debugHUD", h.debugHUD),
    };
    fields.push_back({"panelTopGoldImages x2", h.panelTopGoldImages.size() == 2});
    AddEach(fields, "buttons", h.buttons);
    AddEach(fields, "buttonLabels", h.buttonLabels);
    AddEach(fields, "hudPenaltiesResult[0]", h.hudPenaltiesResult[0]);
    AddEach(fields, "hudPenaltiesResult[1]", h.hudPenaltiesResult[1]);
    AddPlayerPanel(fields, "playerInfoLeft", h.playerInfoLeft);
    AddPlayerPanel(fields, "playerInfoRight", h.playerInfoRight);
    if (const ShotMeterHorizontal* m = h.shotMeterHorizontal.Get()) {
        for (Field field :
             {Bound("shotMeterBack", m->shotMeterBack), Bound("shotMeterGreen", m->shotMeterGreen),
              Bound("shotMeterYellow", m->shotMeterYellow), Bound("shotMeterLines", m->shotMeterLines),
              Bound("shotMeterBar", m->shotMeterBar), Bound("shotMeterPercentage", m->shotMeterPercentage),
              Bound("shotMeterBackNormal", m->shotMeterBackNormal),
              Bound("shotMeterBackRed", m->shotMeterBackRed)}) {
            field.name = "shotMeterHorizontal." + field.name;
            fields.push_back(field);
        }
    }
    if (const DebugHUD* debug = h.debugHUD.Get()) {
        fields.push_back(Bound("debugHUD.labelInfo", debug->labelInfo));
        fields.push_back(Bound("debugHUD.panelOptions", debug->panelOptions));
    }
    return fields;
}

Fields DialogFields(const Dialog& d) {
    return {Bound("panelButtonLeft", d.panelButtonLeft),
            Bound("panelButtonMiddle", d.panelButtonMiddle),
            Bound("panelButtonRight", d.panelButtonRight),
            Bound("buttonImageLeft", d.buttonImageLeft),
            Bound("buttonImageMiddle", d.buttonImageMiddle),
            Bound("buttonImageRight", d.buttonImageRight),
            Bound("labelHeader", d.labelHeader),
            Bound("labelTitle", d.labelTitle),
            Bound("labelButtonLeft", d.labelButtonLeft),
            Bound("labelButtonMiddle", d.labelButtonMiddle),
            Bound("labelButtonRight", d.labelButtonRight),
            Bound("contentRect", d.contentRect)};
}

Fields PauseFields(const MenuPause& m) {
    Fields fields{Bound("labelTab", m.labelTab),
                  Bound("buttonGiveUp", m.buttonGiveUp),
                  Bound("buttonResume", m.buttonResume),
                  Bound("buttonContinue", m.buttonContinue),
                  Bound("buttonHide", m.buttonHide),
                  Bound("buttonSwap", m.buttonSwap),
                  Bound("labelTeamAbbrLeft", m.labelTeamAbbrLeft),
                  Bound("labelTeamAbbrRight", m.labelTeamAbbrRight),
                  Bound("labelScore", m.labelScore),
                  Bound("imageTeamLogoLeft", m.imageTeamLogoLeft),
                  Bound("imageTeamLogoRight", m.imageTeamLogoRight),
                  Bound("panelAnimation", m.panelAnimation)};
    AddEach(fields, "labelStatsFieldGoals", m.labelStatsFieldGoals);
    AddEach(fields, "labelStats3Pointer", m.labelStats3Pointer);
    AddEach(fields, "labelStatsDunks", m.labelStatsDunks);
    AddEach(fields, "labelStatsFreethrows", m.labelStatsFreethrows);
    AddEach(fields, "labelStatsRebounds", m.labelStatsRebounds);
    AddEach(fields, "labelStatsFouls", m.labelStatsFouls);
    AddEach(fields, "labelStatsSteals", m.labelStatsSteals);
    AddEach(fields, "labelStatsBlocks", m.labelStatsBlocks);
    return fields;
}

Fields LineUpFields(const MenuLineUp& m) {
    Fields fields{Bound("playableDirector", m.playableDirector),
                  Bound("backgroundAnimator", m.backgroundAnimator), Bound("buttonSkip", m.buttonSkip)};
    if (m.backgroundAnimator) {
        const auto* events = m.backgroundAnimator->GetComponent<MenuLineUpBackgroundAnimationBehaviour>();
        fields.push_back(
            {"the background's events reach the line-up", events && events->menuLineUp.Get() == &m});
    }
    AddLineUpSide(fields, "lineUpLeft", m.lineUpLeft.Get());
    AddLineUpSide(fields, "lineUpRight", m.lineUpRight.Get());
    return fields;
}

Fields RecordFields(const MenuRecord& m) {
    Fields fields{Bound("buttonClose", m.buttonClose),       Bound("buttonPlayPause", m.buttonPlayPause),
                  Bound("buttonPrev", m.buttonPrev),         Bound("buttonNext", m.buttonNext),
                  Bound("buttonRewind", m.buttonRewind),     Bound("buttonRecord", m.buttonRecord),
                  Bound("imageRecordOn", m.imageRecordOn),   Bound("imageRecordOff", m.imageRecordOff),
                  Bound("imagePause", m.imagePause),         Bound("imagePlay", m.imagePlay),
                  Bound("sliderPosition", m.sliderPosition), Bound("labelTimeStart", m.labelTimeStart),
                  Bound("labelTimeEnd", m.labelTimeEnd),     Bound("controls", m.controls)};
    if (m.sliderPosition)
        fields.push_back({"sliderPosition's fill", m.sliderPosition->FillRect() != nullptr});
    return fields;
}

Fields SummaryFields(const MenuSummary& m) {
    return {Bound("buttonRestart", m.buttonRestart), Bound("buttonBack", m.buttonBack),
            Bound("labelWinner", m.labelWinner)};
}

Fields TutorialFields(const Tutorial& t) {
    Fields fields{Bound("hud", t.hud),
                  Bound("bubble", t.bubble),
                  Bound("bubbleText", t.bubbleText),
                  Bound("infoText", t.infoText),
                  Bound("bar1", t.bar1),
                  Bound("bar2", t.bar2),
                  Bound("bar3", t.bar3),
                  Bound("barWide", t.barWide),
                  Bound("barWideFrame", t.barWideFrame),
                  Bound("animationTutorFingerLeft", t.animationTutorFingerLeft)};
    AddEach(fields, "animationTutorFingerButton", t.animationTutorFingerButton);
    AddEach(fields, "barFrames", t.barFrames);
    return fields;
}

Fields PreviewFields(const StadiumSpectate& s) {
    return {Bound("labelPreview", s.labelPreview), Bound("labelStadium", s.labelStadium)};
}

engine::Transform& Canvas() {
    return LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
}

// Builds a layout, keeping its problems; the fields its class reads, each bound or not.
using LayoutBuild = std::function<Fields(std::vector<std::string>& problems)>;

template <class Screen>
LayoutBuild ScreenBuild(Fields (*fields)(const Screen&)) {
    return [fields](std::vector<std::string>& problems) {
        return fields(LayoutBuilder::Build<Screen>(Canvas(), &problems));
    };
}

struct LayoutCase {
    const char* layout;
    LayoutBuild build;
};

const LayoutCase kLayouts[] = {
    {"HUD",
     [](std::vector<std::string>& problems) {
         HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
         hud.BuildLayout(&problems);
         return HudFields(hud);
     }},
    {"HudDialogQuit",
     [](std::vector<std::string>& problems) {
         engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>().BuildLayout(&problems);
         const engine::Template* quit = engine::Templates::Find("HudDialogQuit");
         if (!quit) return Fields{{"the template", false}};
         return DialogFields(*engine::Instantiate(*quit).GetComponent<Dialog>());
     }},
    {"MenuPause", ScreenBuild(&PauseFields)},
    {"MenuLineUp", ScreenBuild(&LineUpFields)},
    {"MenuRecord", ScreenBuild(&RecordFields)},
    {"MenuSummary", ScreenBuild(&SummaryFields)},
    {"TutorialHud", ScreenBuild(&TutorialFields)},
    {"StadiumSpectate",
     [](std::vector<std::string>& problems) {
         return PreviewFields(*LayoutBuilder::Build(StadiumSpectate::Layout(), nullptr, &problems)
                                   .GetComponent<StadiumSpectate>());
     }},
    {"HudLineUp",
     [](std::vector<std::string>& problems) {
         Fields fields;
         engine::SceneObject& side = LayoutBuilder::Build(
             LineUpConfiguration::Layout("HudLineUp", layout::Fill()), &Canvas(), &problems);
         AddLineUpSide(fields, "HudLineUp", side.GetComponent<LineUpConfiguration>());
         return fields;
     }},
};

class MatchLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    testkit::EngineHarness harness;
};

TEST_P(MatchLayout, BuildsWithoutAProblemAndBindsEveryField) {
    std::vector<std::string> problems;
    const Fields fields = GetParam().build(problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ASSERT_FALSE(fields.empty());
    for (const Field& field : fields)
        EXPECT_TRUE(field.bound) << GetParam().layout << ": " << field.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, MatchLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.layout; });

// ---- the screens draw ----

// The graphics that would draw, with what keeps any of them from showing on the screen. A slider's fill is
// as wide as its value.
std::vector<std::string> WhatKeepsFromShowing(const engine::SceneObject& root) {
    std::vector<const engine::RectTransform*> driven;
    for (const engine::Slider* slider : root.GetComponentsInChildren<engine::Slider>())
        driven.push_back(slider->FillRect());
    std::vector<std::string> found;
    const engine::Rect screen{0, 0, static_cast<float>(engine::CanvasScreen::Width()),
                              static_cast<float>(engine::CanvasScreen::Height())};
    for (const engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>()) {
        if (!graphic->Enabled()) continue;
        const engine::SceneObject& object = graphic->Owner();
        const engine::Rect bounds = engine::RectTransformUtility::ScreenBounds(*object.GetRectTransform());
        const bool sized = std::find(driven.begin(), driven.end(), object.GetRectTransform()) != driven.end();
        if (!sized && (bounds.width < 1 || bounds.height < 1))
            found.push_back(object.Name() + " has no size");
        if (bounds.x < screen.x - 1 || bounds.y < screen.y - 1 || bounds.XMax() > screen.XMax() + 1 ||
            bounds.YMax() > screen.YMax() + 1)
            found.push_back(object.Name() + " lies off the screen");
        if (!object.GetComponentInParent<engine::Canvas>()) found.push_back(object.Name() + " has no canvas");
        for (const engine::Transform* at = &object.GetTransform(); at && &at->Owner() != &root;
             at = at->Parent()) {
            const auto* group = at->Owner().GetComponent<engine::CanvasGroup>();
            if (group && group->Alpha() <= 0)
                found.push_back(object.Name() + " is faded out by " + at->Owner().Name());
        }
    }
    return found;
}

class MatchScreen : public testing::MatchScreensFixture {
public:
    // Each opens a screen as the match does and answers it.
    GameEngineMenu& OpenPause() {
        hud.OnPauseClicked();
        return *hud.menuPause;
    }
    GameEngineMenu& OpenHalfTime() {
        hud.ShowStatsAfterPeriod(1);
        return *hud.menuPause;
    }
    GameEngineMenu& OpenFullTime() {
        hud.ShowStatsAfterGame();
        return *hud.menuPause;
    }
    GameEngineMenu& OpenLineUp() {
        menus().ShowMenu(hud.menuLineUp.Get());
        return *hud.menuLineUp;
    }
    GameEngineMenu& OpenReplay() {
        hud.ShowRecordMenu();
        return *hud.menuRecord;
    }

protected:
    void PressBack() {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        Settle();
    }
    bool Shows(const GameEngineMenu& screen) {
        return menus().CurrentMenu.Get() == &screen && screen.IsOpen();
    }
};

struct ScreenCase {
    const char* screen;
    GameEngineMenu& (MatchScreen::*open)();
};

const ScreenCase kScreens[] = {
    {"Pause", &MatchScreen::OpenPause},       {"HalfTime", &MatchScreen::OpenHalfTime},
    {"FullTime", &MatchScreen::OpenFullTime}, {"LineUp", &MatchScreen::OpenLineUp},
    {"Replay", &MatchScreen::OpenReplay},
};

class OpenScreen : public MatchScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OpenScreen, CoversTheScreenAndDrawsEveryPartOnIt) {
    GameEngineMenu& screen = (this->*GetParam().open)();
    Settle();
    ASSERT_TRUE(Shows(screen)) << GetParam().screen;
    const engine::Rect covered =
        engine::RectTransformUtility::ScreenBounds(*screen.Owner().GetRectTransform());
    EXPECT_EQ(covered.Size(), engine::CanvasScreen::Size());
    EXPECT_EQ(covered.Position(), engine::Vector2::Zero());
    EXPECT_TRUE(screen.Owner().GetComponent<engine::Canvas>());
    const std::vector<std::string> hidden = WhatKeepsFromShowing(screen.Owner());
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.screen; });

TEST_F(MatchScreen, TheHudDrawsEveryPartOnTheScreen) {
    harness.Step();
    const std::vector<std::string> hidden = WhatKeepsFromShowing(hud.Owner());
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

// ---- the back key ----

TEST_F(MatchScreen, TheBackKeyPausesTheMatchAndResumesIt) {
    PressBack();
    ASSERT_TRUE(hud.IsPauseMenuOpen()) << "as the pause button";
    EXPECT_TRUE(Shows(*hud.menuPause));
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen()) << "as resume";
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    PressBack();
    EXPECT_TRUE(hud.IsPauseMenuOpen()) << "and again";
}

TEST_F(MatchScreen, TheBackKeyDoesNotPauseWithoutThePauseButton) {
    hud.ShowPauseButton(false);
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen());
}

TEST_F(MatchScreen, TheBackKeyContinuesFromTheStatisticsOfAHalf) {
    OpenHalfTime();
    Settle();
    ASSERT_TRUE(Shows(*hud.menuPause));
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen());
}

TEST_F(MatchScreen, TheBackKeySkipsTheLineUp) {
    MenuLineUp& lineUp = static_cast<MenuLineUp&>(OpenLineUp());
    Settle();
    PressBack();
    EXPECT_TRUE(lineUp.fastForward) << "the first press jumps to the final formation";
    PressBack();
    EXPECT_TRUE(lineUp.shouldSkip) << "the second ends the line-up";
}

TEST_F(MatchScreen, TheBackKeyClosesTheReplayViewer) {
    OpenReplay();
    Settle();
    ASSERT_TRUE(hud.recordMenuOpen);
    PressBack();
    EXPECT_FALSE(hud.recordMenuOpen);
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
}

// ---- pictures without art ----

TEST_F(MatchScreen, APictureThatLoadsWhatItShowsDrawsOnlyOnceItHasIt) {
    engine::Image& logo = *hud.imageAdressableLogoLeft->image;
    harness.Step();
    EXPECT_FALSE(logo.Enabled()) << "no plain box before the logo has loaded";
    logo.SetSprite(std::make_shared<engine::Sprite>());
    harness.Step();
    EXPECT_TRUE(logo.Enabled());
    hud.imageAdressableLogoLeft->Release();
    harness.Step();
    EXPECT_FALSE(logo.Enabled()) << "nor once it has let it go";
}

// ---- the debug overlay ----

// A copy of the build data with another build type ("Production", "Staging", "Development"), used as the
// data folder while it lives.
class BuildTypeData {
public:
    explicit BuildTypeData(const std::string& buildType) : previous_(engine::Resources::DataDirectory()) {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "courtrover-hud-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        folder_ = pattern;
        std::filesystem::copy(previous_, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder_ / "resources" / "GameEngineBuildSettings.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        engine::Json settings = engine::Json::parse(text.str());
        settings["buildType"] = buildType;
        std::ofstream(file, std::ios::trunc) << settings.dump();
        engine::Resources::SetDataDirectory(folder_);
    }
    ~BuildTypeData() {
        engine::Resources::SetDataDirectory(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BuildTypeData(const BuildTypeData&) = delete;
    BuildTypeData& operator=(const BuildTypeData&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

class HudDebugOverlay : public ::testing::TestWithParam<const char*> {
protected:
    testkit::EngineHarness harness;
    BuildTypeData data{GetParam()};
};

// Outside production builds the HUD carries the debug overlay with its info label; its options panel is
// closed, so the match does not stand still for it.
TEST_P(HudDebugOverlay, IsBuiltOutsideProductionBuildsWithItsOptionsClosed) {
    const bool production = std::string(GetParam()) == "Production";
    Global& global = engine::SceneObject::Create("Global").AddComponent<Global>();
    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
    hud.BuildLayout();
    harness.Step();
    global.hud = &hud;
    EXPECT_EQ(hud.Owner().GetComponentInChildren<DebugHUD>(true) != nullptr, !production);
    EXPECT_EQ(hud.debugHUD.Get() != nullptr, !production);
    EXPECT_FALSE(global.IsDebugHudOpen());
    if (production) return;
    ASSERT_TRUE(hud.debugHUD->labelInfo);
    EXPECT_TRUE(hud.debugHUD->labelInfo->Owner().ActiveInHierarchy());
    EXPECT_FALSE(hud.debugHUD->labelInfo->RaycastTarget()) << "taps go through to the HUD";
    ASSERT_TRUE(hud.debugHUD->panelOptions);
}

INSTANTIATE_TEST_SUITE_P(BuildTypes, HudDebugOverlay,
                         ::testing::Values("Development", "Staging", "Production"));

}  // namespace
}  // namespace courtrover
