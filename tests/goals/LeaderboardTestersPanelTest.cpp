// The leaderboard popup's testers' buttons behind the leaderboards' debug switch, pressed on the engine
// clock: what each sends, the spinner it waits under, whether the group is asked again, and the group the
// list then shows; and which board analytics hears the player chose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "engine/ui/Button.h"
#include "framework/GameProfile.h"
#include "goals/LeaderboardPopupFixture.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace goalstest {
namespace {

using engine::Json;

// Each test scripts the service's answers, opens the popup, presses a button and steps frames
// until the answer has reached the list. The switch lives in the game profile, so the tests that
// need the buttons set it before they open the popup.
class LeaderboardTesters : public LeaderboardPopup {
protected:
    void SetUp() override {
        LeaderboardPopup::SetUp();
        // A group as large as the leagues' is whole: only a forced refresh asks for it again.
        account->titleData->GameSettings_->LeagueSize = 20;
    }
    // Turns the switch off whether or not the test turned it on, so the next test starts without
    // the testers' buttons.
    void TearDown() override {
        courtrover::GameProfile::Instance()->debugLeaderboards.setValue(false);
        LeaderboardPopup::TearDown();
    }
    // Takes the popup through its closing steps and then deactivates its object, so that one test
    // can call Open again with another answer or another setting of the switch.
    void Close() {
        popup->SetIsOpen(false);
        popup->OnMenuClosed();
        popup->Owner().SetActive(false);
    }
    // Takes the name without its common prefix: "End" finds the child "ButtonDebugEnd" of the
    // debug panel.
    engine::Button& Button(const std::string& name) const {
        engine::Transform* found = popup->panelDebug->GetTransform().Find("ButtonDebug" + name);
        EXPECT_TRUE(found) << name;
        return *found->Owner().GetComponent<engine::Button>();
    }
    // The text counts only while the spinner is active and its canvas, panel and label all exist.
    // The fallback is a readable value that the tables can list as the expected result for buttons
    // that raise no spinner.
    std::string SpinnerText() const {
        const auto& canvas = popup->spinnerCanvas;
        return popup->IsSpinnerActive() && canvas && canvas->spinnerPanel && canvas->spinnerPanel->labelText
                   ? canvas->spinnerPanel->labelText->GetText()
                   : std::string("<no spinner>");
    }
    // Answers `function` with the group of the own place `place`, noting the spinner shown meanwhile.
    void AnswerWithGroup(const std::string& function, int place) {
        // The handler runs when the call is answered, after this method has returned, so
        // `function` and `place` are captured by value. Reading the spinner inside it catches the
        // text while the popup still waits.
        Answer(function, [this, function, place](const Json&) {
            during.push_back(function + ": " + SpinnerText());
            return Reply({{"League", Group(20, place)}});
        });
    }

    // One entry for each call answered through AnswerWithGroup, in the order of the answers. Tests
    // with several presses clear it before each one.
    std::vector<std::string> during;
};

// Checks the switch over two openings of the same popup, then the tab within the second one:
// league shows the panel, world hides it, and league brings it back.
TEST_F(LeaderboardTesters, TheButtonsShowOnlyOnTheLeagueTabWithTheSwitchOn) {
    AnswerLeague(Group(20, 5));
    Open();
    EXPECT_FALSE(popup->panelDebug->ActiveSelf()) << "no testers' buttons without the switch";
    Close();

    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    Open();
    // Stricter than ActiveSelf: the objects above the panel must be active too, so the buttons are
    // really on show.
    EXPECT_TRUE(popup->panelDebug->ActiveInHierarchy());
    popup->SelectLeaderboardType(popup->panelLeaderboardTypeWorld.Get(), true);
    EXPECT_FALSE(popup->panelDebug->ActiveSelf()) << "the world board has no league to move";
    popup->SelectLeaderboardType(popup->panelLeaderboardTypeLeague.Get(), true);
    EXPECT_TRUE(popup->panelDebug->ActiveSelf());
}

// Two kinds of button share the table. NewLeague, End, Up and Down wait under a spinner and are
// followed by one forced "QueryLeague"; Promote, Stay and Demote raise no spinner and ask nothing
// further, so their new place can come only from the answer to their own call.
TEST_F(LeaderboardTesters, EachButtonSendsItsActionUnderItsSpinnerAndTheListShowsTheGroupItBrought) {
    struct Case {
        const char* button;
        const char* function;
        // Only the keys listed here are compared, so further keys in the sent argument do not fail
        // the case.
        Json argument;
        // Its dots are the spinner's own, drawn apart.
        const char* spinner;
        // "QueryLeague" sent after the button's own call: the forced refresh of the group.
        size_t refreshes;
    };
    const Case cases[] = {
        {"NewLeague", "StartNewLeague", {{"LeagueTimeInSeconds", 60}}, "END LEAGUE CYCLE", 1},
        {"End", "LeagueDebugAction", {{"Action", "End"}}, "SIMULATING", 1},
        {"Up", "LeagueDebugAction", {{"Action", "Up"}}, "SIMULATING", 1},
        {"Down", "LeagueDebugAction", {{"Action", "Down"}}, "SIMULATING", 1},
        {"Promote", "LeagueDebugAction", {{"Action", "Promote"}}, "<no spinner>", 0},
        {"Stay", "LeagueDebugAction", {{"Action", "Stay"}}, "<no spinner>", 0},
        {"Demote", "LeagueDebugAction", {{"Action", "Demote"}}, "<no spinner>", 0},
    };
    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    // Swaps between 10 and 3. The first case opens at 10 and is answered with 3, the second opens
    // at 3 and is answered with 10, so in each case the label has to change to pass.
    int place = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        AnswerLeague(Group(20, place));
        Open();
        // Makes sure the list starts from the old place; otherwise the check after the press could
        // pass without any change.
        ASSERT_EQ(popup->ownRow->labelRank->GetText(), std::to_string(place));
        // Drops what opening the popup sent, so the counts below cover the press alone.
        transport->ClearRequests();
        during.clear();
        place = place == 10 ? 3 : 10;
        AnswerWithGroup(c.function, place);
        // The refresh is given the same new place as the button's own call, so the final label is
        // the same on both paths and the count of "QueryLeague" calls tells them apart.
        AnswerWithGroup("QueryLeague", place);

        Button(c.button).Press();
        harness.StepFrames(5);
        // Lets time pass on the engine clock between the two runs of frames, so that the spinner
        // and a following refresh are over before the checks.
        harness.Advance(1.5);
        harness.StepFrames(5);
        const std::vector<Json> sent = Sent(c.function);
        ASSERT_EQ(sent.size(), 1u);
        for (const auto& [key, value] : c.argument.items())
            EXPECT_EQ(sent[0]["FunctionArgument"][key], value) << key;
        // The first entry belongs to the button's own call. A forced refresh adds a later one,
        // whose spinner is not compared.
        ASSERT_FALSE(during.empty());
        EXPECT_EQ(during[0], std::string(c.function) + ": " + c.spinner);
        EXPECT_EQ(Sent("QueryLeague").size(), c.refreshes);
        EXPECT_FALSE(popup->IsSpinnerActive());
        EXPECT_EQ(popup->ownRow->labelRank->GetText(), std::to_string(place))
            << "the list follows the answer";
        Close();
    }
}

// Add and set both travel inside "QueryLeague", told apart by the request's tag and its "Set"
// value. The answer already carries the changed group, so no second query follows.
TEST_F(LeaderboardTesters, AWonMatchsPointsAreAddedOrSetThroughTheGroupsOwnRequest) {
    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    AnswerLeague(Group(20, 10));
    Open();
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "set" : "add");
        transport->ClearRequests();
        during.clear();
        // The list starts at 10, goes to 4 after adding and to 9 after setting. Each step expects
        // a new number, so a stale label cannot pass.
        AnswerWithGroup("QueryLeague", set ? 9 : 4);
        Button(set ? "SetWin" : "AddWin").Press();
        harness.StepFrames(5);
        const std::vector<Json> sent = Sent("QueryLeague");
        ASSERT_EQ(sent.size(), 1u) << "the group the points brought is shown as it came";
        const Json& request = sent[0]["FunctionArgument"]["Request"];
        EXPECT_EQ(request["Tag"], set ? "SimulateSetWin" : "SimulateAddWin");
        EXPECT_EQ(request["LeaderPointsWon"], set ? popup->debugSetWinPoints : popup->debugAddWinPoints);
        // A missing "Set" reads as false, so the add request may leave the key out.
        EXPECT_EQ(request.value("Set", false), set);
        // Compares the whole list, so it also proves that exactly one call was answered while the
        // spinner showed this text.
        EXPECT_EQ(during, std::vector<std::string>{"QueryLeague: SIMULATING GAME"});
        harness.Advance(1.5);
        harness.StepFrames(5);
        EXPECT_FALSE(popup->IsSpinnerActive());
        EXPECT_EQ(popup->ownRow->labelRank->GetText(), set ? "9" : "4");
    }
}

// The service answers with an error instead of a group. The spinner must still close, no refresh
// may follow, and the own row keeps place 10.
TEST_F(LeaderboardTesters, ARefusedNewLeagueLeavesTheGroupAsItWas) {
    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    AnswerLeague(Group(20, 10));
    Open();
    transport->ClearRequests();
    Answer("StartNewLeague", ServiceError(1000, "InvalidArgs", "test accounts only"));
    Button("NewLeague").Press();
    harness.StepFrames(5);
    EXPECT_EQ(BodiesSentTo("StartNewLeague").size(), 1u);
    EXPECT_TRUE(BodiesSentTo("QueryLeague").empty()) << "nothing started, nothing to ask again";
    EXPECT_FALSE(popup->IsSpinnerActive());
    EXPECT_EQ(popup->ownRow->labelRank->GetText(), "10");
}

// Writes down the boards analytics hears the player chose.
class SelectionRecorder : public courtrover::GameEngineAnalyticsAdapter {
public:
    // A board with an entry for the player is written as its name, " #" and the position; one
    // without is written as the name alone.
    std::vector<std::string> events;
    void LeaderboardSelected(const courtrover::Leaderboard& board, const std::string& name) override {
        events.push_back(name +
                         (board.playerEntry ? " #" + std::to_string(board.playerEntry->Position) : ""));
    }
};

// Opening the popup counts as choosing the league and is heard once. A tester's refresh adds
// nothing, and the world board is heard only after its answers have arrived.
TEST_F(LeaderboardTesters, AnalyticsHearsEachChosenBoardOnceItIsShownAndNotItsRefreshes) {
    auto* hub = courtrover::GameEngineAnalytics::Instance();
    hub->enabledInit = hub->enabledEvents = true;
    auto* recorder = &hub->Owner().AddComponent<SelectionRecorder>();
    hub->analyticsFrameworks.emplace_back(recorder);
    // Its destructor takes the recorder off the hub's list however the test's scope is left, so
    // later tests do not report to it.
    struct Detach {
        courtrover::GameEngineAnalytics* hub;
        courtrover::GameEngineAnalyticsAdapter* recorder;
        ~Detach() {
            std::erase(hub->analyticsFrameworks,
                       engine::Ref<courtrover::GameEngineAnalyticsAdapter>(recorder));
        }
    } detach{hub, recorder};

    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    AnswerLeague(Group(20, 5));
    Open();
    EXPECT_EQ(recorder->events, std::vector<std::string>{"league"});
    // A tester's refresh of the shown league is no choice of the player's.
    AnswerWithGroup("LeagueDebugAction", 2);
    Button("End").Press();
    harness.StepFrames(5);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"league"});

    // The answers the world board needs are scripted before it is selected: the statistic's
    // version, the entries around the player and the top list.
    Answer("GetPlayerStatisticVersions", Data({{"StatisticVersions", Json::array({{{"Version", 4}}})}}));
    Answer(
        "GetLeaderboardAroundPlayer",
        Data({{"Leaderboard", Json::array({{{"PlayFabId", Own()}, {"StatValue", 70}, {"Position", 1}}})}}));
    // The top list is empty, so the player's entry can come only from the answer around the
    // player.
    Answer("GetLeaderboard", Data({{"Leaderboard", Json::array()}}));
    popup->SelectLeaderboardType(popup->panelLeaderboardTypeWorld.Get(), true);
    // No frame has run since the selection, so no answer can have been taken yet.
    EXPECT_EQ(recorder->events, std::vector<std::string>{"league"}) << "not before the board answers";
    harness.StepFrames(10);
    // The service sent Position 1 and the recorder prints the board's own value unchanged, so "#2"
    // shows that the board holds the place counted from 1.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"league", "World #2"}));
}

}  // namespace
}  // namespace goalstest
