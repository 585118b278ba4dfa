// The missions popup opened through the menu manager and pressed on the engine clock: which tabs it offers
// and which it starts on, the badges, the hoop-packs tab, a mission's prize overlay, the master pack's
// redemption and a refresh the back end refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "game/GameRegistration.h"
#include "goals/ChallengeRecords.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/GlobalStatisticsManager.h"
#include "goals/GoalsFixture.h"
#include "goals/screens/DialogIntroduceCommunityChallenge.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/PanelCommunityChallenges.h"
#include "goals/screens/PanelHoopPacks.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "goals/screens/PrizeNodes.h"
#include "main_screens/screens/MenuMainDialogs.h"
#include "shop/HoopPack.h"
#include "shop/HoopPackManager.h"
#include "shop/PrizeNode.h"
#include "shop/RequestAction.h"
#include "ui/Dialog.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/LayoutBuilder.h"
#include "ui/MenuFixture.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace goalstest {
namespace {

using courtrover::HoopPack;
using courtrover::HoopPackManager;
using courtrover::HoopType;
using courtrover::LayoutBuilder;
using courtrover::PanelMissionTab;
using courtrover::PopupMissions;

// Opens the missions popup over a caller menu, presses its buttons and compares what it shows with
// the state the managers hold. A test first logs in with missions, points and a refresh time, then
// opens the popup and lets frames run so that transitions and replies finish. Handlers registered
// with Answer play the back end: they note how the popup is locked while the call is under way,
// and change the managers' state before replying, which is what the rebuilt panels then show.
// ChallengeTab builds on the same fixture and adds a community challenge whose count moves with
// the clock. Much of this state sits in singletons, so the fixtures and tests put it back
// themselves.
HoopPack Hoops(const std::string& uid, HoopType type, int32_t required, int32_t shot) {
    HoopPack pack;
    pack.UID = uid;
    pack.DisplayName = "HOOPS " + uid;
    pack.HoopType = type;
    pack.HoopsRequired = required;
    pack.HoopsShot = shot;
    return pack;
}

// Leaves each test with a built but inactive popup and the caller menu already showing beneath it.
// Tests that open the popup log in first, since its rows and badges are drawn from the account's
// missions and packs.
class MissionsTabs : public GoalsFixture {
protected:
    void SetUp() override {
        GoalsFixture::SetUp();
        courtrover::game::RegisterGame();
        courtrover::RegisterUiTemplates();
        // The title's HoopPack entry decides whether the hoop-packs tab is offered. Resetting it,
        // as the opener's test does, takes the tab away.
        account->titleData->HoopPack.emplace();
        // Gives the tests a configuration to write CardPacks into; they reach through the optional
        // without checking it.
        HoopPackManager::Instance()->userConfiguration.emplace();
        manager = &engine::SceneObject::Create("MenuManager").AddComponent<courtrover::MenuManager>();
        canvas.AddComponent<engine::Canvas>();
        caller = &uitest::MakeScreenObject<uitest::LoggingMenu>(canvas.GetTransform(), "MenuMain");
        std::vector<std::string> problems;
        popup = LayoutBuilder::Build(PopupMissions::Layout(), &canvas.GetTransform(), &problems)
                    .GetComponent<PopupMissions>();
        // A layout problem is reported here, at its source, rather than later as a missing label
        // or button.
        EXPECT_EQ(problems, std::vector<std::string>{});
        // Switched off before the first frame runs, so the popup stays shut until a test pushes
        // it.
        popup->Owner().SetActive(false);
        manager->PopupMissions = popup;
        harness.Step();
        // The caller is shown first so that closing the popup has a menu to return to, which the
        // refusal and request tests check.
        manager->ShowMenu(caller);
        harness.StepFrames(40);
    }
    void TearDown() override {
        // The manager is a singleton and outlives the fixture, so packs left here would be seen by
        // the next test.
        HoopPackManager::Instance()->userConfiguration.reset();
        GoalsFixture::TearDown();
    }
    // Pushes the popup and runs forty frames so that its opening is over before the test looks at
    // it. A requested tab is passed through onOpening, which copies the name because the
    // parameters hold the callback beyond this block. With an empty name no callback is set and
    // the popup picks its own first tab.
    void Open(const std::string& asked = {}) {
        auto parameters = std::make_shared<courtrover::MenuParameters>();
        if (!asked.empty())
            parameters->onOpening = [asked](courtrover::GameEngineMenu& menu) {
                static_cast<PopupMissions&>(menu).SelectInitialTab(asked);
            };
        manager->PushMenu(popup, parameters);
        harness.StepFrames(40);
    }
    // Finds a tab by name whether or not it is offered. An unknown name records a failure and
    // still returns the first tab, because a reference has to refer to something; the list must
    // therefore not be empty.
    PanelMissionTab& Tab(const std::string& name) {
        for (const auto& tab : popup->tabs)
            if (tab->Name() == name) return *tab;
        ADD_FAILURE() << "no tab " << name;
        return *popup->tabs.front();
    }
    // The popup keeps its tabs in the list even when the player may not have them, so being
    // offered is read from the active flag.
    std::vector<std::string> OfferedTabs() const {
        std::vector<std::string> names;
        for (const auto& tab : popup->tabs)
            if (tab->Owner().ActiveSelf()) names.push_back(tab->Name());
        return names;
    }
    // The pointers hold until the rows are rebuilt. After a reply that rebuilds them, call this
    // again instead of keeping an earlier result.
    std::vector<courtrover::PanelMissionEntry*> Rows() const {
        std::vector<courtrover::PanelMissionEntry*> rows;
        for (const auto& entry : popup->panelMissions->entries)
            rows.push_back(entry.Get());
        return rows;
    }
    // Returns null when the row has no button of that name. The tests press the result directly,
    // so the names they pass must match the layout.
    static engine::Button* ButtonOf(courtrover::PanelMissionEntry& row, const std::string& name) {
        for (const auto& button : row.buttons)
            if (button && button->Owner().Name() == name) return button.Get();
        return nullptr;
    }
    // Writes a refresh time relative to the server's clock in the text form Login takes. A
    // negative number of seconds gives a refresh that is already due.
    std::string RefreshIn(int seconds) const {
        return account->serverTimeUTC().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    }

    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    courtrover::MenuManager* manager = nullptr;
    uitest::LoggingMenu* caller = nullptr;
    PopupMissions* popup = nullptr;
};

TEST_F(MissionsTabs, TheOpenerPicksTheFirstTabOnlyWhenThePlayerMayHaveIt) {
    struct Case {
        bool hoopPacks;
        std::string asked;
        std::vector<std::string> offered;
        std::string shown;
    };
    // The second field is the tab the opener asks for. HoopPacks is honoured with title data and
    // falls back to Missions without it; CommunityChallenges falls back as well, since that tab is
    // not among those offered here.
    for (const Case& one : {Case{true, "", {"Missions", "HoopPacks"}, "Missions"},
                            Case{true, "HoopPacks", {"Missions", "HoopPacks"}, "HoopPacks"},
                            Case{false, "HoopPacks", {"Missions"}, "Missions"},
                            Case{true, "CommunityChallenges", {"Missions", "HoopPacks"}, "Missions"}}) {
        SCOPED_TRACE(one.asked + (one.hoopPacks ? " with hoop packs" : " without hoop packs"));
        // Set on every round, because an earlier round may have removed it.
        if (one.hoopPacks)
            account->titleData->HoopPack.emplace();
        else
            account->titleData->HoopPack.reset();
        Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600));
        Open(one.asked);
        EXPECT_EQ(OfferedTabs(), one.offered);
        EXPECT_EQ(popup->activeTab, one.shown);
        EXPECT_EQ(popup->panelMissions->Owner().ActiveSelf(), one.shown == "Missions");
        EXPECT_EQ(popup->panelHoopPacks->Owner().ActiveSelf(), one.shown == "HoopPacks");
        EXPECT_EQ(Tab(one.shown).typeNode->IsSelected(), true);
        // The popup has to be fully closed before the next round, so that each case goes through a
        // fresh opening.
        popup->Close();
        harness.StepFrames(40);
    }
}

TEST_F(MissionsTabs, ATabClickShowsItsPanelAloneAndTheActiveTabAgainChangesNothing) {
    // One pack is in progress at 4 of 10 and one is finished at 5 of 5, so the two views must
    // differ in whether they offer the opening.
    HoopPackManager::Instance()->userConfiguration->CardPacks = {Hoops("S", HoopType::Score, 10, 4),
                                                                 Hoops("D", HoopType::Dunk, 5, 5)};
    Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600));
    Open();
    // No frame is stepped after the press: the panels must have switched by the time it returns.
    Tab("HoopPacks").button->Press();
    EXPECT_FALSE(popup->panelMissions->Owner().ActiveSelf());
    ASSERT_TRUE(popup->panelHoopPacks->Owner().ActiveSelf());
    EXPECT_TRUE(Tab("HoopPacks").typeNode->IsSelected());
    EXPECT_FALSE(Tab("Missions").typeNode->IsSelected());
    const auto views = popup->panelHoopPacks->Views();
    ASSERT_EQ(views.size(), 2u) << "a view per held pack, in hoop-type order";
    EXPECT_EQ(views[0]->labelProgress->GetText(), "4/10");
    EXPECT_FALSE(views[0]->buttonRedeem->Owner().ActiveSelf());
    EXPECT_TRUE(views[1]->buttonRedeem->Owner().ActiveSelf()) << "the dunk pack's hoops are shot";

    Tab("HoopPacks").button->Press();
    // Compares the views themselves, not their contents, so a rebuild that looked the same would
    // still fail.
    EXPECT_EQ(popup->panelHoopPacks->Views(), views) << "the active tab again builds nothing anew";

    // A pack still in progress takes no open tap.
    views[0]->OnRedeemClicked();
    EXPECT_FALSE(popup->panelHoopPacks->serverInProgress);
    EXPECT_FALSE(popup->lockRefresh);
}

TEST_F(MissionsTabs, AnOpenedHoopPackAsksForNewPacksAndAFailedAskLeavesThePacksAndUnlocksThePopup) {
    HoopPack used = Hoops("S", HoopType::Score, 10, 10);
    used.Redeemed = true;  // no end time: it can be renewed at once
    // The used score pack is the one to renew and the finished dunk pack is the one to open.
    // Opening the second is what sets off the request for the first.
    HoopPackManager::Instance()->userConfiguration->CardPacks = {used, Hoops("D", HoopType::Dunk, 5, 5)};
    bool lockedDuringTheCall = false;
    // The handler runs while the request is in flight, which is the moment to see whether the
    // overlay is up and the popup locked. Its error reply then has to lead to the same unlocking
    // as a success would.
    Answer("EnsureHoopPack", [&](const engine::Json&) {
        lockedDuringTheCall = popup->panelHoopPacks->panelUpdating->ActiveSelf() && !popup->IsInteractable();
        return ServiceError(1000, "InvalidParams", "refused");
    });
    Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600));
    Open("HoopPacks");
    const auto views = popup->panelHoopPacks->Views();
    ASSERT_EQ(views.size(), 2u);
    ASSERT_TRUE(views[1]->buttonRedeem->Owner().ActiveSelf());
    // The menu scene of this test has no pack-opening popup: the opening ends at once, as a refused one.
    views[1]->buttonRedeem->Press();
    harness.StepFrames(10);
    // A refused request is not repeated within these frames, and the checks below show that both
    // the overlay and the locks are gone.
    EXPECT_EQ(BodiesSentTo("EnsureHoopPack").size(), 1u) << "the used pack is renewed after the opening";
    EXPECT_TRUE(lockedDuringTheCall);
    EXPECT_FALSE(popup->panelHoopPacks->panelUpdating->ActiveSelf());
    EXPECT_TRUE(popup->IsInteractable());
    EXPECT_FALSE(popup->panelHoopPacks->serverInProgress);
    EXPECT_FALSE(popup->lockRefresh);
    EXPECT_EQ(HoopPackManager::Instance()->userConfiguration->CardPacks.size(), 2u) << "the held packs stay";
}

// Outside production builds a hoop pack still to be shot offers testers its completion: the call goes once
// behind the tab's updating overlay and the view then shows the reply's state, the pack ready to open.
TEST_F(MissionsTabs, AHoopPacksTestersButtonCompletesItBehindTheOverlayAndTheViewOffersTheOpening) {
    HoopPackManager::Instance()->userConfiguration->CardPacks = {Hoops("D", HoopType::Dunk, 10, 3)};
    bool overlayDuringTheCall = false;
    Answer("HoopPackSimulateComplete", [&](const engine::Json&) {
        overlayDuringTheCall = popup->panelHoopPacks->panelUpdating->ActiveSelf() && popup->lockRefresh;
        // As the reply's state hands it over: every hoop shot.
        HoopPackManager::Instance()->userConfiguration->CardPacks[0].HoopsShot = 10;
        return Reply(engine::Json::object());
    });
    Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600));
    Open("HoopPacks");
    const auto views = popup->panelHoopPacks->Views();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_TRUE(views[0]->buttonSimulate->ActiveSelf());
    EXPECT_FALSE(views[0]->buttonRedeem->Owner().ActiveSelf());
    ASSERT_TRUE(engine::EventSystem::Click(*views[0]->buttonSimulate));
    // Both clicks reach the button, so it is the handler's own check that keeps the second from
    // sending another call.
    ASSERT_TRUE(engine::EventSystem::Click(*views[0]->buttonSimulate)) << "a second click while it runs";
    harness.StepFrames(10);
    const auto sent = BodiesSentTo("HoopPackSimulateComplete");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the pack by the number of its hoop type, not by its UID.
    EXPECT_EQ(engine::Json::parse(sent[0])["FunctionArgument"]["HoopType"], static_cast<int>(HoopType::Dunk));
    EXPECT_TRUE(overlayDuringTheCall);
    EXPECT_FALSE(popup->panelHoopPacks->panelUpdating->ActiveSelf());
    // The views are fetched again because the earlier ones belong to the state before the reply.
    const auto after = popup->panelHoopPacks->Views();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0]->buttonRedeem->Owner().ActiveSelf()) << "ready to open";
    EXPECT_FALSE(after[0]->buttonSimulate->ActiveSelf());
}

TEST_F(MissionsTabs, BadgesCountWhatWaitsInEachTabInOneDigit) {
    struct Case {
        int completed;
        int redeemableHoopPacks;
        std::string missionsBadge, hoopBadge;
    };
    // Two completed missions give 2 and twelve give 9+, while a count of zero leaves the badge
    // empty.
    for (const Case& one : {Case{0, 0, "", ""}, Case{2, 1, "2", "1"}, Case{12, 0, "9+", ""}}) {
        SCOPED_TRACE(one.completed);
        std::vector<Mission> list;
        for (int i = 0; i < one.completed; ++i)
            list.push_back(MakeMission("C" + std::to_string(i), 5, 5));
        // An unfinished mission, at 1 of 5, is in every list and must not be counted.
        list.push_back(MakeMission("Open", 1, 5));
        Login(list, 0, RefreshIn(3600));
        std::vector<HoopPack> packs;
        // The number is read as a yes or no, so a value above 1 would still add a single finished
        // pack. The 4 of 10 pack added next must stay out of the badge.
        if (one.redeemableHoopPacks) packs.push_back(Hoops("D", HoopType::Dunk, 5, 5));
        packs.push_back(Hoops("S", HoopType::Score, 10, 4));
        HoopPackManager::Instance()->userConfiguration->CardPacks = packs;
        Open();
        EXPECT_EQ(Tab("Missions").badge->Shown(), one.missionsBadge);
        EXPECT_EQ(Tab("HoopPacks").badge->Shown(), one.hoopBadge);
        popup->Close();
        harness.StepFrames(40);
    }
}

TEST_F(MissionsTabs, APrizeOverlayShowsTheMissionPointsFirstThenTheSeasonPointsThenThePrizes) {
    // Worth 30 points and carrying three prizes, one of a kind that does not exist. The overlay
    // should show 30, 500 and 10 in that order and leave the last one out.
    Mission mission = MakeMission("A", 1, 5, 30);
    mission.Prizes = {courtrover::MissionCardPackContent("Currency", "CN", {}, 500),
                      courtrover::MissionCardPackContent("Currency", "GM", {}, 10),
                      courtrover::MissionCardPackContent("NoSuchKind", "", {}, 1)};
    // The opposite case: no mission points and no prizes but 15 season points, which should give
    // one node for 0 and one for 15.
    Mission seasonal = MakeMission("B", 1, 5, 0);
    seasonal.SeasonPoints = 15;
    Login({mission, seasonal}, 0, RefreshIn(3600));
    Open();
    ButtonOf(*Rows()[0], "ImageInfo")->Press();
    ASSERT_TRUE(popup->panelPrizeInfo->ActiveSelf());
    // Reads the nodes afresh on each call, because the overlay is filled again for every mission.
    // The separator keeps neighbouring texts from running together into a different number.
    const auto amounts = [this] {
        std::vector<std::string> shown;
        for (courtrover::PrizeNode* node : popup->PrizeInfoNodes()) {
            std::string texts;
            for (engine::Text* text : node->Owner().GetComponentsInChildren<engine::Text>(true))
                if (!text->GetText().empty()) texts += text->GetText() + "|";
            shown.push_back(texts);
        }
        return shown;
    };
    const auto first = amounts();
    ASSERT_EQ(first.size(), 3u) << "points, coins and gems; the unknown kind has no node";
    EXPECT_NE(first[0].find("30"), std::string::npos) << first[0];
    EXPECT_NE(first[1].find("500"), std::string::npos) << first[1];

    popup->OnClosePrizeInfoClicked();
    EXPECT_FALSE(popup->panelPrizeInfo->ActiveSelf());
    ButtonOf(*Rows()[1], "ImageInfo")->Press();
    const auto second = amounts();
    ASSERT_EQ(second.size(), 2u) << "a mission paying no points still lists its points, then the season's";
    EXPECT_NE(second[0].find('0'), std::string::npos) << second[0];
    EXPECT_NE(second[1].find("15"), std::string::npos) << second[1];
}

TEST_F(MissionsTabs, AFullBarOffersTheMasterPackOnAShortBarAndTheRedeemGivesTheBarBack) {
    int asked = 0;
    bool lockedDuringTheCall = false;
    Answer("MissionsRedeemMasterPack", [&](const engine::Json&) {
        ++asked;
        // Noted from inside the call: refreshing is held back and the close button is dead until
        // the reply arrives.
        lockedDuringTheCall = popup->lockRefresh && !popup->buttonClose->Interactable();
        // As the reply's whole state hands it over: the points spent.
        missions->userConfiguration->MissionPoints = 20;
        return Reply(engine::Json::object());
    });
    Login({MakeMission("A", 1, 5)}, 220, RefreshIn(3600));
    Open();
    courtrover::PanelMissions& tab = *popup->panelMissions;
    // The transform has to be viewed as a RectTransform to reach its size. The reference stays
    // valid through the redemption, as the bar is resized in place.
    auto& bar = static_cast<engine::RectTransform&>(tab.masterPackBar->GetTransform());
    ASSERT_TRUE(tab.buttonRedeemMasterPack->Owner().ActiveSelf());
    EXPECT_EQ(bar.SizeDelta().x, tab.rcDelta->SizeDelta().x) << "the bar makes room for the button";
    EXPECT_EQ(tab.masterPackBar->labelText, "220/200");

    tab.buttonRedeemMasterPack->Press();
    // Pressed again before any frame runs, so the first press must already have marked the call as
    // under way.
    tab.buttonRedeemMasterPack->Press();
    harness.StepFrames(10);
    EXPECT_EQ(asked, 1) << "a second tap while the first is in flight sends nothing";
    EXPECT_TRUE(lockedDuringTheCall);
    EXPECT_FALSE(popup->lockRefresh);
    EXPECT_FALSE(tab.buttonRedeemMasterPack->Owner().ActiveSelf());
    EXPECT_EQ(bar.SizeDelta().x, 900) << "back to the bar as laid out";
    EXPECT_EQ(tab.masterPackBar->labelText, "20/200");
    // The raw string keeps the quotes readable. The expected text stops at the brace that opens
    // the function's argument.
    EXPECT_EQ(
        Callers("MissionsRedeemMasterPack"),
        std::vector<std::string>{std::string(kHead) + R"(MissionsRedeemMasterPack","FunctionArgument":{)"});
}

TEST_F(MissionsTabs, ARefreshTheBackEndRefusesClosesThePopup) {
    Answer("MissionsRefresh", ServiceError(1000, "InvalidParams", "refused"));
    // The refresh time is five seconds past, so the popup has to ask for new missions as it opens.
    Login({MakeMission("A", 1, 5)}, 0, RefreshIn(-5));
    // Pushed without Open, which would run forty frames unobserved; the rows may be hidden for
    // just part of that time.
    manager->PushMenu(popup);
    bool rowsHidden = false;
    for (int frame = 0; frame < 100; ++frame) {
        harness.Step();
        // Once seen, the state is kept. It needs the overlay up and the rows hidden in the same
        // frame.
        rowsHidden |= popup->panelMissions->panelUpdating->ActiveSelf() &&
                      !popup->panelMissions->panelMissionEntries->Owner().ActiveSelf();
    }
    EXPECT_TRUE(rowsHidden) << "the rows wait behind the updating overlay";
    EXPECT_EQ(BodiesSentTo("MissionsRefresh").size(), 1u);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(manager->CurrentMenu.Get(), caller);
}

// A screen over the popup (a pack's result, the shop) may leave a request for the menus behind it: the
// popup gets out of its way as that screen closes, and without a request it stays.
TEST_F(MissionsTabs, AScreenOverThePopupThatLeavesARequestClosesThePopupAsItCloses) {
    Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600));
    auto& over = uitest::MakeScreenObject<uitest::LoggingMenu>(canvas.GetTransform(), "PopupOver");
    // The round without a request comes first, so no leftover request can close the popup in it.
    for (const bool request : {false, true}) {
        SCOPED_TRACE(request ? "with a request" : "without");
        Open();
        manager->PushMenu(&over);
        harness.StepFrames(40);
        // Left while the other screen is still on top, because the popup reacts as that screen
        // closes.
        if (request)
            manager->SetRequestAction(
                courtrover::RequestAction{"MenuNavigation", "", {{"Menu", "MenuShop"}}, false});
        manager->PopMenu(&over, true);
        harness.StepFrames(40);
        EXPECT_EQ(popup->IsOpen(), !request);
        // The two menus are of different types, so both are cast to their shared base to give the
        // condition a single type.
        EXPECT_EQ(manager->CurrentMenu.Get(), request ? static_cast<courtrover::GameEngineMenu*>(caller)
                                                      : static_cast<courtrover::GameEngineMenu*>(popup));
        if (popup->IsOpen()) popup->Close();
        harness.StepFrames(40);
    }
    // Clears the request so that it does not stay with the manager after the test.
    manager->SetRequestAction(std::nullopt);
}

// The testers' buttons show only with the missions switch. Each sends its call once behind the popup's
// spinner with its own untranslated text, and the rows are rebuilt from the reply's state once it answers;
// a production build sends nothing whatever the switch says.
TEST_F(MissionsTabs, TheTestersButtonsSendTheirCallsBehindTheSpinnerAndRebuildTheRows) {
    courtrover::GameProfile& profile = *courtrover::GameProfile::Instance();
    Login({MakeMission("A", 1, 5), MakeMission("B", 0, 3)}, 0, RefreshIn(3600));
    Open();
    courtrover::PanelMissions& tab = *popup->panelMissions;
    EXPECT_FALSE(tab.buttonSimulateGetAll->ActiveSelf());
    EXPECT_FALSE(tab.buttonSimulateRefresh->ActiveSelf());
    EXPECT_FALSE(Rows()[0]->buttonSimulate->ActiveSelf()) << "no tester's button without the switch";
    popup->OnCloseClicked();
    harness.StepFrames(40);

    profile.debugMissions.setValue(true);
    // A failed ASSERT returns from the test at once. The destructor still turns the switch off
    // then, so the shared profile does not carry it into other tests.
    struct SwitchOff {
        courtrover::GameProfile& profile;
        ~SwitchOff() { profile.debugMissions.setValue(false); }
    } switchOff{profile};
    const auto spinnerText = [this] {
        const auto& canvas = popup->spinnerCanvas;
        return popup->IsSpinnerActive() && canvas && canvas->spinnerPanel && canvas->spinnerPanel->labelText
                   ? canvas->spinnerPanel->labelText->GetText()
                   : std::string("<no spinner>");
    };
    std::vector<std::string> duringTheCalls;
    for (const char* function :
         {"MissionsSimulateComplete", "MissionsSimulateGetAll", "MissionsSimulateRefresh"})
        Answer(function, [&, function](const engine::Json&) {
            duringTheCalls.push_back(std::string(function) + ": " + spinnerText());
            // As the reply's whole state hands it over: the mission completed.
            (*missions->userConfiguration->Missions)[1].Value = 3;
            return Reply(engine::Json::object());
        });
    Open();
    ASSERT_TRUE(tab.buttonSimulateGetAll->ActiveSelf());
    ASSERT_TRUE(tab.buttonSimulateRefresh->ActiveSelf());
    ASSERT_TRUE(Rows()[1]->buttonSimulate->ActiveSelf());
    ButtonOf(*Rows()[1], "ButtonSimulate")->Press();
    harness.StepFrames(10);
    EXPECT_FALSE(popup->IsSpinnerActive());
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(Rows()[1]->panelCollect->ActiveSelf()) << "the row rebuilt from the completed mission";
    tab.buttonSimulateGetAll->GetComponent<engine::Button>()->Press();
    harness.StepFrames(10);
    tab.buttonSimulateRefresh->GetComponent<engine::Button>()->Press();
    harness.StepFrames(10);
    // Each entry joins the function with the text on screen during its call, so the comparison
    // checks the order, the single sending and the wording together.
    EXPECT_EQ(duringTheCalls, (std::vector<std::string>{"MissionsSimulateComplete: COMPLETING MISSION",
                                                        "MissionsSimulateGetAll: GETTING ALL MISSIONS",
                                                        "MissionsSimulateRefresh: SIMULATING REFRESH"}));
    ASSERT_EQ(BodiesSentTo("MissionsSimulateComplete").size(), 1u);
    EXPECT_EQ(
        engine::Json::parse(BodiesSentTo("MissionsSimulateComplete")[0])["FunctionArgument"]["MissionUID"],
        "B");

    account->buildValues.buildType = courtrover::GameEngineBuildSettings::BuildType::Production;
    // The switch is still on here, so it is the build type that must hold the calls back. The
    // counts below stay at the one call each from before.
    ButtonOf(*Rows()[0], "ButtonSimulate")->Press();
    tab.OnSimulateGetAllClicked();
    harness.StepFrames(10);
    EXPECT_EQ(BodiesSentTo("MissionsSimulateComplete").size(), 1u) << "a production build sends nothing";
    EXPECT_EQ(BodiesSentTo("MissionsSimulateGetAll").size(), 1u);
    EXPECT_FALSE(popup->IsSpinnerActive());
}

// Adds a dunk challenge with three grades at 500, 1,000 and 1,500 to the popup. Progress is the
// community's count less the value it had when the run started, so a test needs both Receive and
// Count to place it.
class ChallengeTab : public MissionsTabs {
protected:
    void SetUp() override {
        MissionsTabs::SetUp();
        // The start lies 100 seconds ahead, which lets a test see the waiting state. Those that
        // need a running challenge advance the clock by 101 seconds first.
        start = account->serverTimeUTC().AddSeconds(100);
        end = start.AddSeconds(100000);
        SetTitle(3, false);
        challenges = courtrover::CommunityChallengesManager::Instance();
        // The manager is shared between tests, so both its working state and the player's record
        // are cleared before a new run is received.
        challenges->Reset();
        challenges->userConfiguration.reset();
        statistics = courtrover::GlobalStatisticsManager::Instance();
        // The community's count climbs to each new value over this period.
        if (!account->titleData->GameSettings_) account->titleData->GameSettings_.emplace();
        account->titleData->GameSettings_->GlobalStatisticsRequestDelay = 10;
        // The missions refresh is two days off, so the long clock advances here do not bring it
        // due.
        Login({MakeMission("A", 1, 5)}, 0, RefreshIn(3600 * 48));
    }
    // Uses start and end, so both must be set before the call.
    void SetTitle(int grades, bool overflow) {
        account->titleData->CommunityChallenges = DunksChallengeTitle(start, end, grades, overflow);
    }
    // Hands the manager a run as the back end would. The start value is subtracted from the
    // community's count, and redeemed grades are given by index from zero, so {0} means the first
    // grade is claimed and the card moves on to grade 2.
    void Receive(std::optional<int64_t> startValue, std::optional<int64_t> endValue = {},
                 std::vector<int32_t> redeemed = {}) {
        challenges->UpdateCommunityChallenges(DunksRun(startValue, endValue, std::move(redeemed), true));
    }
    // The community's count, settled past its smoothing.
    void Count(int64_t value) {
        statistics->SetStatistic("CommunityDunks", value);
        harness.Advance(11);
    }
    // Declaring Tab without arguments hides the fixture's lookup by name inside this class. The
    // challenge is expected as the second tab, and the cast relies on that.
    courtrover::PanelCommunityChallenges& Tab() const {
        return static_cast<courtrover::PanelCommunityChallenges&>(*popup->tabs[1]->sidePanel);
    }
    courtrover::PanelCommunityChallenge& Card() const { return *Tab().panelCommunityChallenge; }
    // A missing label gives a marker of its own, so it cannot be mistaken for a label with empty
    // text.
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->GetText() : "<none>";
    }
    // A missing object counts as not shown, so an EXPECT_FALSE on it also passes when the layout
    // has no such object.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveSelf();
    }

    engine::DateTime start, end;
    courtrover::CommunityChallengesManager* challenges = nullptr;
    courtrover::GlobalStatisticsManager* statistics = nullptr;
};

TEST_F(ChallengeTab, AChallengeNotYetStartedWaitsAtZeroAndCountsTheMomentItRuns) {
    Receive(1000);
    Open(PopupMissions::kCommunityChallengesTab);
    ASSERT_EQ(popup->activeTab, PopupMissions::kCommunityChallengesTab)
        << "the opener's tab, the player having it";
    ASSERT_TRUE(Tab().Owner().ActiveSelf());
    EXPECT_EQ(TextOf(Card().labelProgress), "0/500");
    EXPECT_TRUE(Shown(Card().panelReset));
    EXPECT_FALSE(Card().labelDescription->Owner().ActiveSelf()) << "the waiting panel stands in its place";
    EXPECT_NE(TextOf(Card().labelTimeWaitStart), "");
    EXPECT_EQ(TextOf(Card().labelHeader), "DUNK CHALLENGE");
    EXPECT_EQ(TextOf(Card().labelGrade), "1");
    // Whatever the opening asked for is let go: the start alone must ask again.
    challenges->UnscheduleGlobalStatistics();
    ASSERT_FALSE(statistics->IsStatisticScheduled("CommunityDunks"));

    // The count is already there before the start, yet shows only once the run is on: 1250 - 1000
    // = 250 of 500, half the bar.
    statistics->SetStatistic("CommunityDunks", 1250);
    // Passes the start at 100 seconds. The next 11 let the displayed count settle.
    harness.Advance(101);
    EXPECT_TRUE(statistics->IsStatisticScheduled("CommunityDunks")) << "the run's start schedules the count";
    harness.Advance(11);
    EXPECT_EQ(TextOf(Card().labelProgress), "250/500");
    EXPECT_FLOAT_EQ(Card().barValue, 0.5f);
    EXPECT_FALSE(Shown(Card().panelReset));
    EXPECT_EQ(TextOf(Card().labelDescription), "DUNK 500 TIMES");
}

// With the community-challenge switch on, a running grade offers testers its completion where the claim
// button stands: a click adds what the community misses to its count, the grade can be claimed and the
// tester's button gives way to the claim. Without the switch it never shows.
TEST_F(ChallengeTab, TheTestersCompleteButtonFillsTheGradeAndGivesWayToTheClaim) {
    courtrover::GameProfile& profile = *courtrover::GameProfile::Instance();
    harness.Advance(101);
    Receive(1000);
    Count(1250);
    Open(PopupMissions::kCommunityChallengesTab);
    ASSERT_EQ(TextOf(Card().labelProgress), "250/500");
    EXPECT_FALSE(Shown(Card().buttonSimulateComplete)) << "not without the switch";
    popup->Close();
    harness.StepFrames(40);

    profile.debugCommunityChallenges.setValue(true);
    struct SwitchOff {
        courtrover::GameProfile& profile;
        ~SwitchOff() { profile.debugCommunityChallenges.setValue(false); }
    } switchOff{profile};
    Open(PopupMissions::kCommunityChallengesTab);
    ASSERT_TRUE(Shown(Card().buttonSimulateComplete));
    EXPECT_FALSE(Card().buttonRedeem->Owner().ActiveSelf());
    // The count stands at 1250 and the run began at 1000, so 250 of 500 are missing and the click
    // must raise it to 1500.
    ASSERT_TRUE(engine::EventSystem::Click(*Card().buttonSimulateComplete));
    EXPECT_EQ(statistics->GetStatisticValue("CommunityDunks", 0), 1500) << "the 250 the grade missed";
    EXPECT_TRUE(popup->IsInteractable()) << "unlocked once the completion is done";
    // The statistic has its new value at once, but the card shows it climbing, so the claim
    // appears after the smoothing period.
    harness.Advance(11);
    EXPECT_EQ(TextOf(Card().labelProgress), "500/500");
    EXPECT_TRUE(Card().buttonRedeem->Owner().ActiveSelf());
    harness.StepFrames(2);
    EXPECT_FALSE(Shown(Card().buttonSimulateComplete)) << "the claim takes its place";
    EXPECT_TRUE(BodiesSentTo("CommunityChallengesRedeem").empty()) << "nothing is claimed by it";
}

TEST_F(ChallengeTab, ProgressPastTheTargetShowsTheTargetUnlessTheTitleShowsTheOverflow) {
    struct Case {
        bool overflow;
        const char* shown;
    };
    // 6,000 dunks against a single grade of 500: the label depends on the overflow setting, while
    // the bar stops at 1.0 either way.
    for (const Case& one : {Case{false, "500/500"}, Case{true, "6,000/500"}}) {
        SCOPED_TRACE(one.overflow);
        SetTitle(1, one.overflow);
        // Each round receives its run anew under a changed title, so nothing from the previous
        // round may remain.
        challenges->Reset();
        challenges->userConfiguration.reset();
        harness.Advance(101);
        Receive(0);
        Count(6000);
        Open(PopupMissions::kCommunityChallengesTab);
        EXPECT_EQ(TextOf(Card().labelProgress), one.shown);
        EXPECT_FLOAT_EQ(Card().barValue, 1.0f);
        popup->Close();
        harness.StepFrames(40);
    }
}

TEST_F(ChallengeTab, AReachedGradeIsClaimedByItsButtonOnceWhileThePopupIsLocked) {
    harness.Advance(101);
    Receive(0);
    // 700 is past the first grade's 500 but short of the second's 1,000, so exactly one grade can
    // be claimed.
    Count(700);
    bool lockedDuringTheCall = false;
    Answer("CommunityChallengesRedeem", [&](const engine::Json&) {
        lockedDuringTheCall = popup->lockRefresh;
        // As the reply's record hands it over: the first grade redeemed.
        Receive(0, std::nullopt, {0});
        return Reply(engine::Json::object());
    });
    Open(PopupMissions::kCommunityChallengesTab);
    EXPECT_EQ(popup->tabs[1]->badge->Shown(), "1") << "a grade waits";
    ASSERT_TRUE(Card().buttonRedeem->Owner().ActiveSelf());
    // Position is checked as well as width, because the bar both shrinks and shifts to make room
    // and must return on both counts.
    const auto& bar = static_cast<const engine::RectTransform&>(Card().panelProgress->GetTransform());
    EXPECT_EQ(bar.SizeDelta().x, Card().rcDelta->SizeDelta().x) << "the bar makes room for the button";
    EXPECT_EQ(bar.AnchoredPosition().x, Card().rcDelta->AnchoredPosition().x);
    Card().buttonRedeem->Press();
    // The second press comes while the first claim is still unanswered and must not send another.
    Card().buttonRedeem->Press();
    harness.StepFrames(10);
    EXPECT_EQ(bar.SizeDelta().x, 900) << "back to the bar as laid out";
    EXPECT_EQ(bar.AnchoredPosition().x, 0);
    EXPECT_EQ(BodiesSentTo("CommunityChallengesRedeem").size(), 1u);
    EXPECT_TRUE(lockedDuringTheCall);
    EXPECT_FALSE(popup->lockRefresh);
    EXPECT_FALSE(Card().buttonRedeem->Owner().ActiveSelf()) << "700 of the second grade's 1,000";
    EXPECT_EQ(TextOf(Card().labelGrade), "2");
    EXPECT_EQ(TextOf(Card().labelProgress), "700/1,000");
    EXPECT_EQ(TextOf(Card().labelDescription), "DUNK 1,000 TIMES");
    EXPECT_EQ(popup->tabs[1]->badge->Shown(), "");
}

TEST_F(ChallengeTab, EveryGradeRedeemedShowsTheCompletedCardWithTheFinalTargetAndOwnedPrizes) {
    harness.Advance(101);
    // All three indexes are redeemed, so no grade is left to show. The count is not set in this
    // test: the label has to come from the final target.
    Receive(0, std::nullopt, {0, 1, 2});
    Open(PopupMissions::kCommunityChallengesTab);
    EXPECT_TRUE(Shown(Card().labelCompleted));
    EXPECT_FALSE(Shown(Card().panelProgress));
    EXPECT_EQ(TextOf(Card().labelProgress), "1,500/1,500");
    EXPECT_EQ(TextOf(Card().labelGrade), "3") << "the last grade's number stays";
    const auto prizes = courtrover::PrizeNodesIn(*Tab().panelPrizes);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0]->badgeOwned && prizes[0]->badgeOwned->ActiveSelf());
}

TEST_F(ChallengeTab, TheIntroductionShowsFourPrizesAndTheCountClimbingWhileItIsOpen) {
    engine::Json title = DunksChallengeTitle(start, end, 2, false);
    // The second grade's rewards are replaced before the run is received. With the first grade's
    // gems they give the prize picker a second currency to add and gems to repeat.
    title["ActiveChallenge"]["Grades"][1]["Rewards"] = {
        {{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 10}},
        {{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 500}}};
    account->titleData->CommunityChallenges = title;
    harness.Advance(101);
    Receive(0);
    Count(250);
    std::vector<std::string> problems;
    auto& dialog = *LayoutBuilder::Build(courtrover::CommunityChallengesIntroductionLayout(),
                                         &canvas.GetTransform(), &problems)
                        .GetComponent<courtrover::Dialog>();
    EXPECT_EQ(problems, std::vector<std::string>{});
    // The dialog keeps its content behind a general delegate, so the cast checks that the layout
    // attached the right kind before anything is read from it.
    auto* content = dynamic_cast<courtrover::DialogIntroduceCommunityChallenge*>(dialog.dialogDelegate.Get());
    ASSERT_NE(content, nullptr);
    // As the menu manager shows it.
    dialog.Owner().SetActive(true);
    // Two frames let the dialog fill its labels and prizes once it is active.
    harness.StepFrames(2);

    std::vector<std::string> amounts;
    for (courtrover::PrizeNode* node : courtrover::PrizeNodesIn(*content->panelPrizes)) {
        std::string texts;
        for (engine::Text* text : node->Owner().GetComponentsInChildren<engine::Text>(true))
            texts += text->GetText();
        amounts.push_back(texts);
    }
    ASSERT_EQ(amounts.size(), 4u) << "the first grade's gems, the coins, then walking back the gems twice";
    EXPECT_NE(amounts[1].find("500"), std::string::npos) << amounts[1];
    EXPECT_NE(amounts[2].find("10"), std::string::npos) << amounts[2];
    EXPECT_EQ(content->labelProgress->GetText(), "250/500");
    EXPECT_TRUE(content->_labelOn->ActiveSelf());
    EXPECT_TRUE(statistics->IsStatisticScheduled("CommunityDunks"))
        << "a running challenge's count is kept fresh";

    statistics->SetStatistic("CommunityDunks", 400);
    // Half of the 10-second period: the label must have left 250 and not yet reached 400. The 6
    // seconds further on take it past the end.
    harness.Advance(5);
    const std::string halfway = content->labelProgress->GetText();
    EXPECT_NE(halfway, "250/500");
    EXPECT_NE(halfway, "400/500") << "the count climbs over the request period";
    harness.Advance(6);
    EXPECT_EQ(content->labelProgress->GetText(), "400/500");

    // Called by hand because the dialog was activated directly and no menu manager will close it.
    // Closing must end the scheduled requests for the count.
    dialog.OnMenuClosed();
    EXPECT_FALSE(statistics->IsStatisticScheduled("CommunityDunks")) << "let go as the dialog closes";
}

}  // namespace
}  // namespace goalstest
