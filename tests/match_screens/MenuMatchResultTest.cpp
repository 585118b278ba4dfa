// The result screen in the menu scene: the reward sequence's steps on the engine clock, which "FinishMatch"
// reply it accepts, and its retries.

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/PlayerAccountTitleDataRate.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/anim/Animator.h"
#include "engine/data/JsonMapping.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/MatchMenusFixture.h"
#include "shop/ResourceProvider.h"
#include "shop/VictoryPackManager.h"
#include "ui/CoinSpawner.h"
#include "ui/CountingValue.h"
#include "ui/MenuFixture.h"
#include "ui/SpawnCoin.h"

namespace matchmenustest {
namespace {

using courtrover::MenuMatchResult;

// Animator state names that RunSequence polls for. A state left out of this list never gets a
// mark, so a check that it did not play would pass without proving anything.
const char* const kSteps[] = {"CoinsToLeaderpoints", "LeaderpointsToPack", "PackToXP",
                              "LeaderpointsToXP",    "EmptyToXP",          "XPToSP",
                              "XPToSummary",         "SPToSummary"};

// Builds the smallest reply the tests use for an accepted match. Tests add optional keys such as
// RewardedVictoryCardPackUID or RankEvaluation before passing it to Answer. The matchID has to be
// that of the running match, "match-1" in this fixture: a reply for "match-9" is ignored, as the
// first case of kReplies shows.
engine::Json Reply(const std::string& matchID, int xp, int seasonPoints) {
    return {{"MatchID", matchID},
            {"SessionID", "session-1"},
            {"XP", xp},
            {"SeasonPoints", seasonPoints},
            {"EnableContinueButton", true}};
}

// Starts match "match-1" with one collectable pack, but sets no score. A test that opens the
// screen sets the scores and queues its FinishMatch answers before OpenResult, so that an answer
// is waiting whenever the first send comes.
class MatchResult : public MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        courtrover::MatchManager* matches = courtrover::MatchManager::Instance();
        matches->OnStartMatch();
        // This configuration gives the running match its ID, which the replies must repeat to be
        // accepted.
        matches->OnStartedMatch(engine::FromJson<courtrover::MatchConfiguration>(Configuration("match-1")));
        // Emptied before the push below, because the manager is a singleton and could still hold
        // packs from an earlier test. Afterwards "pack-1" is the only one to be found.
        courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks = {};
        courtrover::VictoryCardPack pack;
        // Replies name the pack by this UID alone. The screen finds the SubType through it, which
        // is how "Gold" reaches rewardedCardPack and the analytics.
        pack.UID = "pack-1";
        pack.SubType = "Gold";
        courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks.push_back(pack);
    }
    // These singletons outlive the fixture. Teams left behind would carry their scores into the
    // next test, and the multiplier event, dated from 2000 to 2100, would still be running there.
    void TearDown() override {
        courtrover::TeamManager::Instance()->teamOwn.reset();
        courtrover::TeamManager::Instance()->teamOpponent.reset();
        courtrover::MultiplierEventsManager::Instance()->_userData.reset();
    }

    // Puts two new teams in place, so whatever line-up the own team had is lost. A test that needs
    // its line-up sets the scores on the existing team instead, as the rematch test does.
    void Score(int own, int opponent) {
        auto* teams = courtrover::TeamManager::Instance();
        teams->teamOwn = std::make_shared<courtrover::Team>();
        teams->teamOpponent = std::make_shared<courtrover::Team>();
        teams->teamOwn->teamResult.SetScore(own);
        teams->teamOpponent->teamResult.SetScore(opponent);
    }

    // Fetches the menu, shows it and steps the engine until it is fully open. It sets the menu
    // member, so nothing may use that pointer earlier.
    void OpenResult() {
        menu = manager->MenuMatchResult.Get();
        manager->ShowMenu(menu);
        // A failing ASSERT leaves only this helper, not the test that called it, and it is also
        // why the helper must return void.
        ASSERT_TRUE(
            harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Opened; }));
    }

    // Steps until the sequence ends or the seconds pass; the sequence's steps and marks in seconds after it
    // started.
    std::map<std::string, double> RunSequence(float seconds) {
        // Holds the first time each mark was seen. A missing key means it was not seen while the
        // loop ran, so callers check count before they read a time with at.
        std::map<std::string, double> at;
        // A negative start means the sequence has not begun. The frames before that are stepped
        // but leave no marks.
        double start = -1;
        // The limit is counted in frames, 60 to the second, so 30 seconds gives 1800 steps. The
        // loop also ends once the flow is finished, and if it already is on entry the map stays
        // empty.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !menu->menuFlowFinished; ++frame) {
            harness.Step();
            // Read after the step, so a mark carries the time of the frame in which it was first
            // visible. It can therefore lag the real change by up to a frame.
            const double now = engine::Time::ScaledTimeAsDouble();
            // The first frame that shows startedMenuFlow becomes time zero, which keeps the wait
            // for the server's reply out of the measured times.
            if (start < 0 && menu->startedMenuFlow) start = now;
            if (start < 0) continue;
            const auto state = menu->animatorContent->GetCurrentAnimatorStateInfo(0);
            for (const char* step : kSteps) {
                // An animator state lasts many frames. The count check keeps the first of them, so
                // the mark tells when the step began and not when it was last seen.
                if (state.IsName(step) && !at.count(step)) at[step] = now - start;
            }
            if (menu->buttonBack->Owner().ActiveSelf() && !at.count("buttons")) at["buttons"] = now - start;
            // Before the coins are spawned the spawner has no active ones either. Without the
            // spawnedCoins check this mark would be set on the first frame.
            if (menu->spawnedCoins && !menu->coinSpawner->HasActiveCoins() && !at.count("coinsLanded"))
                at["coinsLanded"] = now - start;
            if (menu->spawnedLeaderPoints && !at.count("leaderPoints")) at["leaderPoints"] = now - start;
            if (menu->spawnedPack && !at.count("pack")) at["pack"] = now - start;
            // Looks at the spawner's children on each frame, because a flying item exists only for
            // a while. A later item overwrites flownPack, and children without the component,
            // image or sprite are passed over.
            for (engine::Transform* flying : menu->packSpawner->GetTransform().Children()) {
                const auto* item = flying->Owner().GetComponent<courtrover::SpawnCoin>();
                if (item && item->coinImage && item->coinImage->GetSprite())
                    flownPack = item->coinImage->GetSprite()->name;
            }
            // Set in the last pass, as the loop condition ends the run right after it. If the time
            // runs out first the mark is missing, so a test asserts menuFlowFinished before it
            // reads "finished".
            if (menu->menuFlowFinished) at["finished"] = now - start;
        }
        return at;
    }

    // Null until OpenResult sets it. The test lambdas capture this and read the member on each
    // step.
    MenuMatchResult* menu = nullptr;
    // The picture of the last item seen flying from the pack spawner.
    std::string flownPack;
};

// Tolerance of three frames at 60 per second, 0.05 s. Marks are read once per frame, so exact
// times cannot be expected.
constexpr double kFrames = 3.0 / 60;

// Plays the longest path, with coins, leader points, pack, XP and season points, and compares the
// start of each step with fixed times. A change to a wait or an animation length moves the later
// times as well.
TEST_F(MatchResult, AWonCoinMatchWithPackAndSeasonPointsPlaysItsStepsOnTheEngineClock) {
    Score(21, 14);
    auto reply = Reply("match-1", 30, 30);
    reply["RewardedVictoryCardPackUID"] = "pack-1";
    Answer("FinishMatch", reply);
    // The event's wide date range keeps it active whatever date the test clock shows.
    courtrover::MultiplierEventsManager::Instance()
        ->_userData = engine::FromJson<courtrover::MultiplierEventUserData>(engine::Json::parse(
        R"({"StartDate":"2000-01-01T00:00:00Z","EndDate":"2100-01-01T00:00:00Z","SeasonPassPointsMultiplier":3})"));
    OpenResult();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    // Having the reply does not start the sequence by itself. The labels below are checked in this
    // gap, while they still show their starting values.
    EXPECT_FALSE(menu->startedMenuFlow);
    EXPECT_EQ(menu->labelXP->GetText(), "+30");
    // The reply's 30 season points already include the multiplier. The label starts at the amount
    // before it, 30 / 3 = 10, shows X3 beside it, and has counted up to 30 by the end of the
    // sequence.
    EXPECT_EQ(menu->_countingValueSp->labelValue->GetText(), "10");
    EXPECT_EQ(menu->_labelMultiplierSp->GetText(), "X3");
    // The reply carried only the UID, so this also proves that the pack was found in the user's
    // configuration.
    ASSERT_TRUE(menu->rewardedCardPack);
    EXPECT_EQ(menu->rewardedCardPack->SubType, "Gold");
    EXPECT_EQ(menu->labelResult->GetText(), "21-14");

    const auto at = RunSequence(30);
    ASSERT_TRUE(menu->menuFlowFinished);
    // Seconds after the sequence began. Lower-case keys are RunSequence's own marks, the others
    // are animator states. The leader points, for example, spawn 1.0 s after their step begins
    // (2.5 to 3.5), and the pack 1.5 s after its own (6.0 to 7.5).
    const std::map<std::string, double> expected = {
        {"CoinsToLeaderpoints", 2.5}, {"leaderPoints", 3.5}, {"LeaderpointsToPack", 6.0}, {"pack", 7.5},
        {"PackToXP", 9.25},           {"XPToSP", 10.75},     {"SPToSummary", 13.45}};
    for (const auto& [step, seconds] : expected) {
        ASSERT_TRUE(at.count(step)) << step;
        EXPECT_NEAR(at.at(step), seconds, kFrames) << step;
    }
    // This is the branch for a match without a pack. With a pack the sequence goes through
    // LeaderpointsToPack and PackToXP instead.
    EXPECT_FALSE(at.count("LeaderpointsToXP"));
    EXPECT_EQ(menu->_countingValueSp->labelValue->GetText(), "30");
    // The buttons came with the last coin, before the sequence ended; the reply allows no rematch after
    // the first match of the tutorial, so continue shows.
    ASSERT_TRUE(at.count("buttons"));
    EXPECT_NEAR(at.at("buttons"), at.at("coinsLanded"), kFrames);
    EXPECT_LT(at.at("buttons"), at.at("finished"));
    EXPECT_TRUE(menu->buttonContinue->Owner().ActiveSelf());
    EXPECT_FALSE(menu->buttonRematch->Owner().ActiveSelf());
    EXPECT_EQ(Sent("FinishMatch").size(), 1u);
    // The session counters rise once for the match, and a win leaves the lost counter untouched.
    EXPECT_EQ(account->session.GamesTotal, 1);
    EXPECT_EQ(account->session.GamesWon, 1);
    EXPECT_EQ(account->session.GamesLost, 0);
}

// One row of the analytics table: a final score, the keys that alter the standard reply, and the
// complete list of events expected from it.
struct AnalyticsCase {
    const char* name;
    int own;
    int opponent;
    // Merged into the reply.
    const char* reply;
    // Compared as a whole vector, so the order counts and an additional event fails the case just
    // as a missing one does.
    std::vector<std::string> events;
};

// All rows start from a reply with 30 XP and 30 season points, which is why those numbers return
// in the events. SendAnalytics set to false removes the match's events but not the tutorial step,
// so that one does not depend on the flag.
const AnalyticsCase kAnalytics[] = {
    {"a won coin match with its pack",
     21,
     14,
     R"({"RewardedVictoryCardPackUID":"pack-1","CommunityChallengeContributed":2})",
     {"TutorialStepCompleted FirstMatch", "WonMatchPrize match-1 stadium_block 100 CN",
      "CollectVictoryPack pack-1 Gold 3", "SeasonPointsFlow match 30 match-1",
      "CommunityChallengeContributed 2 match-1", "XpEarned 30 match match-1"}},
    {"a win whose pack found no free slot",
     21,
     14,
     R"({"DiscardedVictoryPack":"Super"})",
     {"TutorialStepCompleted FirstMatch", "WonMatchPrize match-1 stadium_block 100 CN",
      "VictoryCardPackNotCollectable Super match-1", "SeasonPointsFlow match 30 match-1",
      "XpEarned 30 match match-1"}},
    {"a loss reports only the points",
     10,
     20,
     "{}",
     {"TutorialStepCompleted FirstMatch", "SeasonPointsFlow match 30 match-1", "XpEarned 30 match match-1"}},
    {"a reply that asks for no analytics",
     21,
     14,
     R"({"SendAnalytics":false})",
     {"TutorialStepCompleted FirstMatch"}},
};

// Adds only the parameter interface, because MatchResult already brings the test base class.
// Deriving from TestWithParam as well would bring in that base a second time.
class MatchResultAnalytics : public MatchResult, public testing::WithParamInterface<AnalyticsCase> {};

// Opens the screen with the row's score and reply, and compares everything reported up to the
// frame in which the result is accepted.
TEST_P(MatchResultAnalytics, ReportsTheMatchOnceItsReplyIsAccepted) {
    Score(GetParam().own, GetParam().opponent);
    engine::Json reply = Reply("match-1", 30, 30);
    // Keys of the row replace or extend those of the standard reply, and "{}" leaves it as it was.
    reply.update(engine::Json::parse(GetParam().reply));
    Answer("FinishMatch", reply);
    auto& reported = courtrover::GameEngineAnalytics::Instance()->reportedEvents;
    // Drops what was reported before this point, for instance while SetUp started the match, so
    // the comparison covers only the result screen.
    reported.clear();
    OpenResult();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    EXPECT_EQ(reported, GetParam().events);
    // A strict comparison, so a tie would not count as won. The table has no tie, and each row
    // that is not a win is expected to raise the lost counter.
    const bool won = GetParam().own > GetParam().opponent;
    EXPECT_EQ(account->session.GamesTotal, 1);
    EXPECT_EQ(account->session.GamesWon, won ? 1 : 0);
    EXPECT_EQ(account->session.GamesLost, won ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchResultAnalytics, testing::ValuesIn(kAnalytics), testkit::CaseIndex());

// One row of the rating table: a final score and whether the prompt may show once the result has
// been accepted.
struct RatingCase {
    const char* name;
    int own;
    int opponent;
    bool promptPasses;
};

// The tie is listed because a check for "not lost" would let 15-15 pass, while the prompt asks for
// a win.
const RatingCase kRatings[] = {
    {"a won match", 21, 14, true},
    {"a lost match", 10, 20, false},
    {"a tie", 15, 15, false},
};

class MatchResultRating : public MatchResult, public testing::WithParamInterface<RatingCase> {};

// A rating prompt whose only condition beyond being allowed once is a won last match.
TEST_P(MatchResultRating, ThePromptThatNeedsAWinPassesOnceTheWonMatchIsRedeemed) {
    // The saved state is set so that the other conditions hold: not rated yet, and 0 questions
    // asked against a limit of 1. What remains to decide the outcome is the last match's result.
    auto& save = courtrover::GameEngineStorage::Instance()->plist;
    save.setBool("RateDoneVersion", false);
    save.setInt("RateCountVersion", 0);
    const auto prompt = engine::FromJsonText<courtrover::PlayerAccountTitleDataRate>(
        R"({"Android":{"IsEnabled":true,"IsLastMatchWinNeeded":true,"QuestionLimitPerVersion":1}})");
    ASSERT_TRUE(prompt);
    Score(GetParam().own, GetParam().opponent);
    Answer("FinishMatch", Reply("match-1", 30, 30));
    OpenResult();
    // The score is already set here, 21-14 in the first row, and still does not count. The prompt
    // follows the result that the accepted reply confirms.
    EXPECT_FALSE(prompt->Platform().IsEligible()) << "the result is not redeemed yet";
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    EXPECT_EQ(prompt->Platform().IsEligible(), GetParam().promptPasses);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchResultRating, testing::ValuesIn(kRatings), testkit::CaseIndex());

// A win-streak match pays the leader points its event named for it, offers no rematch, and ends the
// streak's mark as the screen closes.
TEST_F(MatchResult, AWinStreakMatchShowsTheStreaksLeaderPointsAndClearsItsMarkOnClosing) {
    auto* winStreak = courtrover::WinStreakManager::Instance();
    // The event's next match is worth 40 leader points and names a stadium other than the one just
    // played, so the checks below can tell which of the two a label was taken from.
    winStreak->userConfiguration = engine::FromJson<courtrover::WinStreakConfiguration>(engine::Json::parse(
        R"({"Event":{"ID":"streak-7","NextMatch":{"StadiumID":"stadium_pinnacle","LeaderPoints":40}}})"));
    // Set before the screen opens, since the labels checked right after opening already depend on
    // it.
    winStreak->IsWinStreakActive = true;
    Score(21, 14);
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    EXPECT_FALSE(MenuMatchResult::IsGettingCoins());
    EXPECT_EQ(menu->labelLeaderpoints->GetText(), "40");
    // The arena of the match just played, not the streak's next one.
    EXPECT_EQ(menu->labelEventName->GetText(), "WIN STREAK - THE BLOCK");
    EXPECT_FALSE(menu->allowRematchButton);
    // The event moves on to its next match; the screen keeps the one just played.
    winStreak->userConfiguration.Event->NextMatch->LeaderPoints = 80;
    // The value was taken when the screen opened. Reading it from the event now would give 80, the
    // points of a match not yet played.
    EXPECT_EQ(menu->GetLeaderPoints(), 40);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    menu->OnBackClicked(false);
    // The mark is cleared as part of closing, so the test waits until the screen is no longer open
    // before looking at it.
    ASSERT_TRUE(harness.StepUntil([this] { return !menu->IsOpen(); }, 120));
    EXPECT_FALSE(winStreak->IsWinStreakActive);
}

// The diagnostics of a match finish carry the screen's state in a fixed order, then the event's own
// entries, then the error.
TEST_F(MatchResult, TheDiagnosticEntriesComeInTheirOrder) {
    Score(21, 14);
    // The request itself succeeds and the error sits in the body. That leads to a second send,
    // which takes the next queued answer.
    Answer("FinishMatch", ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Busy"}})"));
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    // Four seconds rather than one, because the accepted reply comes only after the retry delay.
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 4 * 60));
    const auto bodies = accounttest::PlayerEventsNamed(*transport, "player_finish_match_debug");
    std::vector<std::string> events;
    for (const engine::Json& body : bodies)
        events.push_back(body["event"]);
    // An ASSERT, because the checks below index bodies 0 to 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(events, (std::vector<std::string>{"finish_match_send", "finish_match_error",
                                                "finish_match_send", "finish_match_success"}));
    // The entries that all of these events share, in the order they are written. The comparison is
    // between vectors of keys, so inserting, removing or moving an entry fails the test and this
    // list has to change with it.
    const std::vector<std::string> state = {"event",
                                            "showingDialog",
                                            "finishMatchExecutes",
                                            "finishMatchExecutesOnError",
                                            "spinnerActive",
                                            "hasConnectivity",
                                            "backButtonEnabled",
                                            "isTournament",
                                            "IsOpen",
                                            "IsClosing",
                                            "TicketExpireTime",
                                            "IsInvokingExecuteMatch",
                                            "GameVersion",
                                            "MatchID",
                                            "reloginRequested",
                                            "menuUID",
                                            "IsMenuValid()",
                                            "introAnimationFinished",
                                            "handledMatchID",
                                            "updatedLeague",
                                            "hasMatchResult",
                                            "spawnedCoins",
                                            "shotGlitter",
                                            "coroutineMenuFlow",
                                            "timeSinceServerResponse",
                                            "isFailed",
                                            "IsWin",
                                            "triggeredMenuLeave",
                                            "calledServerOnTimeOut",
                                            "calledUpdateLeague",
                                            "waitState",
                                            "alternateExecutes",
                                            "SessionID",
                                            "handledTimeOut",
                                            "MatchManagerMatch",
                                            "ClientTimeUTC"};
    EXPECT_EQ(Keys(bodies[0]), state);
    // An error event has the shared state first and its two entries last. They are appended to a
    // copy, so the shared list stays usable for the success event.
    std::vector<std::string> failed = state;
    failed.insert(failed.end(), {"ErrorMessage", "PlayfabError"});
    EXPECT_EQ(Keys(bodies[1]), failed);
    EXPECT_NE(bodies[1]["ErrorMessage"].get<std::string>().find("Busy"), std::string::npos);
    std::vector<std::string> succeeded = state;
    succeeded.push_back("hasResult");
    EXPECT_EQ(Keys(bodies[3]), succeeded);
    EXPECT_EQ(bodies[0]["MatchManagerMatch"]["MatchConfiguration"]["MatchID"], "match-1");
    // Body 2 is the second send. One send came before it, so the count is 1 here and would be 2 if
    // it were written after rising.
    EXPECT_EQ(bodies[2]["finishMatchExecutes"], 1) << "written before the count rises";
    EXPECT_EQ(bodies[0]["TicketExpireTime"], "2030-01-01T00:00:00Z");
}

// The rank-up popup shows the reply's evaluation and holds the auto-close while it is open; the buttons
// come as it closes.
TEST_F(MatchResult, TheRankUpPopupHoldsTheScreenUntilItCloses) {
    // The popup is made beside the main menu and handed to the manager before the result opens, so
    // the screen finds it there when it has a rank-up to show.
    auto& popup = uitest::MakeScreenObject<courtrover::PopUpLevelUp>(
        *manager->MenuMain->GetTransform().Parent(), "PopupLevelUp");
    manager->PopupLevelUp = &popup;
    Score(21, 14);
    auto reply = Reply("match-1", 30, 0);
    reply["RankEvaluation"] = {{"RankUp", true}, {"RankBefore", 3}, {"RankAfter", 4}};
    Answer("FinishMatch", reply);
    OpenResult();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    // Asked for directly, so the test does not have to play the reward sequence first. The
    // evaluation still comes from the accepted reply, as the RankAfter check shows.
    menu->ShowRankUpDialog();
    ASSERT_TRUE(harness.StepUntil([&] { return popup.IsOpen(); }, 120));
    EXPECT_TRUE(menu->showingDialog);
    ASSERT_TRUE(popup.rankEvaluation());
    EXPECT_EQ(popup.rankEvaluation()->RankAfter, 4);
    // With the dialog open there is no way to leave from the screen beneath it. The button appears
    // after the popup has closed and showingDialog has fallen again.
    EXPECT_FALSE(menu->buttonBack->Owner().ActiveSelf());
    popup.Back();
    ASSERT_TRUE(harness.StepUntil([&] { return !menu->showingDialog; }, 120));
    EXPECT_TRUE(menu->buttonBack->Owner().ActiveSelf());
}

// The back key leaves only once the screen offers leaving: while the rewards play it does nothing; once
// the back button shows, it takes the player back to the menus as that button does.
TEST_F(MatchResult, TheBackKeyLeavesOnlyOnceTheBackButtonShows) {
    Score(21, 14);
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    // Presses and releases the key in separate frames, so each call is one complete press. Without
    // the release, the second call would find the key still held and not newly pressed.
    const auto pressBack = [this] {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.Step();
    };
    // Guards the next check: if the button were already visible, the key press that follows would
    // prove nothing about the time before it.
    ASSERT_FALSE(menu->buttonBack->Owner().ActiveSelf());
    pressBack();
    EXPECT_FALSE(menu->triggeredMenuLeave);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->buttonBack->Owner().ActiveSelf(); }, 30 * 60));
    // The button becoming active and the menu taking input are two conditions, so both are awaited
    // before the press that has to work.
    ASSERT_TRUE(harness.StepUntil([this] { return menu->IsInteractable(); }, 60));
    EXPECT_TRUE(menu->IsOpen());
    // The first match is over: the main menu opens rather than sending the player on to match-making.
    courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
    pressBack();
    EXPECT_TRUE(menu->triggeredMenuLeave);
    ASSERT_TRUE(
        harness.StepUntil([this] { return manager->CurrentMenu.Get() == manager->MenuMain.Get(); }, 300));
}

// The opponents' pictures were loaded for this match: they stay while the screen shows them, and going back
// to the main menu lets them go.
TEST_F(MatchResult, GoingBackToTheMainMenuLetsTheOpponentsPicturesGo) {
    auto avatar = std::make_shared<courtrover::Avatar>();
    // The sprite needs no texture, as the test only asks whether the object still holds one.
    avatar->sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    auto picture = std::make_shared<courtrover::UserPic>();
    picture->sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    // The test keeps its own shared pointers. It can therefore see that the sprite inside each
    // object was released, which would not follow from the lists merely dropping their entries.
    courtrover::AvatarManager::Instance()->avatarList.push_back(avatar);
    courtrover::UserPics::Instance()->userPics.push_back(picture);
    Score(21, 14);
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
    ASSERT_TRUE(harness.StepUntil([this] { return menu->buttonBack->Owner().ActiveSelf(); }, 30 * 60));
    EXPECT_TRUE(avatar->sprite);
    EXPECT_TRUE(picture->sprite);
    menu->OnBackClicked(false);
    // No frame is stepped between the click and these checks, so the pictures have to be released
    // within the call and not when the main menu has opened.
    EXPECT_FALSE(avatar->sprite);
    EXPECT_FALSE(picture->sprite);
    EXPECT_TRUE(
        harness.StepUntil([this] { return manager->CurrentMenu.Get() == manager->MenuMain.Get(); }, 300));
}

// A cup of three rounds whose leader points grow by round: 50 at the first, 50 x 1.25 rounded up at the
// second.
class TournamentResult : public MatchResult {
protected:
    // Adds a running cup to the base fixture. The title data describes the cup, the user's
    // configuration holds the player's progress in it, and TitleID "cup" links the two. The player
    // stands in round 2 of 3.
    void SetUp() override {
        MatchResult::SetUp();
        account->titleData->Tournaments = engine::Json::parse(R"({"Tournaments":[
            {"ID":"cup","Name":"CUP","StadiumID":"stadium_block","Rounds":3,"Leaderpoints":50}],
            "PointMultipliers":{"First":[1.0,1.25]}})");
        auto* tournaments = courtrover::TournamentsManager::Instance();
        tournaments
            ->userConfiguration = engine::FromJson<courtrover::TournamentsConfiguration>(engine::Json::parse(
            R"({"Tournaments":[{"Name":"CUP","UID":"t-1","TitleID":"cup","Round":2,"Started":true,"Mode":"First"}]})"));
        // Marks which of the user's tournaments is being played. It must match the UID above for
        // GetRunningTournament to find it.
        tournaments->runningTournamentUID = "t-1";
    }
    void TearDown() override {
        // Cleared because the manager outlives the test, and a UID left here would have later
        // matches taken for tournament matches.
        courtrover::TournamentsManager::Instance()->runningTournamentUID.clear();
        MatchResult::TearDown();
    }
};

TEST_F(TournamentResult, TheRoundsNamesAndLeaderPointsFollowTheCup) {
    using courtrover::TournamentsManager;
    const courtrover::Tournament* running = TournamentsManager::Instance()->GetRunningTournament();
    ASSERT_TRUE(running);
    // A copy, so that changing the round below leaves the manager's tournament at round 2, on
    // which the later check with -1 relies.
    courtrover::Tournament round = *running;
    // Names count back from the last round: with three rounds, 3 is the final and 2 the
    // semi-final. Round 4 lies beyond this cup and falls back to its number.
    for (const auto& [number, name] : std::vector<std::pair<int, std::string>>{
             {1, "QUARTER-FINAL"}, {2, "SEMI-FINAL"}, {3, "FINAL"}, {4, "ROUND 4"}}) {
        round.Round = number;
        EXPECT_EQ(TournamentsManager::GetRoundDescription(round), name);
    }
    EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(running, 1), 50);
    // 50 x 1.25 = 62.5, rounded up to 63. Round 3 has no multiplier of its own and takes the last
    // one, and -1 stands for the tournament's own round, here 2, so all three give 63.
    EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(running, 2), 63);
    EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(running, 3), 63) << "the last multiplier holds";
    EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(running, -1), 63) << "the tournament's own round";
    // No tournament gives no points, so a caller may pass a null result on.
    EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(nullptr, 1), 0);
}

// A won tournament match pays its round's leader points, offers no rematch and keeps the tournament
// running; the time on the screen is kept for the bracket's pacing.
TEST_F(TournamentResult, AWonMatchPaysTheRoundsLeaderPointsAndKeepsTheCupRunning) {
    // A won round goes on to the bracket (the main menu would forget the running cup).
    manager->MenuTournamentGrid = &uitest::MakeScreenObject<courtrover::MenuTournamentGrid>(
        *manager->MenuMain->GetTransform().Parent(), "MenuTournamentGrid");
    Score(21, 14);
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    EXPECT_FALSE(MenuMatchResult::IsGettingCoins());
    // The cup's name and its round's name, from round 2 of 3. The 63 leader points below belong to
    // the same round.
    EXPECT_EQ(menu->labelEventName->GetText(), "CUP - SEMI-FINAL");
    EXPECT_EQ(menu->labelLeaderpoints->GetText(), "63");
    EXPECT_FALSE(menu->allowRematchButton);
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    EXPECT_EQ(Sent("FinishMatch").at(0)["TournamentInfo"],
              engine::Json::parse(R"({"UID":"t-1","TitleID":"cup","OpponentIndex":0})"))
        << "a bracket without the player names no opponent";
    // Time spent on the screen on purpose, to be found again in secondsInLastMatchResult. The
    // tolerance of one second there leaves room for the frames spent on opening, waiting for the
    // reply and closing.
    harness.Advance(3);
    menu->OnBackClicked(false);
    ASSERT_TRUE(
        harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Closed; }, 120));
    auto* tournaments = courtrover::TournamentsManager::Instance();
    EXPECT_NEAR(tournaments->secondsInLastMatchResult, 3, 1);
    EXPECT_EQ(tournaments->runningTournamentUID, "t-1") << "a started, undecided cup goes on";
}

// The counterpart of the won match: the same cup and round, but the loss clears the running UID by
// the time the screen is closed.
TEST_F(TournamentResult, ALostMatchEndsTheRunningTournamentAsTheScreenCloses) {
    Score(10, 20);
    Answer("FinishMatch", Reply("match-1", 10, 0));
    OpenResult();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    menu->OnBackClicked(false);
    ASSERT_TRUE(
        harness.StepUntil([this] { return menu->menuState == GameEngineMenu::MenuState::Closed; }, 120));
    EXPECT_TRUE(courtrover::TournamentsManager::Instance()->runningTournamentUID.empty());
}

// Both sides show their player: the opponent's rank, league badge and golden season-pass frame; a won pack
// shows its own picture before it flies.
TEST_F(MatchResult, TheSidesShowTheirPlayersAndTheWonPackItsPicture) {
    // Only two leagues exist here. The opponent is given league 7 further down and still gets the
    // Gold badge, so a league beyond the list shows the last entry.
    account->titleData->Leagues = engine::Json::parse(
        R"({"LeagueConfigurations":[{"Name":"B","Image":"Bronze"},{"Name":"G","Image":"Gold"}]})");
    auto* resources = courtrover::ResourceProvider::Instance();
    for (const auto& [collection, item] : std::vector<std::pair<std::string, std::string>>{
             {"LeagueBack", "Bronze"}, {"LeagueBack", "Gold"}, {"CardPacks", "Gold"}}) {
        auto sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
        // The name joins collection and item, so a check on a badge can tell not only that a
        // sprite is there but which one was chosen.
        sprite->name = collection + "/" + item;
        // The init-capture gives the lambda an ordinary variable, because before C++20 a
        // structured binding cannot be captured directly.
        auto found = std::find_if(resources->collections.begin(), resources->collections.end(),
                                  [&name = collection](const auto& held) { return held.name == name; });
        // A missing collection is added and the iterator taken from insert, since growing the
        // vector can invalidate iterators obtained earlier. The second LeagueBack entry then finds
        // the collection that the first one made.
        if (found == resources->collections.end())
            found = resources->collections.insert(resources->collections.end(), {collection, {}});
        found->sprites.emplace_back(item, sprite);
    }
    engine::Json configuration = Configuration("match-1");
    configuration["Opponent"]["League"] = 7;
    configuration["Opponent"]["IsSeasonPremium"] = true;
    // Replaces the configuration from SetUp with one that has the changed opponent. The match ID
    // stays "match-1", so the reply below still fits.
    courtrover::MatchManager::Instance()->OnStartedMatch(
        engine::FromJson<courtrover::MatchConfiguration>(configuration));
    Score(21, 14);
    auto reply = Reply("match-1", 30, 0);
    reply["RewardedVictoryCardPackUID"] = "pack-1";
    Answer("FinishMatch", reply);
    OpenResult();
    const courtrover::MatchResultPlayerNode& right = *menu->playerRight;
    EXPECT_EQ(right.labelRank->GetText(), "4");
    ASSERT_TRUE(right.imageRank->GetSprite());
    EXPECT_EQ(right.imageRank->GetSprite()->name, "LeagueBack/Gold");
    EXPECT_EQ(menu->imageFrameOpponent->GetColor(),
              courtrover::GameProfile::Instance()->colorProfileFrameGolden);
    ASSERT_TRUE(menu->playerLeft->imageRank->GetSprite());
    EXPECT_EQ(menu->playerLeft->imageRank->GetSprite()->name, "LeagueBack/Bronze");
    ASSERT_TRUE(menu->imagePrizePackPicture->GetSprite());
    // Checked before the sequence runs. Together with the same check after it, this shows that the
    // picture is set during the sequence and was not there from the start.
    EXPECT_NE(menu->imagePrizePackPicture->GetSprite()->name, "CardPackGold");
    const auto at = RunSequence(30);
    ASSERT_TRUE(at.count("pack"));
    ASSERT_TRUE(menu->imagePrizePackPicture->GetSprite());
    EXPECT_EQ(menu->imagePrizePackPicture->GetSprite()->name, "CardPackGold");
    // Compares the sprite pointers and not the names: the summary shows the very same sprite as
    // the prize.
    EXPECT_EQ(menu->imagePrizePackSummary->GetSprite(), menu->imagePrizePackPicture->GetSprite());
    // The pack that flew to the winner showed the won pack, not a coin.
    EXPECT_EQ(flownPack, "CardPackGold");
}

// Covers the sequence's shorter path. Leader points lead straight to XP, the 5 season points still
// bring XPToSP, and the flow finishes there without going to the summary.
TEST_F(MatchResult, ALossShowsNoPackAndNoSummary) {
    Score(10, 20);
    Answer("FinishMatch", Reply("match-1", 10, 5));
    OpenResult();
    const auto at = RunSequence(30);
    ASSERT_TRUE(menu->menuFlowFinished);
    EXPECT_TRUE(at.count("LeaderpointsToXP"));
    EXPECT_TRUE(at.count("XPToSP"));
    // These names must also stand in kSteps, or their absence here would mean nothing.
    for (const char* never : {"LeaderpointsToPack", "PackToXP", "XPToSummary", "SPToSummary"})
        EXPECT_FALSE(at.count(never)) << never;
    EXPECT_FALSE(at.count("pack"));
    EXPECT_EQ(menu->labelResult->GetText(), "10-20");
}

// The first reply comes too late: one re-send at the time-out, whose reply is shown; the late one is then
// refused as already redeemed and shows nothing.
TEST_F(MatchResult, ATimeOutSendsOnceMoreAndTheLateDuplicateIsRefused) {
    Score(21, 14);
    // The late reply carries 99 XP and the second one 30, so the label tells which of the two was
    // shown. Its 12 seconds lie beyond the 9 s time-out but inside the time this test runs.
    Answer("FinishMatch", ScriptedAnswer::Ok(Reply("match-1", 99, 0).dump()).AfterSeconds(12));
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    float waitedAtResend = 0;
    for (int frame = 0; frame < 14 * 60 && Sent("FinishMatch").size() < 2; ++frame) {
        // Read before the step, so when the loop ends it holds the last waiting time before the
        // second send, even if that send resets the counter.
        waitedAtResend = menu->timeWaitingServerResponse;
        harness.Step();
    }
    ASSERT_EQ(Sent("FinishMatch").size(), 2u);
    // The sequence looks every 0.15 s, so the re-send follows the 9 s time-out within one look.
    EXPECT_GE(waitedAtResend, 9.0);
    // The upper bound is 9.0 + 0.15 + 0.05 = 9.2 s: the time-out, one interval between looks and
    // the frame tolerance.
    EXPECT_LE(waitedAtResend, 9.0 + 0.15 + kFrames);
    // The second send came about 9 s after the first, so five more seconds go past the 12 s at
    // which the late reply arrives. Only then does the unchanged label prove that it was refused.
    harness.Advance(5);
    EXPECT_EQ(menu->labelXP->GetText(), "+30");
    EXPECT_EQ(Sent("FinishMatch").size(), 2u);
    std::vector<std::string> errors;
    for (const engine::Json& body : accounttest::PlayerEventsNamed(*transport, "player_finish_match_debug")) {
        // The default covers error events without an "Error" entry, which would otherwise throw.
        if (body["event"] == "finish_match_error") errors.push_back(body.value("Error", ""));
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Run into timeout", "Match already redeemed"}));
}

// A rematch is offered to the back end only for a line-up the match left with stamina in every player, and
// only while the stamina experiment is on can a player run out.
struct RematchCase {
    const char* name;
    // One value for each player in the line-up, in order.
    std::vector<int32_t> staminas;
    const char* experimentGroup;
    bool allowRematch;
};

// The first row includes a player with stamina 1, so the limit lies at 0 and not at some low
// value. The last two rows have the same line-up and differ only in the experiment's group, which
// alone changes the answer.
const RematchCase kRematches[] = {
    {"a rested line-up", {5, 1, 5, 5, 5}, "A", true},
    {"an exhausted player", {5, 0, 5, 5, 5}, "A", false},
    {"an exhausted player with stamina off", {5, 0, 5, 5, 5}, "Control", true},
};

class MatchResultRematch : public MatchResult, public testing::WithParamInterface<RematchCase> {
protected:
    // Undoes the completed tutorial steps and the line-up before the base class clears the teams,
    // as both live in singletons that later tests use too.
    void TearDown() override {
        courtrover::TutorialManager::Instance()->Reset();
        ResetLineUp();
        MatchResult::TearDown();
    }
};

TEST_P(MatchResultRematch, IsAskedForOnlyWhenNoLinedUpPlayerIsExhausted) {
    // Past the tutorial's matches, which never offer one.
    courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
    courtrover::TutorialManager::Instance()->MarkStepComplete("SecondMatch");
    LineUpAt(GetParam().staminas, GetParam().experimentGroup);
    auto* teams = courtrover::TeamManager::Instance();
    // The score goes onto the team that LineUpAt set up. Calling Score here would replace that
    // team and with it the staminas under test.
    teams->teamOwn->teamResult.SetScore(21);
    teams->teamOpponent = std::make_shared<courtrover::Team>();
    teams->teamOpponent->teamResult.SetScore(14);
    Answer("FinishMatch", Reply("match-1", 30, 0));
    OpenResult();
    ASSERT_TRUE(harness.StepUntil([this] { return menu->finishMatchResult.has_value(); }, 60));
    ASSERT_EQ(Sent("FinishMatch").size(), 1u);
    // Checks what the request asks for, not which button shows, as that also depends on the reply.
    EXPECT_EQ(Sent("FinishMatch").at(0)["AllowRematch"], GetParam().allowRematch);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchResultRematch, testing::ValuesIn(kRematches), testkit::CaseIndex());

// One row of the reply table: the answers to queue, how often the screen sends, and where the
// player ends up.
struct ReplyCase {
    const char* name;
    std::vector<ScriptedAnswer> answers;
    // FinishMatch sends within the first 4 s.
    size_t sends;
    // Null means that the error text is not checked. Otherwise it is the text expected in a
    // diagnostic event, and no result may have been accepted.
    const char* error;
    bool toMainMenu;
};

// The three rows separate the outcomes: a foreign reply leaves the screen waiting, a final error
// leads to the main menu after one send, and another error causes a second send that succeeds.
const ReplyCase kReplies[] = {
    {"another match's reply is ignored without a retry",
     {ScriptedAnswer::Ok(Reply("match-9", 30, 0).dump())},
     1,
     "invalid match ID",
     false},
    {"an error the title data omits is final",
     {ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Match not found"}})")},
     1,
     nullptr,
     true},
    {"another error is sent again after the retry delay",
     {ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Busy"}})"),
      ScriptedAnswer::Ok(Reply("match-1", 30, 0).dump())},
     2,
     nullptr,
     false},
};

class MatchResultReply : public MatchResult, public testing::WithParamInterface<ReplyCase> {};

// Queues the row's answers, lets four seconds pass and then checks the number of sends, the
// reported error and the menu that is open.
TEST_P(MatchResultReply, DecidesWhetherToShowRetryOrGiveUp) {
    Score(21, 14);
    for (const ScriptedAnswer& answer : GetParam().answers)
        Answer("FinishMatch", answer);
    OpenResult();
    // Long enough for the retry after an error, yet well short of the 9 s time-out. Waiting beyond
    // that would add a send and break the count of 1 for the ignored reply.
    harness.Advance(4);
    EXPECT_EQ(Sent("FinishMatch").size(), GetParam().sends);
    if (GetParam().error) {
        const auto bodies = accounttest::PlayerEventsNamed(*transport, "player_finish_match_debug");
        const bool found = std::any_of(bodies.begin(), bodies.end(), [](const engine::Json& body) {
            // GetParam is a static member, so the lambda can call it without capturing anything.
            return body.value("Error", "") == GetParam().error;
        });
        EXPECT_TRUE(found);
        EXPECT_FALSE(menu->finishMatchResult);
    }
    if (GetParam().toMainMenu) {
        // Giving up takes its own time to reach the main menu, so this waits for up to 600 further
        // steps and does not expect it at the four-second mark.
        ASSERT_TRUE(harness.StepUntil([this] { return manager->MenuMain->IsOpen(); }, 10 * 60));
    } else {
        EXPECT_TRUE(menu->IsOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MatchResultReply, testing::ValuesIn(kReplies), testkit::CaseIndex());

}  // namespace
}  // namespace matchmenustest
