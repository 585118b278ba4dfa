// The league reward popup in the menu scene on the engine clock, pressed through the interface's event
// system: every league a medal, the ones above the new league grey; the header names the new league and the
// description its place; the medal lands and one second later the others fade in and the carousel can be
// browsed; at 3.5 s the description turns to the league's bonus unless the selection moved first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "competition/LeagueManager.h"
#include "competition/screens/PopupRewardLeague.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopupRewardLeague;
using courtrover::RewardLeagueNode;

constexpr const char* kLeagues = R"({"LeagueCycleInDays":7,"LeagueConfigurations":[
  {"Name":"STREET","Image":"Street"},{"Name":"COLLEGE","Image":"College","CardPackBonus":5},
  {"Name":"PRO","Image":"Pro","CardPackBonus":10},{"Name":"ALL-STAR","Image":"AllStar","CardPackBonus":20}]})";

class LeagueRewardPopup : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Leagues = engine::Json::parse(kLeagues);
        popup = manager->PopupRewardLeague.Get();
        ASSERT_TRUE(popup) << "the menu scene builds the popup";
    }
    // Promoted into that league, ranked at that place of the cycle that ended.
    void PromotedInto(int32_t league, int32_t position) {
        account->userProfile.userStatistics.insert_or_assign("League", league);
        courtrover::League group;
        group.leagueUser.ActiveLeague = league;
        group.leagueUser.Results.emplace();
        group.leagueUser.Results->WasPromoted = true;
        group.leagueUser.Results->ShowLeagueEnd = true;
        group.leagueUser.Results->Position = position;
        courtrover::LeagueManager::Instance()->league = group;
    }
    void Open() {
        closed = 0;
        manager->ShowPopupRewardLeague([this] { ++closed; });
        // The frame of the opening, whose time the popup's steps count from.
        ASSERT_TRUE(harness.StepUntil([this] {
            return popup->menuState == GameEngineMenu::MenuState::Open ||
                   popup->menuState == GameEngineMenu::MenuState::Opened;
        }));
        openedAt = engine::Time::ScaledTime();
        openedInFrame = engine::Time::FrameCount();
    }
    // On the engine clock to that many seconds after the opening.
    void AdvanceTo(float seconds) { harness.Advance(seconds - (engine::Time::ScaledTime() - openedAt)); }
    std::string Description() const { return popup->labelDescription->GetText(); }
    // Which medals are grey ("g"), shown ("+") or hidden ("-"), in league order.
    std::string Medals() const {
        std::string marks;
        for (RewardLeagueNode* node : popup->Nodes())
            marks += node->greyedOut ? "g" : node->Owner().ActiveSelf() ? "+" : "-";
        return marks;
    }

    PopupRewardLeague* popup = nullptr;
    int closed = 0;
    float openedAt = 0;
    int openedInFrame = 0;
};

TEST_F(LeagueRewardPopup, TheMedalLandsThenTheOthersFadeInAfterASecondAndTheBonusShowsAtThreeAndAHalf) {
    PromotedInto(1, 3);
    engine::AudioSystem::Current().PlayLog().Clear();
    Open();
    EXPECT_EQ(FramesHeard(popup->audioClipLeagueUp), std::vector<int>{openedInFrame})
        << "the league-up sound plays once, as the popup opens";
    EXPECT_EQ(popup->labelHeader->GetText(), "COLLEGE LEAGUE");
    EXPECT_EQ(Description(), "YOU RANKED #3");
    ASSERT_EQ(popup->Nodes().size(), 4u);
    EXPECT_EQ(Medals(), "-+gg") << "only the new league's medal shows; those above it are grey";
    EXPECT_EQ(popup->targetPanel, 1);
    EXPECT_FALSE(popup->swipingEnabled);

    // The medal lands at its impact; a second later swiping is on and the other medals fade in.
    constexpr float kImpact = RewardLeagueNode::kImpactSeconds;
    AdvanceTo(kImpact + PopupRewardLeague::kFadeInBadgesSeconds - 0.1f);
    EXPECT_FALSE(popup->swipingEnabled) << "not before a second after the impact";
    EXPECT_FALSE(popup->Nodes()[0]->Owner().ActiveSelf());
    AdvanceTo(kImpact + PopupRewardLeague::kFadeInBadgesSeconds + 0.1f);
    EXPECT_TRUE(popup->swipingEnabled);
    EXPECT_TRUE(popup->Nodes()[0]->Owner().ActiveSelf());
    EXPECT_LT(popup->Nodes()[0]->canvasGroup->Alpha(), 1.0f) << "fading in";
    harness.Advance(0.3f);
    EXPECT_FLOAT_EQ(popup->Nodes()[0]->canvasGroup->Alpha(), 1.0f);

    // At 3.5 s from the opening the place makes way for the league's bonus.
    AdvanceTo(PopupRewardLeague::kShowPercentageSeconds - 0.05f);
    EXPECT_EQ(Description(), "YOU RANKED #3");
    AdvanceTo(PopupRewardLeague::kShowPercentageSeconds + 0.05f);
    EXPECT_EQ(Description(), "+5% IN ALL CARD PACKS!");

    ASSERT_TRUE(engine::EventSystem::Click(popup->buttonCollect->Owner()));
    ASSERT_TRUE(harness.StepUntil([this] { return closed == 1; }));
    EXPECT_TRUE(popup->Nodes().empty()) << "the medals go with the popup";
    EXPECT_EQ(FramesHeard(popup->audioClipLeagueUp).size(), 1u) << "and not again";
}

TEST_F(LeagueRewardPopup,
       BrowsingBeforeThreeAndAHalfSecondsShowsTheChosenLeaguesTextsAndCancelsTheBonusStep) {
    PromotedInto(1, 2);
    Open();
    ASSERT_TRUE(engine::EventSystem::Click(popup->buttonNext->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(popup->targetPanel, 1) << "no swiping before the medal landed";

    AdvanceTo(RewardLeagueNode::kImpactSeconds + PopupRewardLeague::kFadeInBadgesSeconds + 0.1f);
    ASSERT_TRUE(popup->swipingEnabled);
    ASSERT_TRUE(engine::EventSystem::Click(popup->buttonNext->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(popup->targetPanel, 2);
    EXPECT_EQ(popup->labelHeader->GetText(), "PRO LEAGUE");
    EXPECT_EQ(Description(), "+10% IN ALL CARD PACKS!") << "a grey league above tells its bonus";

    // A click on the starting league's medal takes the carousel there; the bonus step stays cancelled.
    ASSERT_TRUE(engine::EventSystem::Click(popup->Nodes()[0]->button->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(popup->targetPanel, 0);
    EXPECT_EQ(popup->labelHeader->GetText(), "STREET LEAGUE");
    EXPECT_EQ(Description(), "") << "the starting league gives no bonus";
    AdvanceTo(PopupRewardLeague::kShowPercentageSeconds + 0.5f);
    EXPECT_EQ(popup->labelHeader->GetText(), "STREET LEAGUE") << "the bonus step no longer runs";
}

TEST_F(LeagueRewardPopup, IntoTheHighestLeagueNoMedalIsGrey) {
    PromotedInto(3, 1);
    Open();
    EXPECT_EQ(Medals(), "---+");
    EXPECT_EQ(popup->labelHeader->GetText(), "ALL-STAR LEAGUE");
    EXPECT_EQ(popup->targetPanel, 3);
    AdvanceTo(PopupRewardLeague::kShowPercentageSeconds + 0.1f);
    EXPECT_EQ(Description(), "+20% IN ALL CARD PACKS!");
}

}  // namespace
