// The missions popup at a full-HD window against the local back end: a signed-in player whose read-only
// "Missions" holds an open and a completed mission sees the popup's title, each mission's text and count,
// the collect button of the completed one and the replace button of the open one; a click on "REPLACE"
// opens the replace confirmation, free the first time.

#include <gtest/gtest.h>

#include "WindowAgainstBackend.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupMissions.h"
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

}  // namespace
}  // namespace e2e
