// The league reward popup as a person sees it at a full-HD window, against the local back end over loopback:
// promoted into the second league, the header names it, the medal of the new league stands in the middle
// over the description of the place reached, with the collect button below; after the landing the arrows
// browse to the grey league above, whose bonus is drawn.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "competition/screens/PopupRewardLeague.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

class LeagueRewardInAWindow : public WindowAgainstBackend {
protected:
    LeagueRewardInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    static MenuManager& Menus() { return *MenuManager::Current(); }
};

TEST_F(LeagueRewardInAWindow, ThePromotedLeaguesMedalStandsInTheMiddleAndTheArrowsBrowseTheLeagues) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    courtrover::PlayerAccount::Instance()->userProfile.userStatistics.insert_or_assign("League", 1);
    courtrover::League league;
    league.leagueUser.Results.emplace().Position = 4;
    courtrover::LeagueManager::Instance()->league = league;
    const std::string second = courtrover::LeagueManager::Instance()->GetLeagueConfiguration(1)->Name;
    const std::string third = courtrover::LeagueManager::Instance()->GetLeagueConfiguration(2)->Name;

    courtrover::PopupRewardLeague& popup = *Menus().PopupRewardLeague;
    Menus().ShowPopupRewardLeague({});
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); }));
    Frames(10);
    Keep("league-reward");
    EXPECT_TRUE(Shows(second + " LEAGUE", popup.labelHeader->Owner()));
    EXPECT_TRUE(Shows("YOU RANKED #4", popup.labelDescription->Owner()));
    EXPECT_TRUE(Shows("COLLECT", popup.buttonCollect->Owner()));
    courtrover::RewardLeagueNode& medal = *popup.Nodes().at(1);
    EXPECT_TRUE(Shows(second, medal.labelName->Owner()));
    const engine::Rect place = ScreenRect(medal.Owner());
    EXPECT_NEAR(place.Center().x, 960, 2) << "the new league's medal in the middle";
    EXPECT_GT(place.YMin(), ScreenRect(popup.labelDescription->Owner()).YMax()) << "over the description";

    // Once the medal landed and the others came in, the arrow brings the grey league above to the middle.
    ASSERT_TRUE(FramesUntil([&] { return popup.swipingEnabled; }));
    ClickOn(popup.buttonNext->Owner());
    Frames(40);
    Keep("league-reward-next");
    EXPECT_TRUE(Shows(third + " LEAGUE", popup.labelHeader->Owner()));
    EXPECT_TRUE(popup.Nodes().at(2)->greyedOut);
    EXPECT_NEAR(ScreenRect(popup.Nodes().at(2)->Owner()).Center().x, 960, 4);
    EXPECT_TRUE(Shows(popup.Nodes().at(2)->labelName->GetText(), popup.Nodes().at(2)->labelName->Owner()));
}

}  // namespace
}  // namespace e2e
