// The tester's match-making tools in the menu scene as the game builds it: with the match-creator switch on
// and the back end's match-making diagnostics in the set-up, the stadium waits for the debug panel to be
// closed; the opponent-skill slider's value reaches the panel as the skill override.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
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
    // The base set-up already carries SkillWin 0.5; the 1-to-10 skill is an entry of its own, so
    // the panel's two skill labels read two separate values.
    engine::Json configuration = Configuration();
    configuration["Opponent"]["Skill1To10"] = 7;
    configuration["OpponentTeamConfiguration"] = {{"TeamName", "RIVALS"}};
    // Without diagnostics the entry is absent rather than empty, and that absence is what lets the
    // stadium load at once even with the switch on.
    if (withDiagnostics)
        configuration["MatchMakingDebugInfo"] = {{"GamesPlayed", 12},
                                                 {"WinLooseRecordInfo", {{"WinLooseRecord", 3}}},
                                                 {"TeamStrengthPercentageRange", {90, 110}},
                                                 {"WLSequence", "WWL"}};
    return configuration;
}

// OpenMatchMaking has to run before Panel, PanelShown or RunToStartGame, since it sets the menu
// they dereference. RunToStartGame then steps the screen to its one outcome: a stadium load,
// counted from the player events sent, or the panel showing.
class MatchMakingDebugPanel : public MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        // StadiumLoads counts the screen's debug events, and the fixture's Debugging entry does
        // not name this flag. It is set after the base SetUp because the sign-in there is what
        // brings the title data.
        account->titleData->Debugging.SendEventOnMatchMenuChange = true;
    }
    // The profile is a singleton that outlives the fixture, so a switch left on would reach the
    // next test.
    void TearDown() override { courtrover::GameProfile::Instance()->debugMatchCreator.setValue(false); }

    // Match-making opens, and the back end answers with the set-up given.
    void OpenMatchMaking(const engine::Json& configuration) {
        // Queued before the screen opens, because a "StartMatch" that finds its queue empty is
        // answered with an error. One answer serves one send: the responder takes it off the
        // queue.
        Answer("StartMatch", engine::Json{{"MatchConfiguration", configuration}});
        manager->ShowMatchScreen(nullptr, true);
        menu = manager->MenuMatch.Get();
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // Null when the build leaves the panel out, which is why PanelShown tests the pointer before
    // it asks for the owner.
    PanelMatchMakingDebugInfo* Panel() const { return menu->panelMatchMakingDebugInfo.Get(); }
    bool PanelShown() const { return Panel() && Panel()->Owner().ActiveInHierarchy(); }
    // How often the screen set off to the stadium.
    size_t StadiumLoads() const {
        // The count runs over the transport's whole request log since sign-in, so it adds up
        // across a test: 1 after a close means that nothing loaded earlier either. An event
        // without an action counts as no load.
        size_t loads = 0;
        for (const engine::Json& body :
             accounttest::PlayerEventsNamed(*transport, "player_match_menus_debug"))
            if (body.value("action", "") == "LoadStadium") ++loads;
        return loads;
    }
    // The screen's whole timeline, from the request to its last event ("StartGame"), which either loads
    // the stadium or shows the panel. Whether the panel was seen before that.
    bool RunToStartGame() {
        // Remembers a panel seen in any state before LoadingScene. The wait stops at the first
        // frame with a load or a panel, so a panel that came too early would end it with true
        // returned and the state check below failing as well.
        bool panelBefore = false;
        const bool ended = harness.StepUntil(
            [&] {
                // The state is read before the end condition, in the same frame: a panel that
                // appears once the state is LoadingScene leaves the result false, as the tests
                // expect of a panel held back until the end.
                if (menu->state != MenuMatch::State::LoadingScene) panelBefore = panelBefore || PanelShown();
                return StadiumLoads() > 0 || PanelShown();
            },
            30 * 60);
        // Running out of steps, 1800 at most, is reported here, so a stalled timeline is not
        // mistaken for one that ended without the panel.
        EXPECT_TRUE(ended) << "the timeline reaches its end";
        EXPECT_EQ(menu->state, MenuMatch::State::LoadingScene);
        return panelBefore;
    }

    // Belongs to the scene, not to the fixture; null until OpenMatchMaking or the test itself sets
    // it.
    MenuMatch* menu = nullptr;
};

TEST_F(MatchMakingDebugPanel, HoldsTheStadiumUntilClosedThenRebuildsTheOpponentFromItsSetUpAndLoadsOnce) {
    // The switch and the diagnostics are both needed for the panel; the AtOnce cases further down
    // take away one at a time.
    courtrover::GameProfile::Instance()->debugMatchCreator.setValue(true);
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(RunToStartGame()) << "hidden while the match is made";
    ASSERT_TRUE(PanelShown());
    // The set-up's own skill, and the back end's values kept as the panel's starting values.
    EXPECT_EQ(Panel()->labelSkill->GetText(), "0.50");
    // This 7 comes from Skill1To10 and the "0.50" above from SkillWin; neither is worked out from
    // the other in the set-up.
    EXPECT_EQ(Panel()->labelSkill1To10->GetText(), "7");
    EXPECT_FLOAT_EQ(Panel()->originalValueSkill, 0.5f);
    EXPECT_EQ(Panel()->originalValueSkill1To10, 7);
    // Stops the test before the dereferences below, which need a set-up in the panel.
    ASSERT_TRUE(Panel()->matchConfiguration);
    const auto& diagnostics = *Panel()->matchConfiguration->MatchMakingDebugInfo;
    EXPECT_EQ(diagnostics.GamesPlayed, 12);
    EXPECT_EQ(diagnostics.WinLooseRecordInfo->WinLooseRecord, 3);
    EXPECT_EQ(diagnostics.TeamStrengthPercentageRange, (std::vector<int32_t>{90, 110}));
    EXPECT_EQ(diagnostics.WLSequence, "WWL");

    // Time alone must not release the stadium: with nobody closing the panel there is still no
    // load, and the menu stays open.
    harness.Advance(5);
    EXPECT_EQ(StadiumLoads(), 0u);
    EXPECT_FALSE(menu->IsSpinnerActive()) << "no loading spinner";
    EXPECT_TRUE(menu->IsOpen());

    // What the tester changed in the panel's set-up is the opponent the match is played against.
    Panel()->matchConfiguration->OpponentTeamConfiguration->TeamName = "EDITED";
    // Held as a shared pointer so that the old team stays alive until the comparison below. Were
    // it freed, a new team could be given the same address and pass for the old one. The edit is
    // already made at this point, yet the built team still says RIVALS.
    const auto teamBefore = courtrover::TeamManager::Instance()->teamOpponent;
    ASSERT_TRUE(teamBefore);
    EXPECT_EQ(teamBefore->teamConfiguration.TeamName, "RIVALS");
    engine::Transform* close = Panel()->GetTransform().Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    // The click goes through the event system to the button, so the button's wiring is tested
    // along with the handler. The checks that follow take no step first: load, spinner, hidden
    // panel and new team all come about within the click.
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
    // A step before counting again, so that a load put off to the next frame would show up too.
    harness.Step();
    EXPECT_EQ(StadiumLoads(), 1u);
}

// Left showing by an earlier visit, both tools are hidden as the screen opens; the slider row again as the
// match is asked for.
TEST_F(MatchMakingDebugPanel, OpeningHidesBothToolsAndAskingForTheMatchHidesTheSlider) {
    // Fetched here by hand, as both tools have to be showing before OpenMatchMaking opens the
    // screen and sets the pointer.
    menu = manager->MenuMatch.Get();
    ASSERT_TRUE(menu->panelMatchMakingDebugInfo && menu->panelOpponentSkill);
    menu->panelMatchMakingDebugInfo->Owner().SetActive(true);
    menu->panelOpponentSkill->Owner().SetActive(true);
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(menu->panelMatchMakingDebugInfo->Owner().ActiveSelf());
    EXPECT_FALSE(menu->panelOpponentSkill->Owner().ActiveSelf());

    // Shown once more after the opening has hidden it, so that the row found hidden below can only
    // have been hidden after this point, on the way to the request.
    menu->panelOpponentSkill->Owner().SetActive(true);
    // Stops at the first frame with a "StartMatch" in the request log, which ties the hiding to
    // the asking and not to some later stage of the timeline.
    ASSERT_TRUE(harness.StepUntil([this] { return !Sent("StartMatch").empty(); }, 6 * 60));
    EXPECT_FALSE(menu->panelOpponentSkill->Owner().ActiveSelf());
}

// One row for each condition that is missing: {false, true} has diagnostics but no switch, {true,
// false} has the switch but no diagnostics.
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
    // False here rules out a panel before the loading state; the PanelShown check below rules out
    // one that came together with the load.
    EXPECT_FALSE(RunToStartGame());
    EXPECT_EQ(StadiumLoads(), 1u);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(menu->IsSpinnerActive());
}

// The rows' own names contain spaces, which GoogleTest does not accept in a test name, so
// CaseIndex supplies the names.
INSTANTIATE_TEST_SUITE_P(Table, MatchMakingDebugPanelAtOnce, testing::ValuesIn(kAtOnce),
                         testkit::CaseIndex());

// Records the skill override each showing is handed.
class RecordingDebugPanel : public PanelMatchMakingDebugInfo {
public:
    // Empty until Show is called, which keeps "never shown" apart from "shown with -1", the value
    // that stands for no override.
    std::optional<float> shownWith;
    void Show(const courtrover::MatchConfiguration& configuration, std::function<void()> closed,
              float skillOverride) override {
        // Noted before the call is passed on; the real Show still runs, so the label checks see
        // what the panel itself writes.
        shownWith = skillOverride;
        PanelMatchMakingDebugInfo::Show(configuration, std::move(closed), skillOverride);
    }
};

// An empty moveTo leaves the slider untouched, and valueText is then not looked at. Expected is
// what Show must receive: -1 for no override, which keeps 0 free as a value the tester may really
// choose.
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
    // Copied while Panel() still returns the screen's own panel. After the next line it returns
    // the recording one, whose label would be copied onto itself. This label alone is handed over,
    // as it is the one the test reads.
    recording.labelSkill1To10 = Panel()->labelSkill1To10;
    // Both components sit on the same object, so PanelShown, which asks the owner, gives the right
    // answer for either of them.
    menu->panelMatchMakingDebugInfo = &recording;
    courtrover::PanelOpponentSkill* skill = menu->panelOpponentSkill.Get();
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->slider);
    if (GetParam().moveTo) {
        // Moved once the match is made (opening and asking hide the row), as a tester at the slider would.
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->state == MenuMatch::State::StartingMatch; }, 8 * 60));
        skill->Owner().SetActive(true);
        // Goes by way of 0.5 so that the second call is a real change of value in both cases,
        // including the move to 0.0, where a slider already at its lowest end would have nothing
        // to change.
        skill->slider->SetValue(0.5f);
        skill->slider->SetValue(*GetParam().moveTo);
        EXPECT_EQ(skill->labelValue->GetText(), GetParam().valueText);
    }
    // The result is not needed here, but the checks inside still apply: the timeline must end, and
    // in the loading state.
    RunToStartGame();
    ASSERT_TRUE(recording.shownWith);
    EXPECT_FLOAT_EQ(*recording.shownWith, GetParam().expected);
    // Holds for a moved slider as well: with an override of 0.8 handed over, the label still reads
    // "7" when the panel opens.
    EXPECT_EQ(recording.labelSkill1To10->GetText(), "7") << "the panel shows the set-up's own skill";

    // The slider moved while the panel is open marks the shown skill as overridden.
    skill->Owner().SetActive(true);
    // This move comes after Show, so it reaches the label through the open panel and not through
    // the override already recorded.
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
    // Two decimals are written first and a ".00" is then dropped as a whole: 1 gives "1.00" and so
    // "1", while 0.5 keeps its last zero as "0.50". The 10 shows that zeros before the point stay.
    for (const Case c : {Case{1.0f, "1"}, Case{0.5f, "0.50"}, Case{0.0f, "0"}, Case{0.75f, "0.75"},
                         Case{10.0f, "10"}, Case{0.1f, "0.10"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PanelMatchMakingDebugInfo::ShortNumber(c.value), c.shown);
    }
}

// The panel's fill and its editing, on a set-up with every diagnostic: the tester's taps and slider moves
// observed in the texts, the set-up and the requests sent.
class MatchMakingDebugEditing : public MatchMakingDebugPanel {
protected:
    static engine::Json FullConfiguration(const engine::Json& record) {
        engine::Json configuration = DebugConfiguration(true);
        // The opponent's tier is 3 and the diagnostics' tier below is 2, so a label reading "3"
        // proves which of the two it was filled from.
        configuration["Opponent"]["Tier"] = 3;
        configuration["Opponent"]["BehaviorDefending"] = 0.25;
        // An ID that matches no known formation, for the slider case that has to fall back to the
        // first one.
        configuration["OpponentTeamConfiguration"]["Formation"] = {{"ItemID", "NoSuchFormation"}};
        // Replaces the shorter diagnostics from DebugConfiguration as a whole instead of adding to
        // them. The record is left to the caller, since the text beside it depends on what it
        // holds.
        configuration["MatchMakingDebugInfo"] = {{"GamesPlayed", 12},
                                                 {"TargetTeamStrengthMin", 90},
                                                 {"TargetTeamStrengthMax", 120},
                                                 {"TeamStrength", 100},
                                                 {"WinRate", 55},
                                                 {"Tier", 2},
                                                 {"WinLooseRecordInfo", record},
                                                 {"TeamStrengthPercentageRange", {90, 110}},
                                                 {"WLSequence", "WWL"}};
        return configuration;
    }
    void SetUp() override {
        MatchMakingDebugPanel::SetUp();
        // Takes the place of the real request: it keeps the request and both callbacks and answers
        // nothing, so a test can look at the waiting state before it calls onReply or onFailure
        // itself.
        PanelMatchMakingDebugInfo::SetRequester(
            [this](const courtrover::PullMatchConfigurationRequest& request,
                   std::function<void(const courtrover::MatchConfiguration&)> reply,
                   std::function<void()> failed) {
                sent.push_back(engine::ToJson(request));
                onReply = std::move(reply);
                onFailure = std::move(failed);
            });
    }
    void TearDown() override {
        // The requester is static and captures this fixture, so it has to be emptied before the
        // fixture is gone.
        PanelMatchMakingDebugInfo::SetRequester({});
        MatchMakingDebugPanel::TearDown();
    }
    // Each reduction has a different number, so two swapped in the label's text would be noticed.
    void OpenPanel(const engine::Json& record = {{"WinLooseRecord", 3},
                                                 {"NoPlayDeduction", 1},
                                                 {"PurchaseReduction", 2},
                                                 {"TeamUpgradeReduction", 3},
                                                 {"NewTierReduction", 4}}) {
        courtrover::GameProfile::Instance()->debugMatchCreator.setValue(true);
        OpenMatchMaking(FullConfiguration(record));
        RunToStartGame();
        ASSERT_TRUE(PanelShown());
    }
    // A finger down and up again, a frame each.
    void Touch() {
        // Each report gets a step of its own, so that one frame sees the button down and a later
        // one sees it lifted.
        engine::Input::ReportMouseButton(0, true);
        harness.Step();
        engine::Input::ReportMouseButton(0, false);
        harness.Step();
    }
    courtrover::PanelOpponentSkill& Row() { return *Panel()->sliderRow; }

    // The requests asked for, and the answers of the last.
    std::vector<engine::Json> sent;
    // Empty until a request has been made, and calling an empty std::function throws; the tests
    // first assert that exactly one request was sent.
    std::function<void(const courtrover::MatchConfiguration&)> onReply;
    std::function<void()> onFailure;
};

TEST_F(MatchMakingDebugEditing, FillsEveryTextOfTheDiagnostics) {
    OpenPanel();
    PanelMatchMakingDebugInfo& panel = *Panel();
    EXPECT_EQ(panel.labelMode->GetText(), "CR");
    EXPECT_EQ(panel.labelGamesPlayed->GetText(), "12");
    EXPECT_EQ(panel.labelOpponentTier->GetText(), "3");
    EXPECT_EQ(panel.labelTeamStrength->GetText(), "100");
    EXPECT_EQ(panel.labelTargetTeamStrength->GetText(), "90 - 120");
    EXPECT_EQ(panel.labelDefending->GetText(), "0.25");
    EXPECT_EQ(panel.labelWinRate->GetText(), "55");
    EXPECT_EQ(panel.labelWinLooseRecord->GetText(), "3*");
    // The star after the "3" refers to this line, which lists the record's four reductions, each
    // with a minus sign.
    EXPECT_EQ(panel.labelWinLooseRecordExtra->GetText(),
              "* (-1 NO PLAY, -2 PURCHASE, -3 UPGRADE, -4 NEW TIER)");
    EXPECT_EQ(panel.labelTeamStrengthPercentageRange->GetText(), "90% - 110%");
    EXPECT_EQ(panel.labelWLSequence->GetText(), "WWL");
    EXPECT_TRUE(panel.panelModeCR->ActiveSelf());
    EXPECT_FALSE(panel.panelModePR->ActiveSelf());

    // Fills the open panel again without reopening the screen. This record has no reductions but
    // the first-games mark, so the extra text changes to the other wording.
    panel.SetFromMatchConfiguration(engine::FromJson<courtrover::MatchConfiguration>(FullConfiguration(
                                        {{"WinLooseRecord", 2}, {"UseLowestRecordFirstGames", true}})),
                                    0);
    EXPECT_EQ(panel.labelWinLooseRecordExtra->GetText(), "* (FIRST GAMES)");
    auto withoutRecord = FullConfiguration({});
    // Takes the entry out altogether, so the set-up has no record at all rather than an empty one.
    withoutRecord["MatchMakingDebugInfo"].erase("WinLooseRecordInfo");
    panel.SetFromMatchConfiguration(engine::FromJson<courtrover::MatchConfiguration>(withoutRecord), 0);
    EXPECT_FALSE(panel.labelWinLooseRecordExtra->Owner().ActiveSelf()) << "no record, no extra text";
}

TEST_F(MatchMakingDebugEditing, ATapSetsTheSliderRowsRangeAndValueForTheValueTapped) {
    OpenPanel();
    ASSERT_TRUE(Panel()->sliderRow);
    // A negative max and null texts mean "not checked". The formation row uses both, because its
    // upper end depends on how many formations are known.
    struct Case {
        PanelMatchMakingDebugInfo::Editable editable;
        float min, max, value;
        bool whole, limitsShown;
        const char* minText;
        const char* maxText;
    };
    using E = PanelMatchMakingDebugInfo::Editable;
    // The starting values come from FullConfiguration: tier 3 from the opponent, strength 100 from
    // the diagnostics, defending 0.25 from the opponent.
    for (const Case& c : {Case{E::Tier, 1, 5, 3, true, true, "1", "5"},
                          Case{E::TeamStrength, 40, 500, 100, true, true, "40", "500"},
                          Case{E::Defending, 0, 1, 0.25f, false, true, "0", "1"},
                          // A formation that names none known sits at the first.
                          Case{E::Formation, 0, -1, 0, true, false, nullptr, nullptr}}) {
        // The taps follow one another on the same open panel, so each has to replace all that the
        // last one set. Defending comes after TeamStrength: if the row kept whole numbers, 0.25
        // could not be its value.
        Panel()->OnEditableTextClicked(c.editable);
        const engine::Slider& slider = *Row().slider;
        SCOPED_TRACE(static_cast<int>(c.editable));
        EXPECT_TRUE(Row().Owner().ActiveSelf());
        EXPECT_EQ(slider.WholeNumbers(), c.whole);
        EXPECT_FLOAT_EQ(slider.MinValue(), c.min);
        if (c.max >= 0) {
            EXPECT_FLOAT_EQ(slider.MaxValue(), c.max);
        }
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
        EXPECT_EQ(Row().labelMin->Owner().ActiveSelf(), c.limitsShown);
        if (c.minText) {
            EXPECT_EQ(Row().labelMin->GetText(), c.minText);
            EXPECT_EQ(Row().labelMax->GetText(), c.maxText);
        }
        EXPECT_EQ(Panel()->selectedValue->GetColor(), (engine::Color{0, 1, 1, 1}))
            << "the tapped value is marked";
    }
}

TEST_F(MatchMakingDebugEditing, MovingTheSkillWritesTheSetUpAtOnceWithoutARequest) {
    OpenPanel();
    Panel()->OnEditableTextClicked(PanelMatchMakingDebugInfo::Editable::Skill);
    Row().slider->SetValue(0.8f);
    Row().slider->SetValue(0.5f);
    // Lifting the finger is the moment at which a moved tier sends its request, so an empty list
    // after a full touch shows that the skill sends none.
    Touch();
    EXPECT_EQ(Panel()->labelSkill->GetText(), "0.50");
    EXPECT_FLOAT_EQ(Panel()->matchConfiguration->Opponent.SkillWin, 0.5f);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Row().sliderValueChanged) << "the panel's moves are no skill override";
}

TEST_F(MatchMakingDebugEditing, AMovedTierAsksOnceWhenTheFingerIsLiftedAndTheReplyBecomesTheMatch) {
    OpenPanel();
    // The reply differs from the set-up in tier (4, not 3), strength (321, not 100) and record (5,
    // not 3), so each check below can tell the reply's values from the old ones.
    engine::Json reply = FullConfiguration({{"WinLooseRecord", 5}});
    reply["Opponent"]["Tier"] = 4;
    reply["MatchMakingDebugInfo"]["TeamStrength"] = 321;
    Panel()->OnEditableTextClicked(PanelMatchMakingDebugInfo::Editable::Tier);
    engine::Input::ReportMouseButton(0, true);
    harness.Step();
    // Three moves under one finger; the single request must carry the last of them, 4, and not the
    // 5 passed on the way.
    Row().slider->SetValue(4);
    Row().slider->SetValue(5);
    Row().slider->SetValue(4);
    harness.Step();
    EXPECT_TRUE(sent.empty()) << "nothing while the finger is down";
    engine::Input::ReportMouseButton(0, false);
    harness.Step();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent[0].items())
        keys.push_back(key);
    // Compared in the order the request holds its keys, unsorted, so a reordered field fails here
    // as well as a missing or renamed one.
    EXPECT_EQ(keys, (std::vector<std::string>{"behaviourDefending", "behaviourRunning", "behaviourPassing",
                                              "behaviourShooting", "opponentFormation",
                                              "opponentTargetStrength", "opponentSkill", "PlayerTeamStrength",
                                              "PlayerPlayersStrengths", "opponentTier", "Segment"}));
    EXPECT_EQ(sent[0]["opponentTier"], 4);
    // The tier alone was moved; the other fields go out with the set-up's values, 100 and 0.25.
    EXPECT_EQ(sent[0]["opponentTargetStrength"], 100);
    EXPECT_EQ(sent[0]["behaviourDefending"], 0.25);
    EXPECT_TRUE(menu->IsSpinnerActive()) << "updating the opponent";
    onReply(engine::FromJson<courtrover::MatchConfiguration>(reply));
    EXPECT_FALSE(menu->IsSpinnerActive());
    EXPECT_EQ(Panel()->labelTeamStrength->GetText(), "321");
    EXPECT_EQ(Panel()->labelWinLooseRecord->GetText(), "5*");
    EXPECT_EQ(courtrover::MatchManager::Instance()->GetMatchConfiguration()->Opponent.Tier, 4);
    // The slider's 4 is now the tier of the match too, so another touch finds nothing that
    // differs.
    Touch();
    EXPECT_EQ(sent.size(), 1u) << "an unchanged value asks nothing";
}

TEST_F(MatchMakingDebugEditing, AFailedRequestKeepsTheSetUpAndClosingBuildsTheOpponentFromIt) {
    OpenPanel();
    Panel()->OnEditableTextClicked(PanelMatchMakingDebugInfo::Editable::TeamStrength);
    engine::Input::ReportMouseButton(0, true);
    harness.Step();
    Row().slider->SetValue(250);
    engine::Input::ReportMouseButton(0, false);
    harness.Step();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(menu->IsSpinnerActive());
    onFailure();
    EXPECT_FALSE(menu->IsSpinnerActive()) << "the spinner closes";
    EXPECT_EQ(Panel()->labelTeamStrength->GetText(), "250") << "the panel keeps its values";
    // The label and the set-up part here: the label keeps the tester's 250, while the diagnostics
    // stay at 100 because no reply has replaced them.
    EXPECT_EQ(Panel()->matchConfiguration->MatchMakingDebugInfo->TeamStrength, 100);
    EXPECT_EQ(courtrover::MatchManager::Instance()->GetMatchConfiguration()->Opponent.Tier, 3);
    // A failed request must not block the way on: closing still loads the stadium once.
    Panel()->OnCloseClicked();
    EXPECT_EQ(StadiumLoads(), 1u);
}

// A Production build: the same screens built on build data that says so.
class ProductionMatchMaking : public MatchMakingDebugPanel {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "courtrover-production-XXXXXX").string();
        // mkdtemp writes the folder's final name over the six X's, which is why the pattern is a
        // string that can be changed and is read again below.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = engine::Resources::DataDirectory();
        // The whole data folder is copied so that the build type can be changed without touching
        // the data the other tests read.
        std::filesystem::copy(previous_, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder_ / "resources" / "GameEngineBuildSettings.json";
        engine::Json settings = engine::Json::parse(std::ifstream(file));
        settings["buildType"] = "Production";
        // The reading stream above and this writing one are temporaries that close at the end of
        // their statements: the file is no longer being read when it is truncated, and is fully
        // written before the data directory changes.
        std::ofstream(file, std::ios::trunc) << settings.dump();
        // Has to come before the base SetUp, which registers the game and loads the menu scene
        // from this data.
        engine::Resources::SetDataDirectory(folder_);
        MatchMakingDebugPanel::SetUp();
    }
    void TearDown() override {
        // The next test's build is no Production build: it would read the switch.
        auto* storage = courtrover::GameEngineStorage::Instance();
        // Removes the key itself instead of setting the switch to false, so that nothing of it
        // stays in the storage, and saves so that the removal lasts.
        storage->plist.Remove(courtrover::GameProfile::Instance()->debugMatchCreator.StorageKey());
        storage->Save(true);
        // The old directory is put back before the copy is deleted, so the engine never points at
        // a folder that is gone.
        engine::Resources::SetDataDirectory(previous_);
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

TEST_F(ProductionMatchMaking, NeverShowsTheDebugToolsEvenWithTheSwitchStoredOn) {
    // The rest means something only if the edited settings took effect, so the test stops here if
    // they did not.
    ASSERT_TRUE(courtrover::GameEngine::IsProductionBuild());
    // Stored by an earlier debug build; a Production build does not store it itself.
    courtrover::GameEngineStorage::Instance()->plist.setBool(
        courtrover::GameProfile::Instance()->debugMatchCreator.StorageKey(), true);
    // With the diagnostics in the set-up and the switch stored on, the build type is all that can
    // keep the panel away.
    OpenMatchMaking(DebugConfiguration(true));
    EXPECT_FALSE(RunToStartGame());
    EXPECT_EQ(StadiumLoads(), 1u);
    // Stricter than hidden: the menu holds no panel at all, so any use of either pointer has to
    // allow for null.
    EXPECT_FALSE(menu->panelMatchMakingDebugInfo) << "the build leaves the panel out";
    EXPECT_FALSE(menu->panelOpponentSkill);
}

}  // namespace
}  // namespace matchmenustest
