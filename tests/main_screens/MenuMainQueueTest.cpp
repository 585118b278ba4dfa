// The main menu's popup queue on the engine clock: which one screen each state puts over the hub when it
// opens, when the queue may not show anything, the deep link taken once, the order of the card-pack sources,
// the community-challenges introduction's two answers, and the timed runs while the hub is open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/PiggyBankManager.h"
#include "collection/PromotionManager.h"
#include "collection/PromotionPictures.h"
#include "competition/LeagueManager.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/SeasonPopups.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineStorage.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "kit/CaseNames.h"
#include "kit/TestFilesFolder.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/HubFixture.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "match_screens/screens/MenuMatch.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupRate.h"
#include "shop/ShopManager.h"
#include "ui/Dialog.h"

namespace hubtest {
namespace {

using courtrover::MenuManager;
using courtrover::RequestAction;

RequestAction Action(const std::string& name) {
    RequestAction action;
    action.Action = name;
    return action;
}

// Parameters are strings. "PurchasePremium" is left out entirely unless asked for, so the plain
// link carries no such key at all.
RequestAction Navigation(const std::string& menu, bool purchasePremium = false) {
    RequestAction action = Action("MenuNavigation");
    action.Parameters.insert_or_assign("Menu", menu);
    if (purchasePremium) action.Parameters.insert_or_assign("PurchasePremium", "true");
    return action;
}

// Fixture for the queue tests. Each helper creates one reason for a screen, and reasons can be
// combined to see which goes first. The queue runs when the hub opens, on its timer, or through a
// direct call to HandlePossiblePopups, and the tests then read the result from Top() and from the
// number of rank-ups still queued.
class PopupQueue : public HubFixture {
public:
    // Meets the conditions of the social login popup exactly: 2 games won since it was last shown
    // against 2 required, a minimum rank of 2, and a prize to offer. It also turns the redeeming
    // of skipped packs on, so a test that wants it off must change that afterwards.
    void SocialLoginDue() {
        TitleData(R"({"RedeemSkippedCardPacksInMainMenu":true})",
                  R"({"IncentivizedMinRequiredGamesWon":2,"IncentivizedMinRankRequiredForPopup":2})");
        account->userProfile.userReadOnlyData.Facebook->FacebookLogin = engine::Json::parse(
            R"({"WonGamesSinceLastShow":2,"RewardCardPack":{"UID":"fb","CardPack":{"UID":"fb","Content":[
                {"Type":"Currency","Currency":"GM","Amount":25}]}}})");
    }
    // The title data offers the piggy bank (the experiment's default group has it on).
    static void OfferPiggyBank() {
        // Existing title data is kept and extended; new data is made only when there is none.
        auto& titleData = courtrover::PlayerAccount::Instance()->titleData;
        (titleData ? *titleData : titleData.emplace()).PiggyBank.emplace();
    }
    void LastChance() {
        OfferPiggyBank();
        auto& bank = courtrover::PiggyBankManager::Instance()->userConfiguration.emplace();
        // A full bank (300 of 300) with a price, not bought and long expired: together these make
        // the last-chance popup due.
        bank.Points = bank.PointsRequired = 300;
        bank.Price = courtrover::CurrencyPrice{"GM", 120};
        bank.ExpireDate = "2001-01-01T00:00:00Z";
    }
    void TournamentPacks() {
        auto& tournaments = courtrover::TournamentsManager::Instance()->userConfiguration.emplace();
        // A single pack with a UID of its own, so a test can tell from the popup which source its
        // packs came from.
        tournaments.CardPacks = {CoinPack("tournament-1")};
    }
    // Lists the packs in the popup's order, which lets a test compare UIDs instead of pointers.
    std::vector<std::string> PackUIDs() const {
        std::vector<std::string> uids;
        for (const auto& pack : manager->PopupPackOpen->cardPacks)
            uids.push_back(pack->UID);
        return uids;
    }
};

// One state and its outcome. The screens are given as functions because the table is built before
// any fixture exists and can hold no pointers to them.
struct QueueCase {
    const char* name;
    std::function<void(PopupQueue&)> arrange;
    // The screen on top once the hub opened; the hub itself when the queue showed nothing.
    std::function<GameEngineMenu*(PopupQueue&)> shown;
};

// The queue showing nothing means that the hub itself is still the top menu.
GameEngineMenu* Nothing(PopupQueue& test) {
    return test.hub;
}
GameEngineMenu* LevelUp(PopupQueue& test) {
    return test.manager->PopupLevelUp.Get();
}

// Leagues on and a full group of the running cycle held, the player at that place: the hub's update of the
// league then asks for nothing and keeps the group.
courtrover::League& HoldRunningGroup(PopupQueue& t, int32_t position) {
    // The group must look current and complete: its cycle ends an hour after the server's time,
    // and its entries fill the league size. The returned reference is to the manager's stored
    // league, so callers can go on changing it in place.
    t.account->titleData->GameSettings_->DisableLeagues = false;
    courtrover::LeagueManager& leagues = *courtrover::LeagueManager::Instance();
    courtrover::League group;
    group.leagueActive.emplace().LeagueEnds = t.account->serverTimeUTC().AddSeconds(3600);
    group.leagueEntries.emplace(static_cast<size_t>(leagues.GetLeagueSize()));
    group.leagueEntrySelf.emplace().Position = position;
    return leagues.league.emplace(std::move(group));
}

// The last league cycle's end waits to be shown.
void LeagueEndToShow(PopupQueue& t) {
    // The returned reference is used to set the flag in the league the manager holds.
    HoldRunningGroup(t, 1).leagueUser.Results.emplace().ShowLeagueEnd = true;
}

// The player's place in his group is better than when the league was last shown.
void ClimbedInTheLeague(PopupQueue& t) {
    // This is a copy, so setting it to place 5 leaves the held group at 3. A smaller number is
    // better, hence going from 5 to 3 counts as a climb.
    courtrover::League before = HoldRunningGroup(t, 3);
    before.leagueEntrySelf->Position = 5;
    courtrover::LeagueManager::Instance()->lastShownLeague = before;
}

// A navigation link to the menu, and a level-up waiting behind it.
std::function<void(PopupQueue&)> LinkAndALevelUp(std::string menu) {
    // The menu name is captured by value, since the function runs long after this call has
    // returned. The level-up tells the outcomes apart: if it shows, the link was used up without a
    // screen and the queue went on.
    return [menu](PopupQueue& t) {
        t.manager->SetRequestAction(Navigation(menu));
        t.QueueRankUps({2});
    };
}

// The rows cover links first, then the queue's own sources. Where a row arranges two reasons, the
// expected screen is the one that comes earlier in the queue.
const QueueCase kQueue[] = {
    {"NothingConsumesTheLinkAndShowsNothing",
     [](PopupQueue& t) { t.manager->SetRequestAction(Action("Nothing")); }, Nothing},
    {"SeasonLink", [](PopupQueue& t) { t.manager->SetRequestAction(Navigation("MenuSeason")); },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->MenuSeason.Get(); }},
    {"RewardedVideosLink", [](PopupQueue& t) { t.manager->SetRequestAction(Navigation("RewardedVideos")); },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupShop.Get(); }},
    {"CommunityMissionsLinkWithAChallenge",
     [](PopupQueue& t) {
         courtrover::CommunityChallengesManager::Instance()
             ->userConfiguration.emplace()
             .ActiveChallenge.emplace();
         t.manager->SetRequestAction(Navigation("CommunityMissions"));
     },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupMissions.Get(); }},
    {"CommunityMissionsLinkWithoutChallengeFallsThrough", LinkAndALevelUp("CommunityMissions"), LevelUp},
    {"PiggyBankLinkForAPlayerWithoutBankFallsThrough", LinkAndALevelUp("PiggyBank"), LevelUp},
    {"PiggyBankLinkForAnEligiblePlayer",
     [](PopupQueue& t) {
         PopupQueue::OfferPiggyBank();
         courtrover::PiggyBankManager::Instance()->userConfiguration.emplace().PointsRequired = 300;
         t.manager->SetRequestAction(Navigation("PiggyBank"));
     },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupShop.Get(); }},
    {"UnknownMenuFallsThrough", LinkAndALevelUp("MenuNowhere"), LevelUp},
    {"LeagueResultsAtRankOneWait",
     [](PopupQueue& t) {
         // Rank 1 is what holds the results back: the row below has the same league end at the
         // fixture's rank and shows the leaderboard.
         t.SetRank(1);
         LeagueEndToShow(t);
     },
     Nothing},
    {"LeagueResultsAtRankTwo",
     [](PopupQueue& t) {
         // Both a league end and a level-up are due, so this row fixes that the league comes
         // before the level-up.
         LeagueEndToShow(t);
         t.QueueRankUps({2});
     },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupLeaderboard.Get(); }},
    {"RisenInTheLeagueTable", ClimbedInTheLeague,
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupLeaderboard.Get(); }},
    {"LevelUpBeforeTournamentPacks",
     [](PopupQueue& t) {
         // Two reasons again: the level-up goes first and the packs have to wait for a later run.
         t.QueueRankUps({2});
         t.TournamentPacks();
     },
     LevelUp},
    {"TournamentPacks", [](PopupQueue& t) { t.TournamentPacks(); },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupPackOpen.Get(); }},
    {"SwitchedOffPacksWaitAndTheSocialLoginComes",
     [](PopupQueue& t) {
         t.TournamentPacks();
         t.SocialLoginDue();
         // Switched off after SocialLoginDue, because that helper turns the setting on. The packs
         // are then passed over and do not hold up the social login behind them.
         t.account->titleData->GameSettings_->RedeemSkippedCardPacksInMainMenu = false;
     },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupFacebook.Get(); }},
    {"SocialLoginDue", [](PopupQueue& t) { t.SocialLoginDue(); },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupFacebook.Get(); }},
    {"SocialLoginDueWithoutThePlatformsFacebook",
     [](PopupQueue& t) {
         t.SocialLoginDue();
         // Everything else about the popup is due; without the platform's Facebook the queue
         // passes it over.
         t.facebook.reset();
     },
     Nothing},
    {"SocialLoginBelowItsRank",
     [](PopupQueue& t) {
         t.SocialLoginDue();
         // Rank 1 is below the 2 that SocialLoginDue requires, while the won games and the prize
         // still fit.
         t.SetRank(1);
     },
     Nothing},
    {"PiggyBankLastChance", [](PopupQueue& t) { t.LastChance(); },
     [](PopupQueue& t) -> GameEngineMenu* { return t.manager->PopupPiggyLastChance.Get(); }},
    {"HintMask",
     [](PopupQueue& t) {
         // "SecondMatch" is missing from the steps below, so the play mask is up when the hub
         // opens. It holds back even a level-up that is ready to show.
         t.QueueRankUps({2});
         courtrover::TutorialManager::Instance()->Reset();
         for (const char* step : {"GameTutorial", "FirstMatch", "OpenFirstVictoryPack", "TeamManagerEnter"})
             courtrover::TutorialManager::Instance()->MarkStepComplete(step);
     },
     Nothing},
};

class QueueAtOpened : public PopupQueue, public testing::WithParamInterface<QueueCase> {};

TEST_P(QueueAtOpened, PutsTheOneScreenOverTheHub) {
    GetParam().arrange(*this);
    OpenHub();
    Settle();
    // Resolved after the opening and settling, so the function reads the screens as they are at
    // the time of the check.
    GameEngineMenu* expected = GetParam().shown(*this);
    EXPECT_EQ(Top(), expected) << "on top: " << (Top() ? Top()->Owner().Name() : "none");
    // Holds in every row: a link that leads nowhere, or falls through to the next source, is used
    // up just as one that opened a screen.
    EXPECT_FALSE(manager->RequestAction()) << "a link is taken once";
    // With the hub on top there must be no popup left in the manager's list either. The list may
    // be null or empty.
    if (expected == hub) {
        EXPECT_TRUE(manager->popMenus == nullptr || manager->popMenus->empty());
    }
}

INSTANTIATE_TEST_SUITE_P(States, QueueAtOpened, testing::ValuesIn(kQueue), testkit::CaseName());

// A reason for the queue to stay silent, with the step that ends it. lift has to undo apply
// completely, since the test expects the very next run to show the popup.
struct Block {
    const char* name;
    std::function<void(PopupQueue&)> apply, lift;
};

const Block kBlocks[] = {
    {"LoggedOut", [](PopupQueue& t) { t.account->userProfile.userAccountInfo.PlayFabId.clear(); },
     [](PopupQueue& t) { t.account->userProfile.userAccountInfo.PlayFabId = "PLAYER1"; }},
    {"Offline", [](PopupQueue&) { courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false; },
     [](PopupQueue&) { courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true; }},
    {"LoginExpired",
     [](PopupQueue& t) {
         t.account->titleData->GameSettings_->ReLoginTimeoutHard = 60;
         // The last login was 600 s ago against a hard limit of 60 s, so it has expired. The lift
         // moves the login time to now.
         t.account->loginTime = engine::Time::UtcNow().AddSeconds(-600);
     },
     [](PopupQueue& t) { t.account->loginTime = engine::Time::UtcNow(); }},
    {"Spinner", [](PopupQueue& t) { t.hub->ShowSpinner(std::string(), 0); },
     [](PopupQueue& t) { t.hub->HideSpinner(); }},
    {"HintMask", [](PopupQueue& t) { t.hub->ftueMaskPlay->Owner().SetActive(true); },
     [](PopupQueue& t) { t.hub->ftueMaskPlay->Owner().SetActive(false); }},
    {"PopupOverTheHub", [](PopupQueue& t) { t.manager->PushMenu(t.manager->PopupMissions.Get()); },
     [](PopupQueue& t) { t.manager->PopMenu(t.manager->PopupMissions.Get(), false); }},
};

class BlockedRun : public PopupQueue, public testing::WithParamInterface<Block> {};

TEST_P(BlockedRun, ShowsNothingUntilTheBlockIsLifted) {
    // The hub opens with no rank-up queued, so the opening run has nothing to show and the
    // level-up below depends on the direct calls alone.
    OpenHub();
    ASSERT_EQ(Top(), hub);
    QueueRankUps({2});
    GetParam().apply(*this);
    hub->HandlePossiblePopups();
    // The level-up must still be in the queue, not taken out and dropped, or lifting the block
    // would have nothing to bring back.
    EXPECT_EQ(RankUpsQueued(), 1u);
    EXPECT_NE(Top(), manager->PopupLevelUp.Get());
    GetParam().lift(*this);
    // No frame is stepped between the lift and this call, so the popup comes from this run and not
    // from the timer.
    hub->HandlePossiblePopups();
    EXPECT_EQ(Top(), manager->PopupLevelUp.Get());
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockedRun, testing::ValuesIn(kBlocks), testkit::CaseName());

TEST_F(PopupQueue, NothingShownLeavesTheQueuedLevelUpForTheNextRun) {
    OpenHub();
    manager->SetRequestAction(Action("Nothing"));
    QueueRankUps({2});
    // The "Nothing" action ends this run: the link is used up, yet the level-up behind it stays
    // queued. The second call finds no link and shows the level-up.
    hub->HandlePossiblePopups();
    EXPECT_EQ(Top(), hub);
    EXPECT_FALSE(manager->RequestAction());
    EXPECT_EQ(RankUpsQueued(), 1u);
    hub->HandlePossiblePopups();
    EXPECT_EQ(Top(), manager->PopupLevelUp.Get());
    // The popup must carry the evaluation that was queued, here the rise to rank 2.
    EXPECT_EQ(manager->PopupLevelUp->rankEvaluation()->RankAfter, 2);
    EXPECT_TRUE(manager->PopupLevelUp->limitRedeemToRank);
}

TEST_F(PopupQueue, SeasonLinkStartsThePremiumPurchaseOnlyWhenAsked) {
    // The road offers the pass: its buy button shows, and the purchase popup waits beside it.
    courtrover::MenuSeason& season = *manager->MenuSeason;
    auto& button = engine::SceneObject::CreateWithRect("ButtonPurchase");
    // The button is placed below the season screen and the purchase popup beside the hub before
    // any link is set, so a missing purchase cannot be due to missing controls.
    button.GetTransform().SetParent(&season.GetTransform(), false);
    season.buttonPurchase = &button.AddComponent<engine::Button>();
    season.popupSeasonPassPurchase = &uitest::MakeScreenObject<courtrover::PopupSeasonPassPurchase>(
        *hub->GetTransform().Parent(), "Purchase");
    manager->SetRequestAction(Navigation("MenuSeason"));
    OpenHub();
    Settle();
    EXPECT_EQ(Top(), manager->MenuSeason.Get()) << "the road alone";

    OpenHub();
    // The link is set after the hub has opened, so the opening run does not take it; the direct
    // call below does.
    manager->SetRequestAction(Navigation("MenuSeason", true));
    hub->HandlePossiblePopups();
    // The season screen is still on its way in at this point. The purchase popup follows once that
    // screen has opened, which settling allows for.
    EXPECT_NE(Top(), season.popupSeasonPassPurchase.Get()) << "not before the season screen is opened";
    Settle();
    EXPECT_EQ(Top(), season.popupSeasonPassPurchase.Get());
}

TEST_F(PopupQueue, ShopLinksSelectTheirTabOnceTheShopIsOpened) {
    manager->SetRequestAction(Navigation("RewardedVideos"));
    OpenHub();
    // Without settling, the shop has been asked for but has not finished opening. A tab chosen
    // already would show here, so the selection is proved to wait.
    EXPECT_FALSE(manager->PopupShop->selectedTab) << "the shop is still opening";
    Settle();
    EXPECT_EQ(manager->PopupShop->selectedTab, courtrover::PopupShop::Tab::ProgressiveRewards);
    EXPECT_FALSE(manager->PopupShop->selectedAnimated);
}

TEST_F(PopupQueue, CardPacksComeFromTheFirstSourceHoldingAnyAndOpenWithTheirAnimation) {
    TournamentPacks();
    auto& achievements = courtrover::AchievementsManager::Instance()->userConfiguration;
    // A second source holds a pack as well. The popup must list the tournament pack alone, which
    // shows that the sources are taken one at a time and not merged.
    achievements.CardPacks.emplace().push_back({});
    achievements.CardPacks->front().UID = "achievement-1";
    achievements.CardPacks->front().Content = CoinPack("").Content;
    OpenHub();
    ASSERT_EQ(Top(), manager->PopupPackOpen.Get());
    EXPECT_EQ(PackUIDs(), std::vector<std::string>{"tournament-1"});
    EXPECT_FALSE(manager->PopupPackOpen->instantResult) << "the opening is animated";
    // The popup opened by the queue allows menu requests on its result page.
    EXPECT_TRUE(manager->PopupPackOpen->allowMenuRequestInResult);
}

TEST_F(PopupQueue, ABoughtPiggyBankIsRedeemedOnceWhileItsAnswerIsOnItsWay) {
    OfferPiggyBank();
    auto& bank = courtrover::PiggyBankManager::Instance()->userConfiguration.emplace();
    bank.Points = bank.PointsRequired = 300;
    bank.Price = courtrover::CurrencyPrice{"GM", 120};
    // The open purchase is what the queue redeems, as a bank that is paid for but not yet handed
    // out.
    bank.IsPurchaseOpen = true;
    engine::ScriptedAnswer late =
        engine::ScriptedAnswer::Ok(R"({"Success":true,"UserData":{"PointsRequired":300}})");
    // Five seconds is longer than the 3 s between timed runs, so at least one run falls into the
    // wait and would send a second request if the pending one were not respected.
    late.delaySeconds = 5;
    Answer("PiggyBankRedeem", late);
    // The opening runs the queue at once and again as each league call answers, here in the same frame.
    OpenHub();
    EXPECT_EQ(Sent("PiggyBankRedeem").size(), 1u);
    harness.Advance(3.1f);
    EXPECT_EQ(Sent("PiggyBankRedeem").size(), 1u) << "the timed run waits for the answer";
    EXPECT_EQ(Top(), hub) << "and shows nothing else meanwhile";
    // 3.1 s + 2.5 s = 5.6 s, past the 5 s delay, so the answer has arrived and closed the
    // purchase.
    harness.Advance(2.5f);
    EXPECT_FALSE(courtrover::PiggyBankManager::Instance()->HasUnredeemedPurchase()) << "the answer came";
    // One more interval passes after the answer: the count staying at 1 shows that the finished
    // purchase is not redeemed again.
    harness.Advance(3.1f);
    EXPECT_EQ(Sent("PiggyBankRedeem").size(), 1u);
}

TEST_F(PopupQueue, LevelUpThenPacksAtTheNextTimedRunNotAtItsClose) {
    QueueRankUps({2});
    TournamentPacks();
    OpenHub();
    ASSERT_EQ(Top(), manager->PopupLevelUp.Get());
    // The level-up popup is the exception among popups: its close does not start a run, so the hub
    // stays on top although packs are waiting.
    manager->PopupLevelUp->PopMenu();
    Settle();
    EXPECT_EQ(Top(), hub) << "closing the level-up popup does not run the queue";
    // 4 * 60 frames are 4 s at 60 frames a second, enough for the next timed run after at most 3
    // s.
    ASSERT_TRUE(harness.StepUntil([&] { return Top() != hub; }, 4 * 60));
    EXPECT_EQ(Top(), manager->PopupPackOpen.Get());
}

TEST_F(PopupQueue, ClosingAnyOtherPopupRunsTheQueueAtOnce) {
    manager->SetRequestAction(Navigation("RewardedVideos"));
    // The link goes first and opens the shop, which leaves the level-up queued for the run that
    // the shop's close starts.
    QueueRankUps({2});
    OpenHub();
    Settle();
    ASSERT_EQ(Top(), manager->PopupShop.Get());
    manager->PopupShop->PopMenu();
    // Two frames are far shorter than the 3 s interval, so the popup is put down to the close and
    // not to the timer.
    harness.StepFrames(2);
    EXPECT_EQ(Top(), manager->PopupLevelUp.Get());
}

TEST_F(PopupQueue, TheCardPackPopupThatOpensItsPackLeavesTheQueueWaiting) {
    QueueRankUps({2});
    OpenHub();
    // The first level-up is taken out of the way so that the card-pack popup can be pushed over a
    // bare hub.
    manager->PopupLevelUp->PopMenu();
    Settle();
    ASSERT_EQ(Top(), hub);
    manager->PushMenu(manager->PopupCardPack.Get());
    Settle();
    // Queued while a popup covers the hub, when no run may take it, so it is still there when that
    // popup closes.
    QueueRankUps({3});
    // With this flag the popup passes on to the opening of its pack. Its close must not start the
    // queue, or another screen could get in between.
    manager->PopupCardPack->opensCardPack = true;
    manager->PopupCardPack->PopMenu();
    harness.StepFrames(2);
    EXPECT_EQ(Top(), hub);
    EXPECT_EQ(RankUpsQueued(), 1u);
}

TEST_F(PopupQueue, RateBoxOnlyWhenNothingElseShows) {
    auto& save = courtrover::GameEngineStorage::Instance()->plist;
    // The count is stored and need not start at 0, so the checks below compare against the value
    // found here.
    const int shownBefore = save.getInt(courtrover::GameEngineServices::kRateCountVersion, 0);
    QueueRankUps({2});
    OpenHub();
    // Ready while the level-up popup shows (the login drops what the store answered before it).
    courtrover::GameEngineServices::Instance()->DebugRateBox(true);
    harness.Advance(0.5f);
    EXPECT_TRUE(courtrover::GameEngineServices::Instance()->RateReady());
    EXPECT_EQ(Top(), manager->PopupLevelUp.Get());
    // A rate box that is ready but waiting behind another popup must not be counted as shown.
    EXPECT_EQ(save.getInt(courtrover::GameEngineServices::kRateCountVersion, 0), shownBefore);
    manager->PopupLevelUp->PopMenu();
    Settle();
    // Closing the level-up does not run the queue, so the box has to wait for the next timed run;
    // 3.1 s covers one interval.
    harness.Advance(3.1f);
    // No rate settings in this content: the game's own question over the hub.
    EXPECT_EQ(Top(), manager->PopupRate.Get());
    EXPECT_EQ(save.getInt(courtrover::GameEngineServices::kRateCountVersion, 0), shownBefore + 1);
}

TEST_F(PopupQueue, ASpinnerHoldsTheQueue) {
    OpenHub();
    QueueRankUps({2});
    hub->ShowSpinner(std::string(), 0);
    // Long enough for one timed run, which has to leave the level-up in the queue.
    harness.Advance(3.1f);
    EXPECT_EQ(RankUpsQueued(), 1u);
    hub->HideSpinner();
    // Hiding the spinner is not expected to start a run by itself; the next timed one, again
    // within 3.1 s, shows the popup.
    harness.Advance(3.1f);
    EXPECT_EQ(Top(), manager->PopupLevelUp.Get());
}

TEST_F(PopupQueue, RunsWhenOpenedAndEveryThreeSecondsThenNoneOnceClosed) {
    // Five level-ups for four expected runs, so one is left over to prove that nothing runs after
    // the hub has closed.
    QueueRankUps({1, 2, 3, 4, 5});
    const double shown = static_cast<double>(engine::Time::UnscaledTime());
    std::vector<double> pushes;
    // Works as a probe on every frame: it notes the time of each new level-up popup and closes it.
    // It returns false throughout, so StepUntil goes through all its frames. The IsClosing check
    // keeps a popup that is still on its way out from being counted twice.
    const auto dismissLevelUps = [&] {
        if (Top() != manager->PopupLevelUp.Get() || manager->PopupLevelUp->IsClosing) return false;
        pushes.push_back(static_cast<double>(engine::Time::UnscaledTime()) - shown);
        manager->PopupLevelUp->PopMenu();
        return false;
    };
    // The menu is shown directly and not through OpenHub, so the frames of the opening already
    // pass through the probe and the first popup's time is caught.
    manager->ShowMenu(hub);
    // In 9.5 s the runs fall at about 0, 3, 6 and 9 s, which gives four popups; a fifth would not
    // come before 12 s.
    harness.StepUntil(dismissLevelUps, static_cast<int>(9.5 * 60));
    ASSERT_EQ(pushes.size(), 4u);
    EXPECT_LT(pushes[0], 1.0) << "the run at opened";
    for (size_t i = 1; i < pushes.size(); ++i)
        EXPECT_NEAR(pushes[i], 3.0 * static_cast<double>(i), 0.05);

    // Another menu takes the hub's place, and 10 s would have room for three more runs. The fifth
    // level-up must still be queued after them.
    manager->ShowMenu(manager->MenuSeason.Get());
    harness.Advance(10);
    EXPECT_EQ(RankUpsQueued(), 1u) << "no run after closing";
}

// Fixture in which the community challenges still have to be introduced. The introduction is a
// dialog over the hub; showing it sends the mark to the back end, and what its two buttons do
// depends on whether the answer has come.
class Introduction : public PopupQueue {
protected:
    void SetUp() override {
        PopupQueue::SetUp();
        // The introduction is asked for a challenge the title data runs.
        if (!account->titleData) account->titleData.emplace();
        account->titleData->CommunityChallenges =
            engine::Json::parse(R"({"ActiveChallenge":{"TitleID":"Dunks","Iteration":1}})");
        courtrover::CommunityChallengesUserData data;
        // The ID joins the title data's "Dunks" and iteration 1 with an underscore. The two have
        // to match for the player's challenge to be the one that is running.
        data.ActiveChallenge.emplace().ID = "Dunks_1";
        data.IntroduceFeature = true;
        courtrover::CommunityChallengesManager::Instance()->UpdateCommunityChallenges(data);
    }
    // Gives null when the top screen is not a dialog, so the tests assert on the result before
    // they press a button.
    courtrover::Dialog* IntroductionDialog() { return dynamic_cast<courtrover::Dialog*>(Top()); }
    int MarkedIntroduced() const {
        return static_cast<int>(Sent("CommunityChallengesMarkIntroduced").size());
    }
    // The hub opened with the introduction shown, whose mark the back end answers only after 5 s.
    courtrover::Dialog* IntroductionAnsweredLate() {
        engine::ScriptedAnswer late = engine::ScriptedAnswer::Ok("{}");
        late.delaySeconds = 5;
        Answer("CommunityChallengesMarkIntroduced", late);
        OpenHub();
        courtrover::Dialog* dialog = IntroductionDialog();
        // Settling is skipped without a dialog, and the null is passed on for the caller's
        // assertion to report.
        if (dialog) Settle();
        return dialog;
    }
};

TEST_F(Introduction, LeftAfterTheServerAnsweredOpensTheChallengesTab) {
    Answer("CommunityChallengesMarkIntroduced", engine::ScriptedAnswer::Ok("{}"));
    OpenHub();
    courtrover::Dialog* dialog = IntroductionDialog();
    ASSERT_TRUE(dialog);
    // The mark is sent when the dialog shows, before any button is pressed; it does not depend on
    // the player's choice.
    EXPECT_EQ(MarkedIntroduced(), 1);
    Settle();
    // The answer has already come, so the left button leads straight to the missions popup on its
    // challenges tab, with no spinner in between.
    dialog->OnLeftButtonClicked();
    Settle();
    EXPECT_EQ(Top(), manager->PopupMissions.Get());
    EXPECT_EQ(manager->PopupMissions->activeTab, "CommunityChallenges");
    EXPECT_FALSE(hub->IsSpinnerActive());
}

TEST_F(Introduction, LeftBeforeTheAnswerWaitsBehindTheSpinner) {
    courtrover::Dialog* dialog = IntroductionAnsweredLate();
    ASSERT_TRUE(dialog);
    // The choice is kept while the answer is outstanding: the spinner shows first, and the
    // missions popup opens when the answer comes.
    dialog->OnLeftButtonClicked();
    Settle();
    EXPECT_TRUE(hub->IsSpinnerActive());
    EXPECT_NE(Top(), manager->PopupMissions.Get());
    // The 5 s delay began when the dialog was shown, so a further 5 s is certain to pass it.
    harness.Advance(5);
    Settle();
    EXPECT_FALSE(hub->IsSpinnerActive());
    EXPECT_EQ(Top(), manager->PopupMissions.Get());
}

TEST_F(Introduction, RightBeforeTheAnswerOnlyShowsTheSpinnerUntilItComes) {
    courtrover::Dialog* dialog = IntroductionAnsweredLate();
    ASSERT_TRUE(dialog);
    // The right button waits for the same answer, but it asks for no screen: the spinner goes and
    // the missions popup must not appear.
    dialog->OnRightButtonClicked();
    Settle();
    EXPECT_TRUE(hub->IsSpinnerActive());
    harness.Advance(5);
    Settle();
    EXPECT_FALSE(hub->IsSpinnerActive());
    EXPECT_NE(Top(), manager->PopupMissions.Get());
    // The answer also has to end the need for an introduction, or the queue would bring the dialog
    // up again.
    EXPECT_FALSE(courtrover::CommunityChallengesManager::Instance()->NeedsFeatureIntroduction());
}

// The number of subscribers of every event the hub follows while open.
std::vector<size_t> Followers() {
    using courtrover::PlayerAccount;
    // The order matters to the test below, which addresses onPlayerLogin by its index 3. A new
    // event belongs at the end, or that index has to move along.
    return {PlayerAccount::onRankChanged.Count(),
            PlayerAccount::onCardPacksChanged.Count(),
            PlayerAccount::onCardsRedeemed.Count(),
            PlayerAccount::onPlayerLogin.Count(),
            PlayerAccount::onSessionStarted.Count(),
            courtrover::ShopManager::onShopUpdated.Count(),
            courtrover::PromotionManager::onPromotionReady.Count(),
            courtrover::MissionsManager::onMissionsUpdated.Count(),
            courtrover::CommunityChallengesManager::onChallengesUpdated.Count()};
}

TEST_F(PopupQueue, FollowsNineEventsWhileOpenAndNoneOnceClosed) {
    // The experiment values' manager follows the login for the whole run once something asks for it (the
    // piggy bank's rewards by group do as the hub shows): made first, it is not counted as the hub's.
    courtrover::GameEngineCobalt::Instance();
    // Other objects may follow the same events, so the hub's share is measured as the difference
    // from this count and not as an absolute number.
    const std::vector<size_t> before = Followers();
    OpenHub();
    // Expected while open is one more subscriber for each event, and for the login a second one on
    // top, so index 3 rises by 2.
    std::vector<size_t> open = before;
    for (size_t& count : open)
        ++count;
    // The player card in the hub's header follows the login as well while the hub shows it.
    ++open[3];
    EXPECT_EQ(Followers(), open);
    // Every count must fall back to where it was. A handler left behind would keep it higher and
    // would add up with each opening.
    manager->ShowMenu(manager->MenuSeason.Get());
    Settle();
    EXPECT_EQ(Followers(), before);
}

TEST_F(PopupQueue, AReadyPromotionShowsAtOnceWhileTheQueueMayShow) {
    // Lives to the end of the test, so the picture written below has a test folder of its own for
    // that time.
    testkit::TestFilesFolder files{"popup-queue"};
    OpenHub();
    // Due to pop up, its picture arriving on disk while the hub is open.
    const std::string url = "https://cdn.test/promo.png";
    // A minute before the server's time, so the promotion is already due and its picture is the
    // one thing it still lacks.
    const std::string due = account->serverTimeUTC().AddSeconds(-60).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    account->didReceiveCatalog = true;
    courtrover::PromotionManager::Instance()->UpdatePromotions(
        engine::FromJson<courtrover::Promotions>(engine::Json{
            {"PromotionsActive",
             {{{"Store", "Promo1"},
               {"Name", "Promo1"},
               {"CustomData", {{"UrlPromotion", url}, {"Popup", {{"FrequencyNextPopup", due}}}}}}}}}));
    // Some frames pass with the promotion due but without its picture, to show that it is held
    // back for that reason.
    harness.StepFrames(5);
    EXPECT_NE(Top(), manager->PopupPromotion.Get()) << "not ready without its picture";
    courtrover::testing_promotions::PutPopupPictureOnDisk(url);
    // The notification reaches the hub through its event. No frame is stepped before the check, so
    // the popup is not the work of a timed run.
    courtrover::PromotionManager::Instance()->NotifyPromoReady(nullptr);
    EXPECT_EQ(Top(), manager->PopupPromotion.Get());
}

TEST_F(PopupQueue, BeforeTheFirstMatchTheHubGoesStraightToMatchMaking) {
    // With no step completed the first match is still to come, and the hub gives way to
    // match-making instead of running its queue.
    courtrover::TutorialManager::Instance()->Reset();
    QueueRankUps({2});
    // Shown directly, because the hub is expected to hand over to another screen and not to stay
    // on top.
    manager->ShowMenu(hub);
    ASSERT_TRUE(harness.StepUntil(
        [&] { return manager->MenuMatch->menuState == GameEngineMenu::MenuState::Opened; }, 300));
    // The match screen gets no previous menu, so it holds no way back to the hub that was skipped.
    EXPECT_EQ(manager->MenuMatch->previousMenu.Get(), nullptr);
    // Longer than one 3 s interval: the level-up stays queued, so the hub passed on the way
    // started no timed run.
    harness.Advance(4);
    EXPECT_EQ(RankUpsQueued(), 1u);
}

TEST_F(PopupQueue, WithoutTheContentAfterTheTutorialTheDownloadScreenComesFirst) {
    // The tutorial is finished here but its follow-up content is marked as not downloaded, which
    // sends the player to the download screen before the hub.
    courtrover::GameEngineAddressableAssetPacks::Instance()->downloadedAfterTutorialContent = false;
    manager->ShowMenu(hub);
    ASSERT_TRUE(harness.StepUntil([&] { return Top() == manager->MenuDownload.Get(); }, 300));
}

TEST_F(PopupQueue, ARequestToSignInAgainLeadsToTheLoginScreen) {
    OpenHub();
    // The login screen is checked without settling, so it must be on top as soon as the call
    // returns.
    hub->OnReloginRequested();
    EXPECT_EQ(Top(), manager->MenuLoading.Get());
}

}  // namespace
}  // namespace hubtest
