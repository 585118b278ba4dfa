// The HUD's layout from the build data: the shipped layout builds every element without a problem, a value
// changed in the data moves or restyles its element, and a malformed or missing entry is reported while the
// HUD still gets every part it wires.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/Global.h"
#include "match_presentation/HUD.h"
#include "match_presentation/HudLayout.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/ShotMeterHorizontal.h"

namespace courtrover {
namespace {

using Elements = engine::Json;

// The entry of the element with that name (the first one).
engine::Json& Entry(Elements& elements, const std::string& name) {
    // The default "" lets an entry without a name be passed over. The result refers into the array
    // itself, so writing to it changes the layout, and adding or removing entries may leave it
    // dangling.
    for (engine::Json& element : elements) {
        if (element.value("name", "") == name) return element;
    }
    ADD_FAILURE() << "the shipped layout has no element " << name;
    // ADD_FAILURE does not end the test, so the caller still needs something to write to. The
    // object is static because a reference to it is returned.
    static engine::Json none;
    return none;
}

void Remove(Elements& elements, const std::string& name) {
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        if (it->value("name", "") == name) {
            // Erasing invalidates the iterator, so the function returns at once; a second entry of
            // the same name would stay.
            elements.erase(it);
            return;
        }
    }
    ADD_FAILURE() << "the shipped layout has no element " << name;
}

// A copy of the build data whose HUD layout a test may change, used as the data folder while it lives.
class LayoutData {
public:
    // The current folder is remembered in the initializer, before SetDataDirectory below replaces
    // it; the destructor depends on that value.
    LayoutData() : previous_(engine::Resources::DataDirectory()) {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "courtrover-hud-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in place, hence the
        // mutable string and the copy into folder_ only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        folder_ = pattern;
        // The whole folder is copied, not just the layout, because all other resources are looked
        // up in the same data directory. The shipped data is never written to.
        std::filesystem::copy(previous_, folder_, std::filesystem::copy_options::recursive);
        engine::Resources::SetDataDirectory(folder_);
    }
    ~LayoutData() {
        // The old directory is set again before the copy is deleted, so the engine is not left
        // pointing at a removed folder. The error_code overload reports a failed removal without
        // throwing, which a destructor must not do.
        engine::Resources::SetDataDirectory(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would restore the directory and delete the same folder a second time.
    LayoutData(const LayoutData&) = delete;
    LayoutData& operator=(const LayoutData&) = delete;

    // Reads the file, hands its "elements" array to `edit` by reference and writes the whole
    // layout back, so several edits add up. It needs a file that still parses, so it cannot follow
    // Delete or a Write of broken text.
    void Edit(const std::function<void(Elements&)>& edit) {
        std::stringstream text;
        text << std::ifstream(File()).rdbuf();
        engine::Json layout = engine::Json::parse(text.str());
        edit(layout["elements"]);
        Write(layout.dump());
    }
    // The text goes out unchecked, which lets a test store something that is not JSON. The
    // temporary stream closes at the end of the statement, so the file is complete before the HUD
    // is built.
    void Write(const std::string& text) { std::ofstream(File(), std::ios::trunc) << text; }
    // The build's settings with another build type ("Production", "Staging", "Development").
    void SetBuildType(const std::string& buildType) const {
        // Only the build type is replaced; the other settings stay as copied. The method can be
        // const because it changes a file and no member.
        const std::filesystem::path file = folder_ / "resources" / "GameEngineBuildSettings.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        engine::Json settings = engine::Json::parse(text.str());
        settings["buildType"] = buildType;
        std::ofstream(file, std::ios::trunc) << settings.dump();
    }
    void Delete() { std::filesystem::remove(File()); }

private:
    std::filesystem::path File() const { return folder_ / "resources" / "HudLayout.json"; }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// Every part the HUD drives is there, whatever the data gave.
void ExpectEveryPartBuilt(const HUD& hud) {
    // Each entry of the list joins one group of parts with &&, and a part is checked before its
    // own members are read, so a missing one fails the group without a null access. A failure
    // tells the group, not the part, and the remaining groups are still checked.
    for (const bool built :
         {hud.panelTopBar && hud.animator && hud.labelTeamLeft && hud.labelTeamRight && hud.labelScore1 &&
              hud.labelScore2 && hud.labelTime && hud.labelShotClock && hud.labelPeriod && hud.panelScore &&
              hud.panelScoreBackground && hud.topHeader && hud.topHeaderPlayerInfo &&
              hud.imageAdressableLogoLeft && hud.imageAdressableLogoLeft->image &&
              hud.imageAdressableLogoRight,
          hud.animatorEffects && hud.imageAnimationBanner && hud.labelOvertime && hud.labelGoldenGoal &&
              hud.buttonPause && hud.buttonsSafeArea,
          hud.iconSwitch && hud.iconPass && hud.iconPenalty && hud.iconShoot && hud.iconBlock &&
              hud.iconSprint && hud.hudPenalties && hud.ferncastleTV && hud.fadeImage && hud.fadeGroup,
          hud.playerInfoLeft && hud.playerInfoLeft->labelName && hud.playerInfoLeft->rankStatus &&
              hud.playerInfoRight && hud.playerInfoRight->imageTeamLogo && hud.labelPlayerLeft &&
              hud.labelPlayerRight && hud.imagePositionBadgeLeft && hud.imagePositionBadgeRight &&
              hud.debugLabelPlayer,
          hud.shotMeterHorizontal && hud.shotMeterHorizontal->shotMeterBar &&
              hud.shotMeterHorizontal->shotMeterPercentage})
        EXPECT_TRUE(built);
    // ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_EQ(hud.panelTopGoldImages.size(), 2u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(hud.buttons[i] && hud.buttonLabels[i]) << "button " << i;
    for (const auto& side : hud.hudPenaltiesResult) {
        for (const auto& result : side)
            EXPECT_TRUE(result);
    }
}

class HudLayoutTest : public testing::Test {
protected:
    // Builds the HUD from the data folder as it is at this moment, so changes through `data` have
    // to come before the call. The step lets the new components run one frame before anything is
    // checked.
    HUD& Build() {
        HUD& hud = engine::SceneObject::Create("HUD").AddComponent<HUD>();
        HudLayout::Build(hud);
        harness.Step();
        return hud;
    }
    // Dereferences without a check, so it is meant for components on objects that have a rect.
    static engine::RectTransform& RectOf(const engine::Component& component) {
        return *component.Owner().GetRectTransform();
    }

    // Members are destroyed in reverse order: `data` puts the old folder back first, then the log
    // goes, and the harness goes last, having been there for both.
    testkit::EngineHarness harness;
    testkit::LogCapture log;
    LayoutData data;
};

TEST_F(HudLayoutTest, ShippedLayoutGivesEveryPartWithoutAProblem) {
    HUD& hud = Build();
    // Lines of any level count here, so a mere warning from the layout fails the test too.
    for (const testkit::LogCapture::Line& line : log.Lines()) {
        if (line.text.starts_with("HudLayout")) ADD_FAILURE() << line.text;
    }
    ExpectEveryPartBuilt(hud);
    // The score's labels sit in the score panel, the logos at the ends of the bar.
    EXPECT_EQ(hud.labelScore1->Owner().GetTransform().Parent(), hud.panelScore.Get());
    // Mirrors the left logo, which the problem table below expects at -268.
    EXPECT_EQ(RectOf(*hud.imageAdressableLogoRight).AnchoredPosition(), engine::Vector2(268, 0));
    EXPECT_EQ(hud.labelScore1->FontSize(), 40);
    EXPECT_EQ(hud.labelScore1->HorizontalAlignment(), engine::HorizontalAlignmentOptions::Center);
}

class HudDebugOverlay : public HudLayoutTest, public testing::WithParamInterface<const char*> {};

// Outside production builds the HUD carries the debug overlay with its info label; its options panel is
// closed, so the match does not stand still for it.
TEST_P(HudDebugOverlay, IsBuiltOutsideProductionBuildsWithItsOptionsClosed) {
    // Written before Build, which decides from the settings whether the overlay is made.
    data.SetBuildType(GetParam());
    const bool production = std::string(GetParam()) == "Production";
    engine::SceneObject& root = engine::SceneObject::Create("Global");
    Global& global = root.AddComponent<Global>();
    HUD& hud = Build();
    // Global is asked below whether the debug HUD is open and gets to it through this reference,
    // so it is set before the question.
    global.hud = &hud;
    // The argument true includes inactive objects, so a production build must not even carry a
    // hidden overlay. The next line checks the HUD's own reference separately.
    EXPECT_EQ(hud.Owner().GetComponentInChildren<DebugHUD>(true) != nullptr, !production);
    EXPECT_EQ(hud.debugHUD.Get() != nullptr, !production);
    EXPECT_FALSE(global.IsDebugHudOpen());
    // In production debugHUD is null, and the lines below would dereference it.
    if (production) return;
    ASSERT_TRUE(hud.debugHUD->labelInfo);
    EXPECT_TRUE(hud.debugHUD->labelInfo->Owner().ActiveInHierarchy());
    EXPECT_FALSE(hud.debugHUD->labelInfo->RaycastTarget()) << "taps go through to the HUD";
    ASSERT_TRUE(hud.debugHUD->panelOptions);
}

INSTANTIATE_TEST_SUITE_P(BuildTypes, HudDebugOverlay,
                         testing::Values("Development", "Staging", "Production"));

TEST_F(HudLayoutTest, ChangedValuesMoveAndRestyleTheirElements) {
    data.Edit([](Elements& elements) {
        Entry(elements, "LogoLeft")["position"] = {-200, 6};
        Entry(elements, "LogoLeft")["size"] = {40, 30};
        // One pair sets both anchor corners, as the checks of AnchorMin and AnchorMax below show.
        Entry(elements, "ButtonPause")["anchor"] = {0, 1};
        Entry(elements, "LabelScore1")["fontSize"] = 30;
        // The key is removed, not set to false: a label without it is not centred.
        Entry(elements, "LabelScore1").erase("centred");
    });
    HUD& hud = Build();
    // Valid changes must go through silently; without this a value could be rejected and reported
    // unnoticed.
    EXPECT_FALSE(log.Contains("HudLayout"));
    const engine::RectTransform& logo = RectOf(*hud.imageAdressableLogoLeft);
    EXPECT_EQ(logo.AnchoredPosition(), engine::Vector2(-200, 6));
    EXPECT_EQ(logo.SizeDelta(), engine::Vector2(40, 30));
    EXPECT_EQ(RectOf(*hud.buttonPause).AnchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(RectOf(*hud.buttonPause).AnchorMax(), engine::Vector2(0, 1));
    EXPECT_EQ(hud.labelScore1->FontSize(), 30);
    EXPECT_NE(hud.labelScore1->HorizontalAlignment(), engine::HorizontalAlignmentOptions::Center);
    EXPECT_EQ(hud.labelScore2->FontSize(), 40) << "only the changed label changes";
}

using LayoutChange = std::function<void(LayoutData&)>;

// Turns an edit of the elements into a change of the whole LayoutData, so the table can hold edits
// next to cases that delete or overwrite the file. The edit is moved into the returned lambda,
// which therefore depends on nothing of the caller's.
LayoutChange Editing(std::function<void(Elements&)> edit) {
    return [edit = std::move(edit)](LayoutData& data) { data.Edit(edit); };
}

// One way to spoil the layout and what must follow. `reported` is a part of the expected error
// line, not all of it, and `what` only labels a failure.
struct ProblemCase {
    const char* what;
    LayoutChange change;
    const char* reported;
    // Where the score bar's left logo ends up.
    engine::Vector2 logoPosition;
};

// The position tells which source placed the logo. At {0, 0} its entry was not usable and the HUD
// made the logo itself; at {-268, 0} the entry's place still held, as with a wrong kind, where
// only the picture is missing, or a repeated name, where the first entry wins.
const ProblemCase kProblems[] = {
    {"an entry left out",
     Editing([](Elements& e) { Remove(e, "LogoLeft"); }),
     "no element PanelTopBar/LogoLeft",
     {0, 0}},
    {"a position of three numbers",
     Editing([](Elements& e) {
         Entry(e, "LogoLeft")["position"] = {1, 2, 3};
     }),
     "(PanelTopBar/LogoLeft): position, size and anchor are pairs of numbers",
     {0, 0}},
    {"a position of the wrong type",
     Editing([](Elements& e) { Entry(e, "LogoLeft")["position"] = "left"; }),
     ".position: ",
     {0, 0}},
    {"an unknown kind",
     Editing([](Elements& e) { Entry(e, "LogoLeft")["kind"] = "sprite"; }),
     "unknown kind \"sprite\"",
     {0, 0}},
    {"another kind than the HUD needs",
     Editing([](Elements& e) { Entry(e, "LogoLeft")["kind"] = "label"; }),
     "PanelTopBar/LogoLeft is not a picture",
     {-268, 0}},
    {"an entry without a name",
     Editing([](Elements& e) { Entry(e, "LogoLeft").erase("name"); }),
     "an element needs a name",
     {0, 0}},
    {"an entry given twice, the first one holds",
     Editing([](Elements& e) {
         // Taken as a copy, since push_back may move the array's entries and a reference into it
         // would dangle. The position {5, 5} differs from the first entry's, so the result shows
         // which of the two was used.
         engine::Json twice = Entry(e, "LogoLeft");
         twice["position"] = {5, 5};
         e.push_back(twice);
     }),
     "PanelTopBar/LogoLeft is given twice",
     {-268, 0}},
    {"the parent left out",
     Editing([](Elements& e) { Remove(e, "PanelTopBar"); }),
     "(PanelTopBar/LogoLeft): no parent PanelTopBar before it",
     {0, 0}},
    {"a parent given after its child",
     Editing([](Elements& e) {
         // Copied before Remove destroys the entry, then appended, so the bar comes after the
         // children that name it as parent.
         engine::Json bar = Entry(e, "PanelTopBar");
         Remove(e, "PanelTopBar");
         e.push_back(bar);
     }),
     "no parent PanelTopBar before it",
     {0, 0}},
    {"no layout at all", [](LayoutData& d) { d.Delete(); }, "HudLayout: no such resource", {0, 0}},
    {"a layout that is not JSON",
     [](LayoutData& d) { d.Write("{\"elements\": ["); },
     "HudLayout: HudLayout: not a JSON text",
     {0, 0}},
};

class HudLayoutProblem : public HudLayoutTest, public testing::WithParamInterface<ProblemCase> {};

TEST_P(HudLayoutProblem, IsReportedAndTheHudStillGetsEveryPart) {
    const ProblemCase& c = GetParam();
    // The spoiling comes before Build, which reads the folder only then.
    c.change(data);
    HUD& hud = Build();
    // Only lines of level Error count, so reporting the problem as a warning would fail the case.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reported)) << c.what;
    ExpectEveryPartBuilt(hud);
    // The logo the data spoiled still stands in the score bar, as a picture that loads what it shows.
    const engine::SceneObject& logo = hud.imageAdressableLogoLeft->Owner();
    EXPECT_EQ(logo.Name(), "LogoLeft");
    // Holds even where the bar's own entry is missing or late: the logo then hangs under the bar
    // the HUD falls back to.
    EXPECT_EQ(logo.GetTransform().Parent(), &hud.panelTopBar->GetTransform()) << c.what;
    EXPECT_EQ(hud.imageAdressableLogoLeft->image.Get(), logo.GetComponent<engine::Image>());
    EXPECT_EQ(logo.GetRectTransform()->AnchoredPosition(), c.logoPosition) << c.what;
    // The HUD runs on with what it was given.
    harness.StepFrames(3);
    // Both calls use parts that may have come from the fallback, so a part that exists but is not
    // wired would show up here.
    hud.ShowPanelTopBar(true);
    hud.ShowPanelPenaltyScore(true);
    harness.StepFrames(3);
}

INSTANTIATE_TEST_SUITE_P(Table, HudLayoutProblem, testing::ValuesIn(kProblems), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
