// The tester's match-making tools in the menu scene as the game builds it: with the match-creator switch on
// and the back end's match-making diagnostics in the set-up, the stadium waits for the debug panel to be
// closed; the opponent-skill slider's value reaches the panel as the skill override.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/core/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/MatchConfiguration.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_screens/MatchMenusFixture.h"

namespace matchmenustest {
namespace {

using courtrover::MenuMatch;
using courtrover::PanelMatchMakingDebugInfo;

// A set-up whose opponent has a skill of 0.5 (7 of 10) and a team of his own; with the back end's
// match-making diagnostics when asked.
engine::Json DebugConfiguration(bool withDiagnostics) {
    engine::Json configuration = Configuration();
    configuration["Opponent"]["Skill1To10"] = 7;
    configuration["OpponentTeamConfiguration"] = {{"TeamName", "RIVALS"}};
    if (withDiagnostics)
        configuration["MatchMakingDebugInfo"] = {{"GamesPlayed", 12},
                                                 {"WinLooseRecordInfo", {{"WinLooseRecord", 3}}},
                                                 {"TeamStrengthPercentageRange", {90, 110}},
                                                 {"WLSequence", "WWL"}};
    return configuration;
}

class MatchMakingDebugPanel : public MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Debugging.SendEventOnMatchMenuChange = true;
    }
    void TearDown() override { courtrover::GameProfile::Instance()->debugMatchCreator.setValue(false); }

    // Match-making opens, and the back end answers with the set-up given.
    void OpenMatchMaking(const engine::Json& configuration) {
        Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
        manager->ShowMatchScreen(nullptr, true);
        menu = manager->MenuMatch.Get();
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    PanelMatchMakingDebugInfo* Panel() const { return menu->panelMatchMakingDebugInfo.Get(); }
    bool PanelShown() const { return Panel() && Panel()->Owner().ActiveInHierarchy(); }
    // How often the screen set off to the stadium.
    size_t StadiumLoads() const {
        size_t loads = 0;
        for (const engine::Json& body :
             accounttest::PlayerEventsNamed(*transport, "player_match_menus_debug"))
            if (body.value("action", "") == "LoadStadium") ++loads;
        return loads;
    }
    // The screen's whole timeline, from the request to its last event ("StartGame"), which either loads
    // the stadium or shows the panel. Whether the panel was seen before that.
    bool RunToStartGame() {
        bool panelBefore = false;
        const bool ended = harness.StepUntil(
            [&] {
                if (menu->state != MenuMatch::State::LoadingScene) panelBefore = panelBefore || PanelShown();
                return StadiumLoads() > 0 || PanelShown();
            },
            30 * 60);
        EXPECT_TRUE(ended) << "the timeline reaches its end";
        EXPECT_EQ(menu->state, MenuMatch::State::LoadingScene);
        return panelBefore;
    }

    MenuMatch* menu = nullptr;
};

TEST_F(MatchMakingDebugPanel, HoldsTheStadiumUntilClosedThenRebuildsTheOpponentFromItsSetUpAndLoadsOnce) {
    courtrover::GameProfile::Instance()->debugMatchCreator.setValue(true);
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(RunToStartGame()) << "hidden while the match is made";
    ASSERT_TRUE(PanelShown());
    // The set-up's own skill, and the back end's values kept as the panel's starting values.
    EXPECT_EQ(Panel()->labelSkill->GetText(), "0.50");
    EXPECT_EQ(Panel()->labelSkill1To10->GetText(), "7");
    EXPECT_FLOAT_EQ(Panel()->originalValueSkill, 0.5f);
    EXPECT_EQ(Panel()->originalValueSkill1To10, 7);
    ASSERT_TRUE(Panel()->matchConfiguration);
    const auto& diagnostics = *Panel()->matchConfiguration->MatchMakingDebugInfo;
    EXPECT_EQ(diagnostics.GamesPlayed, 12);
    EXPECT_EQ(diagnostics.WinLooseRecordInfo->WinLooseRecord, 3);
    EXPECT_EQ(diagnostics.TeamStrengthPercentageRange, (std::vector<int32_t>{90, 110}));
    EXPECT_EQ(diagnostics.WLSequence, "WWL");

    harness.Advance(5);
    EXPECT_EQ(StadiumLoads(), 0u);
    EXPECT_FALSE(menu->IsSpinnerActive()) << "no loading spinner";
    EXPECT_TRUE(menu->IsOpen());

    // What the tester changed in the panel's set-up is the opponent the match is played against.
    Panel()->matchConfiguration->OpponentTeamConfiguration->TeamName = "EDITED";
    const auto teamBefore = courtrover::TeamManager::Instance()->teamOpponent;
    ASSERT_TRUE(teamBefore);
    EXPECT_EQ(teamBefore->teamConfiguration.TeamName, "RIVALS");
    engine::Transform* close = Panel()->GetTransform().Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(engine::EventSystem::Click(close->Owner()));
    EXPECT_EQ(StadiumLoads(), 1u);
    EXPECT_TRUE(menu->IsSpinnerActive()) << "the scene switch's loading spinner";
    EXPECT_FALSE(PanelShown());
    const auto teamAfter = courtrover::TeamManager::Instance()->teamOpponent;
    ASSERT_TRUE(teamAfter);
    EXPECT_NE(teamAfter, teamBefore);
    EXPECT_EQ(teamAfter->teamConfiguration.TeamName, "EDITED");

    // A second close has nothing left to load.
    Panel()->OnCloseClicked();
    harness.Step();
    EXPECT_EQ(StadiumLoads(), 1u);
}

// Left showing by an earlier visit, both tools are hidden as the screen opens; the slider row again as the
// match is asked for.
TEST_F(MatchMakingDebugPanel, OpeningHidesBothToolsAndAskingForTheMatchHidesTheSlider) {
    menu = manager->MenuMatch.Get();
    ASSERT_TRUE(menu->panelMatchMakingDebugInfo && menu->panelOpponentSkill);
    menu->panelMatchMakingDebugInfo->Owner().SetActive(true);
    menu->panelOpponentSkill->Owner().SetActive(true);
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(menu->panelMatchMakingDebugInfo->Owner().ActiveSelf());
    EXPECT_FALSE(menu->panelOpponentSkill->Owner().ActiveSelf());

    menu->panelOpponentSkill->Owner().SetActive(true);
    ASSERT_TRUE(harness.StepUntil([this] { return !Sent("StartMatch").empty(); }, 6 * 60));
    EXPECT_FALSE(menu->panelOpponentSkill->Owner().ActiveSelf());
}

struct AtOnceCase {
    const char* name;
    bool switchOn;
    bool withDiagnostics;
};

const AtOnceCase kAtOnce[] = {
    {"the switch off", false, true},
    {"no diagnostics in the set-up", true, false},
};

class MatchMakingDebugPanelAtOnce : public MatchMakingDebugPanel,
                                    public testing::WithParamInterface<AtOnceCase> {};

TEST_P(MatchMakingDebugPanelAtOnce, TheStadiumLoadsAtTheTimelinesEndWithoutThePanel) {
    courtrover::GameProfile::Instance()->debugMatchCreator.setValue(GetParam().switchOn);
    OpenMatchMaking(DebugConfiguration(GetParam().withDiagnostics));
    EXPECT_FALSE(RunToStartGame());
    EXPECT_EQ(StadiumLoads(), 1u);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(menu->IsSpinnerActive());
}

INSTANTIATE_TEST_SUITE_P(Table, MatchMakingDebugPanelAtOnce, testing::ValuesIn(kAtOnce),
                         testkit::CaseIndex());

// Records the skill override each showing is handed.
class RecordingDebugPanel : public PanelMatchMakingDebugInfo {
public:
    std::optional<float> shownWith;
    void Show(const courtrover::MatchConfiguration& configuration, std::function<void()> closed,
              float skillOverride) override {
        shownWith = skillOverride;
        PanelMatchMakingDebugInfo::Show(configuration, std::move(closed), skillOverride);
    }
};

struct OverrideCase {
    const char* name;
    std::optional<float> moveTo;
    const char* valueText;
    float expected;
};

const OverrideCase kOverrides[] = {
    {"an untouched slider: no override", std::nullopt, "", -1.0f},
    {"a moved slider: its value", 0.8f, "0.80", 0.8f},
    {"moved to its lowest end: still an override", 0.0f, "0.00", 0.0f},
};

class MatchMakingSkillOverride : public MatchMakingDebugPanel,
                                 public testing::WithParamInterface<OverrideCase> {};

TEST_P(MatchMakingSkillOverride, TheSlidersValueReachesThePanelOnlyOnceMoved) {
    courtrover::GameProfile::Instance()->debugMatchCreator.setValue(true);
    OpenMatchMaking(DebugConfiguration(true));
    // The panel's object takes a recording panel in the screen's place.
    auto& recording = Panel()->Owner().AddComponent<RecordingDebugPanel>();
    recording.labelSkill1To10 = Panel()->labelSkill1To10;
    menu->panelMatchMakingDebugInfo = &recording;
    courtrover::PanelOpponentSkill* skill = menu->panelOpponentSkill.Get();
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->slider);
    if (GetParam().moveTo) {
        // Moved once the match is made (opening and asking hide the row), as a tester at the slider would.
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 8 * 60));
        skill->Owner().SetActive(true);
        skill->slider->SetValue(0.5f);
        skill->slider->SetValue(*GetParam().moveTo);
        EXPECT_EQ(skill->labelValue->GetText(), GetParam().valueText);
    }
    RunToStartGame();
    ASSERT_TRUE(recording.shownWith);
    EXPECT_FLOAT_EQ(*recording.shownWith, GetParam().expected);
    EXPECT_EQ(recording.labelSkill1To10->GetText(), "7") << "the panel shows the set-up's own skill";

    // The slider moved while the panel is open marks the shown skill as overridden.
    skill->Owner().SetActive(true);
    skill->slider->SetValue(0.3f);
    EXPECT_EQ(recording.labelSkill1To10->GetText(), "7 (override)");
    EXPECT_EQ(StadiumLoads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchMakingSkillOverride, testing::ValuesIn(kOverrides),
                         testkit::CaseIndex());

// The panel's numbers: two decimals, a whole number without them.
TEST(MatchMakingDebugPanelNumbers, DropOnlyATrailingPointZeroZero) {
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case c : {Case{1.0f, "1"}, Case{0.5f, "0.50"}, Case{0.0f, "0"}, Case{0.75f, "0.75"},
                         Case{10.0f, "10"}, Case{0.1f, "0.10"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PanelMatchMakingDebugInfo::ShortNumber(c.value), c.shown);
    }
}

// A Production build: the same screens built on build data that says so.
class ProductionMatchMaking : public MatchMakingDebugPanel {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-production-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = engine::Resources::DataDirectory();
        std::filesystem::copy(previous_, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder_ / "resources" / "GameEngineBuildSettings.json";
        engine::Json settings = engine::Json::parse(std::ifstream(file));
        settings["buildType"] = "Production";
        std::ofstream(file, std::ios::trunc) << settings.dump();
        engine::Resources::SetDataDirectory(folder_);
        MatchMakingDebugPanel::SetUp();
    }
    void TearDown() override {
        // The next test's build is no Production build: it would read the switch.
        auto* storage = courtrover::GameEngineStorage::Instance();
        storage->plist.Remove(courtrover::GameProfile::Instance()->debugMatchCreator.StorageKey());
        storage->Save(true);
        engine::Resources::SetDataDirectory(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

TEST_F(ProductionMatchMaking, NeverShowsTheDebugToolsEvenWithTheSwitchStoredOn) {
    ASSERT_TRUE(courtrover::GameEngine::IsProductionBuild());
    // Stored by an earlier debug build; a Production build does not store it itself.
    courtrover::GameEngineStorage::Instance()->plist.setBool(
        courtrover::GameProfile::Instance()->debugMatchCreator.StorageKey(), true);
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(RunToStartGame());
    EXPECT_EQ(StadiumLoads(), 1u);
    EXPECT_FALSE(menu->panelMatchMakingDebugInfo) << "the build leaves the panel out";
    EXPECT_FALSE(menu->panelOpponentSkill);
}

}  // namespace
}  // namespace matchmenustest
