// The testers' match-making panel in the whole game against the local back end over loopback: a test
// account's start brings the diagnostics, the panel opens in place of the stadium, and a tier moved on it
// asks "MatchGetCustomConfiguration" once the finger lifts. The back end's new opponent shows in the panel
// and becomes the match about to be played, under the same match id; refused, the panel and the match keep
// what they had.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/DatabaseRows.h"
#include "kit/TestFilesFolder.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match_screens/screens/MenuMatch.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::MenuManager;
using courtrover::PanelMatchMakingDebugInfo;

class MatchCreatorAgainstBackend : public e2e::GameAgainstBackend {
protected:
    MatchCreatorAgainstBackend() {
        std::filesystem::create_directories(folder.Path());
        backendDatabasePath = (folder.Path() / "backend.db").string();
    }
    void TearDown() override {
        courtrover::GameProfile::Instance()->debugMatchCreator.setValue(false);
        GameAgainstBackend::TearDown();
    }
    void SetTestUser(bool on) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(PlayerID(), on));
        ASSERT_TRUE(store.Commit());
    }
    // The set-up the back end keeps on the started match.
    engine::Json KeptSetUp(const std::string& matchId) {
        const auto rows = testkit::DatabaseRows(backendDatabasePath,
                                                "SELECT reply FROM function_replies WHERE execute_id = ?1",
                                                "#Match/" + matchId, 1);
        return rows.size() == 1 ? engine::Json::parse(rows[0][0])["MatchConfiguration"] : engine::Json();
    }
    // The tester moves the tier slider with the finger down, then lifts it.
    void MoveTierTo(PanelMatchMakingDebugInfo& panel, float tier) {
        panel.OnEditableTextClicked(PanelMatchMakingDebugInfo::Editable::Tier);
        engine::Input::ReportMouseButton(0, true);
        harness.Step();
        panel.sliderRow->slider->SetValue(tier);
        harness.Step();
        engine::Input::ReportMouseButton(0, false);
        harness.Step();
    }

    testkit::TestFilesFolder folder{"match-creator-backend"};
};

TEST_F(MatchCreatorAgainstBackend, AMovedTierBringsTheBackEndsNewOpponentIntoThePanelAndTheMatch) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    SetTestUser(true);
    LoginToMainMenu();
    courtrover::GameProfile::Instance()->debugMatchCreator.setValue(true);

    MenuManager::Current()->ShowMatchScreen(nullptr, true);
    courtrover::MenuMatch* making = MenuManager::Current()->MenuMatch.Get();
    PanelMatchMakingDebugInfo* panel = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        panel = making->panelMatchMakingDebugInfo.Get();
        return panel && panel->Owner().ActiveInHierarchy();
    })) << "a test account's start carries the diagnostics";
    courtrover::MatchManager* matches = courtrover::MatchManager::Instance();
    const std::string matchId = matches->GetMatchID().value_or("");
    ASSERT_FALSE(matchId.empty());
    ASSERT_EQ(panel->labelOpponentTier->GetText(), "1");
    const std::string startOpponent = matches->GetMatchConfiguration()->Opponent.Name;

    // Refused for a player of no test account: the spinner closes, the panel and the match stay.
    SetTestUser(false);
    MoveTierTo(*panel, 2);
    EXPECT_EQ(panel->labelOpponentTier->GetText(), "2") << "the slider's text";
    ASSERT_TRUE(FramesUntil([&] { return !making->IsSpinnerActive(); }));
    EXPECT_EQ(panel->matchConfiguration->Opponent.Tier, 1);
    EXPECT_EQ(matches->GetMatchConfiguration()->Opponent.Tier, 1);
    EXPECT_EQ(matches->GetMatchConfiguration()->Opponent.Name, startOpponent);
    EXPECT_EQ(KeptSetUp(matchId)["Opponent"]["Tier"], 1) << "the back end changed nothing";

    // A test account's ask: the back end's opponent of tier 3 for the same match.
    SetTestUser(true);
    MoveTierTo(*panel, 3);
    ASSERT_TRUE(FramesUntil([&] { return panel->matchConfiguration->Opponent.Tier == 3; }));
    EXPECT_FALSE(making->IsSpinnerActive());
    EXPECT_EQ(panel->labelOpponentTier->GetText(), "3");
    const courtrover::MatchConfiguration& played = *matches->GetMatchConfiguration();
    EXPECT_EQ(played.MatchID, matchId);
    EXPECT_EQ(played.Opponent.Tier, 3);
    EXPECT_EQ(played.Opponent.Name, "LENA LOB") << "the content's opponent of tier 3";
    const engine::Json kept = KeptSetUp(matchId);
    EXPECT_EQ(kept["Opponent"]["Tier"], 3);
    EXPECT_EQ(kept["MatchID"], matchId);
    EXPECT_EQ(panel->labelTeamStrength->GetText(),
              std::to_string(kept["MatchMakingDebugInfo"]["TeamStrength"].get<int>()));
}

}  // namespace
