// The game-mode carousel: the card it starts on, the first-time mask, the slam-dunk card's lock and status,
// and what a tap does.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountFixture.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuStadium.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneTransitionManager.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/MenuFixture.h"
#include "ui/SimpleScrollSnap.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace {

using namespace courtrover;
using engine::Json;
using engine::ScriptedAnswer;

engine::SceneObject& Child(engine::Transform& parent, const std::string& name) {
    auto& object = engine::SceneObject::CreateWithRect(name);
    object.GetTransform().SetParent(&parent, false);
    return object;
}

// Builds the carousel's scene by hand: a menu manager, the game-mode screen with four cards
// between two spacers, and a second menu to leave to. Tests change the account or the stored state
// first, then call Open, because the screen takes these up when it is shown.
class GameModeCarousel : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        RegisterUiTemplates();
        SignIn();
        // Title data exists but has no slam-dunk record, which keeps that card locked until a test
        // adds one.
        account->titleData.emplace();
        manager = &engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
        canvas.AddComponent<engine::Canvas>();
        other = &uitest::MakeScreenObject<uitest::LoggingMenu>(canvas.GetTransform(), "MenuMain");
        screen = &uitest::MakeScreenObject<MenuGameMode>(canvas.GetTransform(), "MenuGameMode");
        engine::Transform& nodes = Child(screen->GetTransform(), "Nodes").GetTransform();
        screen->rectTransformNodes = &nodes;
        screen->scrollRect = &screen->Owner().AddComponent<engine::ScrollRect>();
        screen->simpleScrollSnap = &screen->Owner().AddComponent<SimpleScrollSnap>();
        screen->ftueMaskPlay1VS1 = &Child(screen->GetTransform(), "FtueMask");
        // The order in which the children are created gives the panel numbers: the spacer is 0,
        // 1vs1 is 1, SlamDunk 2, Tournament 3, WinStreak 4 and the end spacer 5. Moving a card
        // here changes the indices the tests expect.
        Child(nodes, "SpacerStart");
        oneVsOne = &Card<PanelGameModeNode1vs1>(nodes, "1vs1");
        slamDunkCard = &Card<PanelGameModeNodeSlamDunk>(nodes, "SlamDunk");
        // The cast holds because Card was called with this very type on the line before and stored
        // that component as the card's kind.
        auto& kind = static_cast<PanelGameModeNodeSlamDunk&>(*slamDunkCard->gameModeNodeBase);
        kind.panelAvailable = &Child(slamDunkCard->GetTransform(), "PanelAvailable");
        kind.labelAvailable =
            &Child(kind.panelAvailable->GetTransform(), "LabelAvailable").AddComponent<engine::Text>();
        kind.panelLocked = &Child(slamDunkCard->GetTransform(), "PanelLocked");
        slamDunkKind = &kind;
        tournament = &Card<PanelGameModeNodeTournaments>(nodes, "Tournament");
        Card<PanelGameModeNodeWinStreak>(nodes, "WinStreak");
        Child(nodes, "SpacerEnd");
        manager->MenuMain = nullptr;
        harness.Step();
        // The other menu is shown first, so a test's Open is a real change to the carousel.
        manager->ShowMenu(other);
        harness.StepFrames(40);
    }
    // The tutorial manager is a shared instance; a completed "SecondMatch" would otherwise carry
    // over into the next test.
    void TearDown() override { TutorialManager::Instance()->Reset(); }

    template <class Kind>
    PanelGameModeNode& Card(engine::Transform& nodes, const std::string& mode) {
        engine::SceneObject& object = Child(nodes, "Card" + mode);
        auto& card = object.AddComponent<PanelGameModeNode>();
        auto& kind = object.AddComponent<Kind>();
        card.gameMode = mode;
        card.gameModeNodeBase = &kind;
        kind.panelGameNode = &card;
        card.button = &Child(object.GetTransform(), "Button").AddComponent<engine::Button>();
        card.panelTime = &Child(object.GetTransform(), "PanelTime");
        card.labelTime = &card.panelTime->AddComponent<engine::Text>();
        card.effectGrayscale = &Child(object.GetTransform(), "Grayscale");
        return card;
    }
    void Open() {
        manager->ShowMenu(screen);
        // The frames give the change of menu time to run before a test looks at the result.
        harness.StepFrames(40);
    }
    void Leave() {
        manager->ShowMenu(other);
        harness.StepFrames(40);
    }
    // Puts the next free attempt far in the future, so an empty balance leaves the card with a
    // countdown, not with a due recharge.
    void RechargeLater() {
        playfab::VirtualCurrencyRechargeTime recharge;
        recharge.RechargeTime = "2099-01-01T00:00:00Z";
        account->userProfile.userVirtualCurrencyRechargeTimes["SD"] = recharge;
    }
    // Follows the pointers without checks, so it may be called only after an action that brings up
    // the spinner.
    std::string SpinnerText() const { return screen->spinnerCanvas->spinnerPanel->labelText->GetText(); }

    // Created while the fixture is constructed, after its base part and before SetUp, which
    // already hangs the screens under it.
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    MenuManager* manager = nullptr;
    uitest::LoggingMenu* other = nullptr;
    MenuGameMode* screen = nullptr;
    PanelGameModeNode* oneVsOne = nullptr;
    PanelGameModeNode* slamDunkCard = nullptr;
    PanelGameModeNodeSlamDunk* slamDunkKind = nullptr;
    PanelGameModeNode* tournament = nullptr;
};

TEST_F(GameModeCarousel, StartsOnTheStoredCardOnceTheSecondMatchIsDoneElseOnTheFirstUnderItsMask) {
    struct Case {
        bool secondMatchDone;
        int stored, panel;
    };
    // Before the second match the stored 3 is ignored and card 1 is shown. Afterwards 3 is used as
    // it is, 0 is raised to the first card and 9 is lowered to the last, 4.
    for (const Case& one : {Case{false, 3, 1}, Case{true, 3, 3}, Case{true, 0, 1}, Case{true, 9, 4}}) {
        SCOPED_TRACE(testing::Message()
                     << "second match " << one.secondMatchDone << ", stored " << one.stored);
        // Clears the step a former round may have completed, so each case decides for itself.
        TutorialManager::Instance()->Reset();
        if (one.secondMatchDone) TutorialManager::Instance()->MarkStepComplete("SecondMatch");
        GameEngineStorage::Instance()->plist.setInt(MenuGameMode::kSelectedGameModeIndex, one.stored);
        Open();
        EXPECT_EQ(screen->simpleScrollSnap->targetPanel, one.panel);
        EXPECT_EQ(screen->simpleScrollSnap->minPanel, 1);
        EXPECT_EQ(screen->simpleScrollSnap->maxPanel, 4) << "the spacers are never selected";
        // The mask and the scrolling are opposites: while the mask is up, the carousel cannot be
        // scrolled away from the first card.
        EXPECT_EQ(screen->ftueMaskPlay1VS1->ActiveSelf(), !one.secondMatchDone);
        EXPECT_EQ(screen->scrollRect->Enabled(), one.secondMatchDone);
        Leave();
    }
}

TEST_F(GameModeCarousel, TheSlamDunkCardIsOpenWithItsTitleDataAndTellsWhatIsAtHand) {
    Open();
    EXPECT_TRUE(slamDunkCard->IsLocked) << "no slam-dunk title data";
    EXPECT_TRUE(slamDunkKind->panelLocked->ActiveSelf());
    EXPECT_FALSE(slamDunkKind->panelAvailable->ActiveSelf());
    Leave();

    // An empty record is enough to unlock the card; its content is not needed for that.
    account->titleData->SlamDunk = Json::object();
    struct Case {
        int free, golden;
        const char* label;
    };
    // Free attempts are named before golden ones: with 1 free and 5 golden the label speaks of the
    // single free dunk. The plural starts at 2.
    for (const Case& one : {Case{2, 0, "SLAM DUNKS AVAILABLE"}, Case{1, 5, "SLAM DUNK AVAILABLE"},
                            Case{0, 2, "GOLDEN DUNKS AVAILABLE"}, Case{0, 1, "GOLDEN DUNK AVAILABLE"}}) {
        account->userProfile.userVirtualCurrency = {{"SD", one.free}, {"GD", one.golden}};
        Open();
        EXPECT_FALSE(slamDunkCard->IsLocked);
        EXPECT_FALSE(slamDunkKind->panelLocked->ActiveSelf());
        EXPECT_TRUE(slamDunkKind->panelAvailable->ActiveSelf());
        EXPECT_EQ(slamDunkKind->labelAvailable->GetText(), one.label);
        EXPECT_FALSE(slamDunkCard->panelTime->ActiveSelf());
        Leave();
    }

    // Nothing at hand: the card counts down to the next free attempt, then shows it and stops refreshing.
    account->userProfile.userVirtualCurrency = {{"SD", 0}, {"GD", 0}};
    // The recharge time must be in place before opening, since both balances are zero and the
    // countdown needs a moment to run to.
    RechargeLater();
    Open();
    EXPECT_TRUE(slamDunkCard->panelTime->ActiveSelf());
    EXPECT_FALSE(slamDunkKind->panelAvailable->ActiveSelf());
    EXPECT_FALSE(slamDunkCard->labelTime->GetText().empty());
    // A positive nextUpdate means that another refresh is scheduled.
    EXPECT_GT(slamDunkCard->nextUpdate, 0);
    // The balance changes while the screen stays open, so only the card's own refresh can bring
    // the new state.
    account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", 0}};
    // This is long enough for the scheduled refresh to come due and run.
    harness.Advance(0.6f);
    EXPECT_TRUE(slamDunkKind->panelAvailable->ActiveSelf());
    EXPECT_FALSE(slamDunkCard->panelTime->ActiveSelf());
    EXPECT_LE(slamDunkCard->nextUpdate, 0) << "no further refresh";
}

TEST_F(GameModeCarousel, ATapStoresTheCardEvenWhenLockedAndStartsTheSlamDunkAfterItsPreparation) {
    // With the step completed, the carousel opens without its first-time mask and with scrolling
    // enabled.
    TutorialManager::Instance()->MarkStepComplete("SecondMatch");
    account->titleData->SlamDunk = Json::object();
    account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", 0}};
    Open();
    // The first half of the test is about a locked card, so it stops here if the tournament is
    // open after all.
    ASSERT_TRUE(tournament->IsLocked);
    screen->simpleScrollSnap->GoToPanel(3);
    tournament->button->Press();
    // The index of the tapped card is stored before or regardless of the lock check, so the
    // carousel can return to it later.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getInt(MenuGameMode::kSelectedGameModeIndex), 3);
    EXPECT_EQ(manager->CurrentMenu.Get(), screen) << "a locked card opens nothing";

    // The refusal comes first: the screen must recover from it, since the same card is tapped
    // again below.
    transport->Enqueue(ScriptedAnswer::Status(400, "{}"));
    screen->simpleScrollSnap->GoToPanel(2);
    slamDunkCard->button->Press();
    EXPECT_EQ(SpinnerText(), "GET READY FOR SLAM DUNK") << "the spinner animates the dots";
    ASSERT_TRUE(harness.StepUntil([&] { return SpinnerText() == "FAILED TO START SLAM DUNK"; }, 200));
    // The failure message stays for a while and then closes by itself; this wait outlasts it.
    harness.Advance(2.5f);
    EXPECT_FALSE(screen->IsSpinnerActive());

    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    // Emptied so that a filled value can only come from the tap that follows, which makes it the
    // sign that the scene change has begun.
    SceneTransitionManager::Instance()->returnToMenu.clear();
    slamDunkCard->button->Press();
    ASSERT_TRUE(
        harness.StepUntil([&] { return !SceneTransitionManager::Instance()->returnToMenu.empty(); }, 200));
    EXPECT_EQ(SceneTransitionManager::Instance()->returnToMenu, "MenuGameMode");
    EXPECT_EQ(SceneTransitionManager::Instance()->from, TransitionBackground::BlueBackground);
    // Both taps sent a request, the refused one too. The check also protects the call to back()
    // below.
    ASSERT_GE(transport->Requests().size(), 2u);
    EXPECT_TRUE(transport->Requests().back().url.ends_with("/PrepareSlamDunk"));
}

}  // namespace

TEST_F(GameModeCarousel, TheMatchCardOpensTheStadiumChoiceWhereTheSceneHasOne) {
    auto& stadium = uitest::MakeScreenObject<MenuStadium>(canvas.GetTransform(), "MenuStadium");
    // The fixture's scene has no stadium menu, so this test supplies one before the carousel
    // opens.
    manager->MenuStadium = &stadium;
    Open();
    oneVsOne->button->Press();
    harness.StepFrames(40);
    EXPECT_EQ(manager->CurrentMenu.Get(), &stadium);
    // The stadium choice remembers the carousel as the menu it was opened from.
    EXPECT_EQ(stadium.previousMenu.Get(), screen);
}

// The last match's win streak and tournament end with the carousel: a match chosen from it is a plain one
// unless their own screens mark them again.
TEST_F(GameModeCarousel, OpeningForgetsTheRunningWinStreakAndTournament) {
    auto* tournaments = TournamentsManager::Instance();
    // The tournament is started, and its UID equals the running one set below; together they make
    // the match mode a tournament.
    tournaments->userConfiguration = engine::FromJson<TournamentsConfiguration>(Json::parse(
        R"({"Tournaments":[{"Name":"CUP","UID":"t-1","TitleID":"cup","Round":2,"Started":true}]})"));
    tournaments->runningTournamentUID = "t-1";
    WinStreakManager::Instance()->IsWinStreakActive = true;
    // Confirms the starting point: with both marks set, the tournament takes precedence over the
    // win streak in the match mode. Without this check the test could pass with nothing to forget.
    ASSERT_EQ(MenuMatch::GetMatchMode(), "Tournament");
    Open();
    EXPECT_EQ(MenuMatch::GetMatchMode(), "1vs1");
    EXPECT_FALSE(MenuMatch::IsWinStreak());
    EXPECT_FALSE(MenuMatch::IsTournament());
    // The tournaments manager is a shared instance, so the configuration made here is removed
    // again.
    tournaments->userConfiguration.reset();
}
