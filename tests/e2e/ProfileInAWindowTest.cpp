// The profile popup, the report form and the options' account section drawn in a window against the local
// back end: the player's card opens his own profile, whose title, rows and team are drawn where the layout
// puts them, with the team's stars and the next rank's prizes, and a tap on the team leads to its logo's
// edit; the report form shows its captions beside its check boxes and draws the tick of a tapped one; the
// account section draws its rows, and its delete row opens the question with its buttons.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "WindowAgainstBackend.h"
#include "backend/Statistics.h"
#include "collection/screens/MenuCloth.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kit/PlatformFacebook.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "main_screens/screens/PanelUser.h"
#include "main_screens/screens/PopupProfile.h"
#include "main_screens/screens/PopupReportPlayer.h"
#include "match_presentation/PanelStars.h"
#include "shop/screens/PanelReward.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

const courtrover::layout::Node& HostLayout() {
    static const courtrover::layout::Node layout =
        courtrover::layout::ScreenNode<courtrover::Menu>("PopupAccountHost")
            .Children({courtrover::layout::Node("Shade").Picture(
                           courtrover::layout::art::Backdrop(courtrover::layout::palette::kShade)),
                       courtrover::PanelOptionsAccount::Layout("PanelAccount")});
    return layout;
}

class ProfileInAWindow : public WindowAgainstBackend {
protected:
    static MenuManager& Menus() { return *MenuManager::Current(); }
};

TEST_F(ProfileInAWindow, TheCardOpensTheOwnProfileDrawnWithItsRowsAndTeam) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::MenuMain* hub = Menus().MenuMain.Get();
    ASSERT_TRUE(hub->panelUser && hub->panelUser->buttonEdit);
    ClickOn(hub->panelUser->buttonEdit->Owner());
    courtrover::PopupProfile& profile = *Menus().PopupProfile;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&profile) && profile.playerStats.has_value(); }));
    Frames(30);
    Keep("profile-own");
    EXPECT_TRUE(Shows("PROFILE", Part(profile, "Frame/LabelTitle")));
    EXPECT_TRUE(Shows("BACK", profile.buttonBack->Owner()));
    ASSERT_GT(profile.panelStats->ChildCount(), 3);
    const engine::SceneObject& first = profile.panelStats->GetChild(0)->Owner();
    EXPECT_TRUE(
        Shows("TIME PLAYED", Part(*first.GetComponent<courtrover::PanelStatsEntry>(), "LabelHeader")));
    EXPECT_TRUE(Drawn("PLAYERS OWNED"));
    EXPECT_TRUE(Drawn("GEARS OWNED"));
    EXPECT_TRUE(Shows(profile.labelTeamName->GetText(), profile.labelTeamName->Owner()));
    EXPECT_FALSE(profile.buttonReport->Owner().ActiveInHierarchy()) << "no report of oneself";
    // The table lies right of the header, both inside the frame.
    EXPECT_LT(ScreenRect(Part(profile, "Frame/PanelContent/PanelHeader")).XMax(),
              ScreenRect(profile.scrollRect->Owner()).XMin());
}

TEST_F(ProfileInAWindow, TheTeamDrawsItsStarsAndTheNextRanksPrizesAndATapOnItOpensTheLogosEdit) {
    // Rank 1: the next rank pays 300 coins.
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([&](courtrover::backend::StoreTransaction& store) {
        ASSERT_TRUE(courtrover::backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(),
                                                        "XP", 150));
    }));
    courtrover::MenuMain* hub = Menus().MenuMain.Get();
    ClickOn(hub->panelUser->buttonEdit->Owner());
    courtrover::PopupProfile& profile = *Menus().PopupProfile;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&profile) && profile.playerStats.has_value(); }));
    Frames(30);
    Keep("profile-team-and-next-rank");
    // The stars' gold fill from the groove's left end, as far as the team's strength reaches.
    const float fill = profile.panelStars->imageFill->FillAmount();
    ASSERT_GT(fill, 0.1f);
    const engine::Color32 gold = PixelIn(profile.panelStars->imageFill->Owner(), fill * 0.5f, 0.5f);
    EXPECT_GT(gold.r, gold.b + 60) << "gold inside the fill";
    if (fill < 0.9f) {
        const engine::Color32 groove =
            PixelIn(profile.panelStars->imageFill->Owner(), (fill + 1) * 0.5f, 0.5f);
        EXPECT_LT(groove.r, gold.r - 40) << "the groove beyond it";
    }
    ASSERT_TRUE(profile.panelNextLevel->ActiveInHierarchy());
    EXPECT_TRUE(Drawn("NEXT RANK PRIZES"));
    ASSERT_EQ(profile.panelNextLevelRewards->ChildCount(), 1);
    const auto* prize =
        profile.panelNextLevelRewards->GetChild(0)->Owner().GetComponent<courtrover::PanelReward>();
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(Shows("300", prize->labelAmount->Owner()));
    // The prizes sit under the table, clear of the left column.
    EXPECT_LT(ScreenRect(*profile.panelNextLevel).YMax(), ScreenRect(profile.scrollRect->Owner()).YMin() + 1);
    EXPECT_GT(ScreenRect(*profile.panelNextLevel).XMin(),
              ScreenRect(Part(profile, "Frame/PanelContent/PanelTeam")).XMax());

    // The hub's card lets the own profile lead to the team's edit, at its logo.
    ClickOn(profile.buttonTeamDetails->Owner());
    courtrover::MenuCloth* cloth = Menus().MenuCloth.Get();
    ASSERT_TRUE(FramesUntil([&] { return !profile.IsOpen() && Opened(cloth); }));
    EXPECT_EQ(cloth->editTeamClothType, courtrover::Cloth::ClothType::Logo);
    Frames(10);
    Keep("cloth-logo-edit-from-profile");
}

TEST_F(ProfileInAWindow, TheTabsAreFramedAlikeAndTheAchievementsTabDrawsItsEntries) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::PopupProfile& profile = *Menus().PopupProfile;
    Menus().PushMenu(&profile);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&profile) && profile.playerStats.has_value(); }));
    Frames(20);
    Keep("profile-statistics-tab");
    // The tab shown is framed in the chosen colour where its button stands; the other is its button.
    EXPECT_TRUE(Shows("STATISTICS", *profile.headerStats));
    EXPECT_TRUE(Shows("ACHIEVEMENTS", profile.buttonAchievements->Owner()));
    const engine::Color32 frame = PixelIn(*profile.headerStats, 0.04f, 0.5f);
    EXPECT_GT(frame.r, frame.b + 60) << "the accent's orange";
    EXPECT_NEAR(ScreenRect(*profile.headerStats).YMin(),
                ScreenRect(profile.buttonAchievements->Owner()).YMin(), 1);

    ClickOn(profile.buttonAchievements->Owner());
    Frames(20);
    Keep("profile-achievements-tab");
    EXPECT_TRUE(Shows("ACHIEVEMENTS", *profile.headerAchievements));
    EXPECT_TRUE(Shows("STATISTICS", profile.buttonStats->Owner()));
    courtrover::PanelAchievements* list = profile.AchievementList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->Entries().size(), 3u) << "a new player holds one achievement of each definition";
    courtrover::PanelAchievementEntry& first = *list->Entries().front();
    EXPECT_EQ(first.Owner().Name(), "Node1");
    EXPECT_TRUE(Shows("WIN 10 MATCHES", first.labelDescription->Owner()));
    EXPECT_TRUE(Shows("0/10", first.labelProgress->Owner()));
    EXPECT_TRUE(Shows("REWARD", first.labelRewards->Owner()));
    // The entries stack down the list, the first at its top.
    EXPECT_GT(ScreenRect(first.Owner()).YMin(), ScreenRect(list->Entries()[1]->Owner()).YMax() - 1);
}

TEST_F(ProfileInAWindow, TheReportFormDrawsItsCaptionsAndTheTickOfATappedBox) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::PopupReportPlayer& report = *Menus().PopupReportPlayer;
    report.SetPlayFabId("0123456789ABCDEF");
    Menus().PushMenu(&report);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&report); }));
    Frames(10);
    EXPECT_TRUE(Shows("REPORT PLAYER", Part(report, "Frame/LabelTitle")));
    EXPECT_TRUE(Shows("INAPPROPRIATE USERNAME", report.toggleName->Owner()));
    EXPECT_TRUE(Shows("INAPPROPRIATE PROFILE IMAGE", report.toggleImage->Owner()));
    EXPECT_TRUE(Shows("YOUR E-MAIL ADDRESS", report.inputMail->Owner()));
    const engine::SceneObject& box = Part(*report.toggleName, "Box");
    const engine::Color32 before = PixelIn(box, 0.5f, 0.5f);
    ClickOn(box);
    Frames(4);
    Keep("report-form");
    EXPECT_TRUE(report.toggleName->IsOn());
    const engine::Color32 after = PixelIn(box, 0.5f, 0.5f);
    EXPECT_NE(std::tie(before.r, before.g, before.b), std::tie(after.r, after.g, after.b))
        << "the tick is drawn";
    EXPECT_GT(after.r, after.b) << "in the accent's orange";
}

TEST_F(ProfileInAWindow, TheAccountSectionDrawsItsRowsAndItsDeleteRowAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    engine::SceneObject& made =
        courtrover::LayoutBuilder::Build(HostLayout(), Menus().MenuMain->Owner().GetTransform().Parent());
    auto* host = made.GetComponent<courtrover::Menu>();
    auto* panel =
        made.GetTransform().Find("PanelAccount")->Owner().GetComponent<courtrover::PanelOptionsAccount>();
    panel->screen = host;
    Menus().PushMenu(host);
    ASSERT_TRUE(FramesUntil([&] { return Opened(host); }));
    const testkit::PlatformFacebook facebook;
    panel->UpdateButtons();
    Frames(10);
    Keep("account-section");
    EXPECT_TRUE(Shows("ACCOUNT", Part(*panel, "HeaderAccount")));
    EXPECT_TRUE(Shows("CONNECT TO\nFACEBOOK", panel->buttonAccountFacebook->Owner()));
    EXPECT_TRUE(Shows("DELETE ACCOUNT", panel->buttonAccountDelete->Owner()));
    EXPECT_FALSE(Drawn("LOG OUT")) << "a guest has no log-out";
    ClickOn(Part(*panel->buttonAccountDelete, "ButtonFace"));
    courtrover::Dialog* question = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        question = dynamic_cast<courtrover::Dialog*>(Menus().CurrentMenu.Get());
        return question && Opened(question);
    }));
    Frames(10);
    Keep("account-delete-question");
    EXPECT_TRUE(Shows("YES", *question->panelButtonRight));
    EXPECT_TRUE(Shows("SUPPORT", *question->panelButtonLeft));
    EXPECT_TRUE(Drawn(question->labelTitle->GetText()));
}

}  // namespace
}  // namespace e2e
