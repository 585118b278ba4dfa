// The team screen driven by taps and real drags on the engine's clock: the bench built one card a frame,
// every row of the exchange table, the strength a hovering copy previews, when the team goes to the back
// end (never without a change; before leaving, a popup and a shortfall's dialog, each after the reply), and
// the strength a visit adds to the next match's report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamScreenFixture.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameProfile.h"
#include "goals/screens/FormationNode.h"
#include "goals/screens/PlayerViews.h"
#include "match/FormationDefinition.h"
#include "match_screens/screens/StaminaManager.h"
#include "ui/DraggableObject.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PlayerCard;
using courtrover::PlayerRole;
using engine::Json;
using engine::ScriptedAnswer;
using engine::Vector2;
using teamtest::TeamScreenFixture;
using Strings = std::vector<std::string>;

class TeamScreen : public TeamScreenFixture {};

// Nine players: the placeholders stand at once, then one new card a frame; shown again without clearing
// (the players tab after the formations), the cards are reused and the bench is done in one frame.
TEST_F(TeamScreen, TheFirstBenchBuildMakesOneCardAFrameAndARebuildTakesOneFrame) {
    manager->ShowMenu(screen);
    ASSERT_TRUE(harness.StepUntil([&] { return !bench().playerCards.empty(); }, 200));
    std::vector<size_t> perFrame{bench().playerCards.size()};
    while (bench().building && perFrame.size() < 20) {
        harness.Step();
        perFrame.push_back(bench().playerCards.size());
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
    // Only owned players off the line-up show.
    Strings shown;
    for (const auto& card : bench().playerCards)
        if (card->Owner().ActiveSelf()) shown.push_back(card->player->characterDefinition->itemID);
    EXPECT_EQ(shown, (Strings{"B0", "B1", "B2"}));

    harness.StepFrames(40);
    ASSERT_TRUE(engine::EventSystem::Click(screen->GetTransform().Find("Tabs/ButtonFormations")->Owner()));
    EXPECT_TRUE(screen->panelFormations->ActiveSelf());
    EXPECT_FALSE(screen->panelPlayers->ActiveSelf());
    const PlayerCard* first = bench().playerCards[0].Get();
    ASSERT_TRUE(engine::EventSystem::Click(screen->GetTransform().Find("Tabs/ButtonPlayers")->Owner()));
    EXPECT_FALSE(bench().building) << "the cards exist: done within the frame of the tap";
    EXPECT_EQ(bench().playerCards.size(), 9u);
    EXPECT_EQ(bench().playerCards[0].Get(), first);
}

// Each row of the exchange table, by a real drag; the line-up after it.
struct ExchangeRow {
    const char* name;
    const char* from;  // "slot N" or a bench player's id
    const char* onto;  // the same
    Strings lineUp;
};

TEST_F(TeamScreen, EveryDragExchangesAsTheTableSays) {
    const ExchangeRow rows[] = {
        {"a line-up card onto another swaps them", "slot 0", "slot 3", {"L3", "L1", "L2", "L0", "L4"}},
        {"a bench card onto a line-up card takes the slot", "B1", "slot 2", {"L0", "L1", "B1", "L3", "L4"}},
        {"a line-up card onto a bench card exchanges them", "slot 4", "B1", {"L0", "L1", "L2", "L3", "B1"}},
        {"a bench card onto a bench card changes nothing", "B0", "B1", {"L0", "L1", "L2", "L3", "L4"}},
    };
    const auto original = team->players;
    for (const ExchangeRow& row : rows) {
        SCOPED_TRACE(row.name);
        team->players = original;
        team->UpdatePlayerRoles();
        OpenScreen();
        ASSERT_FALSE(HasFatalFailure());
        const auto at = [&](const std::string& where) {
            return where.starts_with("slot ") ? Centre(CourtCard(std::stoul(where.substr(5))))
                                              : Centre(BenchCard(where));
        };
        Drag(at(row.from), at(row.onto));
        harness.StepFrames(60);
        EXPECT_EQ(LineUp(), row.lineUp);
        EXPECT_EQ(screen->isDirty, row.lineUp != Strings({"L0", "L1", "L2", "L3", "L4"}));
        // The court shows the line-up, one card a slot, and the bench the rest of the owned players.
        for (size_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ(court().playerCards[slot]->player, team->players[slot]);
        for (const auto& card : bench().playerCards)
            EXPECT_EQ(card->Owner().ActiveSelf(), card->player->isOwning() && !team->HasPlayer(*card->player))
                << card->player->characterDefinition->itemID;
        screen->isDirty = false;
        manager->ShowMenu(hub);
        harness.StepFrames(40);
    }
}

// A bench card dropped on a line-up card: the copy glides to the slot over 0.3 s, the replaced player's
// card flies to his bench card, and for 0.4 s no card can be dragged.
TEST_F(TeamScreen, ABenchDropGlidesForThreeTenthsAndLocksDragsForFourTenths) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    const Vector2 slot = Centre(CourtCard(2));
    // Let go off the card's middle: the copy glides from there.
    Drag(Centre(BenchCard("B1")), slot + Vector2{60, 60});
    engine::Transform* found = screen->GetTransform().Root().Find("B1");
    ASSERT_NE(found, nullptr) << "the drop keeps the copy while it glides";
    const engine::Ref<engine::SceneObject> copy(&found->Owner());
    const double dropped = engine::Time::ScaledTimeAsDouble();
    EXPECT_EQ(LineUp(), (Strings{"L0", "L1", "B1", "L3", "L4"})) << "the team changes at the drop";
    const auto* drag = BenchCard("B0").Owner().GetComponent<courtrover::DraggableObject>();
    EXPECT_NEAR(drag->lockTime, 0.4f, 0.02f);
    // The copy's distance to the slot frame by frame until it is gone.
    std::vector<std::pair<double, float>> distances;
    while (copy && distances.size() < 120) {
        const engine::Vector3 at = copy->GetTransform().Position();
        distances.emplace_back(engine::Time::ScaledTimeAsDouble() - dropped,
                               (Vector2{at.x, at.y} - slot).Magnitude());
        harness.Step();
    }
    ASSERT_GT(distances.size(), 4u);
    const auto at = [&](double seconds) {
        for (const auto& [time, distance] : distances)
            if (time >= seconds) return distance;
        return distances.back().second;
    };
    EXPECT_GT(at(0.15), 5.0f) << "still gliding halfway";
    EXPECT_LT(at(0.31), 1.0f) << "at the slot after 0.3 s";
    EXPECT_GT(drag->lockTime, 0) << "locked at " << distances.back().first << " s";
    EXPECT_LT(distances.back().first, 0.4) << "the drop ends once the replaced card flew back";
    harness.Advance(0.1f);
    EXPECT_LE(drag->lockTime, 0);
    EXPECT_TRUE(BenchCard("L2").Owner().ActiveSelf()) << "the replaced player is on the bench";
}

// Hovering previews the exchange's change on entering a card, nothing on moves, and 0 on leaving; the
// number is green for a gain.
TEST_F(TeamScreen, HoveringPreviewsTheStrengthOnEnterAndClearsItOnLeave) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Strength(), "300");
    const Vector2 slot = Centre(CourtCard(2));
    Drag(Centre(BenchCard("B0")), slot, false);
    harness.StepFrames(40);
    EXPECT_EQ(Strength(), "312") << "72 in for 60, off his role";
    EXPECT_EQ(screen->countingValueOverallSkill->labelValue->GetColor(), screen->colorSkillIncrease);
    MouseTo(slot + Vector2{10, 10}, true);
    harness.StepFrames(30);
    EXPECT_EQ(Strength(), "312") << "a move inside the card changes nothing";
    MouseTo(slot + Vector2{0, 400}, true);
    harness.StepFrames(40);
    EXPECT_EQ(Strength(), "300");
    EXPECT_EQ(screen->countingValueOverallSkill->labelValue->GetColor(), screen->colorSkillNeutral);
    MouseTo(slot + Vector2{0, 400}, false);
    harness.StepFrames(30);
    EXPECT_EQ(LineUp(), (Strings{"L0", "L1", "L2", "L3", "L4"})) << "a drop beside the cards changes nothing";
}

TEST_F(TeamScreen, OpeningAndLeavingWithoutAChangeSendsNothing) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(engine::EventSystem::Click(screen->GetTransform().Find("Tabs/ButtonFormations")->Owner()));
    ClickBack();
    EXPECT_NE(screen->menuState, GameEngineMenu::MenuState::Opened) << "it goes back at once";
    harness.StepFrames(60);
    EXPECT_TRUE(Sent("UpdateTeam").empty());
}

// A formation alone makes the back button save, behind "UPDATING", and go back once the reply came.
TEST_F(TeamScreen, AFormationAloneSavesOnBackAndLeavesAfterTheReply) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(engine::EventSystem::Click(screen->GetTransform().Find("Tabs/ButtonFormations")->Owner()));
    courtrover::FormationNode* chosen = nullptr;
    for (const auto& node : screen->panelFormationNodes->nodes)
        if (node->formationDefinition->itemID == "formation_1_2_2") chosen = node.Get();
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(engine::EventSystem::Click(chosen->GetTransform().Parent()->Owner()));
    EXPECT_EQ(team->formationDefinition->itemID, "formation_1_2_2");
    EXPECT_TRUE(chosen->imageSelected->ActiveSelf());
    EXPECT_EQ(screen->labelFormation->GetText(), "1-2-2");
    // The cards move to the new slots over half a second.
    const engine::Vector2 before = CourtCard(3).Owner().GetRectTransform()->AnchoredPosition();
    harness.Advance(0.25f);
    const engine::Vector2 midway = CourtCard(3).Owner().GetRectTransform()->AnchoredPosition();
    harness.Advance(0.35f);
    const engine::Vector2 after = CourtCard(3).Owner().GetRectTransform()->AnchoredPosition();
    EXPECT_NE(midway.x, before.x);
    EXPECT_NE(midway.x, after.x) << "still moving at 0.25 s";
    harness.StepFrames(5);
    EXPECT_EQ(CourtCard(3).Owner().GetRectTransform()->AnchoredPosition().x, after.x) << "at rest by 0.6 s";
    EXPECT_TRUE(Sent("UpdateTeam").empty()) << "a tap sends nothing";

    AnswerUpdateTeam("formation_1_2_2");
    ClickBack();
    EXPECT_TRUE(screen->IsSpinnerActive());
    EXPECT_EQ(screen->spinnerCanvas->spinnerPanel->labelText->GetText(), "UPDATING");
    EXPECT_EQ(screen->menuState, GameEngineMenu::MenuState::Opened) << "it waits for the reply";
    ASSERT_TRUE(
        harness.StepUntil([&] { return screen->menuState != GameEngineMenu::MenuState::Opened; }, 300));
    const std::vector<Json> sent = Sent("UpdateTeam");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Formation"], "formation_1_2_2");
    EXPECT_EQ(sent[0]["TeamPlayers"], (Json{"L0", "L1", "L2", "L3", "L4"}));
    EXPECT_FALSE(screen->IsSpinnerActive());
}

// A popup over a changed team (the shop from the header's add button) opens only after the save's reply;
// a failed save does not stop it.
TEST_F(TeamScreen, APopupOverAChangedTeamWaitsForTheSaveAndAFailureDoesNotStopIt) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    int pushed = 0;
    screen->OnRequestPushMenu(nullptr, [&] { ++pushed; }, {});
    EXPECT_EQ(pushed, 1) << "nothing changed: at once";
    Drag(Centre(BenchCard("B1")), Centre(CourtCard(2)));
    harness.StepFrames(60);
    ASSERT_TRUE(screen->isDirty);
    Answer("UpdateTeam", ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"refused"}})"));
    screen->OnRequestPushMenu(nullptr, [&] { ++pushed; }, {});
    EXPECT_EQ(pushed, 1) << "not before the reply";
    ASSERT_EQ(Sent("UpdateTeam").size(), 1u);
    EXPECT_EQ(Sent("UpdateTeam")[0]["TeamPlayers"], (Json{"L0", "L1", "B1", "L3", "L4"}));
    ASSERT_TRUE(harness.StepUntil([&] { return pushed == 2; }, 300));
    EXPECT_FALSE(screen->isDirty);
    EXPECT_EQ(LineUp(), (Strings{"L0", "L1", "B1", "L3", "L4"})) << "the team in memory keeps the change";
}

// A shortfall on a changed team saves first; its dialog opens once the reply came and no upgrade runs.
TEST_F(TeamScreen, AShortfallOnAChangedTeamOpensItsDialogAfterTheSave) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    Drag(Centre(BenchCard("B1")), Centre(CourtCard(2)));
    harness.StepFrames(60);
    AnswerUpdateTeam();
    screen->OnInsufficientFunds({.currency = "CN", .amountRequired = 500, .amountMissing = 200});
    EXPECT_EQ(Sent("UpdateTeam").size(), 1u);
    EXPECT_EQ(Top(), screen) << "no dialog before the reply";
    ASSERT_TRUE(harness.StepUntil([&] { return Top() != screen; }, 300)) << "the dialog never opened";
    EXPECT_FALSE(screen->isDirty);
}

// 300 on opening and 312 on leaving add 12 to the next match's report; a second visit that loses 5 leaves 7.
TEST_F(TeamScreen, TheStrengthAVisitGainsOrLosesCountsTowardTheNextMatch) {
    courtrover::GameProfile* profile = courtrover::GameProfile::Instance();
    profile->teamStrengthUpgradeBeforeMatch = 0;
    const struct {
        const char* bench;
        size_t slot;
        const char* strength;
        float report;
    } visits[] = {{"B0", 2, "312", 12}, {"B1", 0, "307", 7}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.bench);
        OpenScreen();
        ASSERT_FALSE(HasFatalFailure());
        Drag(Centre(BenchCard(visit.bench)), Centre(CourtCard(visit.slot)));
        harness.StepFrames(60);
        EXPECT_EQ(Strength(), visit.strength);
        AnswerUpdateTeam();
        ClickBack();
        ASSERT_TRUE(
            harness.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Closed; }, 300));
        EXPECT_FLOAT_EQ(profile->teamStrengthUpgradeBeforeMatch, visit.report);
    }
}

// Sorted by the rank that opens them, equal ranks in their order; a locked one shows its level and a tap on
// it does nothing.
TEST_F(TeamScreen, TheFormationsListByUnlockingRankAndALockedOneIgnoresTaps) {
    auto& formations = courtrover::FormationManager::Instance()->formationDefinitions;
    ASSERT_GE(formations.size(), 4u);
    const int32_t ranks[] = {5, 0, 5, 2};
    Strings expected;
    for (size_t index = 0; index < 4; ++index)
        formations[index]->formationConfiguration.MinRank = ranks[index];
    for (size_t index : {1u, 3u, 0u, 2u})
        expected.push_back(formations[index]->itemID);
    for (size_t index = 4; index < formations.size(); ++index)
        formations[index]->formationConfiguration.MinRank = 9;
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    Strings listed;
    for (const auto& node : screen->panelFormationNodes->nodes)
        listed.push_back(node->formationDefinition->itemID);
    listed.resize(4);
    EXPECT_EQ(listed, expected);
    ASSERT_TRUE(engine::EventSystem::Click(screen->GetTransform().Find("Tabs/ButtonFormations")->Owner()));
    courtrover::FormationNode& locked = *screen->panelFormationNodes->nodes[2];
    EXPECT_TRUE(locked.AppearsLocked()) << "rank 2 is below 5";
    EXPECT_EQ(locked.labelLocked->GetText(), "LEVEL 5");
    EXPECT_FALSE(screen->panelFormationNodes->nodes[1]->AppearsLocked());
    const std::string before = team->formationDefinition->itemID;
    engine::EventSystem::Click(locked.GetTransform().Parent()->Owner());
    EXPECT_EQ(team->formationDefinition->itemID, before);
    EXPECT_FALSE(screen->isDirty);
    for (auto& formation : formations)
        formation->formationConfiguration.MinRank = 0;
}

// While a Post's bench card is held over the court, the Post glow pulses 1 → 0.5 → 1 every 0.6 s and the
// court darkens; letting go fades the glow out over 0.3 s and gives the court its colour back.
TEST_F(TeamScreen, ADraggedPlayersRoleGlowsInPulsesUntilTheDragEnds) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    const Vector2 from = Centre(BenchCard("B0"));
    MouseTo(from, true);
    MouseTo(from + Vector2{-40, 0}, true);
    ASSERT_TRUE(bench().draggingPlayerCard) << "the drag did not start";
    auto& glow = *court().highlights[0];
    harness.Step();
    EXPECT_TRUE(glow.Owner().ActiveSelf());
    EXPECT_FALSE(court().highlights[2]->Owner().ActiveSelf());
    const auto alphaAt = [&](float seconds) {
        harness.Advance(seconds);
        return glow.canvasGroup->Alpha();
    };
    EXPECT_NEAR(alphaAt(0.6f), 1, 0.05f);
    EXPECT_NEAR(alphaAt(0.6f), 0.5f, 0.05f);
    EXPECT_NEAR(alphaAt(0.6f), 1, 0.05f);
    EXPECT_NEAR(alphaAt(0.6f), 0.5f, 0.05f);
    const Vector2 away = from + Vector2{-40, 0};
    EXPECT_EQ(court().imageField->GetColor(), court().hightlightFieldDarkeningColor);
    MouseTo(away, false);
    harness.Advance(0.35f);
    EXPECT_FALSE(glow.Owner().ActiveSelf());
    EXPECT_EQ(court().imageField->GetColor(), court().fieldColor);
}

// With the stamina feature on, the switch sends the new choice with "Price" 0 behind "UPDATING"; with it
// off the switch is hidden whatever was stored.
TEST_F(TeamScreen, TheAutoRefillSwitchSendsTheChoiceForNothing) {
    auto& segments = courtrover::GameEngineCobalt::Instance()->values;
    segments.emplace_back("stamina", "A");
    courtrover::PlayerManager::Instance()->PlayersConfiguration->StaminaAutoFill = true;
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(courtrover::StaminaManager::IsStaminaAvailable());
    ASSERT_TRUE(screen->panelAutoFill->ActiveSelf());
    EXPECT_TRUE(screen->imageAutoFill->ActiveSelf());
    Answer("StaminaUpdate", Json::object());
    ASSERT_TRUE(
        engine::EventSystem::Click(screen->GetTransform().Find("PanelAutoFill/ButtonAutoFill")->Owner()));
    EXPECT_TRUE(screen->IsSpinnerActive());
    ASSERT_TRUE(harness.StepUntil([&] { return !screen->IsSpinnerActive(); }, 300));
    const std::vector<Json> sent = Sent("StaminaUpdate");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Price"], 0);
    EXPECT_EQ(sent[0]["EnableAutoRefill"], false);
    EXPECT_FALSE(screen->imageAutoFill->ActiveSelf());
    EXPECT_EQ(courtrover::PlayerManager::Instance()->PlayersConfiguration->StaminaAutoFill, false);

    segments.back().second = "Control";
    courtrover::PlayerManager::Instance()->PlayersConfiguration->StaminaAutoFill = true;
    screen->UpdateAutoFill();
    EXPECT_FALSE(screen->panelAutoFill->ActiveSelf());
}

// The big nodes: a bench card dropped on the opened line-up player's node takes his slot and the view
// closes back to the bench; the opened bench player's node dragged onto a court card takes that slot and the
// bench list comes back; the swap button exchanges the two opened players once their nodes have glided.
TEST_F(TeamScreen, TheBigNodesExchangeByDropAndByTheSwapButton) {
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(engine::EventSystem::Click(CourtCard(2).Owner()));
    courtrover::PanelFieldPlayer& field = *screen->panelFieldPlayer;
    ASSERT_TRUE(field.Owner().ActiveSelf());
    ASSERT_TRUE(field.panelPlayerNode);
    EXPECT_EQ(field.player, team->players[2]);
    EXPECT_FALSE(CourtCard(0).Owner().ActiveSelf()) << "only the opened player's card stays on the court";
    harness.StepFrames(30);
    Drag(Centre(BenchCard("B1")), Centre(*field.panelPlayerNode));
    harness.StepFrames(60);
    EXPECT_EQ(LineUp(), (Strings{"L0", "L1", "B1", "L3", "L4"}));
    EXPECT_FALSE(field.Owner().ActiveSelf());
    EXPECT_TRUE(CourtCard(0).Owner().ActiveSelf());
    EXPECT_TRUE(screen->panelPlayers->ActiveSelf());

    ASSERT_TRUE(engine::EventSystem::Click(BenchCard("B0").Owner()));
    courtrover::PanelPlayer& view = *screen->panelPlayer;
    ASSERT_TRUE(view.Owner().ActiveSelf());
    EXPECT_FALSE(screen->panelPlayers->ActiveSelf());
    EXPECT_EQ(view.labelDrag->GetText(), "DRAG TO SWAP PLAYERS");
    harness.StepFrames(30);
    Drag(Centre(*view.panelPlayerNode), Centre(CourtCard(0)));
    harness.StepFrames(60);
    EXPECT_EQ(LineUp(), (Strings{"B0", "L1", "B1", "L3", "L4"}));
    EXPECT_TRUE(screen->panelPlayers->ActiveSelf()) << "the bench list comes back";

    ASSERT_TRUE(engine::EventSystem::Click(CourtCard(1).Owner()));
    ASSERT_TRUE(engine::EventSystem::Click(BenchCard("B2").Owner()));
    ASSERT_TRUE(screen->buttonSwapPlayers->ActiveSelf()) << "both players are open";
    harness.StepFrames(30);
    ASSERT_TRUE(engine::EventSystem::Click(*screen->buttonSwapPlayers));
    harness.Advance(0.2f);
    EXPECT_EQ(LineUp(), (Strings{"B0", "L1", "B1", "L3", "L4"})) << "not before the nodes have glided";
    harness.Advance(0.2f);
    EXPECT_EQ(LineUp(), (Strings{"B0", "B2", "B1", "L3", "L4"}));
    EXPECT_FALSE(field.Owner().ActiveSelf());
    EXPECT_TRUE(screen->isDirty);
}

// A vertical drag on a bench card scrolls the list and drags nothing.
TEST_F(TeamScreen, AVerticalDragOnABenchCardScrollsTheList) {
    for (int extra = 0; extra < 9; ++extra)
        Own("X" + std::to_string(extra), PlayerRole::Post, 300);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    const float before = bench().scrollRect->Content()->AnchoredPosition().y;
    const Vector2 from = Centre(BenchCard("X3"));
    MouseTo(from, true);
    for (int step = 1; step <= 10; ++step)
        MouseTo(from + Vector2{0, 20.0f * static_cast<float>(step)}, true);
    EXPECT_EQ(screen->GetTransform().Root().Find("X3"), nullptr) << "no copy follows the finger";
    MouseTo(from + Vector2{0, 200}, false);
    EXPECT_GT(bench().scrollRect->Content()->AnchoredPosition().y, before + 100);
    EXPECT_EQ(LineUp(), (Strings{"L0", "L1", "L2", "L3", "L4"}));
}

}  // namespace
