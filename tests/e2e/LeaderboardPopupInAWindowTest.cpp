// The leaderboard popup at a full-HD window against the local back end: the hub's leaderboard button opens
// it on the player's league group, whose rows are the back end's stored members and the player himself in
// score order, drawn one under the other with their names; a click on a row opens that player's profile.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "competition/LeagueManager.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PopupLeaderboard.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::PanelLeaderboardEntry;
using courtrover::PopupLeaderboard;

class LeaderboardPopupInAWindow : public WindowAgainstBackend {
protected:
    LeaderboardPopupInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static PopupLeaderboard& Popup() { return *Menus().PopupLeaderboard; }
    void OpenFromTheHub() {
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
        ClickOn(Menus().MenuMain->buttonLeaders->Owner());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); })) << "the popup did not open";
        ASSERT_TRUE(FramesUntil([] { return !Popup().rows.empty() && !Popup().IsSpinnerActive(); }))
            << "no league rows arrived: spinner " << Popup().IsSpinnerActive() << ", a group held "
            << courtrover::LeagueManager::Instance()->league.has_value() << ", stored "
            << ReadOnly("League").dump().substr(0, 300);
        Frames(30);
    }
};

TEST_F(LeaderboardPopupInAWindow, TheHubsButtonShowsTheStoredLeagueGroupInScoreOrderAndARowOpensItsProfile) {
    ASSERT_NO_FATAL_FAILURE(OpenFromTheHub());
    Keep("leaderboard-popup");
    EXPECT_TRUE(Shows("LEADERBOARDS", Popup().GetTransform().Find("Frame/LabelTitle")->Owner()));
    EXPECT_TRUE(Shows("STREET LEAGUE LEADERBOARD", Popup().labelHeader->Owner()));

    // The back end's group: its members and the player.
    const engine::Json stored = ReadOnly("League");
    ASSERT_TRUE(stored.contains("Members")) << stored.dump();
    std::map<std::string, std::string> members;
    for (const engine::Json& member : stored["Members"])
        members[member["PlayFabId"].get<std::string>()] = member["DisplayName"].get<std::string>();
    ASSERT_EQ(Popup().rows.size(), members.size() + 1);

    int64_t previousScore = INT64_MAX;
    float previousY = 1e9f;
    std::map<std::string, std::string> shown;
    for (size_t i = 0; i < Popup().rows.size(); ++i) {
        PanelLeaderboardEntry& row = *Popup().rows[i];
        EXPECT_EQ(row.labelRank->GetText(), std::to_string(i + 1)) << "places follow one another";
        std::string digits;
        for (char c : row.labelScore->GetText())
            if (c >= '0' && c <= '9') digits += c;
        const int64_t score = std::stoll(digits);
        EXPECT_LE(score, previousScore) << "highest score first, row " << i;
        previousScore = score;
        const float y = ScreenRect(row.Owner()).Center().y;
        EXPECT_LT(y, previousY) << "each row lies under the one before";
        previousY = y;
        shown[row.labelName->GetText()] = row.labelRank->GetText();
    }
    for (const auto& [id, name] : members)
        EXPECT_TRUE(shown.contains(engine::ToUpperAscii(name))) << "the stored member " << name << " has a row";
    PanelLeaderboardEntry& first = *Popup().rows.front();
    EXPECT_TRUE(Shows(first.labelName->GetText(), first.labelName->Owner()));
    EXPECT_TRUE(Popup().ownRow->Owner().ActiveInHierarchy()) << "the own row is kept in view";

    // A member's row opens his profile. Generated names may repeat within a group, so the row is one whose
    // name only one member bears.
    std::map<std::string, std::vector<std::string>> idsByName;
    for (const auto& [id, name] : members) idsByName[engine::ToUpperAscii(name)].push_back(id);
    PanelLeaderboardEntry* member = nullptr;
    for (const auto& row : Popup().rows) {
        const auto named = idsByName.find(row->labelName->GetText());
        if (!member && named != idsByName.end() && named->second.size() == 1) member = row.Get();
    }
    ASSERT_NE(member, nullptr);
    const std::string memberId = idsByName[member->labelName->GetText()].front();
    ClickOn(member->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().PopupProfile.Get()); }))
        << "the click reached " << TopmostOver(member->Owner());
    EXPECT_EQ(Menus().PopupProfile->PlayerId.value_or("<own>"), memberId);
}

}  // namespace
}  // namespace e2e
