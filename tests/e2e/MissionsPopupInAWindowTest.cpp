// The missions popup at a full-HD window against the local back end: a signed-in player whose read-only
// "Missions" holds an open and a completed mission sees the popup's title, each mission's text and count,
// the collect button of the completed one and the replace button of the open one; a click on "REPLACE"
// opens the replace confirmation, free the first time. The tab row stands above, the missions tab selected
// with its badge counting the completed mission. A click on "COLLECT" is granted by the back end once: the
// stored record and the popup both show the claim, and the same claim sent again changes nothing. A running
// community challenge gets its tab: the card with its title and the community's count under the tabs, the
// prizes beside it.
//
// The popup's roads by clicks, checked against what the back end stored and charged: a replace free the first
// time, then at the back end's price once, and a player short of that price sent to the shop with nothing
// sent; the missions renewed past their renewal time on the back end's clock once the popup opens; the full
// master-pack bar's redeem; the running challenge's reached grade claimed on its tab.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "account/GameEnginePlayerAccount.h"
#include "account/PlayerAccount.h"
#include "backend/Clock.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "competition/Badge.h"
#include "engine/data/Json.h"
#include "engine/ui/Slider.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionProgressReminder.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/PanelCommunityChallenges.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupMissions.h"
#include "goals/screens/PrizeNodes.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabEconomy.h"
#include "shop/PrizeNode.h"
#include "shop/screens/PanelReward.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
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
    courtrover::backend::Json StoredReadOnly(const std::string& key) {
        auto store = server->GetStore().Begin();
        const std::vector<std::string> keys = {key};
        return courtrover::backend::Json::parse(
            store.UserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, &keys).at(0).value);
    }
    courtrover::backend::Json StoredMissions() { return StoredReadOnly("Missions"); }
    void Open() {
        Menus().PushMenu(&Popup());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); })) << "the popup did not open";
        Frames(30);
    }
    // The back end's own balance of a currency.
    int64_t StoredBalance(const std::string& currency) {
        std::optional<playfab::GetUserInventoryResult> answer;
        playfab::GetUserInventory(*courtrover::PlayerAccount::Instance()->playFabClient, {},
                                  [&](const auto& result) { answer = result; }, {});
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        return answer && answer->VirtualCurrency ? answer->VirtualCurrency->at(currency) : -1;
    }
    // The first row's replace and then the confirmation's button, clicked; the confirmation reads "REPLACE"
    // alone when free, with the price's amount after it when not. True once the new mission shows.
    ::testing::AssertionResult ReplaceFirstByClicks(std::optional<int32_t> price) {
        const std::string before = Row(0).mission.UID;
        ClickOn(Row(0).GetTransform().Find("PanelActive/ButtonReplace")->Owner());
        Frames(10);
        if (!Popup().panelReplaceInfo->ActiveSelf())
            return ::testing::AssertionFailure()
                   << "no confirmation: the click reached " << TopmostOver(Row(0).Owner());
        const engine::Text& caption = *Popup().labelInfoButtonReplace;
        const bool reads = price ? caption.GetText().rfind("REPLACE ", 0) == 0 &&
                                       caption.GetText().find(std::to_string(*price)) != std::string::npos
                                 : caption.GetText() == "REPLACE";
        if (!reads) return ::testing::AssertionFailure() << "the confirmation reads " << caption.GetText();
        if (!price)
            if (auto drawn = Shows("REPLACE", caption.Owner()); !drawn) return drawn;
        ClickOn(Popup().panelReplaceInfo->GetTransform().Find("Panel/ButtonReplace")->Owner());
        if (!FramesUntil([&] {
                return !Popup().IsSpinnerActive() && !Popup().lockRefresh &&
                       !Popup().panelMissions->entries.empty() && Row(0).mission.UID != before;
            }))
            return ::testing::AssertionFailure() << "no new mission in the first row";
        return ::testing::AssertionSuccess();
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
    EXPECT_TRUE(Shows("2/2", *Row(1).panelProgress)) << "its full bar stays beside the button";
    // What each pays, on its own widget right of the text and left of the buttons.
    ASSERT_TRUE(Row(0).panelMissionRewardPoints);
    const engine::SceneObject& points = Row(0).panelMissionRewardPoints->Owner();
    EXPECT_TRUE(Shows("40", points));
    EXPECT_TRUE(Shows("20", Row(1).panelMissionRewardPoints->Owner()));
    EXPECT_GT(ScreenRect(points).XMin(), ScreenRect(*Row(0).panelProgress).XMax());
    EXPECT_LT(ScreenRect(points).XMax(), ScreenRect(*Row(0).panelActive).XMin());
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

// A mission's progress pushed in a reply, as a finished match's is: over the hub the banner slides down from
// above the screen, shows the mission's text and its old count, counts up to the new one, turns orange at
// the goal and slides away again, then hides.
TEST_F(MissionsPopupInAWindow, AMissionThatAdvancesSlidesItsBannerDownCountsUpAndSlidesAway) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    courtrover::MissionProgressReminder* banner = Menus().MissionProgressReminder.Get();
    ASSERT_TRUE(banner) << "the menus hold no banner";
    EXPECT_FALSE(banner->Owner().ActiveSelf());
    auto* missions = courtrover::MissionsManager::Instance();
    courtrover::MissionsUserData update = *missions->userConfiguration;
    update.Missions->at(0).Value = 3;
    missions->UpdateMissions(update);

    std::vector<float> tops;
    bool oldCountShown = false, completedAtTheGoal = false;
    ASSERT_TRUE(FramesUntil([&] {
        if (!banner->Owner().ActiveSelf()) return true;
        tops.push_back(ScreenRect(banner->Owner()).YMax());
        if (banner->labelProgressText == "1/3" &&
            banner->state == courtrover::MissionProgressReminder::State::Work && !oldCountShown &&
            tops.size() > 2 && tops.back() == tops[tops.size() - 2]) {
            oldCountShown = static_cast<bool>(Shows("1/3", banner->sliderProgress->Owner())) &&
                            static_cast<bool>(Shows("WIN 3 MATCHES", banner->Owner()));
        }
        if (banner->labelProgressText == "3/3" && !completedAtTheGoal &&
            banner->imageBackgroundCompleted->ActiveSelf()) {
            completedAtTheGoal = static_cast<bool>(Shows("3/3", banner->sliderProgress->Owner()));
            Keep("mission-banner-completed");
        }
        return false;
    })) << "the banner never went away";
    ASSERT_GE(tops.size(), 3u);
    const float down = *std::min_element(tops.begin(), tops.end());
    EXPECT_GT(tops.front(), down) << "it comes down from out of sight";
    EXPECT_GT(tops.front(), static_cast<float>(window.height));
    EXPECT_GT(tops.back(), down) << "and goes back up";
    EXPECT_LE(down, static_cast<float>(window.height)) << "down, it stands within the window";
    EXPECT_TRUE(oldCountShown) << "the old count under the mission's text, once down";
    EXPECT_TRUE(completedAtTheGoal) << "the new count on the completed banner";
    EXPECT_FALSE(banner->Owner().ActiveSelf());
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

TEST_F(MissionsPopupInAWindow, AReplaceByClickIsFreeFirstThenChargedOnceAndAShortPlayerGoesToTheShop) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    ASSERT_NO_FATAL_FAILURE(Open());
    const int64_t gems = StoredBalance("GM");
    const auto price = courtrover::MissionsManager::Instance()->PriceReplace();
    ASSERT_TRUE(price && price->Currency == "GM" && price->Amount > 0 && gems >= price->Amount);

    ASSERT_TRUE(ReplaceFirstByClicks(std::nullopt));
    auto stored = StoredMissions();
    EXPECT_EQ(stored["ReplacesDone"], 1);
    EXPECT_EQ(stored["Missions"][0]["UID"], Row(0).mission.UID) << "the row shows the stored mission";
    EXPECT_NE(stored["Missions"][0]["UID"], "m1");
    EXPECT_EQ(stored["Missions"][1]["UID"], "m2") << "the other mission stays";
    EXPECT_EQ(StoredBalance("GM"), gems) << "the first replace is free";

    Keep("missions-popup-replaced");
    ASSERT_TRUE(ReplaceFirstByClicks(price->Amount));
    stored = StoredMissions();
    EXPECT_EQ(stored["ReplacesDone"], 2);
    EXPECT_EQ(StoredBalance("GM"), gems - price->Amount) << "charged the back end's price once";

    // Short of the price as the game knows it: the shop opens for the gems, and nothing goes to the back end.
    auto* account = courtrover::PlayerAccount::Instance();
    account->SetLocalVirtualCurrencyBalance("GM", static_cast<int32_t>(price->Amount - 1));
    const std::string shown = Row(0).mission.UID;
    ClickOn(Row(0).GetTransform().Find("PanelActive/ButtonReplace")->Owner());
    Frames(10);
    ASSERT_TRUE(Popup().panelReplaceInfo->ActiveSelf());
    ClickOn(Popup().panelReplaceInfo->GetTransform().Find("Panel/ButtonReplace")->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().PopupShop.Get()); })) << "the shop did not open";
    EXPECT_EQ(StoredMissions(), stored) << "nothing was sent";
    EXPECT_EQ(StoredBalance("GM"), gems - price->Amount);
    EXPECT_EQ(StoredMissions()["Missions"][0]["UID"], shown);
}

TEST_F(MissionsPopupInAWindow, MissionsPastTheirRenewalTimeAreRenewedOnceThePopupOpens) {
    const int64_t now = courtrover::backend::SystemClock().NowMilliseconds();
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([&](courtrover::backend::StoreTransaction& store) {
        // Renewal was due a minute ago by the back end's clock.
        const std::string due = courtrover::backend::FormatUtc(now - 60'000);
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Missions",
                          R"({"Missions":[{"UID":"old1","Type":"WinMatches","Description":"WIN {0} MATCHES",)"
                          R"("DescriptionParams":[3],"Value":1,"RequestedValue":3,"Points":40}],)"
                          R"("MasterPack":{"SubType":"Basic"},"MissionPoints":0,"RefreshTime":")" +
                              due + R"("})");
    }));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(FramesUntil([] {
        return !Popup().panelMissions->panelUpdating->ActiveSelf() &&
               !Popup().panelMissions->entries.empty() && Row(0).mission.UID != "old1";
    })) << "the popup shows no new set";
    Frames(10);
    Keep("missions-popup-renewed");
    const auto stored = StoredMissions();
    ASSERT_TRUE(stored["Missions"].is_array());
    EXPECT_EQ(stored["Missions"].size(), Popup().panelMissions->entries.size());
    for (const auto& mission : stored["Missions"])
        EXPECT_NE(mission["UID"], "old1");
    EXPECT_GT(stored["RefreshTime"].get<std::string>(), courtrover::backend::FormatUtc(now))
        << "the next renewal lies ahead";
    EXPECT_TRUE(Popup().IsOpen()) << "a granted renewal keeps the popup open";
    EXPECT_TRUE(Shows(Row(0).labelDescription->GetText(), Row(0).Owner()));
}

TEST_F(MissionsPopupInAWindow, AFullBarsRedeemByClickSpendsThePointsOnceAndOpensTheMasterPack) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithTwoMissions());
    ASSERT_NO_FATAL_FAILURE(Open());
    courtrover::PanelMissions& tab = *Popup().panelMissions;
    const int32_t cost = courtrover::MissionsManager::Instance()->GetRequiredMissionPoints();
    ASSERT_GT(cost, 0);
    ASSERT_LE(cost, 60);
    ASSERT_TRUE(tab.buttonRedeemMasterPack->Owner().ActiveInHierarchy()) << "60 points fill the bar";
    Keep("missions-popup-full-bar");
    EXPECT_TRUE(Shows("OPEN", tab.buttonRedeemMasterPack->Owner()));
    ClickOn(tab.buttonRedeemMasterPack->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().PopupPackOpen.Get()); }))
        << "the master pack did not open";
    const auto stored = StoredMissions();
    EXPECT_EQ(stored["MissionPoints"], 60 - cost) << "the points spent once";
    ASSERT_TRUE(stored["CardPacks"].is_array());
    ASSERT_EQ(stored["CardPacks"].size(), 1u) << "one held master pack";
    EXPECT_EQ(Menus().PopupPackOpen->cardPack->UID, stored["CardPacks"][0]["UID"].get<std::string>())
        << "the pack opening shows the stored pack";
}

// The community has reached the first grade since the run began (the player's record keeps the counter's
// start that far below the counter) and the player has played for it: a click on the tab, then on "CLAIM",
// is granted once, the grade's pack held, opened and paid; a claim again, before the next grade, changes
// nothing.
TEST_F(MissionsPopupInAWindow, AReachedGradeIsClaimedByClicksOnceAndItsPackOpens) {
    std::string run;
    int64_t target = 0;
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([&](courtrover::backend::StoreTransaction& store) {
        const auto& title = courtrover::PlayerAccount::Instance()->titleData->CommunityChallenges;
        ASSERT_TRUE(title.has_value());
        const auto& active = (*title)["ActiveChallenge"];
        run = active["TitleID"].get<std::string>() + "_" + std::to_string(active["Iteration"].get<int64_t>());
        target = active["Grades"][0]["Target"].get<int64_t>();
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "CommunityChallenges",
                          R"({"ActiveChallenge":{"TitleID":")" + active["TitleID"].get<std::string>() +
                              R"(","ID":")" + run + R"(","Contributed":true,"IsNew":false,)" +
                              R"("RedeemedGradeIndexes":[],"StartValue":)" + std::to_string(-target) +
                              R"(},"CardPacks":[]})");
    }));
    (*courtrover::PlayerAccount::Instance()->titleData->CommunityChallenges)["MinRank"] = 0;
    auto* challenges = courtrover::CommunityChallengesManager::Instance();
    if (!challenges->HasUserAndTitleChallenge() ||
        challenges->GetChallengeState() != courtrover::CommunityChallengeState::Running)
        GTEST_SKIP() << "the shipped challenge runs 14 days in 21: none runs on this day";
    ASSERT_NO_FATAL_FAILURE(Open());
    const courtrover::PanelMissionTab& tab = *Popup().tabs.at(1);
    ASSERT_EQ(tab.Name(), PopupMissions::kCommunityChallengesTab);
    ASSERT_TRUE(tab.Owner().ActiveInHierarchy());
    ClickOn(tab.Owner());
    ASSERT_TRUE(FramesUntil([] { return Popup().activeTab == PopupMissions::kCommunityChallengesTab; }))
        << "the click reached " << TopmostOver(tab.Owner());
    const auto& panel = static_cast<const courtrover::PanelCommunityChallenges&>(*tab.sidePanel);
    const courtrover::PanelCommunityChallenge& card = *panel.panelCommunityChallenge;
    ASSERT_TRUE(FramesUntil([&] { return card.buttonRedeem->Owner().ActiveInHierarchy(); }))
        << "no claim: the card reads " << card.labelProgress->GetText();
    Frames(10);
    Keep("missions-popup-grade-reached");
    EXPECT_TRUE(Shows("CLAIM", card.buttonRedeem->Owner()));
    EXPECT_GT(ScreenRect(card.buttonRedeem->Owner()).XMin(), ScreenRect(*card.panelProgress).XMax())
        << "the bar makes room for the claim at its right end";
    EXPECT_TRUE(Shows(card.labelProgress->GetText(), *card.panelProgress));
    const auto& reward =
        (*courtrover::PlayerAccount::Instance()
              ->titleData->CommunityChallenges)["ActiveChallenge"]["Grades"][0]["Rewards"][0];
    ASSERT_EQ(reward["Type"], "Currency");
    const std::string currency = reward["Currency"].get<std::string>();
    const int64_t before = StoredBalance(currency);
    ClickOn(card.buttonRedeem->Owner());
    // The grade's pack opens in the pack-opening popup, which redeems it.
    bool packShown = false;
    ASSERT_TRUE(FramesUntil([&] {
        const auto* opening = Menus().PopupPackOpen.Get();
        const bool showing = opening && opening->Owner().ActiveInHierarchy();
        packShown |= showing;
        return packShown && !showing && !challenges->HasCardPacks();
    })) << "the grade's pack was not opened";
    const courtrover::backend::Json stored = StoredReadOnly("CommunityChallenges");
    EXPECT_EQ(stored["ActiveChallenge"]["RedeemedGradeIndexes"], courtrover::backend::Json::array({0}));
    EXPECT_TRUE(stored["CardPacks"].empty()) << "the held pack was opened";
    EXPECT_EQ(StoredBalance(currency), before + reward["Amount"].get<int64_t>()) << "the grade paid once";

    // Claiming again, as a repeated call would: refused, nothing changes.
    std::optional<bool> again;
    challenges->RedeemActiveChallenge([&](bool ok) { again = ok; });
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(StoredReadOnly("CommunityChallenges"), stored);
    EXPECT_EQ(StoredBalance(currency), before + reward["Amount"].get<int64_t>());
}

}  // namespace
}  // namespace e2e
