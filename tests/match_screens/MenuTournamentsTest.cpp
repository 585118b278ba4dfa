// The tournament list in the menu scene, pressed through the interface's event system on the engine clock:
// the carousel's tournament card opens it, a chosen tournament shows its fee or state and its prizes round by
// round, play starts it with its spinner's two texts and leaves the list once players are found, the list is
// fetched again when its refresh time comes and played tournaments are upgraded as it opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTournaments.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuTournaments;
using courtrover::PanelTournamentNode;
using courtrover::Tournament;
using courtrover::TournamentsManager;
using engine::Json;
using engine::ScriptedAnswer;

// "cup": three rounds at 500 coins, points 20 a round (10 after the first chance). "slam": an event of two
// rounds with an event prize. "locked": from rank 99.
constexpr const char* kTournaments = R"({"MinRank":0,"Tournaments":[
  {"ID":"cup","Name":"ROOKIE CUP","Enabled":true,"Rounds":3,"Trophy":"TrophyRookie","StadiumID":"stadium_block",
   "EntryFee":{"Currency":"CN","Amount":500},"EntryFeeSecondChance":{"Currency":"GM","Amount":10},
   "Leaderpoints":20,"LeaderpointsSecondChance":10},
  {"ID":"slam","Enabled":true,"Rounds":2,"Trophy":"TrophyRookie","StadiumID":"stadium_block","IsEvent":true,
   "EndDate":"2026-01-03T00:00:00Z","EntryFee":{"Currency":"GM","Amount":20},"Leaderpoints":30},
  {"ID":"locked","Enabled":true,"Rounds":3,"Trophy":"TrophyRookie","StadiumID":"stadium_block","MinRank":99,
   "EntryFee":{"Currency":"CN","Amount":100}}]})";

// Builds a tournament record as the back end would send it: not started, in round 1, in the mode
// "First". The uid names this one offer, while titleID points to the definition in kTournaments.
// Tests that need a played tournament change the returned record before handing it to Hold.
Json Offer(const std::string& uid, const std::string& titleID, int rounds) {
    Json tournament = {
        {"UID", uid},      {"TitleID", titleID},      {"Name", titleID + " name"}, {"Round", 1},
        {"Mode", "First"}, {"Prizes", Json::array()}, {"Players", Json::array()}};
    // The prize types carry their round number, so Prizes() can tell the panels and their order
    // apart: two rounds give "Round1" and "Round2".
    for (int round = 1; round <= rounds; ++round)
        tournament["Prizes"].push_back(
            {{"UID", "p" + std::to_string(round)}, {"Type", "Round" + std::to_string(round)}});
    // A knockout over n rounds needs 2^n players: 3 rounds give 8 slots, 2 rounds give 4. Slot 1
    // is the local player, which exists in the smallest bracket too, as one round already has
    // slots 0 and 1.
    for (int slot = 0; slot < (1 << rounds); ++slot)
        tournament["Players"].push_back({{"IsPlayer", slot == 1}, {"Goals", Json::array({1, 2, 3})}});
    return tournament;
}

// Shares one screen and one manager between the helpers. The panels belong to the screen, which
// builds them anew when the list changes, so tests look them up through Node() again instead of
// keeping the pointers over a rebuild.
class TournamentList : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        // The base goes first, since account and manager are used right after it. The definitions
        // have to be in place before a test calls Hold, because a tournament whose title is
        // unknown gets no panel.
        MatchMenusFixture::SetUp();
        account->titleData->Tournaments = Json::parse(kTournaments);
        account->titleData->Trophies = Json::parse(R"({"Trophies":[{"ID":"TrophyRookie"}]})");
        courtrover::TrophyManager::Instance()->OnTitleDataReceived();
        tournaments = TournamentsManager::Instance();
        // The manager is a single instance that outlives a test, so a selected or running
        // tournament from the test before has to go before a new list is held.
        tournaments->Reset();
        screen = manager->MenuTournaments.Get();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // screen without checking it again.
        ASSERT_TRUE(screen);
    }
    // Puts a list into the manager without a request. The default refresh time lies six hours
    // after the clock's midnight start, so no fetch falls due in tests that pass only a list.
    void Hold(const Json& list, const std::string& refreshTime = "2026-01-01T06:00:00Z") {
        tournaments->UpdateTournaments(engine::FromJson<courtrover::TournamentsConfiguration>(
                                           Json{{"RefreshTime", refreshTime}, {"Tournaments", list}}),
                                       true);
    }
    // Searches the screen's present panels by title and not by UID, so the same call finds the
    // successor when a refresh replaces "t-cup" with "t-new". The result is null for a title
    // without a panel.
    PanelTournamentNode* Node(const std::string& titleID) const {
        for (PanelTournamentNode* node : screen->Nodes())
            if (node->titleID == titleID) return node;
        return nullptr;
    }
    // Fails before clicking if the button is hidden, itself or through a parent. Whether the
    // button is interactable is not checked here. A failed assertion returns from this helper
    // alone, so the calling test carries on with its next statement.
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }
    // A missing object counts as hidden, and so does an active one below an inactive parent.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The spinner's text over the list, without its dots, which it animates; empty without a spinner.
    std::string SpinnerText() const {
        if (!screen->spinnerCanvas || !screen->spinnerCanvas->spinnerPanel) return {};
        const auto& label = screen->spinnerCanvas->spinnerPanel->labelText;
        return label ? label->GetText() : std::string();
    }
    // The prize panels' texts, "name/points" ("name/-" without points), "+" after an owned one; "|" the
    // event prize's separator.
    std::vector<std::string> Prizes() const {
        std::vector<std::string> shown;
        for (engine::Transform* child : screen->rowPrizes->Children()) {
            // A prize panel is recognised by its child "Owned". A child of the row without one is
            // taken for the separator in front of the event prize, whatever else it holds.
            if (!child->Find("Owned")) {
                shown.emplace_back("|");
                continue;
            }
            // Gives "-" when the label is missing, has no text component or is switched off. The
            // label's own switch is read rather than its visibility in the hierarchy, so a hidden
            // parent does not turn a text into "-".
            const auto text = [child](const char* name) {
                engine::Transform* found = child->Find(name);
                auto* label = found ? found->Owner().GetComponent<engine::Text>() : nullptr;
                return label && found->Owner().ActiveSelf() ? label->GetText() : std::string("-");
            };
            const std::string points = text("LabelLeaderPoints");
            // Cuts the points at the first blank, so a label starting "30 " beside the prize
            // "Round1" becomes "Round1/30". Without a blank, find gives npos and the whole text
            // stays, which is how "-" comes through unchanged. The owned mark adds the "+".
            shown.push_back(text("LabelPrize") + "/" + points.substr(0, points.find(' ')) +
                            (child->Find("Owned")->Owner().ActiveSelf() ? "+" : ""));
        }
        return shown;
    }

    TournamentsManager* tournaments = nullptr;
    MenuTournaments* screen = nullptr;
};

TEST_F(TournamentList, TheCarouselsTournamentCardOpensIt) {
    // The list is held before the menu shows, so that the card and the tournament screen find a
    // tournament when they are drawn.
    Hold(Json::array({Offer("t-cup", "cup", 3)}));
    manager->ShowMenu(manager->MenuGameMode.Get());
    // Waits for the opening to end before the card is sought and pressed; the limit turns a menu
    // that fails to open into a failed assertion instead of an endless loop.
    ASSERT_TRUE(harness.StepUntil(
        [this] { return manager->MenuGameMode->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    courtrover::PanelGameModeNode* card = nullptr;
    // The cards are told apart by their gameMode, not by their place, so the test holds when the
    // carousel's order changes.
    for (engine::Transform* child : manager->MenuGameMode->rectTransformNodes->Children())
        if (auto* each = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
            each && each->gameMode == "Tournament")
            card = each;
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->IsLocked);
    Tap(card->button);
    ASSERT_TRUE(
        harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    EXPECT_EQ(manager->CurrentMenu.Get(), screen);
    EXPECT_EQ(screen->SelectedNode(), Node("cup"));
}

TEST_F(TournamentList, TheChosenTournamentShowsItsFeeOrStateItsLockAndItsPrizesRoundByRound) {
    Json lost = Offer("t-cup", "cup", 3);
    // Started and Lost together make a tournament that has ended. It stays in the list, which lets
    // the test compare it with the playable event and the locked one.
    lost["Started"] = lost["Lost"] = true;
    lost["Round"] = 3;  // lost in round 2
    // The mode is no longer "First", so the points after the first chance count: the cup's prizes
    // below show 10 a round instead of 20.
    lost["Mode"] = "Sealed";
    Json slam = Offer("t-slam", "slam", 2);
    slam["EventPrize"] = {{"UID", "ev"}, {"Type", "Event"}, {"Content", Json::array({Json::object()})}};
    // The order given here is the carousel's order, which the taps below rely on: cup, slam,
    // locked. "gone" has no entry in kTournaments.
    Hold(Json::array({lost, slam, Offer("t-locked", "locked", 3), Offer("t-gone", "gone", 3)}));
    Open(screen);
    ASSERT_EQ(screen->Nodes().size(), 3u) << "a tournament without definition is left out";
    // The event that can be played is preferred.
    ASSERT_EQ(screen->SelectedNode(), Node("slam"));
    // rfind with position 0 looks at the very start of the text alone, so this is a test for the
    // prefix. The fee's formatting, and below the remaining time, stay out of the comparison.
    EXPECT_EQ(screen->labelEntryFee->GetText().rfind("ENTRY FEE: ", 0), 0u)
        << screen->labelEntryFee->GetText();
    // Each round of the slam is worth its 30 leader points. The event prize stands behind the
    // separator and has no points label of its own, hence the "-".
    EXPECT_EQ(Prizes(), (std::vector<std::string>{"Round1/30", "Round2/30", "|", "Event/-"}));
    EXPECT_TRUE(Shown(Node("slam")->panelEventTime));
    EXPECT_EQ(Node("slam")->labelEventTime->GetText().rfind("EVENT ENDS IN ", 0), 0u);
    EXPECT_TRUE(screen->buttonPlay->IsInteractable());

    Tap(screen->buttonPrevious);
    ASSERT_EQ(screen->SelectedNode(), Node("cup"));
    EXPECT_FALSE(Shown(screen->labelEntryFee->Owner()));
    EXPECT_EQ(screen->labelRoundInfo->GetText(), "TOURNAMENT HAS ENDED");
    // Round stands at 3 after the loss in round 2, so one round was won: the first prize is owned
    // and the two after it are not.
    EXPECT_EQ(Prizes(), (std::vector<std::string>{"Round1/10+", "Round2/10", "Round3/10"}));
    EXPECT_TRUE(Shown(Node("cup")->panelRefresh));
    EXPECT_EQ(Node("cup")->labelRefresh->GetText().rfind("NEW IN ", 0), 0u)
        << Node("cup")->labelRefresh->GetText();
    EXPECT_FALSE(screen->buttonPlay->IsInteractable());

    // From the cup the first tap leads back to the slam and the second to the locked tournament.
    Tap(screen->buttonNext);
    Tap(screen->buttonNext);
    ASSERT_EQ(screen->SelectedNode(), Node("locked"));
    EXPECT_TRUE(Shown(Node("locked")->panelLock));
    EXPECT_EQ(Node("locked")->labelLock->GetText(), "LEVEL 99");
    EXPECT_FALSE(screen->buttonPlay->IsInteractable());
    // The lock keeps play from being pressed but not the tournament from being chosen: the manager
    // takes over its UID like that of the others.
    EXPECT_EQ(tournaments->selectedTournamentUID, "t-locked");
}

TEST_F(TournamentList, AChosenTournamentsPrizePanelsGrowInOneAfterAnother) {
    Hold(Json::array({Offer("t-cup", "cup", 3), Offer("t-slam", "slam", 2)}));
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("slam")) << "the event comes first";
    // Moves from the slam to the cup, so the row is filled anew with three panels while the screen
    // is already open. That keeps the opening itself out of the measured time.
    Tap(screen->buttonPrevious);
    // Read without a step in between, so it is the clock of the very frame in which the choice was
    // made.
    const double chosen = engine::Time::ScaledTimeAsDouble();
    // The panels' widths as shares of their size, in the row's order.
    const auto scales = [this] {
        std::vector<float> shown;
        for (engine::Transform* child : screen->rowPrizes->Children())
            shown.push_back(child->LocalScale().x);
        return shown;
    };
    // Fatal, because the values are read by index up to 2 further down.
    ASSERT_EQ(scales().size(), 3u);
    EXPECT_EQ(scales(), (std::vector<float>{0, 0, 0})) << "nothing shows in the frame of the choice";
    // Stops at the first frame past three quarters of one panel's growing time. The first panel is
    // then well under way but not whole, and the later ones trail it by their stagger.
    while (engine::Time::ScaledTimeAsDouble() - chosen < MenuTournaments::kPrizeAppearSeconds * 0.75)
        harness.Step();
    const std::vector<float> growing = scales();
    EXPECT_GT(growing[0], growing[1]) << "the first round's panel leads";
    EXPECT_GT(growing[1], growing[2]);
    EXPECT_GT(growing[1], 0.0f) << "the second follows before the first is whole";
    EXPECT_LT(growing[0], 1.0f);
    // The last of three panels starts two staggers after the first, so it is whole after one
    // growing time plus two staggers. The time already spent above comes on top as a margin.
    harness.Advance(MenuTournaments::kPrizeAppearSeconds + 2 * MenuTournaments::kPrizeAppearStagger);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1}));
}

TEST_F(TournamentList,
       PlayStartsTheTournamentFindsPlayersAfterASecondAndLeavesTheListWithinThreeToSixSeconds) {
    // Exactly the cup's fee of 500. Together with the test at 499 this fixes the border: a balance
    // equal to the fee is enough.
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    const Json offer = Offer("t-cup", "cup", 3);
    Hold(Json::array({offer}));
    Open(screen);
    // The reply carries the same tournament, now started, under the same UID, which is how it
    // becomes the running one.
    Json started = offer;
    started["Started"] = true;
    // The reply is set up before the tap, so it is ready whenever the request goes out.
    Answer("StartTournament", ScriptedAnswer::Ok(Json{{"Success", true}, {"Tournament", started}}.dump()));
    Tap(screen->buttonPlay);
    // Checked without a step after the tap: the spinner has to be up in the same frame, before the
    // request is answered.
    EXPECT_EQ(SpinnerText(), "CREATING TOURNAMENT");
    const std::vector<double> sent = SendTimes("StartTournament", 1, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent("StartTournament")[0]["UID"], "t-cup");
    ASSERT_TRUE(harness.StepUntil([this] { return !tournaments->isUpdating; }, 120));
    // The clock is read once the update is over, not at the tap, because the second until the next
    // text and the three to six seconds count from the successful start.
    const double startedAt = engine::Time::ScaledTimeAsDouble();
    EXPECT_EQ(tournaments->runningTournamentUID, "t-cup");
    // The text changes one second after the start, the spinner goes between three and six seconds.
    ASSERT_TRUE(harness.StepUntil([this] { return SpinnerText() == "FINDING PLAYERS"; }, 120));
    EXPECT_NEAR(engine::Time::ScaledTimeAsDouble() - startedAt, 1.0, 0.05);
    // The limit is a second longer than the longest permitted wait, so a spinner that goes
    // slightly late fails at the upper bound below with its measured time.
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->spinnerCanvas; }, 7 * 60));
    const double gone = engine::Time::ScaledTimeAsDouble() - startedAt;
    EXPECT_GE(gone, 3.0 - 0.05);
    EXPECT_LE(gone, 6.0 + 0.05);
    // A few more frames give a second request the chance to turn up before the calls are counted.
    harness.StepFrames(5);
    EXPECT_EQ(Sent("StartTournament").size(), 1u) << "the fee is paid once";
}

TEST_F(TournamentList, PlayShortOfTheFeeSendsNothing) {
    // One coin less than the fee of 500.
    account->SetLocalVirtualCurrencyBalance("CN", 499);
    Hold(Json::array({Offer("t-cup", "cup", 3)}));
    Open(screen);
    Tap(screen->buttonPlay);
    harness.StepFrames(30);
    EXPECT_TRUE(Sent("StartTournament").empty());
    // The player is led away from the list; the test leaves open which menu took its place.
    EXPECT_NE(manager->CurrentMenu.Get(), screen) << "the shop shows the shortfall";
}

TEST_F(TournamentList, ARefusedStartRebuildsTheListOnTheSameTournament) {
    Hold(Json::array({Offer("t-cup", "cup", 3)}));
    Open(screen);
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    Answer("StartTournament", ScriptedAnswer::Ok(Json{{"Success", false}}.dump()));
    // A Ref turns empty when its object is destroyed, which a plain pointer could not tell. That
    // makes it the proof of the rebuild below.
    const engine::Ref<PanelTournamentNode> before(screen->SelectedNode());
    Tap(screen->buttonPlay);
    ASSERT_EQ(SendTimes("StartTournament", 1, 2).size(), 1u);
    ASSERT_TRUE(harness.StepUntil([this] { return !screen->spinnerCanvas; }, 120));
    // One more step after the spinner has gone lets the rebuild finish before the old panel's
    // handle is looked at.
    harness.Step();
    EXPECT_FALSE(before) << "the carousel was built anew";
    EXPECT_EQ(screen->SelectedNode(), Node("cup")) << "on the same tournament";
    EXPECT_EQ(tournaments->runningTournamentUID, "");
}

TEST_F(TournamentList, TheListIsFetchedWhenItsRefreshTimeComesAndAPlayedOneIsUpgradedAsItOpens) {
    Json lost = Offer("t-cup", "cup", 3);
    lost["Started"] = lost["Lost"] = true;
    // Due five seconds after the clock's midnight start, so the refresh falls into the time the
    // screen is open.
    Hold(Json::array({lost}), "2026-01-01T00:00:05Z");
    // An answer that is not dirty leaves the held list as it is, so the new list below can come
    // from the refresh alone.
    Answer("UpgradeTournaments", Json{{"Dirty", false}});
    // The clock has already run a little when this is read, so less than five seconds may be left
    // until the refresh. The lower bound of 4.0 allows for that, and the upper one for the second
    // between two checks.
    const double openedAt = engine::Time::ScaledTimeAsDouble();
    Open(screen);
    EXPECT_EQ(SendTimes("UpgradeTournaments", 1, 1).size(), 1u);
    // The cup returns under a new UID next to a playable event. On a first opening the event would
    // be preferred, so finding the cup chosen afterwards shows that the selection was carried over
    // by title.
    Json fresh = Json{{"RefreshTime", "2026-01-02T00:00:00Z"},
                      {"Tournaments", Json::array({Offer("t-new", "cup", 3), Offer("t-slam", "slam", 2)})}};
    Answer("RefreshTournaments", Json{{"Dirty", true}, {"Tournaments", fresh}});
    const std::vector<double> refreshed = SendTimes("RefreshTournaments", 1, 8);
    ASSERT_EQ(refreshed.size(), 1u);
    // The clock started at midnight; the step runs each second, so the list is asked for within a second
    // of its time.
    EXPECT_GE(refreshed[0] - openedAt, 4.0);
    EXPECT_LE(refreshed[0] - openedAt, 6.1);
    ASSERT_TRUE(harness.StepUntil([this] { return screen->Nodes().size() == 2; }, 120));
    EXPECT_EQ(screen->SelectedNode(), Node("cup")) << "the kept tournament's title";
    EXPECT_EQ(screen->SelectedNode()->tournamentUID, "t-new");
    harness.Advance(3);
    EXPECT_EQ(Sent("RefreshTournaments").size(), 1u) << "not again before the new refresh time";
}

// The tournament's name is the content's English wording, shown through the game's own translation table.
TEST_F(TournamentList, TheNameShowsInThePlayersLanguage) {
    courtrover::GameEngineLocalization* localization = courtrover::GameEngineLocalization::Instance();
    ASSERT_TRUE(localization) << "the game reads its translation table as it starts";
    // The language has to change before the screen opens, since the panel's label gets its wording
    // as it is built.
    localization->ChangeActiveLanguageTo("German");
    Json cup = Offer("t-cup", "cup", 3);
    // Replaces the "cup name" that Offer gives, because the translation is looked up by the
    // English wording.
    cup["Name"] = "ROOKIE CUP";
    Hold(Json::array({cup}));
    Open(screen);
    // Switched back before the checks on the screen: the language is shared by the whole process,
    // and a fatal assertion would otherwise leave German to later tests. The label keeps the text
    // it was built with, so the German name can still be read.
    localization->ChangeActiveLanguageTo("English");
    ASSERT_EQ(screen->SelectedNode(), Node("cup"));
    EXPECT_EQ(Node("cup")->labelName->GetText(), "ROOKIE-POKAL");
}

}  // namespace
