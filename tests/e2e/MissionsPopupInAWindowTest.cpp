// The missions popup at a full-HD window against the local back end: a signed-in player whose read-only
// "Missions" holds an open and a completed mission sees the popup's title, each mission's text and count,
// the collect button of the completed one and the replace button of the open one; a click on "REPLACE"
// opens the replace confirmation, free the first time. The tab row stands above, the missions tab selected
// with its badge counting the completed mission. A click on "COLLECT" is granted by the back end once: the
// stored record and the popup both show the claim, and the same claim sent again changes nothing. A running
// community challenge gets its tab: the card with its title and the community's count under the tabs, the
// prizes beside it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "competition/Badge.h"
#include "engine/data/Json.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/PanelCommunityChallenges.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupMissions.h"
#include "goals/screens/PrizeNodes.h"
#include "shop/PrizeNode.h"
#include "ui/LayoutStyle.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::PanelMissionEntry;
using courtrover::PopupMissions;

class MissionsPopupInAWindow : public WindowAgainstBackend {
protected:
    MissionsPopupInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    void PlayerWithTwoMissions() {
        PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Missions",
                              R"({"Missions":[)"
                              R"({"UID":"m1","Type":"WinMatches","Description":"WIN {0} MATCHES",)"
                              R"("DescriptionParams":[3],"Value":1,"RequestedValue":3,"Points":40},)"
                              R"({"UID":"m2","Type":"PlayMatches","Description":"PLAY {0} MATCHES",)"
                              R"("DescriptionParams":[2],"Value":2,"RequestedValue":2,"Points":20}],)"
                              R"("MasterPack":{"SubType":"Basic"},"MissionPoints":60,)"
                              R"("RefreshTime":"2030-01-01T00:00:00Z"})");
        });
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static PopupMissions& Popup() { return *Menus().PopupMissions; }
    static PanelMissionEntry& Row(size_t index) { return *Popup().panelMissions->entries.at(index); }
    courtrover::backend::Json StoredMissions() {
        auto store = server->GetStore().Begin();
        const std::vector<std::string> keys = {"Missions"};
        return courtrover::backend::Json::parse(
            store.UserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, &keys).at(0).value);
    }
    void Open() {
        Menus().PushMenu(&Popup());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); })) << "the popup did not open";
        Frames(30);
    }
};

TEST_F(MissionsPopupInAWindow, ItShowsEachMissionWithItsCountAndButtonsAndOpensTheReplaceConfirmation) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    ASSERT_NO_FATAL_FAILURE(Open());
    Keep("missions-popup");
    EXPECT_TRUE(Shows("MISSIONS", Popup().GetTransform().Find("Frame/LabelTitle")->Owner()));
    ASSERT_EQ(Popup().panelMissions->entries.size(), 2u);
    EXPECT_TRUE(Shows("WIN 3 MATCHES", Row(0).Owner()));
    EXPECT_TRUE(Shows("1/3", Row(0).Owner()));
    EXPECT_TRUE(Shows("REPLACE", Row(0).Owner()));
    EXPECT_TRUE(Shows("PLAY 2 MATCHES", Row(1).Owner()));
    EXPECT_TRUE(Shows("COLLECT", Row(1).Owner()));
    EXPECT_FALSE(Shows("REPLACE", Row(1).Owner())) << "a completed mission is collected, not replaced";
    // The first row lies above the second.
    EXPECT_GT(ScreenRect(Row(0).Owner()).Center().y, ScreenRect(Row(1).Owner()).Center().y);

    ClickOn(Row(0).GetTransform().Find("PanelActive/ButtonReplace")->Owner());
    Frames(10);
    Keep("missions-popup-replace");
    ASSERT_TRUE(Popup().panelReplaceInfo->ActiveSelf())
        << "the click reached " << TopmostOver(Row(0).Owner());
    EXPECT_TRUE(Shows("REPLACE MISSION", *Popup().panelReplaceInfo));
    EXPECT_TRUE(Shows("REPLACE", Popup().labelInfoButtonReplace->Owner()))
        << "the first replace shows no price";
}

TEST_F(MissionsPopupInAWindow, TheTabsStandInARowAboveTheMissionsWithTheMissionsTabSelectedAndItsBadge) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    ASSERT_NO_FATAL_FAILURE(Open());
    Keep("missions-popup-tabs");
    std::vector<const courtrover::PanelMissionTab*> offered;
    for (const auto& tab : Popup().tabs)
        if (tab->Owner().ActiveSelf()) offered.push_back(tab.Get());
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front()->Name(), "Missions");
    EXPECT_TRUE(Shows("MISSIONS", offered.front()->Owner()));
    for (size_t i = 1; i < offered.size(); ++i)
        EXPECT_GT(ScreenRect(offered[i]->Owner()).Center().x, ScreenRect(offered[i - 1]->Owner()).Center().x)
            << "the tabs run left to right";
    EXPECT_GT(ScreenRect(offered.front()->Owner()).YMin(), ScreenRect(Row(0).Owner()).YMax())
        << "the tab row lies above the rows";
    EXPECT_TRUE(Shows("1", offered.front()->badge->Owner())) << "one completed mission waits";
    // The selected tab wears the accent, at the left of its caption.
    const engine::Color32 selected = PixelIn(offered.front()->Owner(), 0.08f, 0.5f);
    const engine::Color32 accent = engine::Color32(courtrover::layout::palette::kAccent);
    EXPECT_NEAR(selected.r, accent.r, 12);
    EXPECT_NEAR(selected.g, accent.g, 12);
    EXPECT_NEAR(selected.b, accent.b, 12);
}

TEST_F(MissionsPopupInAWindow, AClaimByClickIsGrantedOnceAndThePopupShowsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    ASSERT_NO_FATAL_FAILURE(Open());
    ClickOn(Row(1).GetTransform().Find("PanelActive/PanelCollect/ButtonCollect")->Owner());
    ASSERT_TRUE(FramesUntil([] { return !Popup().lockRefresh && Row(1).panelGetNew->ActiveSelf(); }))
        << "the claim did not come back";
    Frames(10);
    Keep("missions-popup-claimed");
    const auto stored = StoredMissions();
    EXPECT_EQ(stored["MissionPoints"], 80);
    EXPECT_EQ(stored["Missions"][1]["Redeemed"], true);
    EXPECT_EQ(Popup().panelMissions->masterPackBar->labelText.substr(0, 3), "80/");
    EXPECT_FALSE(Drawn("COLLECT")) << "a claimed mission is not collected again";
    EXPECT_EQ(Popup().tabs.front()->badge->Shown(), "");

    // The same claim again, as a forged or repeated call: refused, nothing changes.
    std::optional<bool> again;
    courtrover::MissionsManager::Instance()->RedeemMission(Row(1).mission, [&](bool ok) { again = ok; });
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(StoredMissions(), stored);
}

TEST_F(MissionsPopupInAWindow, ARunningChallengeHasItsTabWithTheCardAndThePrizeBesideIt) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    // The feature opens at a rank a new player has not reached: here he has.
    auto& title = courtrover::PlayerAccount::Instance()->titleData->CommunityChallenges;
    ASSERT_TRUE(title.has_value());
    (*title)["MinRank"] = 0;
    auto* challenges = courtrover::CommunityChallengesManager::Instance();
    ASSERT_TRUE(challenges->IsEligible());
    if (!challenges->HasUserAndTitleChallenge())
        GTEST_SKIP() << "the shipped challenge runs 14 days in 21: none runs on this day";
    auto parameters = std::make_shared<courtrover::MenuParameters>();
    parameters->onOpening = [](courtrover::GameEngineMenu& menu) {
        static_cast<PopupMissions&>(menu).SelectInitialTab(PopupMissions::kCommunityChallengesTab);
    };
    Menus().PushMenu(&Popup(), parameters);
    ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); }));
    Frames(30);
    Keep("missions-popup-challenge");
    ASSERT_EQ(Popup().activeTab, PopupMissions::kCommunityChallengesTab);
    const courtrover::PanelMissionTab& tab = *Popup().tabs.at(1);
    const auto& panel = static_cast<const courtrover::PanelCommunityChallenges&>(*tab.sidePanel);
    const courtrover::PanelCommunityChallenge& card = *panel.panelCommunityChallenge;
    EXPECT_TRUE(Shows("COMMUNITY", tab.Owner()));
    const std::string header = card.labelHeader->GetText();
    EXPECT_FALSE(header.empty());
    EXPECT_TRUE(Shows(header, card.Owner()));
    const std::string progress = card.labelProgress->GetText();
    EXPECT_NE(progress.find('/'), std::string::npos) << progress;
    EXPECT_TRUE(Shows(progress, *card.panelProgress));
    EXPECT_TRUE(Shows("1", card.labelGrade->Owner()) || card.labelGrade->GetText() != "1");
    const auto prizes = courtrover::PrizeNodesIn(*panel.panelPrizes);
    ASSERT_FALSE(prizes.empty());
    EXPECT_GT(ScreenRect(prizes[0]->Owner()).XMin(), ScreenRect(card.Owner()).XMax())
        << "the prizes stand right of the card";
    EXPECT_LT(ScreenRect(card.Owner()).YMax(), ScreenRect(tab.Owner()).YMin())
        << "the card lies under the tabs";
    EXPECT_FALSE(Popup().panelMissions->Owner().ActiveSelf());
}

}  // namespace
}  // namespace e2e
