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
    // What failure messages print after the layout's name; nested fields carry their owner as a
    // prefix, such as "lineUpLeft.formation".
    std::string name;
    // Only presence is recorded, so a check that is not about a pointer, such as a list having
    // five entries, can be stored in the same form.
    bool bound;
};
using Fields = std::vector<Field>;

// Overloads of one name let the BOUND macro take a field without knowing how its class holds it.
// This one covers component references, which convert to true when they point at something.
template <class T>
Field Bound(std::string name, const engine::Ref<T>& field) {
    return {std::move(name), static_cast<bool>(field)};
}

// Covers shared assets such as sprites, which count as bound when the pointer is not null.
template <class T>
Field Bound(std::string name, const std::shared_ptr<T>& field) {
    return {std::move(name), field != nullptr};
}

// Covers templates held by plain pointer. A non-template overload is needed because neither of the
// two above can deduce its type from a raw pointer.
Field Bound(std::string name, const engine::Template* field) {
    return {std::move(name), field != nullptr};
}

// A field of the owner, named as in its class.
#define BOUND(owner, field) Bound(#field, (owner).field)

// Gives each slot of a fixed array its own entry, so a failure names the slot: the second of
// "buttons" is reported as "buttons[1]". The length is deduced from the array, so a resized array
// needs no change here.
template <class T, size_t N>
void AddEach(Fields& fields, const std::string& name, const std::array<engine::Ref<T>, N>& array) {
    for (size_t i = 0; i < N; ++i)
        fields.push_back(Bound(name + "[" + std::to_string(i) + "]", array[i]));
}

// The fields of one side of a line-up, its formation's and those of its stars and strength.
void AddLineUpSide(Fields& fields, const std::string& side, const LineUpConfiguration* lineUp) {
    // The side itself is recorded before the null check, so an absent side shows up as one failed
    // field rather than as a crash or as nothing.
    fields.push_back({side, lineUp != nullptr});
    if (!lineUp) return;
    const LineUpConfiguration& l = *lineUp;
    // The loop takes each Field by value because the elements of an initializer list are const and
    // the name is changed below.
    for (Field field :
         {BOUND(l, formation), BOUND(l, rectTransformPlayers), BOUND(l, rectTransformPlayersPost),
          BOUND(l, rectTransformPlayersWing), BOUND(l, rectTransformPlayersGuard), BOUND(l, labelTeamName),
          BOUND(l, labelCountry), BOUND(l, imageLogo), BOUND(l, imageCountry), BOUND(l, panelStars),
          BOUND(l, countingValueTeamStrength)}) {
        // Both sides of a line-up have the same field names, so the prefix is what tells
        // "lineUpLeft.labelCountry" from "lineUpRight.labelCountry" in a failure.
        field.name = side + "." + field.name;
        fields.push_back(field);
    }
    // Fields one level deeper are read only when their owner is there. An unbound owner has
    // already been recorded in the loop above, so skipping them here hides nothing.
    if (l.formation) {
        // Five slots are expected, one for each player on the court. Only the length is checked
        // here, not whether each slot is bound.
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
    // The missing panel is already in the list as an unbound field, so leaving now still fails the
    // test.
    if (!panel) return;
    const PlayerInfoOnline& p = *panel;
    for (Field field : {BOUND(p, imagePlayerProfile), BOUND(p, imageProfileFrame), BOUND(p, rankStatus),
                        BOUND(p, imageCountry), BOUND(p, labelName), BOUND(p, imageTeamLogo),
                        BOUND(p, labelTeamAbbr), BOUND(p, addressableImagePreview)}) {
        field.name = side + "." + field.name;
        fields.push_back(field);
    }
    if (p.rankStatus) fields.push_back(Bound(side + ".rankStatus.labelRank", p.rankStatus->labelRank));
    // Compares addresses: the loader must write into the very image the panel uses as its profile
    // picture. Two separate images would both count as bound in the loop above and yet fail here.
    if (p.addressableImagePreview)
        fields.push_back({side + ".addressableImagePreview shows the profile",
                          p.addressableImagePreview->image.Get() == p.imagePlayerProfile.Get()});
}

// A field added to the HUD class is tested only once it is listed here by hand. Since debugHUD is
// in the list, this function expects a HUD built with its debug overlay; the production case is
// tested on its own at the end.
Fields HudFields(const HUD& h) {
    Fields fields{
        BOUND(h, panelTopBar),
        BOUND(h, animator),
        BOUND(h, labelTeamLeft),
        BOUND(h, labelTeamRight),
        BOUND(h, labelScore1),
        BOUND(h, labelScore2),
        BOUND(h, labelTime),
        BOUND(h, labelShotClock),
        BOUND(h, labelPeriod),
        BOUND(h, panelScore),
        BOUND(h, panelScoreBackground),
        BOUND(h, topHeader),
        BOUND(h, topHeaderPlayerInfo),
        BOUND(h, imageAdressableLogoLeft),
        BOUND(h, imageAdressableLogoRight),
        BOUND(h, animatorEffects),
        BOUND(h, imageAnimationBanner),
        BOUND(h, labelBanner),
        BOUND(h, spriteOvertime),
        BOUND(h, spriteShootout),
        BOUND(h, spriteGoldenGoal),
        BOUND(h, labelOvertime),
        BOUND(h, labelGoldenGoal),
        BOUND(h, buttonPause),
        BOUND(h, spriteButtonPause),
        BOUND(h, spriteButtonExit),
        BOUND(h, buttonsSafeArea),
        BOUND(h, buttonDefend),
        BOUND(h, buttonPass),
        BOUND(h, buttonShoot),
        BOUND(h, buttonBlock),
        BOUND(h, buttonSprint),
        BOUND(h, buttonSkip),
        BOUND(h, iconSwitch),
        BOUND(h, iconPass),
        BOUND(h, iconPenalty),
        BOUND(h, iconShoot),
        BOUND(h, iconBlock),
        BOUND(h, iconSprint),
        BOUND(h, prefabDialog),
        BOUND(h, prefabDialogTutor),
        BOUND(h, prefabDialogSmall),
        BOUND(h, prefabDialogQuit),
        BOUND(h, labelPlayerLeft),
        BOUND(h, labelPlayerRight),
        BOUND(h, imagePositionBadgeLeft),
        BOUND(h, imagePositionBadgeRight),
        BOUND(h, debugLabelPlayer),
        BOUND(h, hudPenalties),
        BOUND(h, resultGoal),
        BOUND(h, resultMiss),
        BOUND(h, ferncastleTV),
        BOUND(h, fadeImage),
        BOUND(h, fadeGroup),
        BOUND(h, shotMeterHorizontal),
        BOUND(h, debugHUD),
    };
    // A count rather than a binding check, as with the player lists of a line-up.
    fields.push_back({"panelTopGoldImages x2", h.panelTopGoldImages.size() == 2});
    AddEach(fields, "buttons", h.buttons);
    AddEach(fields, "buttonLabels", h.buttonLabels);
    AddEach(fields, "hudPenaltiesResult[0]", h.hudPenaltiesResult[0]);
    AddEach(fields, "hudPenaltiesResult[1]", h.hudPenaltiesResult[1]);
    AddPlayerPanel(fields, "playerInfoLeft", h.playerInfoLeft);
    AddPlayerPanel(fields, "playerInfoRight", h.playerInfoRight);
    // The parts of the meter are added only if the meter is bound; a missing meter is already
    // reported by its own entry above.
    if (const ShotMeterHorizontal* m = h.shotMeterHorizontal.Get()) {
        for (Field field :
             {BOUND(*m, shotMeterBack), BOUND(*m, shotMeterGreen), BOUND(*m, shotMeterYellow),
              BOUND(*m, shotMeterLines), BOUND(*m, shotMeterBar), BOUND(*m, shotMeterPercentage),
              BOUND(*m, shotMeterBackNormal), BOUND(*m, shotMeterBackRed)}) {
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

// Takes the component of a dialog that has been instantiated, so the bindings tested are those of
// the copy and not of the template.
Fields DialogFields(const Dialog& d) {
    return {BOUND(d, panelButtonLeft),   BOUND(d, panelButtonMiddle), BOUND(d, panelButtonRight),
            BOUND(d, buttonImageLeft),   BOUND(d, buttonImageMiddle), BOUND(d, buttonImageRight),
            BOUND(d, labelHeader),       BOUND(d, labelTitle),        BOUND(d, labelButtonLeft),
            BOUND(d, labelButtonMiddle), BOUND(d, labelButtonRight),  BOUND(d, contentRect)};
}

Fields PauseFields(const MenuPause& m) {
    Fields fields{BOUND(m, labelTab),          BOUND(m, buttonGiveUp),       BOUND(m, buttonResume),
                  BOUND(m, buttonContinue),    BOUND(m, buttonHide),         BOUND(m, buttonSwap),
                  BOUND(m, labelTeamAbbrLeft), BOUND(m, labelTeamAbbrRight), BOUND(m, labelScore),
                  BOUND(m, imageTeamLogoLeft), BOUND(m, imageTeamLogoRight), BOUND(m, panelAnimation)};
    // Every statistic is an array of labels, and each array is expanded slot by slot so that a
    // single missing label is named.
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
    Fields fields{BOUND(m, playableDirector), BOUND(m, backgroundAnimator), BOUND(m, buttonSkip)};
    if (m.backgroundAnimator) {
        // The animator's object must carry the behaviour that receives its events, and that
        // behaviour must point back at this same menu. A missing behaviour and one tied to another
        // menu both give false, since the null test comes first.
        const auto* events = m.backgroundAnimator->GetComponent<MenuLineUpBackgroundAnimationBehaviour>();
        fields.push_back(
            {"the background's events reach the line-up", events && events->menuLineUp.Get() == &m});
    }
    // Get turns each reference into a plain pointer, null when unbound, which AddLineUpSide
    // accepts and reports.
    AddLineUpSide(fields, "lineUpLeft", m.lineUpLeft.Get());
    AddLineUpSide(fields, "lineUpRight", m.lineUpRight.Get());
    return fields;
}

Fields RecordFields(const MenuRecord& m) {
    Fields fields{BOUND(m, buttonClose),   BOUND(m, buttonPlayPause), BOUND(m, buttonPrev),
                  BOUND(m, buttonNext),    BOUND(m, buttonRewind),    BOUND(m, buttonRecord),
                  BOUND(m, imageRecordOn), BOUND(m, imageRecordOff),  BOUND(m, imagePause),
                  BOUND(m, imagePlay),     BOUND(m, sliderPosition),  BOUND(m, labelTimeStart),
                  BOUND(m, labelTimeEnd),  BOUND(m, controls)};
    // A slider can be bound and still have no fill to move, so the fill is checked separately.
    if (m.sliderPosition)
        fields.push_back({"sliderPosition's fill", m.sliderPosition->FillRect() != nullptr});
    return fields;
}

Fields SummaryFields(const MenuSummary& m) {
    return {BOUND(m, buttonRestart), BOUND(m, buttonBack), BOUND(m, labelWinner)};
}

Fields TutorialFields(const Tutorial& t) {
    Fields fields{BOUND(t, hud),          BOUND(t, bubble),
                  BOUND(t, bubbleText),   BOUND(t, infoText),
                  BOUND(t, bar1),         BOUND(t, bar2),
                  BOUND(t, bar3),         BOUND(t, barWide),
                  BOUND(t, barWideFrame), BOUND(t, animationTutorFingerLeft)};
    // These two are arrays and so go through AddEach; the single fields are in the list above.
    AddEach(fields, "animationTutorFingerButton", t.animationTutorFingerButton);
    AddEach(fields, "barFrames", t.barFrames);
    return fields;
}

Fields PreviewFields(const StadiumSpectate& s) {
    return {BOUND(s, labelPreview), BOUND(s, labelStadium)};
}

// Each call builds a new canvas and returns its transform, to be used as the parent of a layout.
// It therefore has to run while a test's harness is alive, not during static initialisation.
engine::Transform& Canvas() {
    return LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
}

// Builds a layout, keeping its problems; the fields its class reads, each bound or not.
using LayoutBuild = std::function<Fields(std::vector<std::string>& problems)>;

// Turns the field list of a screen class into a build for the table below. The screen type is
// deduced from the function passed in, so ScreenBuild(&PauseFields) builds a MenuPause.
template <class Screen>
LayoutBuild ScreenBuild(Fields (*fields)(const Screen&)) {
    // Nothing is built yet: the lambda keeps just the function pointer and does its work when the
    // test calls it. That lets the table be a global constant.
    return [fields](std::vector<std::string>& problems) {
        return fields(LayoutBuilder::Build<Screen>(Canvas(), &problems));
    };
}

struct LayoutCase {
    // Also the name of the parameterised test, so it must be unique in the table and contain only
    // letters, digits and underscores.
    const char* layout;
    LayoutBuild build;
};

const LayoutCase kLayouts[] = {
    {"HUD",
     [](std::vector<std::string>& problems) {
         // The HUD lays itself out through its own BuildLayout on an object with a rectangle, so
         // it cannot use ScreenBuild.
         HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
         hud.BuildLayout(&problems);
         return HudFields(hud);
     }},
    {"HudDialogQuit",
     [](std::vector<std::string>& problems) {
         // The HUD is built first and the dialog's template is then looked up by name. The
         // problems collected are those of the HUD's whole build.
         engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>().BuildLayout(&problems);
         const engine::Template* quit = engine::Templates::Find("HudDialogQuit");
         // Returns one unbound field when the lookup fails, so the test reports it instead of
         // dereferencing null.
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
         // Built with no parent, unlike the screens, which are placed under a canvas.
         return PreviewFields(*LayoutBuilder::Build(StadiumSpectate::Layout(), nullptr, &problems)
                                   .GetComponent<StadiumSpectate>());
     }},
    {"HudLineUp",
     [](std::vector<std::string>& problems) {
         Fields fields;
         // Builds one side on its own, outside the line-up menu, filling its parent. AddLineUpSide
         // takes a null component, so a layout without one is reported as a failed field.
         engine::SceneObject& side = LayoutBuilder::Build(
             LineUpConfiguration::Layout("HudLineUp", layout::Fill()), &Canvas(), &problems);
         AddLineUpSide(fields, "HudLineUp", side.GetComponent<LineUpConfiguration>());
         return fields;
     }},
};

class MatchLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    // Created anew for every test and before its body runs, so the engine objects of one layout
    // are not built into the scene of another.
    testkit::EngineHarness harness;
};

TEST_P(MatchLayout, BuildsWithoutAProblemAndBindsEveryField) {
    std::vector<std::string> problems;
    // The build must run before the problems are looked at, since it is what fills them.
    const Fields fields = GetParam().build(problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // An empty list would make the loop below pass without checking anything. The loop itself uses
    // EXPECT, so one run names every unbound field and not just the first.
    ASSERT_FALSE(fields.empty());
    for (const Field& field : fields)
        EXPECT_TRUE(field.bound) << GetParam().layout << ": " << field.name;
}

// Names each test after its layout, giving for example
// Layouts/MatchLayout.BuildsWithoutAProblemAndBindsEveryField/MenuPause instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Layouts, MatchLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.layout; });

// ---- the screens draw ----

// The graphics that would draw, with what keeps any of them from showing on the screen. A slider's fill is
// as wide as its value.
std::vector<std::string> WhatKeepsFromShowing(const engine::SceneObject& root) {
    // The fills of sliders are collected first because their width follows the value: at zero the
    // fill has no width, and that is not a fault of the layout.
    std::vector<const engine::RectTransform*> driven;
    for (const engine::Slider* slider : root.GetComponentsInChildren<engine::Slider>())
        driven.push_back(slider->FillRect());
    std::vector<std::string> found;
    const engine::Rect screen{0, 0, static_cast<float>(engine::CanvasScreen::Width()),
                              static_cast<float>(engine::CanvasScreen::Height())};
    for (const engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>()) {
        // A disabled graphic is not expected to show, for instance a picture still without its
        // art, so none of the checks apply to it.
        if (!graphic->Enabled()) continue;
        const engine::SceneObject& object = graphic->Owner();
        const engine::Rect bounds = engine::RectTransformUtility::ScreenBounds(*object.GetRectTransform());
        // Exempts a fill from the size check alone; it must still lie on the screen, have a canvas
        // and not be faded out.
        const bool sized = std::find(driven.begin(), driven.end(), object.GetRectTransform()) != driven.end();
        if (!sized && (bounds.width < 1 || bounds.height < 1))
            found.push_back(object.Name() + " has no size");
        // One unit of slack on each edge absorbs rounding. On a screen 1000 wide, a graphic ending
        // at 1000.6 passes and one ending at 1002 is reported.
        if (bounds.x < screen.x - 1 || bounds.y < screen.y - 1 || bounds.XMax() > screen.XMax() + 1 ||
            bounds.YMax() > screen.YMax() + 1)
            found.push_back(object.Name() + " lies off the screen");
        if (!object.GetComponentInParent<engine::Canvas>()) found.push_back(object.Name() + " has no canvas");
        // Climbs from the graphic's own object to the last parent below the root, because a group
        // at zero alpha hides everything beneath it. A graphic under two such groups is listed
        // once for each.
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
        // Pause, half time and full time all use the same menu object and differ in the HUD call
        // that opens it, so each gets its own case.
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
        // The line-up is shown through the menu manager directly, while the other screens are
        // opened by a method of the HUD.
        menus().ShowMenu(hud.menuLineUp.Get());
        return *hud.menuLineUp;
    }
    GameEngineMenu& OpenReplay() {
        hud.ShowRecordMenu();
        return *hud.menuRecord;
    }

protected:
    void PressBack() {
        // The press is reported before the step so that one frame sees the key go down. It is
        // released before settling, so a second call counts as a new press and not as a key still
        // held.
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        Settle();
    }
    bool Shows(const GameEngineMenu& screen) {
        // Both conditions matter: a menu can be the current one without being open, or open
        // without being the current one.
        return menus().CurrentMenu.Get() == &screen && screen.IsOpen();
    }
};

struct ScreenCase {
    const char* screen;
    // A pointer to a member function, so the table can be written before any fixture exists. The
    // Open methods have to be public for their addresses to be taken here.
    GameEngineMenu& (MatchScreen::*open)();
};

const ScreenCase kScreens[] = {
    {"Pause", &MatchScreen::OpenPause},       {"HalfTime", &MatchScreen::OpenHalfTime},
    {"FullTime", &MatchScreen::OpenFullTime}, {"LineUp", &MatchScreen::OpenLineUp},
    {"Replay", &MatchScreen::OpenReplay},
};

// Uses WithParamInterface rather than TestWithParam because MatchScreen already is a test fixture,
// and a second Test base would make the class ambiguous.
class OpenScreen : public MatchScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OpenScreen, CoversTheScreenAndDrawsEveryPartOnIt) {
    // Calls the method named by the case on this fixture, then lets the screen settle before it is
    // measured.
    GameEngineMenu& screen = (this->*GetParam().open)();
    Settle();
    // Fatal, since the size and drawing checks below would say nothing useful about a screen that
    // did not open.
    ASSERT_TRUE(Shows(screen)) << GetParam().screen;
    const engine::Rect covered =
        engine::RectTransformUtility::ScreenBounds(*screen.Owner().GetRectTransform());
    // The screen must match exactly, with no slack: its size equals that of the screen and its
    // corner sits at zero.
    EXPECT_EQ(covered.Size(), engine::CanvasScreen::Size());
    EXPECT_EQ(covered.Position(), engine::Vector2::Zero());
    EXPECT_TRUE(screen.Owner().GetComponent<engine::Canvas>());
    const std::vector<std::string> hidden = WhatKeepsFromShowing(screen.Owner());
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.screen; });

TEST_F(MatchScreen, TheHudDrawsEveryPartOnTheScreen) {
    // No menu is opened here; a single step is taken before the HUD's graphics are measured.
    harness.Step();
    const std::vector<std::string> hidden = WhatKeepsFromShowing(hud.Owner());
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

// ---- the back key ----

TEST_F(MatchScreen, TheBackKeyPausesTheMatchAndResumesIt) {
    PressBack();
    // Fatal because the later presses only make sense from an open pause menu: the second closes
    // it and the third shows that the key still works after a full round.
    ASSERT_TRUE(hud.IsPauseMenuOpen()) << "as the pause button";
    EXPECT_TRUE(Shows(*hud.menuPause));
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen()) << "as resume";
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    PressBack();
    EXPECT_TRUE(hud.IsPauseMenuOpen()) << "and again";
}

TEST_F(MatchScreen, TheBackKeyDoesNotPauseWithoutThePauseButton) {
    // The key follows the button: once the button is hidden, pressing back leaves the match
    // running.
    hud.ShowPauseButton(false);
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen());
}

TEST_F(MatchScreen, TheBackKeyContinuesFromTheStatisticsOfAHalf) {
    OpenHalfTime();
    Settle();
    // Makes sure the statistics were really open, otherwise the final check would pass on a menu
    // that was never shown.
    ASSERT_TRUE(Shows(*hud.menuPause));
    PressBack();
    EXPECT_FALSE(hud.IsPauseMenuOpen());
}

TEST_F(MatchScreen, TheBackKeySkipsTheLineUp) {
    // The cast holds because OpenLineUp returns the HUD's own menuLineUp as its base class.
    MenuLineUp& lineUp = static_cast<MenuLineUp&>(OpenLineUp());
    Settle();
    PressBack();
    EXPECT_TRUE(lineUp.fastForward) << "the first press jumps to the final formation";
    // The same key has two stages here, so the order of the presses and of their checks must be
    // kept.
    PressBack();
    EXPECT_TRUE(lineUp.shouldSkip) << "the second ends the line-up";
}

TEST_F(MatchScreen, TheBackKeyClosesTheReplayViewer) {
    OpenReplay();
    Settle();
    ASSERT_TRUE(hud.recordMenuOpen);
    PressBack();
    // Both the HUD's own flag and the menu manager must agree that the viewer is gone.
    EXPECT_FALSE(hud.recordMenuOpen);
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
}

// ---- pictures without art ----

TEST_F(MatchScreen, APictureThatLoadsWhatItShowsDrawsOnlyOnceItHasIt) {
    engine::Image& logo = *hud.imageAdressableLogoLeft->image;
    harness.Step();
    EXPECT_FALSE(logo.Enabled()) << "no plain box before the logo has loaded";
    // An empty sprite set by hand stands for finished loading, so the test needs no art. Each
    // change is followed by a step before the image is checked again.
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
    // The folder in use is remembered before anything changes, both as the source of the copy and
    // to be restored at the end.
    explicit BuildTypeData(const std::string& buildType) : previous_(engine::Resources::DataDirectory()) {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "courtrover-hud-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the six X characters in
        // place, which is why the path is held in a modifiable string.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        folder_ = pattern;
        std::filesystem::copy(previous_, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder_ / "resources" / "GameEngineBuildSettings.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        engine::Json settings = engine::Json::parse(text.str());
        // Replaces this one setting and keeps every other value as it was read.
        settings["buildType"] = buildType;
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before the folder is put to use below.
        std::ofstream(file, std::ios::trunc) << settings.dump();
        engine::Resources::SetDataDirectory(folder_);
    }
    ~BuildTypeData() {
        // The engine is pointed back at the original folder before the copy is deleted, so it is
        // never left with a folder that is gone.
        engine::Resources::SetDataDirectory(previous_);
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would restore the setting and remove the folder a second time, while the first object
    // was still relying on it.
    BuildTypeData(const BuildTypeData&) = delete;
    BuildTypeData& operator=(const BuildTypeData&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

class HudDebugOverlay : public ::testing::TestWithParam<const char*> {
protected:
    testkit::EngineHarness harness;
    // Declared after the harness, so the folder is swapped once the harness exists and restored
    // before the harness is destroyed. It is also in place before the test body builds the HUD.
    BuildTypeData data{GetParam()};
};

// Outside production builds the HUD carries the debug overlay with its info label; its options panel is
// closed, so the match does not stand still for it.
TEST_P(HudDebugOverlay, IsBuiltOutsideProductionBuildsWithItsOptionsClosed) {
    // Converted to a string because comparing two C strings directly would compare their
    // addresses.
    const bool production = std::string(GetParam()) == "Production";
    Global& global = engine::SceneObject::Create("Global").AddComponent<Global>();
    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
    hud.BuildLayout();
    harness.Step();
    global.hud = &hud;
    // The overlay is looked for in the hierarchy and then in the HUD's field, so neither a stray
    // object nor a stale reference passes. In production both must be absent.
    EXPECT_EQ(hud.Owner().GetComponentInChildren<DebugHUD>(true) != nullptr, !production);
    EXPECT_EQ(hud.debugHUD.Get() != nullptr, !production);
    EXPECT_FALSE(global.IsDebugHudOpen());
    // In production debugHUD is null, and the checks below would dereference it.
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
