// The leaderboard popup at a full-HD window against the local back end: the hub's leaderboard button opens
// it on the player's league group, whose rows are the back end's stored members and the player himself in
// score order, drawn one under the other with their names; a click on a row opens that player's profile. A
// league group collected but whose prize waits to be opened is the finished board the popup presents.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EndedLeagueGroup.h"
#include "WindowAgainstBackend.h"
#include "account/RankDefinition.h"
#include "competition/LeagueManager.h"
#include "competition/RankStatus.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PanelLeaderboardLeagueInfo.h"
#include "goals/screens/PopupLeaderboard.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/ConfettiEffect.h"
#include "ui/ScrollViewSticky.h"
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
    void OpenFromTheHub(const std::function<void(courtrover::backend::StoreTransaction&)>& alsoStore = {}) {
        ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub(alsoStore));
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
        EXPECT_TRUE(shown.contains(engine::ToUpperAscii(name)))
            << "the stored member " << name << " has a row";
    PanelLeaderboardEntry& first = *Popup().rows.front();
    EXPECT_TRUE(Shows(first.labelName->GetText(), first.labelName->Owner()));
    EXPECT_TRUE(Popup().ownRow->Owner().ActiveInHierarchy()) << "the own row is kept in view";

    // A member's row opens his profile. Generated names may repeat within a group, so the row is one whose
    // name only one member bears.
    std::map<std::string, std::vector<std::string>> idsByName;
    for (const auto& [id, name] : members)
        idsByName[engine::ToUpperAscii(name)].push_back(id);
    PanelLeaderboardEntry* member = nullptr;
    const engine::Rect view = ScreenRect(Popup().listScroll->Owner());
    for (const auto& row : Popup().rows) {
        const auto named = idsByName.find(row->labelName->GetText());
        // The list has scrolled to the player's zone: a row in view.
        const engine::Vector2 centre = ScreenRect(row->Owner()).Center();
        if (!member && named != idsByName.end() && named->second.size() == 1 && view.Contains(centre))
            member = row.Get();
    }
    ASSERT_NE(member, nullptr);
    const std::string memberId = idsByName[member->labelName->GetText()].front();
    ClickOn(member->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().PopupProfile.Get()); }))
        << "the click reached " << TopmostOver(member->Owner());
    EXPECT_EQ(Menus().PopupProfile->PlayerId.value_or("<own>"), memberId);
}

// A finished league group collected on the back end, its prize pack still to be opened: the popup presents
// it as a finished board's result, each part read where it is drawn, with the player as his profile shows
// him, and confetti bursting over it.
TEST_F(LeaderboardPopupInAWindow, ACollectedLeagueGroupIsPresentedWithThePlayersProfileAndConfetti) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub(
        [](courtrover::backend::StoreTransaction& store) { StoreEndedLeagueGroup(store, PlayerID()); }));
    courtrover::LeagueManager& leagues = *courtrover::LeagueManager::Instance();
    bool done = false;
    leagues.UpdateLeague(
        "LeaderboardPopupInAWindow", [&done] { done = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ASSERT_TRUE(leagues.ShouldShowLeagueResults()) << "the back end evaluated the group";
    done = false;
    leagues.LeagueRedeem([&done] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // The group asked again carries the collected end.
    done = false;
    leagues.UpdateLeague(
        "LeaderboardPopupInAWindow", [&done] { done = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ASSERT_FALSE(leagues.ShouldShowLeagueResults());
    done = false;
    leagues.UpdateLastLeaderboardResults([&done] { done = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ASSERT_TRUE(leagues.ShouldShowLeaderboardResults()) << "the collected group is the last finished board";

    ClickOn(Menus().MenuMain->buttonLeaders->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); }));
    ASSERT_TRUE(FramesUntil([] { return Popup().panelLeaderboardResult->ActiveInHierarchy(); }))
        << "the result is not presented: a result held " << leagues.ShouldShowLeaderboardResults()
        << ", a league end held " << leagues.ShouldShowLeagueResults() << ", on top "
        << (Menus().CurrentMenu ? Menus().CurrentMenu->Owner().Name() : "nothing") << ", stay panel "
        << Popup().panelLeaguePromote->ActiveSelf();
    Frames(12);
    Keep("leaderboard-result");
    PopupLeaderboard& popup = Popup();
    EXPECT_TRUE(Shows("STREET", popup.labelResultBoard->Owner()));
    EXPECT_TRUE(popup.resultMedals.imageRank->Owner().ActiveInHierarchy()) << "the first place's medal";
    EXPECT_EQ(popup.labelResultRank->GetText(), "");
    EXPECT_TRUE(Shows("10", popup.labelResultPrizeAmount->Owner())) << "the first place pays 10 gems";
    EXPECT_TRUE(Shows("COLLECT", Part(popup, "Frame/PanelLeaderboardResult/Panel/ButtonCollect")));

    // The player as his profile shows him: his name in capitals, his rank on the badge beside his picture.
    const courtrover::PlayerAccountProfile& profile = courtrover::PlayerAccount::Instance()->userProfile;
    ASSERT_FALSE(profile.userDisplayName.empty());
    EXPECT_TRUE(Shows(engine::ToUpperAscii(profile.userDisplayName), popup.labelResultName->Owner()));
    // A rank badge reads a new player's rank 0 as the first.
    const int32_t rank = courtrover::RankDefinition::GetRankInfo(profile.xp()).rank;
    EXPECT_TRUE(Shows(std::to_string(std::max(rank, 1)), popup.resultRankStatus->Owner()));
    const engine::Rect picture = ScreenRect(popup.imageResultProfile->Owner());
    EXPECT_LT(picture.XMax(), ScreenRect(popup.labelResultName->Owner()).XMin() + 2)
        << "the picture stands left of the name";
    EXPECT_LT(ScreenRect(popup.labelResultBoard->Owner()).YMin(), picture.YMax() + 200)
        << "under the board's name";

    // Confetti flies over the panel: pieces drawn in their own colours on top of what lies under them.
    ASSERT_EQ(popup.resultConfettiParent->ChildCount(), 1);
    auto* confetti =
        popup.resultConfettiParent->GetChild(0)->Owner().GetComponent<courtrover::ConfettiEffect>();
    ASSERT_TRUE(confetti);
    ASSERT_GT(confetti->emitter->ChildCount(), 10);
    int piecesSeen = 0;
    for (engine::Transform* piece : confetti->emitter->Children()) {
        const engine::Rect place = ScreenRect(piece->Owner());
        const engine::Vector2 centre = place.Center();
        if (centre.x < 0 || centre.y < 0 || centre.x >= 1920 || centre.y >= 1080) continue;
        const auto* image = piece->Owner().GetComponent<engine::Image>();
        ASSERT_TRUE(image);
        const engine::Color32 want(image->GetColor());
        const engine::Color32 got = platform->Renderer().CapturedPixels()[static_cast<size_t>(
            static_cast<int>(centre.y) * platform->Renderer().CapturedWidth() + static_cast<int>(centre.x))];
        const auto near = [](int a, int b) { return std::abs(a - b) <= 40; };
        if (near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b)) ++piecesSeen;
    }
    EXPECT_GT(piecesSeen, 5) << "confetti pieces drawn in their colours over the panel";
    ASSERT_TRUE(FramesUntil([&] { return popup.resultConfettiParent->ChildCount() == 0; }, 6 * 60))
        << "the burst ends by itself";
}

// The info button of the league tab opens the leagues' overview, every league of the back end's content
// side by side with the player's marked; its rules tab shows how a cycle is ranked.
TEST_F(LeaderboardPopupInAWindow, TheLeagueInfoShowsEveryLeagueAndItsRulesPage) {
    ASSERT_NO_FATAL_FAILURE(OpenFromTheHub());
    PopupLeaderboard& popup = Popup();
    ClickOn(popup.buttonInfo->Owner());
    courtrover::PanelLeaderboardLeagueInfo& info = *popup.panelLeagueInfo;
    ASSERT_TRUE(FramesUntil([&] { return info.Owner().ActiveInHierarchy(); }));
    Frames(10);
    Keep("leaderboard-league-overview");
    ASSERT_EQ(info.overviewNodes.size(), 4u) << "the shipped content's leagues";
    float previousX = -1;
    for (const auto& node : info.overviewNodes) {
        EXPECT_TRUE(Shows(node->labelLeagueName->GetText(), node->Owner()));
        const float x = ScreenRect(node->Owner()).Center().x;
        EXPECT_GT(x, previousX) << "the leagues side by side, lowest first";
        previousX = x;
    }
    EXPECT_TRUE(info.overviewNodes[0]->imageHightlight->ActiveInHierarchy()) << "a new player's league";
    EXPECT_FALSE(info.overviewNodes[1]->imageHightlight->ActiveInHierarchy());

    ClickOn(Part(info, "Panel/PanelTabs/ButtonPageRULES"));
    ASSERT_TRUE(FramesUntil([&] { return info.labelRules->Owner().ActiveInHierarchy(); }));
    Frames(5);
    Keep("leaderboard-league-rules");
    EXPECT_TRUE(Shows(info.labelRules->GetText(), info.labelRules->Owner()));
    EXPECT_NE(info.labelRules->GetText().find("7 DAYS"), std::string::npos) << info.labelRules->GetText();
    EXPECT_FALSE(info.overviewNodes[0]->Owner().ActiveInHierarchy()) << "one page at a time";
    ClickOn(Part(info, "Panel/ButtonClose"));
    ASSERT_TRUE(FramesUntil([&] { return !info.Owner().ActiveInHierarchy(); }));
}

// A tester's buttons, shown under the league group with the leaderboards' debug switch on: "STAY" sets the
// player's stored score to his group's middle place and the list shows him there; "END" ends the group on
// the back end, which evaluates it, and the popup shows how the cycle ended for him.
TEST_F(LeaderboardPopupInAWindow, ATestersButtonsMoveTheBackEndsLeagueAndThePopupFollows) {
    courtrover::GameProfile::Instance()->debugLeaderboards.setValue(true);
    struct SwitchOff {
        ~SwitchOff() { courtrover::GameProfile::Instance()->debugLeaderboards.setValue(false); }
    } switchOff;
    ASSERT_NO_FATAL_FAILURE(OpenFromTheHub([](courtrover::backend::StoreTransaction& store) {
        ASSERT_TRUE(store.SetTestUser(PlayerID(), true));
    }));
    PopupLeaderboard& popup = Popup();
    ASSERT_TRUE(popup.panelDebug->ActiveInHierarchy());
    Keep("leaderboard-testers");
    const engine::SceneObject& stay = Part(popup, "Frame/PanelDebug/ButtonDebugStay");
    EXPECT_TRUE(Shows("STAY", stay));
    const engine::Json before = ReadOnly("League");
    ASSERT_TRUE(before.contains("Members")) << before.dump();
    const int members = static_cast<int>(before["Members"].size());
    // About the middle of the group: the members he ties with and those scoring meanwhile move him a little.
    const auto inTheMiddle = [&popup, members] {
        const int place = std::atoi(popup.ownRow->labelRank->GetText().c_str());
        return place > members / 3 && place <= members * 2 / 3 + 1;
    };

    ClickOn(stay);
    ASSERT_TRUE(FramesUntil([&] { return !popup.IsSpinnerActive() && inTheMiddle(); }))
        << "the own row shows " << popup.ownRow->labelRank->GetText() << " of " << members + 1;
    Frames(90);
    EXPECT_TRUE(inTheMiddle()) << popup.ownRow->labelRank->GetText();
    EXPECT_NE(ReadOnly("League").value("Score", -1), before.value("Score", -1)) << "the back end stored it";

    ClickOn(Part(popup, "Frame/PanelDebug/ButtonDebugEnd"));
    ASSERT_TRUE(FramesUntil([&] { return popup.panelLeaguePromote->ActiveInHierarchy(); }))
        << "the ended group is not presented: spinner " << popup.IsSpinnerActive() << ", stored "
        << ReadOnly("League").dump().substr(0, 300);
    Frames(10);
    Keep("leaderboard-testers-end");
    EXPECT_TRUE(Shows("YOU WILL STAY IN YOUR CURRENT LEAGUE", popup.labelLeaguePromoteText->Owner()));
    const std::string ranked = popup.labelLeaguePromoteRank->GetText();
    EXPECT_EQ(ranked.rfind("YOU RANKED #", 0), 0u) << ranked;
    EXPECT_TRUE(Shows(ranked, popup.labelLeaguePromoteRank->Owner()));
    EXPECT_TRUE(ReadOnly("League").contains("Results")) << "evaluated on the back end";
}

}  // namespace
}  // namespace e2e
