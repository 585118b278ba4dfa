// The trophy cabinet in the menu scene, pressed through the interface's event system on the engine clock: the
// grid is built one trophy a frame, owned trophies first with the first of them chosen, seasonal ones apart;
// a locked trophy cannot be chosen; leaving the screen tells the back end once that the new ones were seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "account/PlayerAccountPlayerStats.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTrophy.h"
#include "competition/screens/PanelTrophyEntries.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuTrophy;
using courtrover::TrophyManager;
using courtrover::TrophyNode;
using engine::Json;

// "Cup" and "Slam" are at stake in the cup, "Season" (seasonal) in no tournament.
constexpr const char* kTournaments = R"({"MinRank":0,"Tournaments":[
  {"ID":"cup","Enabled":true,"Rounds":3,"Trophy":"Cup","StadiumID":"stadium_block"},
  {"ID":"slam","Enabled":true,"Rounds":2,"Trophy":"Slam","StadiumID":"stadium_block"}]})";
// Cup stands before Slam here, and without a win the grid keeps that order. A test in which Slam
// alone is owned therefore shows that owned trophies move to the front.
constexpr const char* kTrophies = R"({"Trophies":[
  {"ID":"Cup","DisplayName":"ROOKIE TROPHY"},{"ID":"Slam","DisplayName":"SLAM TROPHY","Rarity":3},
  {"ID":"Season","IsSeasonal":true}]})";

// Holds the trophy manager and the screen for the helpers. What the player owns comes from Hold; a
// test that does not call it sees a cabinet in which the trophies at stake are locked.
class TrophyCabinet : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Tournaments = Json::parse(kTournaments);
        account->titleData->Trophies = Json::parse(kTrophies);
        // Which trophies are at stake follows from the tournaments, so their definitions are set
        // and their manager is reset before the trophy manager reads the title data.
        courtrover::TournamentsManager::Instance()->Reset();
        trophies = TrophyManager::Instance();
        // Both managers outlive a test. The reset comes before the title data is read, so that
        // nothing held for the test before is mixed into the new state.
        trophies->Reset();
        trophies->OnTitleDataReceived();
        screen = manager->MenuTrophy.Get();
        ASSERT_TRUE(screen);
    }
    // Hands over the player's trophies as the back end's record, without a request.
    void Hold(const Json& records) {
        trophies->UpdateTrophies(
            engine::FromJson<courtrover::TrophiesInstances>(Json{{"Trophies", records}}));
    }
    // Lists the grid in its order, an owned trophy with "+" and a locked one with "-", so one
    // comparison covers content, order and locks.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (TrophyNode* node : screen->Nodes())
            ids.push_back(node->trophyID + (node->isLocked ? "-" : "+"));
        return ids;
    }
    static bool Active(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Null while the grid has no such trophy. As the grid grows over several frames, the tests let
    // the building finish before they use the result.
    TrophyNode* Node(const std::string& id) const {
        for (TrophyNode* node : screen->Nodes())
            if (node->trophyID == id) return node;
        return nullptr;
    }

    TrophyManager* trophies = nullptr;
    MenuTrophy* screen = nullptr;
};

TEST_F(TrophyCabinet, TheGridIsBuiltOneTrophyAFrameOwnedFirstWithTheFirstOwnedChosen) {
    // The seasonal record has an amount of 0, so it counts as not won; it appears neither among
    // the owned trophies nor among the locked ones.
    Hold(Json::array(
        {{{"TrophyID", "Slam"}, {"Amount", 2}, {"IsNew", true}, {"First", "2026-03-07T10:00:00Z"}},
         {{"TrophyID", "Season"}, {"Amount", 0}}}));
    // The menu is shown directly, so that the counting below starts before the first frame of the
    // building has run.
    manager->ShowMenu(screen);
    std::vector<size_t> counts;
    // Right after ShowMenu the building may not have begun. The check for empty counts forces at
    // least one step, without which the loop could end before it started.
    while (screen->IsBuilding() || counts.empty()) {
        harness.Step();
        counts.push_back(screen->Nodes().size());
        // Ends the loop with a failure if the building does not come to an end.
        ASSERT_LT(counts.size(), 200u);
    }
    // Each frame adds at most one node.
    for (size_t frame = 1; frame < counts.size(); ++frame)
        EXPECT_LE(counts[frame] - counts[frame - 1], 1u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Slam+", "Cup-"})) << "the seasonal one is not at stake";
    EXPECT_TRUE(Active(screen->panelSeasonsComingSoon));
    // Counts different trophies, not wins: the Slam won twice adds one, while its amount shows as
    // "X2" on its own node.
    EXPECT_EQ(screen->labelCollected->GetText(), "1");
    EXPECT_EQ(screen->labelLocked->GetText(), "1");
    ASSERT_EQ(screen->SelectedNode(), Node("Slam"));
    EXPECT_TRUE(Active(Node("Slam")->imageSelected));
    EXPECT_TRUE(Active(Node("Slam")->imageBadgeNew));
    EXPECT_EQ(Node("Slam")->labelCount->GetText(), "X2");
    EXPECT_FALSE(Active(Node("Cup")->labelCount->Owner())) << "no count without a win";
    EXPECT_EQ(screen->labelTrophyName->GetText(), "SLAM TROPHY\nTROPHY");
    // The day comes before the month: the record's 2026-03-07 is shown as 07/03/2026.
    EXPECT_EQ(screen->labelCollectDate->GetText(), "COLLECTED: 07/03/2026");
}

TEST_F(TrophyCabinet, ALockedTrophyCannotBeChosenAndWithoutAWinNothingIsChosen) {
    // No trophies are held, so there is nothing the screen could choose by itself.
    Open(screen);
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->IsBuilding(); }, 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cup-", "Slam-"}));
    EXPECT_EQ(screen->labelCollected->GetText(), "0");
    // The assertion says that the click reached the button. The refusal is the screen's own and
    // shows in the missing selection after it.
    ASSERT_TRUE(engine::EventSystem::Click(Node("Cup")->button->Owner()));
    harness.StepFrames(2);
    EXPECT_FALSE(screen->SelectedNode());
    EXPECT_FALSE(Active(screen->imageTrophy));
    EXPECT_FALSE(Active(screen->labelTrophyName->Owner()));
}

TEST_F(TrophyCabinet, ClickingAnOwnedTrophyChoosesItAndTheMarksFollow) {
    // Both records come without a date, which the last check relies on, and both are owned, so the
    // first of the grid, the Cup, is chosen at the start.
    Hold(Json::array({{{"TrophyID", "Cup"}, {"Amount", 1}}, {{"TrophyID", "Slam"}, {"Amount", 1}}}));
    Open(screen);
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->IsBuilding(); }, 60));
    ASSERT_EQ(screen->SelectedNode(), Node("Cup"));
    ASSERT_TRUE(engine::EventSystem::Click(Node("Slam")->button->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(screen->SelectedNode(), Node("Slam"));
    EXPECT_TRUE(Active(Node("Slam")->imageSelected));
    // The mark has to leave the former trophy as well; checking the new one alone would miss two
    // marks at once.
    EXPECT_FALSE(Active(Node("Cup")->imageSelected));
    EXPECT_EQ(screen->labelTrophyName->GetText(), "SLAM TROPHY\nTROPHY");
    EXPECT_FALSE(Active(screen->labelCollectDate->Owner())) << "a win without a date shows none";
}

TEST_F(TrophyCabinet, LeavingSendsTheViewedCallOnceAndReopeningBuildsAfresh) {
    Hold(Json::array({{{"TrophyID", "Cup"}, {"Amount", 1}, {"IsNew", true}}}));
    // The answer is empty, so it brings no new trophy state with it. That the count of new
    // trophies falls to 0 below is therefore the game's own doing.
    Answer("ThrophiesMarkViewed", Json::object());
    Open(screen);
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonBack->Owner()));
    ASSERT_TRUE(harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Closed; }));
    // Some frames after the closing let a late or repeated call show up before the calls are
    // counted.
    harness.StepFrames(5);
    EXPECT_EQ(Sent("ThrophiesMarkViewed").size(), 1u);
    EXPECT_EQ(trophies->CountNewTrophies(), 0);
    EXPECT_TRUE(screen->Nodes().empty()) << "the grid goes with the screen";

    // The second opening starts from an empty grid, so the lock states and the new marks are read
    // from the manager again.
    Open(screen);
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->IsBuilding(); }, 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cup+", "Slam-"}));
    EXPECT_FALSE(Active(Node("Cup")->imageBadgeNew)) << "seen";
    ASSERT_TRUE(engine::EventSystem::Click(screen->buttonBack->Owner()));
    ASSERT_TRUE(harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Closed; }));
    harness.StepFrames(5);
    // The count runs over the whole test, so still 1 means that the second leaving sent nothing.
    EXPECT_EQ(Sent("ThrophiesMarkViewed").size(), 1u) << "nothing new the second time";
}

// Another player's profile shows his trophies as a strip: only those this game offers, each with its name and
// card but no count and no new mark, whatever the local player holds; a player without trophies has none.
TEST_F(TrophyCabinet, AnotherPlayersStripShowsHisKnownTrophiesWithoutCountsOrMarks) {
    // The local player's Slam is new and won once. Were the strip to read his record instead of
    // the other player's, the new mark would give it away.
    Hold(Json::array({{{"TrophyID", "Slam"}, {"Amount", 1}, {"IsNew", true}}}));
    const courtrover::layout::Node layout = courtrover::PanelTrophyEntries::Layout(
        "PanelTrophies", courtrover::layout::At(courtrover::layout::Anchor::Top, {}, {800, 60}));
    // Built at run time below the trophy screen, since this strip is not part of the screen's own
    // layout.
    auto* strip = courtrover::LayoutBuilder::Build(layout, &screen->GetTransform())
                      .GetComponent<courtrover::PanelTrophyEntries>();
    ASSERT_TRUE(strip);
    courtrover::PlayerAccountPlayerStats other;
    // The amounts and the new flag are set so that a count or a mark would have something to show,
    // and "Unheard" has no definition in the title data.
    other.Trophies = Json{{"Trophies", Json::array({{{"TrophyID", "Slam"}, {"Amount", 4}, {"IsNew", true}},
                                                    {{"TrophyID", "Unheard"}, {"Amount", 1}},
                                                    {{"TrophyID", "Cup"}, {"Amount", 1}}})}};
    strip->Fill(other);
    std::vector<std::string> names;
    for (engine::Transform* child : strip->scrollContent->Children()) {
        const auto* frame = child->Owner().GetComponent<courtrover::TrophyNodeListFrame>();
        // Fatal, because the node is dereferenced on the next line.
        ASSERT_TRUE(frame && frame->trophyNode);
        const TrophyNode& node = *frame->trophyNode;
        names.push_back(node.labelTrophyName->GetText());
        EXPECT_FALSE(Active(node.labelCount->Owner())) << "no count";
        EXPECT_FALSE(Active(node.imageBadgeNew)) << "no new mark, though the local player's is new";
        EXPECT_FALSE(Active(node.imageLocked));
        EXPECT_FLOAT_EQ(node.GetTransform().LocalScale().x, courtrover::PanelTrophyEntries::kFrameScale);
    }
    // Slam stands before Cup as in the other player's record, although the title data names Cup
    // first.
    EXPECT_EQ(names, (std::vector<std::string>{"SLAM TROPHY", "ROOKIE TROPHY"}))
        << "the unknown one is left out";
    EXPECT_TRUE(strip->Owner().ActiveSelf());

    // The same strip is filled again, so this also covers the removal of the earlier nodes. They
    // have to be gone at once, as no frame runs before the check.
    strip->Fill(courtrover::PlayerAccountPlayerStats{});
    EXPECT_TRUE(strip->scrollContent->Children().empty());
    EXPECT_FALSE(strip->Owner().ActiveSelf()) << "no strip without trophies";
}

}  // namespace
