// The leaderboard popup built from its layout and pressed on the engine clock: the league group's rows in
// the back end's order with their zone lines and colours, the own row's climb from its old place, the other
// boards' rows, prizes and statistic names, an answer for a tab no longer shown, and the time label.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/RankDefinition.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "competition/League.h"
#include "competition/LeagueManager.h"
#include "competition/RankStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "goals/LeaderboardPopupFixture.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PanelLeaderboardLeagueInfo.h"
#include "goals/screens/PopupLeaderboard.h"
#include "shop/screens/PanelPrize.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/ScrollViewSticky.h"

namespace goalstest {
namespace {

using courtrover::LayoutBuilder;
using courtrover::LeaderboardEntry;
using courtrover::LeagueConfiguration;
using courtrover::LeagueManager;
using courtrover::PanelLeaderboardEntry;
using courtrover::PopupLeaderboard;
using engine::Json;

// Checks the two zone rules by themselves, with no popup or engine clock. WillPromote and
// WillDemote each take a place and the group's size and read percentages from Promote and Demote.
// The popup's zone lines and row colours are tested further down against the same percentages, so
// a change in rounding here would show there as a shifted line.
TEST(LeagueZones, PlacesAreCountedInSinglePrecisionAndPromotionWins) {
    struct Case {
        int32_t promote, demote, count, rank;
        bool promoted, demoted;
    };
    // Columns are promote %, demote %, group size, place, then the two expected answers. 10 % of
    // 100 promotes place 10 but not 11, and demotes 91 but not 90. 10 % of 5 is half a place,
    // which still promotes place 1 yet demotes nobody. Place 63 of 84 is exactly 75 % on paper but
    // is expected outside the zone, while place 10 of 100 at 10 % is inside, so whole-number
    // arithmetic would not pass this table.
    const Case cases[] = {
        {10, 10, 100, 10, true, false}, {10, 10, 100, 11, false, false}, {10, 10, 100, 90, false, false},
        {10, 10, 100, 91, false, true}, {10, 10, 5, 1, true, false},     {10, 10, 5, 5, false, false},
        {75, 0, 84, 62, true, false},   {75, 0, 84, 63, false, false},   {100, 50, 10, 10, true, false},
        {0, 10, 20, 1, false, false},   {0, 10, 20, 19, false, true},
    };
    for (const Case& c : cases) {
        LeagueConfiguration rules;
        rules.Promote = c.promote;
        rules.Demote = c.demote;
        // The row with 100 % up and 50 % down puts place 10 of 10 in both zones. Promotion is
        // expected true and demotion false, so WillDemote has to take the promotion share into
        // account and not only its own.
        EXPECT_EQ(rules.WillPromote(c.rank, c.count), c.promoted)
            << c.promote << "% of " << c.count << ", place " << c.rank;
        EXPECT_EQ(rules.WillDemote(c.rank, c.count), c.demoted)
            << c.demote << "% of " << c.count << ", place " << c.rank;
    }
}

// Leaves Position and the avatar fields at their defaults. The sorting test relies on that to see
// places being assigned, and the picture test to start with an entry that has no address.
LeaderboardEntry Entry(const std::string& id, int32_t score) {
    LeaderboardEntry entry;
    entry.PlayFabId = id;
    entry.DisplayName = "Name " + id;
    entry.Score = score;
    return entry;
}

TEST(LeagueZones, SortingNumbersTheGroupAndKeepsTheOwnEntryFirstReceived) {
    // OWN and C tie on 20, and OWN stands earlier in the input. The sort has to keep that order
    // for equal scores, giving B 40, OWN 20, C 20, A 5. An unstable sort could swap the tied pair
    // and move the player from place 2 to 3.
    std::vector<LeaderboardEntry> entries{Entry("OWN", 20), Entry("A", 5), Entry("B", 40), Entry("C", 20)};
    // The list is sorted and numbered in place through the pointer, and the result carries the own
    // entry with its new place, counted from 1.
    const auto self = LeagueManager::SortLeagueEntries(&entries);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->PlayFabId, "OWN");
    EXPECT_EQ(self->Position, 2) << "ahead of the score it ties, as the back end ranks it";
    std::vector<std::string> order;
    // Gluing the id to the place checks order and numbering in one comparison, so "OWN2" fails if
    // either the entry moved or its number is wrong.
    for (const auto& entry : entries)
        order.push_back(entry.PlayFabId + std::to_string(entry.Position));
    EXPECT_EQ(order, (std::vector<std::string>{"B1", "OWN2", "C3", "A4"}));
    // An empty group has no own entry to hand back, so the result is empty and callers must test
    // it before reading a place.
    std::vector<LeaderboardEntry> none;
    EXPECT_FALSE(LeagueManager::SortLeagueEntries(&none));
}

TEST_F(LeaderboardPopup, TheLeagueGroupListsInScoreOrderWithItsZoneLinesAndTheOwnRowKeptInView) {
    AnswerLeague(Group(20, 5));
    // The answer has to be scripted before opening, because opening the popup already sends the
    // league query.
    Open();
    const std::vector<Json> sent = Sent("QueryLeague");
    ASSERT_EQ(sent.size(), 1u);
    const Json& request = sent[0]["FunctionArgument"]["Request"];
    EXPECT_EQ(request["Tag"], "PopupLeaderboard");
    EXPECT_EQ(request["League"], 0);
    EXPECT_FALSE(request.contains("LeaderPointsWon")) << "nothing won is not sent";

    // 10 % of 20 promotes two places and demotes two.
    const auto names = Names();
    // Twenty rows plus two zone lines. Names() lists both kinds in display order, so an index is
    // not a place: indexes 0 and 1 hold places 1 and 2, index 2 the promotion line, places 3 to 18
    // sit at their own number, index 19 is the demotion line, and places 19 and 20 follow at 20
    // and 21.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[0], "1:PLAYER <1");
    EXPECT_EQ(names[1], "2:PLAYER <2") << "a name is shown as written, its \"<\" opening nothing";
    EXPECT_EQ(names[2], "DividerPromote");
    EXPECT_EQ(names[3], "3:PLAYER <3");
    EXPECT_EQ(names[5], "5:") << "the own place in the list, the own entry's name as the back end sends it";
    EXPECT_EQ(names[19], "DividerDemote");
    EXPECT_EQ(names[20], "19:PLAYER <19");
    EXPECT_EQ(names[21], "20:PLAYER <20");
    // With rich text on, a "<" in a player's name could be read as the start of a tag, so row
    // names are drawn as plain text.
    EXPECT_FALSE(RowAt(1)->labelName->RichText());

    // The row at place 2 is promoted: its halves green, its place white beside the silver medal.
    const PanelLeaderboardEntry& second = *RowAt(1);
    EXPECT_TRUE(SameColour(second.imagePanelLeft->GetColor(), second.promote.left));
    EXPECT_TRUE(SameColour(second.imagePanelRight->GetColor(), second.promote.right));
    EXPECT_TRUE(SameColour(second.labelRank->GetColor(), PanelLeaderboardEntry::kTopThreeRank));
    EXPECT_TRUE(second.medals.imageRank->Owner().ActiveSelf());
    // RowAt counts the zone lines as Names() does: 21 is the last row, place 20, in the demotion
    // zone, and 8 is place 8, between the zones.
    EXPECT_TRUE(SameColour(RowAt(21)->imagePanelLeft->GetColor(), RowAt(21)->demote.left));
    EXPECT_TRUE(SameColour(RowAt(8)->imagePanelLeft->GetColor(), RowAt(8)->neutral.left));

    ASSERT_TRUE(popup->ownRow->Owner().ActiveSelf());
    EXPECT_EQ(popup->ownRow->labelRank->GetText(), "5");
    EXPECT_EQ(popup->labelHeader->GetText(), "STREET LEAGUE LEADERBOARD");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The remaining time depends on the clock and is only required to differ from the dashes
    // shown when no time is known.
    EXPECT_EQ(popup->labelEndsIn->GetText().rfind("ENDS IN: ", 0), 0u);
    EXPECT_NE(popup->labelEndsIn->GetText(), "ENDS IN: --:--:--");
    EXPECT_FALSE(popup->IsSpinnerActive());
}

TEST_F(LeaderboardPopup, TheOwnRowClimbsFrom12To7InOneAndAThirdSecondsItsColoursFollowingThePlace) {
    // With 100 entries at 10 % the promotion zone ends at place 10, so a climb from 12 to 7
    // crosses its edge on the way. A move that stayed inside one zone would leave the colour check
    // nothing to see.
    AnswerLeague(Group(100, 12));
    Open();
    ASSERT_EQ(popup->ownRow->labelRank->GetText(), "12");
    AnswerLeague(Group(100, 7));
    // The second answer differs from the first only in the own place. Asking again while the popup
    // is open lets it compare the new standings with those it already shows, and that difference
    // starts the climb.
    popup->SelectLeaderboardType(popup->panelLeaderboardTypeLeague.Get(), true);

    // The answer shows the old standings first: the own place at 12, under the promotion line after 10.
    ASSERT_TRUE(harness.StepUntil([&] { return popup->ownRow->labelRank->GetText() == "7"; }, 120));
    EXPECT_EQ(Names()[12], "12:") << "the list starts from the old standings";
    // Each frame the colours are those of the place truncate(12 - 5 t / 1.3): neutral at 12 and 11, then
    // promoted from place 10 on, 0.26 s in.
    const PanelLeaderboardEntry& own = *popup->ownRow;
    // Both counters start at 1 because the frame StepUntil stopped on already belongs to the climb
    // and is neutral.
    int neutralFrames = 1;
    int frames = 1;
    bool promotedSince = false;
    // Two seconds of frames outlast the 1.3 second climb, so the checks after the loop see the
    // finished list.
    while (frames < 2 * 60) {
        harness.Step();
        ++frames;
        const bool promoted = SameColour(own.imagePanelLeft->GetColor(), own.promote.left);
        if (!promoted) {
            EXPECT_FALSE(promotedSince) << "a place once in the zone stays there, frame " << frames;
            EXPECT_TRUE(SameColour(own.imagePanelLeft->GetColor(), own.neutral.left));
            ++neutralFrames;
        }
        // Remembers that the row has turned green once, so a later neutral frame is reported as a
        // flicker back out of the zone.
        promotedSince = promotedSince || promoted;
        EXPECT_EQ(own.labelRank->GetText(), "7") << "the label shows the new place throughout";
    }
    // The place leaves 11 when 5 t / 1.3 passes 1, at t = 0.26 s, or about 16 frames of a
    // sixtieth. The tolerance of 0.05 s allows three frames either way for where the start frame
    // falls.
    const float neutralSeconds = static_cast<float>(neutralFrames) / 60.0f;
    EXPECT_NEAR(neutralSeconds, 0.26f, 0.05f);
    EXPECT_TRUE(promotedSince);
    // The row has really moved in the list: place 7 lies above the promotion line, so its index is
    // 6, while place 12 lies below it and index 12 now holds another player.
    const auto names = Names();
    EXPECT_EQ(names[6], "7:") << "after the move the own place is the new one";
    EXPECT_EQ(names[10], "DividerPromote");
    EXPECT_EQ(names[12], "12:PLAYER <12");
}

// Opened on a long group, the list scrolls over a second to the promotion line above the player's place, or
// to his place when he stands in the promotion zone.
TEST_F(LeaderboardPopup, TheListScrollsOverASecondToThePromotionLineAboveThePlayerOrToHisPlace) {
    struct Case {
        int ownPlace;
        const char* target;
    };
    // With 100 players the promotion zone is places 1 to 10. Place 50 is outside it, so the line
    // is the target, and place 8 is inside, so the own row is.
    for (const Case c : {Case{50, "DividerPromote"}, Case{8, "PanelLeaderboardEntryOwnPlace"}}) {
        SCOPED_TRACE(c.target);
        // The manager is a single shared instance, so the first case's group would still be there
        // for the second. The own place would then go from 50 to 8, and the popup would have a
        // climb to show instead of a plain opening.
        LeagueManager::Instance()->Reset();
        AnswerLeague(Group(100, c.ownPlace));
        Open();
        engine::ScrollRect& scroll = *popup->listScroll->scrollRect;
        // Read straight after opening, before the scroll has run, as the starting point for the
        // direction check.
        const float first = scroll.VerticalNormalizedPosition();
        harness.Advance(0.45);
        harness.StepFrames(1);
        const float halfway = scroll.VerticalNormalizedPosition();
        // About 1.15 seconds have passed by the next reading, just over the length of the scroll,
        // so that reading is the resting position.
        harness.Advance(0.7);
        harness.StepFrames(2);
        const float end = scroll.VerticalNormalizedPosition();
        harness.Advance(1);
        harness.StepFrames(2);
        EXPECT_LT(end, 0.99f) << "scrolled down from the top";
        // The product is positive only when both halves of the way go in the same direction and
        // neither is zero. A list that jumped at once, or had not started by half a second, would
        // make one factor zero.
        EXPECT_GT((first - halfway) * (halfway - end), 0)
            << "still on its way after half a second: " << first << ", " << halfway << ", " << end;
        EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), end) << "and there after the second";
        // The target stands in the middle of the view.
        const engine::Transform* target = popup->content->Find(c.target);
        ASSERT_TRUE(target);
        // Corner 0 is the lower left and corner 1 the upper left, so their y values give the
        // bottom and top edge. Both rectangles are taken in world space because the target lies
        // inside the moving content and the view does not.
        engine::Vector3 view[4], node[4];
        scroll.ViewRect()->GetWorldCorners(view);
        target->Owner().GetRectTransform()->GetWorldCorners(node);
        const float middle = (node[0].y + node[1].y) / 2;
        // The target's middle must lie in the central half of the view, between a quarter and
        // three quarters of its height. Exact centring is not asked for.
        EXPECT_GT(middle, view[0].y + (view[1].y - view[0].y) * 0.25f);
        EXPECT_LT(middle, view[0].y + (view[1].y - view[0].y) * 0.75f);
        // Closes the popup fully, so that the next case opens it afresh and scrolls again from the
        // top.
        popup->SetIsOpen(false);
        popup->OnMenuClosed();
        popup->Owner().SetActive(false);
    }
}

TEST_F(LeaderboardPopup, TheSameGroupOpenedAgainDoesNotMove) {
    // 10 % of 30 promotes three places, so place 4 is the first one outside the zone. Its index is
    // 4 as well, because the promotion line takes index 3.
    AnswerLeague(Group(30, 4));
    Open();
    popup->SelectLeaderboardType(popup->panelLeaderboardTypeLeague.Get(), true);
    harness.StepFrames(3);
    EXPECT_EQ(Names()[4], "4:") << "after the three promoted places and their line";
    EXPECT_TRUE(SameColour(popup->ownRow->imagePanelLeft->GetColor(), popup->ownRow->neutral.left))
        << "4 of 30 at 10 % is not promoted, and no move paints it";
    // One query came from opening and one from the tab selection. An unchanged group still costs a
    // request, and only the move is left out.
    EXPECT_EQ(Sent("QueryLeague").size(), 2u) << "a tab's own press asks again";
}

// A row's picture: the template's without an address, the entry's kept one, else the account's picture for
// that player at that address.
TEST_F(LeaderboardPopup, ARowShowsThePictureItsEntryKeepsOrTheAccountHoldsForItsAddress) {
    // The row is built from its own layout under a bare parent, so no popup or league answer can
    // set its picture first.
    engine::Transform& parent = engine::SceneObject::Create("Rows").GetTransform();
    auto& row = *courtrover::LayoutBuilder::Build(PanelLeaderboardEntry::Layout(), &parent)
                     .GetComponent<PanelLeaderboardEntry>();
    const auto picture = [] { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)); };
    // The picture the layout gave the row, noted before Set is called, since Set may replace it.
    const std::shared_ptr<engine::Sprite> templatePicture = row.imageProfile->GetSprite();
    const std::shared_ptr<engine::Sprite> kept = picture();
    const std::shared_ptr<engine::Sprite> held = picture();
    // The cache key is made from the player id and the address together, so the lookup finds this
    // picture only when both match the entry.
    account->avatarCache[account->GetAvatarCacheName("P7", "https://pictures/p7.png")] = held;

    LeaderboardEntry entry = Entry("P7", 10);
    // The request counter is compared with its value at this point. Of the three calls to Set
    // below, only the one with an address and no kept picture may raise it.
    const int32_t asked = account->avatarsRequested;
    row.Set(&entry, true, false, 1);
    EXPECT_EQ(row.imageProfile->GetSprite(), templatePicture) << "no address, no picture asked for";
    entry.Avatar = "https://pictures/p7.png";
    row.Set(&entry, true, false, 1);
    EXPECT_EQ(row.imageProfile->GetSprite(), held) << "the account's picture of that player";
    entry.avatarSprite = kept;
    row.Set(&entry, true, false, 1);
    EXPECT_EQ(row.imageProfile->GetSprite(), kept) << "the entry's own comes first";
    EXPECT_EQ(account->avatarsRequested, asked + 1) << "a kept picture is not asked for again";
}

TEST_F(LeaderboardPopup, TheLeaguePrizesMarkOnlyTheRangeHoldingTheOwnPlaceInTheOwnLeague) {
    courtrover::PanelLeaderboardLeagueInfo& info = *popup->panelLeagueInfo;
    // Refreshing before a group is loaded must still build every prize range but can mark none,
    // because there is no own place yet to compare with.
    info.Refresh();
    ASSERT_EQ(info.nodes.size(), 3u);
    for (const auto& node : info.nodes)
        EXPECT_FALSE(node->imageHighlight->ActiveSelf()) << "no group loaded, no place to mark";

    AnswerLeague(Group(20, 5));
    Open();
    popup->buttonInfo->Press();
    ASSERT_TRUE(info.Owner().ActiveSelf()) << "the league tab's info shows the leagues";
    ASSERT_EQ(info.headers.size(), 2u);
    EXPECT_TRUE(info.headers[0]->panelHighlight->ActiveSelf()) << "the player's league";
    EXPECT_FALSE(info.headers[1]->panelHighlight->ActiveSelf());
    EXPECT_EQ(info.headers[0]->labelLeagueDesc->GetText(), "STARTING LEAGUE");
    EXPECT_EQ(info.headers[1]->labelLeagueDesc->GetText(), "+10% IN ALL CARD PACKS!");
    ASSERT_EQ(info.nodes.size(), 3u) << "the second league has no prizes";
    // From the last places to the first: 6 - 10, 2 - 5 (holding place 5), 1.
    std::vector<std::string> ranks;
    std::vector<bool> marked;
    for (const auto& node : info.nodes) {
        ranks.push_back(node->labelLeagueRank->GetText());
        marked.push_back(node->imageHighlight->ActiveSelf());
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"6 - 10", "2 - 5", "1"}));
    // Place 5 is the upper end of the range 2 - 5, so the ends of a range count as inside it.
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));
    const courtrover::PanelLeagueInfoNode& range = *info.nodes[1];
    EXPECT_FALSE(range.medals.imageRank->Owner().ActiveSelf());
    // The right slot is the first to be filled, so a range with a single prize must leave the left
    // one hidden instead of showing an empty slot.
    EXPECT_TRUE(range.priceRight->Owner().ActiveSelf()) << "one prize takes the right slot";
    EXPECT_EQ(range.priceRight->labelAmount->GetText(), "500");
    EXPECT_FALSE(range.priceLeft->Owner().ActiveSelf());
    const courtrover::PanelLeagueInfoNode& first = *info.nodes[2];
    EXPECT_TRUE(first.medals.imageRank->Owner().ActiveSelf());
    EXPECT_EQ(first.priceLeft->labelAmount->GetText(), "X1") << "a pack of amount 0 counts one";
    EXPECT_FALSE(info.nodes[0]->priceRight->Owner().ActiveSelf()) << "a prize of nothing shows no slot";

    // Back closes the info panel only. A popup that closed here too would take the player out of
    // the leaderboard in one step.
    popup->OnBackClicked();
    EXPECT_FALSE(info.Owner().ActiveSelf());
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

// The league tab's info opens on the overview of every league; its tabs show one page at a time.
TEST_F(LeaderboardPopup, TheLeagueInfoOpensOnTheOverviewMarkingThePlayersLeagueAndItsTabsSwitchPages) {
    using Page = courtrover::PanelLeaderboardLeagueInfo::Page;
    courtrover::PanelLeaderboardLeagueInfo& info = *popup->panelLeagueInfo;
    // The flags come in the order overview, rules, prizes, the same order as the tabs, so one
    // comparison shows both which page is open and that the other two are closed.
    const auto shownPages = [&info] {
        std::vector<bool> shown;
        for (const Page page : {Page::Overview, Page::Rules, Page::Prizes})
            shown.push_back(info.IsShown(page));
        return shown;
    };
    // Goes through the real button at its path in the layout, so the wiring between tab and page
    // is tested along with the page switch.
    const auto press = [&info](const char* path) {
        info.GetTransform().Find(path)->Owner().GetComponent<engine::Button>()->Press();
    };
    AnswerLeague(Group(20, 5));
    for (const int32_t league : {0, 1}) {
        SCOPED_TRACE(league);
        // Overwrites the value left by the previous pass. A plain insert would keep the existing
        // entry, and the second pass would run with league 0 again.
        account->userProfile.userStatistics.insert_or_assign("League", league);
        Open();
        // Opening the popup again must not bring back the page left open before. The first pass
        // ends on the prizes page, so the second would show it here if closing the info had not
        // cleared it.
        EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, false})) << "no page before the info";
        popup->buttonInfo->Press();
        ASSERT_TRUE(info.Owner().ActiveSelf());
        EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false}));
        EXPECT_TRUE(SameColour(info.tabs[0]->GetColor(), courtrover::layout::palette::kAccent));
        EXPECT_FALSE(SameColour(info.tabs[1]->GetColor(), courtrover::layout::palette::kAccent));
        ASSERT_EQ(info.overviewNodes.size(), 2u);
        std::vector<std::string> names;
        std::vector<bool> marked, closed;
        for (const auto& node : info.overviewNodes) {
            names.push_back(node->labelLeagueName->GetText());
            marked.push_back(node->imageHightlight->ActiveSelf());
            closed.push_back(node->timeSpot->imageClosed->Owner().ActiveSelf());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"STREET", "COLLEGE"}));
        EXPECT_EQ(marked, (std::vector<bool>{league == 0, league == 1}));
        EXPECT_EQ(closed, (std::vector<bool>{true, league == 1})) << "closed up to the player's league";

        press("Panel/PanelTabs/ButtonPageRULES");
        EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(info.labelRules->GetText(), "RANKING IS BASED ON TOTAL WINNINGS IN 7 DAYS (LEAGUE CYCLE)");
        press("Panel/PanelTabs/ButtonPagePRIZES");
        EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(SameColour(info.tabs[2]->GetColor(), courtrover::layout::palette::kAccent));
        EXPECT_FALSE(SameColour(info.tabs[0]->GetColor(), courtrover::layout::palette::kAccent));
        press("Panel/ButtonClose");
        EXPECT_FALSE(info.Owner().ActiveSelf());
        popup->SetIsOpen(false);
        popup->OnMenuClosed();
        popup->Owner().SetActive(false);
    }
}

TEST_F(LeaderboardPopup, AFailedLeagueRefreshShowsTheNoMatchesPanelAndNoTime) {
    // An error answer must leave the manager with no group, not a partly filled one. The rows, the
    // own row and the time label all have to fall back, and the spinner has to stop although no
    // data came.
    Answer("QueryLeague", ServiceError(1000, "InvalidArgs", "no league"));
    Open();
    EXPECT_FALSE(LeagueManager::Instance()->league);
    EXPECT_TRUE(popup->rows.empty());
    EXPECT_TRUE(popup->panelNoMatches->ActiveSelf());
    EXPECT_FALSE(popup->ownRow->Owner().ActiveSelf());
    EXPECT_FALSE(popup->IsSpinnerActive());
    EXPECT_EQ(popup->labelEndsIn->GetText(), "ENDS IN: --:--:--");
}

// Writes down the league results analytics is told of.
class LeagueResultsRecorder : public courtrover::GameEngineAnalyticsAdapter {
public:
    std::vector<std::string> events;
    // The place goes into the text so that a test can tell which end was reported, and -1 stands
    // for a user without results.
    void LeagueEvaluated(const courtrover::LeagueUser& user) override {
        events.push_back("LeagueEvaluated #" + std::to_string(user.Results ? user.Results->Position : -1));
    }
};

class LeagueResults : public LeaderboardPopup {
protected:
    void SetUp() override {
        LeaderboardPopup::SetUp();
        auto* hub = courtrover::GameEngineAnalytics::Instance();
        // Both switches are set before the recorder is added, so that events reach it from the
        // first opening on.
        hub->enabledInit = hub->enabledEvents = true;
        // The component belongs to the hub's object. The fixture keeps a plain pointer for reading
        // the events and must not delete it.
        recorder = &hub->Owner().AddComponent<LeagueResultsRecorder>();
        hub->analyticsFrameworks.emplace_back(recorder);
    }
    void TearDown() override {
        // Removed before the base class tears down, so the hub's list does not keep a reference to
        // this test's recorder. The reference is rebuilt from the pointer because the list is
        // searched by equality.
        std::erase(courtrover::GameEngineAnalytics::Instance()->analyticsFrameworks,
                   engine::Ref<courtrover::GameEngineAnalyticsAdapter>(recorder));
        LeaderboardPopup::TearDown();
    }
    // The group of the new cycle carrying the evaluation of the one that ended.
    Json Ended(bool promoted, bool demoted, int position) const {
        Json group = Group(20, 5);
        // The group itself is the new one with the own place at 5, while Results carries the place
        // and score of the ended cycle. The two places are independent, and the panel has to show
        // the one from Results.
        group["leagueUser"]["Results"] = {
            {"WasPromoted", promoted}, {"WasDemoted", demoted}, {"ShowLeagueEnd", true},
            {"Position", position},    {"Score", 120},          {"CardPacks", Json::array()}};
        return group;
    }
    engine::Button& Collect() const {
        return *popup->panelLeaguePromote->GetTransform()
                    .Find("Panel/ButtonCollect")
                    ->Owner()
                    .GetComponent<engine::Button>();
    }
    LeagueResultsRecorder* recorder = nullptr;
};

TEST_F(LeagueResults, AnEndThatStaysOrGoesDownShowsItsPanelAndIsCollectedBeforeTheBoardIsAskedAgain) {
    struct Case {
        bool promoted, demoted;
        int32_t league, position;
        const char* rank;
        const char* text;
    };
    // A promotion into the first league has no league reward to show: it stays.
    const Case cases[] = {
        {true, false, 0, 3, "YOU RANKED #3", "YOU WILL STAY IN YOUR CURRENT LEAGUE"},
        {false, true, 1, 20, "YOU RANKED #20", "YOU'VE GONE DOWN TO A LOWER LEAGUE!"},
        {false, false, 1, 0, "", "YOU WILL STAY IN YOUR CURRENT LEAGUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" ") + c.rank);
        LeagueManager::Instance()->Reset();
        recorder->events.clear();
        account->userProfile.userStatistics.insert_or_assign("League", c.league);
        AnswerLeague(Ended(c.promoted, c.demoted, c.position));
        // The redeem is held back for a second, so there is a stretch in which it has been sent
        // but not answered. Without that delay the test could not tell whether the board waits for
        // it or is asked at the same time.
        Answer("LeagueRedeem", Reply(Json::object()).AfterSeconds(1));
        // Taken before opening, so the opening's own query counts as the first and the one after
        // collecting as the second.
        const size_t queriesBefore = Sent("QueryLeague").size();
        Open();
        ASSERT_TRUE(popup->panelLeaguePromote->ActiveSelf());
        EXPECT_EQ(popup->labelLeaguePromoteHeader->GetText(),
                  c.league == 0 ? "STREET LEAGUE" : "COLLEGE LEAGUE");
        EXPECT_EQ(popup->labelLeaguePromoteRank->GetText(), c.rank);
        EXPECT_EQ(popup->labelLeaguePromoteText->GetText(), c.text);
        EXPECT_EQ(popup->imageLeaguePromoteDown->ActiveSelf(), c.demoted);
        EXPECT_FALSE(popup->imageLeaguePromoteUp->ActiveSelf());
        EXPECT_EQ(recorder->events,
                  std::vector<std::string>{"LeagueEvaluated #" + std::to_string(c.position)});

        Collect().Press();
        harness.StepFrames(3);
        EXPECT_FALSE(popup->panelLeaguePromote->ActiveSelf());
        // The local flag has to fall before the server answers, or the panel could be shown again
        // during the wait.
        EXPECT_FALSE(LeagueManager::Instance()->ShouldShowLeagueResults()) << "cleared on the device at once";
        EXPECT_EQ(Sent("LeagueRedeem").size(), 1u);
        EXPECT_EQ(Sent("QueryLeague").size(), queriesBefore + 1) << "the board waits for the redeem";
        // The next query gets a group without Results, as a server would send once the end is
        // redeemed. Half a second beyond the redeem's delay is enough for both answers to arrive.
        AnswerLeague(Group(20, 5));
        harness.Advance(1.5);
        harness.StepFrames(10);
        EXPECT_EQ(Sent("QueryLeague").size(), queriesBefore + 2) << "asked again, forced, once collected";
        EXPECT_FALSE(popup->panelLeaguePromote->ActiveSelf()) << "the collected end does not come back";
        // The second query must not report the end again, so analytics counts each league end
        // once.
        EXPECT_EQ(recorder->events.size(), 1u);
        popup->SetIsOpen(false);
        popup->OnMenuClosed();
        // Sent() counts over everything the transport has kept, so the requests are dropped to let
        // the next case expect exactly one redeem.
        transport->ClearRequests();
    }
}

TEST_F(LeagueResults, BackOnTheStayPanelCollectsToo) {
    AnswerLeague(Ended(false, false, 7));
    Answer("LeagueRedeem", Reply(Json::object()));
    Open();
    ASSERT_TRUE(popup->panelLeaguePromote->ActiveSelf());
    // Back has to take the same path as the collect button here. Closing without redeeming would
    // leave the result waiting on the server.
    popup->OnBackClicked();
    harness.StepFrames(5);
    EXPECT_EQ(Sent("LeagueRedeem").size(), 1u);
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "back collected rather than closing the popup";
}

TEST_F(LeaderboardPopup, AFinishedBoardsResultShowsItsPlaceScoreAndPrizeAndItsCollectAsksForTheNextOnce) {
    AnswerLeague(Group(10, 3));
    struct Case {
        int32_t rank;
        bool medal;
        const char* label;
    };
    // The two ranks lie on either side of the last medal place: rank 2 shows a medal and no text,
    // rank 4 shows "4." and no medal.
    for (const Case& c : {Case{2, true, ""}, Case{4, false, "4."}}) {
        SCOPED_TRACE(c.rank);
        // The result is put straight into the manager instead of arriving by a request, so opening
        // the popup finds it already waiting and shows it in place of the board.
        LeagueManager::Instance()->leaderboardResult = engine::FromJson<courtrover::LeaderboardResult>(Json{
            {"Leaderboard", "LeaderPoints"},
            {"Version", 3},
            {"Rank", c.rank},
            {"Score", 1500},
            {"Name", "World"},
            {"CardPack",
             {{"Content", Json::array({{{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 2500}}})}}}});
        Open();
        ASSERT_TRUE(popup->panelLeaderboardResult->ActiveSelf());
        EXPECT_FALSE(popup->panelLeaderboard->ActiveSelf());
        EXPECT_EQ(popup->labelResultBoard->GetText(), "World");
        EXPECT_FALSE(popup->imageResultCountryMask->ActiveSelf());
        EXPECT_EQ(popup->labelResultRank->GetText(), c.label);
        EXPECT_EQ(popup->resultMedals.imageRank->Owner().ActiveSelf(), c.medal);
        EXPECT_EQ(popup->labelResultPrizeAmount->GetText(), "2,500");
        // Presented again: the won score counts up from 0 rather than showing at once.
        popup->ShowLeaderboardResults();
        // Read before any frame has run, so the count is still at its start. After one second and
        // three frames it has to have reached the full score with its thousands separator.
        EXPECT_EQ(popup->resultScore->labelValue->GetText(), "0");
        harness.Advance(1);
        harness.StepFrames(3);
        EXPECT_EQ(popup->resultScore->labelValue->GetText(), "1,500");

        // An empty object means that no further result is waiting. The query after collecting must
        // therefore end on the normal board and not on the same result again.
        Answer("GetLeaderboardResult", Reply(Json::object()));
        // Requests add up over both passes of the loop, so the count is taken right before
        // collecting and compared by difference.
        const size_t asked = Sent("GetLeaderboardResult").size();
        popup->OnCollectPrizeClicked();
        harness.StepFrames(10);
        EXPECT_FALSE(popup->panelLeaderboardResult->ActiveSelf());
        EXPECT_TRUE(popup->panelLeaderboard->ActiveSelf());
        EXPECT_FALSE(LeagueManager::Instance()->ShouldShowLeaderboardResults());
        EXPECT_EQ(Sent("GetLeaderboardResult").size(), asked + 1) << "the next result asked for, forced";
        EXPECT_FALSE(popup->panelLeaderboardResult->ActiveSelf()) << "none came, none shows";
        popup->SetIsOpen(false);
        popup->OnMenuClosed();
    }
}

// The board result shows the player as his profile does and bursts confetti over itself, which clears away
// when it has fallen, and at once when the popup closes.
TEST_F(LeaderboardPopup, AFinishedBoardsResultShowsThePlayersProfileAndBurstsConfettiThatClearsAway) {
    AnswerLeague(Group(10, 3));
    account->userProfile.userDisplayName = "Ace of hoops";
    // 300 experience is rank 2 of the table, not the rank 1 the badge would show without the profile.
    courtrover::PlayerAccountTitleDataPlayerProgression progression;
    // The thresholds are 0, 100, 240 and 420 experience. 300 has passed 240 but not 420, and
    // counting from 0 that entry is number 2, the rank expected on the badge.
    for (int32_t xp : {0, 100, 240, 420})
        progression.Levels.push_back({xp, 0});
    courtrover::RankDefinition::UpdateRankDefinition(progression.Levels);
    account->titleData->PlayerProgression = progression;
    account->userProfile.userStatistics.insert_or_assign("XP", 300);
    // A fresh result is set each time because the popup is opened twice. The helper returns
    // nothing, as a fatal assertion requires, and a failure in it leaves the helper only.
    const auto present = [&] {
        LeagueManager::Instance()->leaderboardResult = engine::FromJson<courtrover::LeaderboardResult>(Json{
            {"Leaderboard", "LeaderPoints"}, {"Version", 3}, {"Rank", 1}, {"Score", 10}, {"Name", "World"}});
        Open();
        ASSERT_TRUE(popup->panelLeaderboardResult->ActiveSelf());
    };
    // Looks the effects up again on every call. A burst removes itself when it is done, so a
    // pointer kept from an earlier call might no longer be valid.
    const auto bursts = [&] {
        std::vector<courtrover::ConfettiEffect*> effects;
        for (engine::Transform* child : popup->resultConfettiParent->Children())
            if (auto* effect = child->Owner().GetComponent<courtrover::ConfettiEffect>())
                effects.push_back(effect);
        return effects;
    };
    ASSERT_TRUE(bursts().empty());
    present();
    EXPECT_EQ(popup->labelResultName->GetText(), "ACE OF HOOPS");
    EXPECT_EQ(popup->resultRankStatus->labelRank->GetText(), "2");

    ASSERT_EQ(bursts().size(), 1u) << "one burst under its parent";
    harness.StepFrames(6);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_GT(bursts()[0]->cntConfettiInstances, 10) << "its pieces fly";
    EXPECT_GT(bursts()[0]->emitter->ChildCount(), 10);
    // Six seconds of frames is the limit for the burst to end without help. The loop stops
    // earlier, as soon as the parent holds no effect.
    ASSERT_TRUE(harness.StepUntil([&] { return bursts().empty(); }, 6 * 60)) << "the burst ends by itself";

    // Closed while it flies, the burst goes with the popup.
    popup->SetIsOpen(false);
    popup->OnMenuClosed();
    present();
    harness.StepFrames(3);
    ASSERT_EQ(bursts().size(), 1u);
    popup->SetIsOpen(false);
    popup->OnMenuClosed();
    // One frame is allowed for the removal to take effect. That is far shorter than a burst's own
    // life, so an empty list here comes from closing and not from the burst having run out.
    harness.Step();
    EXPECT_TRUE(bursts().empty());
}

TEST_F(LeaderboardPopup, LastWeekOfTheLeagueListsTheEarlierGroupWithItsZonesOrSaysThereIsNone) {
    AnswerLeague(Group(10, 3));
    // Only the entries are taken from the built group, since this query answers with a bare list.
    // The own place of 19 differs from the 3 in the current group, so the panel cannot pass by
    // showing the running week.
    Json earlier = Group(20, 19)["leagueEntries"];
    Answer("GetLeagueEntries", Reply({{"LeagueEntries", earlier}}));
    Open();
    popup->buttonLastWeek->Press();
    harness.StepFrames(10);
    ASSERT_EQ(Sent("GetLeagueEntries").size(), 1u);
    // The offset counts cycles back from the running one, so 1 asks for the week just ended.
    EXPECT_EQ(Sent("GetLeagueEntries")[0]["FunctionArgument"]["PreviousLeagueOffset"], 1);
    EXPECT_FALSE(popup->lastWeekSpinner->ActiveSelf());
    EXPECT_FALSE(popup->panelLastWeekNoResults->ActiveSelf());
    ASSERT_TRUE(popup->lastWeekOwnRow->Owner().ActiveSelf());
    EXPECT_EQ(popup->lastWeekOwnRow->labelRank->GetText(), "19");
    // Twenty rows and the two zone lines of a group of twenty with 10 % up and 10 % down.
    EXPECT_EQ(popup->lastWeekContent->ChildCount(), 22);

    struct Case {
        const char* what;
        engine::ScriptedAnswer answer;
    };
    // Both cases run after a successful answer in the same open popup, so an empty list shows that
    // the earlier rows were taken away. Whether the server has no group or fails, the player gets
    // the same panel and the spinner stops.
    for (const Case& c : {Case{"no group kept", Reply(Json::object())},
                          Case{"a failure", ServiceError(1000, "InvalidArgs", "no")}}) {
        SCOPED_TRACE(c.what);
        Answer("GetLeagueEntries", c.answer);
        popup->buttonLastWeek->Press();
        harness.StepFrames(10);
        EXPECT_FALSE(popup->lastWeekSpinner->ActiveSelf());
        EXPECT_TRUE(popup->panelLastWeekNoResults->ActiveSelf());
        EXPECT_EQ(popup->lastWeekContent->ChildCount(), 0);
    }
}

class LeaderboardBoards : public LeaderboardPopup {
protected:
    void SetUp() override {
        LeaderboardPopup::SetUp();
        // The prize ranges leave out places 2 and 3. The prize list must have one row per range,
        // two here, and not one per place.
        account->titleData->Leaderboard = engine::FromJsonText<courtrover::PlayerAccountTitleDataLeaderboard>(
            R"({"Definitions":[{"Type":"Weekly","Leaderboards":["LeaderPoints"],"Ranks":[
              {"RankMin":1,"RankMax":1,"CardPack":{"Content":[{"Type":"Currency","Currency":"GM","Amount":2500}]}},
              {"RankMin":4,"RankMax":10,"CardPack":{"Content":[{"Type":"Currency","Currency":"CN","Amount":300}]}}
            ]}]})");
        AnswerLeague(Group(10, 3));
    }
    // Position counts from 0 here, unlike the league entries, so the own entry at position 1 is
    // shown as place 2. It is static, so a scripted answer's lambda can call it without holding
    // the fixture.
    static Json BoardEntry(const std::string& id, int value, int position) {
        return {
            {"PlayFabId", id}, {"DisplayName", "Board " + id}, {"StatValue", value}, {"Position", position}};
    }
    // The world board's three answers: its versions, the own entry (resetting at `reset`), the top rows.
    void AnswerBoard(const std::string& reset) {
        Answer("GetPlayerStatisticVersions", Data({{"StatisticVersions", Json::array({{{"Version", 4}}})}}));
        Answer("GetLeaderboardAroundPlayer",
               Data({{"Leaderboard", Json::array({BoardEntry(Own(), 70, 1)})}, {"NextReset", reset}}));
        Answer("GetLeaderboard",
               Data({{"Leaderboard", Json::array({BoardEntry("W1", 900, 0), BoardEntry(Own(), 70, 1),
                                                  BoardEntry("W3", 50, 2)})}}));
    }
    void Press(const engine::Ref<courtrover::PanelLeaderboardTypeNode>& tab) {
        // Calling Press on a hidden or disabled button would prove little, so the tab has to be
        // usable by a player first.
        ASSERT_TRUE(tab->button->IsActive() && tab->button->IsInteractable());
        tab->button->Press();
    }
};

TEST_F(LeaderboardBoards, TheWorldTabListsTheBoardWithoutZonesAndItsPrizesWithAndWithoutMedals) {
    // The reset time is reckoned from the account's server clock, not the machine's, so the two
    // hours left do not depend on when the test runs.
    AnswerBoard(account->serverTimeUTC().AddSeconds(7200).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    Open();
    Press(popup->panelLeaderboardTypeWorld);
    // The board needs several answers, so the test waits for the finished result instead of a
    // fixed number of frames. On a timeout it prints the requests that were sent, which shows how
    // far the loading got.
    ASSERT_TRUE(harness.StepUntil([&] { return popup->leaderboard.has_value(); }, 300))
        << testing::PrintToString(SentNames());
    EXPECT_EQ(Sent("GetLeaderboard").at(0)["StatisticName"], "LeaderPoints");
    EXPECT_EQ(Names(), (std::vector<std::string>{"1:BOARD W1", "2:BOARD PLAYER1", "3:BOARD W3"}))
        << "no zone lines";
    EXPECT_TRUE(SameColour(RowAt(0)->imagePanelLeft->GetColor(), RowAt(0)->neutral.left));
    EXPECT_EQ(popup->ownRow->labelRank->GetText(), "2");
    EXPECT_EQ(popup->labelHeader->GetText(), "WORLD LEADERBOARD");
    EXPECT_EQ(popup->labelEndsIn->GetText().rfind("ENDS IN: ", 0), 0u);
    EXPECT_NE(popup->labelEndsIn->GetText(), "ENDS IN: --:--:--");

    ASSERT_EQ(popup->prizesContent->ChildCount(), 2);
    const auto prize = [&](int i) {
        return popup->prizesContent->GetChild(i)
            ->Owner()
            .GetComponent<courtrover::PanelLeaderboardResultPrize>();
    };
    // A range with a medal puts a fixed prefix in front of its number to make room for the
    // picture, so the label is compared with the same constant the row uses.
    EXPECT_EQ(prize(0)->labelRange->GetText(),
              std::string(courtrover::PanelLeaderboardResultPrize::kBesideMedal) + "1");
    EXPECT_TRUE(prize(0)->medals.imageRank->Owner().ActiveSelf());
    EXPECT_EQ(prize(0)->labelAmount->GetText(), "2,500");
    EXPECT_EQ(prize(1)->labelRange->GetText(), "4 - 10");
    EXPECT_FALSE(prize(1)->medals.imageRank->Owner().ActiveSelf());

    popup->buttonInfo->Press();
    EXPECT_TRUE(popup->panelPrizesInfo->ActiveSelf());
    popup->OnBackClicked();
    EXPECT_FALSE(popup->panelPrizesInfo->ActiveSelf()) << "back closes the prizes first";
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

TEST_F(LeaderboardBoards, AnEndedBoardSaysItIsRewardingAndAnUnlistedCountryAsksForTheRestOfTheWorld) {
    // A reset time five seconds in the past stands for a cycle that is over but not yet replaced.
    // The label must then change to the rewarding text instead of counting below zero.
    AnswerBoard(account->serverTimeUTC().AddSeconds(-5).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    Open();
    Press(popup->panelLeaderboardTypeWorld);
    ASSERT_TRUE(harness.StepUntil([&] { return popup->leaderboard.has_value(); }, 300));
    EXPECT_EQ(popup->labelEndsIn->GetText(), "LEADERBOARD ENDED, REWARDING IN PROGRESS...");

    Press(popup->panelLeaderboardTypeCountry);
    harness.StepFrames(30);
    const auto sent = Sent("GetLeaderboard");
    // The world board's request is the first and the country's the second, so index 1 is the one
    // under test.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["StatisticName"], "CountryROW") << "the player has no listed country";
}

TEST_F(LeaderboardBoards, AnAnswerForATabNoLongerShownIsDropped) {
    AnswerBoard(account->serverTimeUTC().AddSeconds(7200).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    Open();
    // Kept as the reference: after the detour the list must be row for row the same as before it.
    const auto leagueRows = Names();
    // The world board is asked for, the popup closed before it answers and opened again on the league.
    Press(popup->panelLeaderboardTypeWorld);
    // Closed without a frame in between, so the world board cannot have answered yet. The answer
    // then arrives while the popup is open again on another tab, where checking only that the
    // popup is open would let it through.
    popup->OnMenuClosed();
    popup->Owner().SetActive(false);
    Open();
    harness.StepFrames(60);
    // Proves that the request really went out. Without this the two checks below would also pass
    // if the tab press had done nothing.
    ASSERT_EQ(Sent("GetLeaderboard").size(), 1u) << "the world board was asked for and answered";
    EXPECT_FALSE(popup->leaderboard) << "its answer came for a tab no longer shown";
    EXPECT_EQ(Names(), leagueRows);
}

TEST_F(LeaderboardBoards, WithLeaguesSwitchedOffTheLeagueTabIsHiddenAndTheWorldBoardOpens) {
    // Has to be set before opening, because the popup picks its first tab and sends its first
    // request then.
    account->titleData->GameSettings_->DisableLeagues = true;
    AnswerBoard(account->serverTimeUTC().AddSeconds(7200).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    Open();
    ASSERT_TRUE(harness.StepUntil([&] { return popup->leaderboard.has_value(); }, 300));
    EXPECT_FALSE(popup->panelLeaderboardTypeLeague->Owner().ActiveSelf());
    EXPECT_TRUE(popup->panelLeaderboardTypeWorld->IsSelected());
    EXPECT_TRUE(Sent("QueryLeague").empty()) << "no league is asked for";
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_TRUE(popup->buttonInfo->Owner().ActiveSelf()) << "the world board has prizes to show";
}

TEST_F(LeaderboardBoards, LastWeekPressedTwiceShowsOnlyTheSecondAnswerEvenWhenTheFirstArrivesLater) {
    AnswerBoard(account->serverTimeUTC().AddSeconds(7200).ToString("yyyy-MM-ddTHH:mm:ssZ"));
    // Takes the place of the versions scripted by AnswerBoard. Version 3 has an end time and is
    // the finished cycle, version 4 is still running, and this pair is what makes the last week
    // button usable.
    Answer("GetPlayerStatisticVersions",
           Data({{"StatisticVersions",
                  Json::array(
                      {{{"Version", 3}, {"DeactivationTime", "2026-12-28T00:00:00Z"}}, {{"Version", 4}}})}}));
    int earlier = 0;
    Answer("GetLeaderboard", [&earlier](const Json& body) {
        // A request without a version is read as 0 and gets the running board's answer, so only
        // requests for the ended version 3 are counted and delayed.
        if (body.value("Version", 0) != 3)
            return Data({{"Leaderboard", Json::array({BoardEntry("W1", 900, 0)})}});
        // The first request for last week answers a second after the second one.
        ++earlier;
        engine::ScriptedAnswer answer =
            Data({{"Leaderboard", Json::array({BoardEntry(earlier == 1 ? "FIRST" : "SECOND", 10, 0)})}});
        // Only the first answer is held back, so the answers arrive in the reverse order of the
        // presses. A panel that simply showed whatever came last would end with FIRST.
        if (earlier == 1) answer.AfterSeconds(1);
        return answer;
    });
    Open();
    Press(popup->panelLeaderboardTypeWorld);
    ASSERT_TRUE(harness.StepUntil([&] { return popup->leaderboard.has_value(); }, 300));
    ASSERT_TRUE(popup->buttonLastWeek->IsInteractable()) << "the board has an ended cycle";
    popup->buttonLastWeek->Press();
    // One frame lets the first press start its request before the second press follows.
    harness.Step();
    popup->buttonLastWeek->Press();
    EXPECT_TRUE(popup->panelLastWeek->ActiveSelf());
    EXPECT_TRUE(popup->lastWeekSpinner->ActiveSelf());
    // Two seconds outlast the one second delay, so the late answer has arrived by now and has had
    // its chance to overwrite the list.
    harness.Advance(2);
    // Both presses must have reached the server. If the second had been ignored while the first
    // was loading, there would be no race to check.
    ASSERT_EQ(earlier, 2);
    ASSERT_EQ(popup->lastWeekRows.size(), 1u);
    EXPECT_EQ(popup->lastWeekRows[0]->labelName->GetText(), "BOARD SECOND")
        << "the late first answer is dropped";
    EXPECT_FALSE(popup->lastWeekSpinner->ActiveSelf());
    EXPECT_EQ(Sent("GetLeaderboard").back()["Version"], 3);

    popup->OnBackClicked();
    EXPECT_FALSE(popup->panelLastWeek->ActiveSelf()) << "back closes last week first";
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

}  // namespace
}  // namespace goalstest
