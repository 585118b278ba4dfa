// The missions popup built from its layout and pressed on the engine clock: the rows it shows and whether
// they scroll, a claim's points flying into the master pack's bar, and a replace with its caption, its
// spinner and its wait.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "goals/GoalsFixture.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupMissions.h"
#include "shop/screens/PanelReward.h"
#include "ui/LayoutBuilder.h"
#include "ui/SpawnCoin.h"

namespace goalstest {
namespace {

using courtrover::LayoutBuilder;
using courtrover::PanelMissionEntry;
using courtrover::PopupMissions;

// The popup is built once per test in SetUp, and Open logs in and reopens that same instance, so a
// test may call Open several times with different missions. Rows belong to the popup's panel and
// are fetched again through Rows() after a new Open or a claim.
class MissionsPopup : public GoalsFixture {
protected:
    void SetUp() override {
        GoalsFixture::SetUp();
        // The game's templates, the resource provider's among them: a reward's icon is its sprite.
        courtrover::game::RegisterGame();
        LayoutBuilder::RegisterTemplate(courtrover::SpawnCoin::kTemplate, &courtrover::SpawnCoin::Layout);
        engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        std::vector<std::string> problems;
        popup =
            LayoutBuilder::Build(PopupMissions::Layout(), &canvas, &problems).GetComponent<PopupMissions>();
        // Comparing with an empty list, not just testing its size, prints the layout's problem
        // texts when the build reports some.
        EXPECT_EQ(problems, std::vector<std::string>{});
        // Set before any login. The test of a replace that cannot be paid swaps in a smaller
        // balance of its own, and does so before Open.
        account->userProfile.userVirtualCurrency =
            engine::OrderedMap<std::string, int32_t>{{"CN", 1000}, {"GM", 50}};
    }
    // The popup opened over missions held with `points` of 200 and renewed in an hour.
    void Open(const std::vector<Mission>& list, int32_t points = 0, int32_t replacesDone = 0) {
        // The renewal time is counted from the account's server clock, so the hour left does not
        // depend on the machine running the test.
        Login(list, points, account->serverTimeUTC().AddSeconds(3600).ToString("yyyy-MM-ddTHH:mm:ss.fffZ"));
        // Written after Login and before the popup opens, so the popup meets the count from the
        // start: with 0 the replace button offers a free replace, with 1 a priced one.
        missions->userConfiguration->ReplacesDone = replacesDone;
        // As the menu manager shows it.
        popup->Owner().SetActive(true);
        // The object is activated and made interactable before OnMenuOpened, because here no menu
        // manager does it; the claim test later relies on the buttons turning uninteractable.
        popup->Owner().GetComponent<engine::CanvasGroup>()->SetInteractable(true);
        popup->OnMenuOpened();
        harness.StepFrames(2);
    }
    std::vector<PanelMissionEntry*> Rows() const {
        std::vector<PanelMissionEntry*> rows;
        // Borrowed pointers in the panel's own order, so an index here is the row's place in the
        // list.
        for (const auto& entry : popup->panelMissions->entries)
            rows.push_back(entry.Get());
        return rows;
    }
    static engine::Button* ButtonOf(PanelMissionEntry& row, const std::string& name) {
        // Buttons are found by their object's name. No match gives null, and the tests use the
        // result at once, so the names they pass must match those in the row's layout.
        for (const auto& button : row.buttons)
            if (button && button->Owner().Name() == name) return button.Get();
        return nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        return label ? label->GetText() : "<none>";
    }

    PopupMissions* popup = nullptr;
};

TEST_F(MissionsPopup, RowsShowTheirMissionsAndScrollOnlyPastThree) {
    // Progress comes before the goal: A stands at 1 of 5, B at 7 of 5, C at 2 of 2. C is also
    // redeemed, which is what makes its row offer a new mission where B's offers the collect
    // button.
    Mission claimed = MakeMission("C", 2, 2);
    claimed.Redeemed = true;
    Open({MakeMission("A", 1, 5, 40), MakeMission("B", 7, 5), claimed});
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(popup->panelMissions->scrollRect->vertical) << "three rows do not scroll";
    EXPECT_EQ(TextOf(rows[0]->labelProgress), "1/5");
    EXPECT_EQ(TextOf(rows[0]->labelDescription), "WIN 5 MATCHES");
    EXPECT_EQ(TextOf(rows[1]->labelProgress), "7/5") << "past the goal the count shows as it is";
    // 7 of 5 would be 1.4; the fill stops at 1 although the label keeps the real count.
    EXPECT_FLOAT_EQ(rows[1]->sliderFill->FillAmount(), 1.0f);
    EXPECT_TRUE(rows[1]->panelCollect->ActiveSelf());
    EXPECT_FALSE(rows[0]->panelCollect->ActiveSelf());
    // A completed row keeps its full bar beside the collect button and drops what it pays and its prizes.
    for (const auto& [row, completed] : {std::pair{rows[0], false}, std::pair{rows[1], true}}) {
        SCOPED_TRACE(TextOf(row->labelProgress));
        EXPECT_TRUE(row->panelProgress->ActiveInHierarchy());
        // Asked through the hierarchy, so a part counts as hidden also when only a parent was
        // switched off.
        EXPECT_EQ(row->labelRewards->Owner().ActiveInHierarchy(), !completed);
        EXPECT_EQ(row->imageInfo->ActiveInHierarchy(), !completed);
        EXPECT_EQ(row->buttonReplace->ActiveInHierarchy(), !completed);
    }
    EXPECT_TRUE(rows[2]->panelGetNew->ActiveSelf());
    // rfind with position 0 is a prefix test; the text after the prefix is left open.
    EXPECT_EQ(TextOf(rows[2]->labelGetNew).rfind("GET A NEW MISSION ", 0), 0u);
    EXPECT_EQ(TextOf(popup->panelMissions->masterPackBar->labelProgress), "0/200");

    Open({MakeMission("A", 1, 5), MakeMission("B", 1, 5), MakeMission("C", 1, 5), MakeMission("D", 1, 5)});
    EXPECT_FALSE(Rows()[0]->HasMissionRewardPoints()) << "a mission paying no points shows no points";
    // With neither points nor prizes the row holds no reward widget at all, not an empty one.
    EXPECT_EQ(Rows()[0]->panelRewards->ChildCount(), 0);
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_TRUE(popup->panelMissions->scrollRect->vertical) << "four rows scroll";
}

// A row shows each reward as its own widget, in the order it pays them: the mission points, the season
// points, then the prizes; the claim's tokens leave from the points' icon.
TEST_F(MissionsPopup, ARowShowsItsPointsItsSeasonPointsThenItsPrizesEachWithItsIcon) {
    Mission mission = MakeMission("A", 1, 5, 40);
    mission.SeasonPoints = 15;
    mission.Prizes = {courtrover::MissionCardPackContent("Currency", "GM", {}, 5)};
    Open({mission});
    PanelMissionEntry& row = *Rows()[0];
    ASSERT_EQ(row.panelRewards->ChildCount(), 3);
    std::vector<std::string> shown;
    for (int i = 0; i < row.panelRewards->ChildCount(); ++i) {
        const auto* widget = row.panelRewards->GetChild(i)->Owner().GetComponent<courtrover::PanelReward>();
        ASSERT_TRUE(widget && widget->iconCurrency);
        // A missing sprite gives an empty name, so it shows up as a mismatch in the list below
        // instead of a null access.
        shown.push_back(widget->iconCurrency->GetSprite() ? widget->iconCurrency->GetSprite()->name : "");
        shown.back() += " " + TextOf(widget->labelAmount);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Currency/MP 40", "Currency/SP 15", "Currency/GM 5"}));
    ASSERT_TRUE(row.HasMissionRewardPoints());
    EXPECT_EQ(row.panelMissionRewardPoints.Get(),
              row.panelRewards->GetChild(0)->Owner().GetComponent<courtrover::PanelReward>());
    EXPECT_EQ(row.GetCoinSpawnPosition(),
              row.panelMissionRewardPoints->iconCurrency->GetTransform().Position());
}

TEST_F(MissionsPopup, AClaimOf40At60Of200FillsTheBarAsThePointsLandAndEndsOn100Of200) {
    // The reply is an empty object and carries no points, so the 100 the bar ends on cannot have
    // come from it.
    Answer("MissionsRedeem", [](const engine::Json&) { return Reply(engine::Json::object()); });
    Open({MakeMission("A", 5, 5, 40)}, 60);
    const courtrover::MasterPackBar& bar = *popup->panelMissions->masterPackBar;
    EXPECT_FLOAT_EQ(bar.barValue, 0.3f);
    ButtonOf(*Rows()[0], "ButtonCollect")->Press();
    EXPECT_TRUE(popup->lockRefresh);
    EXPECT_FALSE(ButtonOf(*Rows()[0], "ButtonCollect")->Interactable()) << "the popup locks while it claims";
    const engine::AudioSource& arrival = *popup->panelMissions->audioPointArrive;
    std::vector<float> seen;
    // The arrival sound, before the first token lands and while the bar climbs.
    bool soundWhileClimbing = false, soundBeforeLanding = false;
    // The loop runs all 300 steps without an early exit, so the last value seen is where the bar
    // rests and the sound is checked well after the last landing.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        harness.Step();
        // The exact comparison picks the frames before the bar first moves: 60 / 200 is 0.3, and
        // once it has climbed, a pause between two tokens no longer counts as "before landing".
        if (!bar.IsFilling() && bar.barValue == 0.3f) soundBeforeLanding |= arrival.IsPlaying();
        if (bar.IsFilling()) soundWhileClimbing |= arrival.IsPlaying();
        // Only changes are kept, so seen[1] is the first step of the climb and the size tells a
        // gradual fill from a single jump from 0.3 to 0.5.
        if (seen.empty() || seen.back() != bar.barValue) seen.push_back(bar.barValue);
    }
    EXPECT_FALSE(soundBeforeLanding);
    EXPECT_TRUE(soundWhileClimbing) << "the points' arrival sounds while the bar fills";
    EXPECT_FALSE(arrival.IsPlaying()) << "and stops with the last token";
    ASSERT_GE(seen.size(), 3u) << "the bar climbs over several frames";
    EXPECT_FLOAT_EQ(seen.front(), 0.3f);
    EXPECT_GT(seen[1], 0.3f);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    EXPECT_EQ(bar.labelText, "100/200");
    // The list has one element, so this also proves that one press sent one claim.
    EXPECT_EQ(Callers("MissionsRedeem"),
              std::vector<std::string>{std::string(kHead) +
                                       R"(MissionsRedeem","FunctionArgument":{"MissionUID":"A",)"});
    EXPECT_FALSE(popup->lockRefresh) << "the rows are rebuilt and the popup unlocked";
}

TEST_F(MissionsPopup, TheFirstReplaceIsFreeThenPricedAndWaitsTwoSecondsBehindItsSpinner) {
    Answer("MissionsReplace", Reply(engine::Json::object()));
    Open({MakeMission("A", 1, 5)});
    PanelMissionEntry& row = *Rows()[0];
    ButtonOf(row, "ButtonReplace")->Press();
    EXPECT_TRUE(popup->panelReplaceInfo->ActiveSelf());
    EXPECT_EQ(TextOf(popup->labelInfoButtonReplace), "REPLACE");
    popup->OnInfoReplaceClicked();
    EXPECT_TRUE(popup->lockRefresh);
    EXPECT_FALSE(popup->panelReplaceInfo->ActiveSelf());
    // 1.5 s falls short of the 2 s wait and the further 1 s passes it, so the two checks enclose
    // the moment of unlocking.
    harness.Advance(1.5f);
    EXPECT_TRUE(popup->lockRefresh) << "the result waits 2 s";
    harness.Advance(1);
    EXPECT_FALSE(popup->lockRefresh);
    EXPECT_FALSE(popup->IsSpinnerActive());
    EXPECT_EQ(Callers("MissionsReplace"),
              std::vector<std::string>{
                  std::string(kHead) +
                  R"(MissionsReplace","FunctionArgument":{"MissionUID":"A","IsGetNow":false,)"});

    // One replace already done is all that differs from the first half; the caption then carries
    // more than the bare word.
    Open({MakeMission("A", 1, 5)}, 0, 1);
    ButtonOf(*Rows()[0], "ButtonReplace")->Press();
    EXPECT_NE(TextOf(popup->labelInfoButtonReplace), "REPLACE");
    EXPECT_EQ(TextOf(popup->labelInfoButtonReplace).rfind("REPLACE ", 0), 0u) << "the price follows";
}

TEST_F(MissionsPopup, APricedReplaceShortOfCoinsSendsNothing) {
    // The whole balance is replaced, so no other currency is left that could pay.
    account->userProfile.userVirtualCurrency = engine::OrderedMap<std::string, int32_t>{{"CN", 100}};
    Open({MakeMission("A", 1, 5)}, 0, 1);
    ButtonOf(*Rows()[0], "ButtonReplace")->Press();
    popup->OnInfoReplaceClicked();
    // A few frames pass first, so a request sent a little later than the click would still be
    // caught.
    harness.StepFrames(5);
    EXPECT_TRUE(BodiesSentTo("MissionsReplace").empty());
    EXPECT_FALSE(popup->lockRefresh);
}

TEST_F(MissionsPopup, AReplaceWhileTheMissionsRefreshDoesNothing) {
    Open({MakeMission("A", 1, 5)});
    // Raised only after Open, so the rows are already there and the button can be pressed; the
    // refusal comes from the flag alone, as this replace would be free.
    missions->isUpdating = true;
    ButtonOf(*Rows()[0], "ButtonReplace")->Press();
    popup->OnInfoReplaceClicked();
    harness.StepFrames(5);
    EXPECT_TRUE(BodiesSentTo("MissionsReplace").empty());
    missions->isUpdating = false;
}

}  // namespace
}  // namespace goalstest
