// The win-streak event as the client reads it: the state the screens present, the counts and prices they
// show, the milestones, and the result a state update leaves to be shown.

#include <gtest/gtest.h>

#include <string>

#include "account/PlayerAccount.h"
#include "competition/WinStreakManager.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// The engine's clock starts at 2026-01-01 00:00 UTC.
constexpr const char* kPast = "2025-12-31T00:00:00Z";
// One day after the harness clock's start, so an event or refresh dated kFuture has 86400 seconds
// to run when a test begins, while one dated kPast is already a day over.
constexpr const char* kFuture = "2026-01-02T00:00:00Z";
// The amounts 300, 10 and 25 differ so that a getter reading the wrong entry fails on its number.
// The text is a complete JSON object, to be spliced in after a "Prices": key; the caller closes
// the outer brace.
constexpr const char* kPrices =
    R"({"Play":{"Currency":"CN","Amount":300},"KeepStreak":{"Currency":"GM","Amount":10},)"
    R"("KeepStreakRemoveLosses":{"Currency":"GM","Amount":25}})";

class WinStreak : public testing::Test {
protected:
    // Title data goes in before the manager is fetched, and Reset() then drops whatever the shared
    // instance may hold, so a test starts without an event. MinRank 0 keeps the unlock rank out of
    // the way unless a test sets another.
    void SetUp() override {
        account = PlayerAccount::Instance();
        SetTitleData(std::string(R"({"MinRank":0,"Prices":)") + kPrices + "}");
        manager = WinStreakManager::Instance();
        manager->Reset();
    }
    // Puts a fresh PlayerAccountTitleData in place, so no field of an earlier call survives. It
    // may be called in mid-test: the badge test changes the rank after Receive and expects the
    // manager to answer by the new data without another update.
    void SetTitleData(const std::string& text) {
        account->titleData = PlayerAccountTitleData{};
        account->titleData->WinStreak = engine::ParseJson(text);
    }
    // An event of 12 wins and 3 losses with milestones at 3, 6 and 12 wins, ending tomorrow.
    static WinStreakEvent Event(int32_t wins = 0, int32_t losses = 0, int32_t matchesStarted = 0) {
        WinStreakEvent event;
        event.MaxWins = 12;
        event.MaxLosses = 3;
        event.EndDate = kFuture;
        event.ID = "event-1";
        event.Wins = wins;
        event.Losses = losses;
        event.MatchesStarted = matchesStarted;
        event.NextMatch = WinStreakEventMatch{"stadium_block", 10};
        // Each milestone carries one prize whose ID repeats its win count: P3, P6 and P12.
        for (int32_t at : {3, 6, 12})
            event.MileStones.push_back({at, {CardPackContent("Player", "P" + std::to_string(at))}});
        return event;
    }
    // Feeds the manager one server update. A missing event means the update brought none, and a
    // missing refresh time means none was given; the default, kFuture, keeps a refresh from being
    // due in tests that are about the event. Both arguments are taken by value, so moving them
    // leaves a table row passed in unchanged.
    void Receive(std::optional<WinStreakEvent> event, std::optional<std::string> refreshTime = kFuture) {
        WinStreakConfiguration configuration;
        configuration.Event = std::move(event);
        configuration.RefreshTime = std::move(refreshTime);
        manager->OnWinStreakReceived(configuration);
    }

    // Declared first, so the engine is up before SetUp reaches for the singletons; the two
    // pointers below are borrowed from Instance() and never deleted here.
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    WinStreakManager* manager = nullptr;
};

// One row is the whole input of GetState: a title data fragment, the event, the refresh time, and
// the state expected from them. Rows are brace-initialised, so the order of the fields matters.
struct StateCase {
    const char* name;
    // The title data's "WinStreak" without its prices, which every case has.
    const char* titleData;
    std::optional<WinStreakEvent> event;
    std::optional<std::string> refreshTime;
    WinStreakState state;
};

// Works on its own copy and returns it, so it can wrap Counted(...) inside the table.
WinStreakEvent Ending(WinStreakEvent event, const char* endDate) {
    event.EndDate = endDate;
    return event;
}

// The table below is built at namespace scope, where the fixture's protected Event() can't be
// reached, hence this free builder. It leaves out the ID, next match and milestones, which the
// expected states do not depend on.
WinStreakEvent Counted(int32_t wins, int32_t losses, int32_t matchesStarted) {
    WinStreakEvent event;
    event.MaxWins = 12;
    event.MaxLosses = 3;
    event.EndDate = kFuture;
    event.Wins = wins;
    event.Losses = losses;
    event.MatchesStarted = matchesStarted;
    return event;
}

// The rows also fix which condition wins when several hold. BelowTheUnlockRank has a running event
// and a refresh that has come, yet is Locked; an ended event is RefreshDue once the refresh has
// come and Ended while it is ahead. The limits count as reached on equality: 3 losses of 3 is
// OutOfLosses, 12 wins of 12 is Complete, whereas 2 and 2 is still Playing.
const StateCase kStates[] = {
    {"NotEligible", R"("Disabled":true)", Counted(0, 0, 0), kPast, WinStreakState::Unavailable},
    {"NoRefreshTime", R"("MinRank":0)", Counted(0, 0, 0), std::nullopt, WinStreakState::Unavailable},
    {"BelowTheUnlockRank", R"("MinRank":99)", Counted(0, 0, 0), kPast, WinStreakState::Locked},
    {"NoEventAndTheRefreshAhead", R"("MinRank":0)", std::nullopt, kFuture, WinStreakState::Waiting},
    {"NoEventAndTheRefreshCome", R"("MinRank":0)", std::nullopt, kPast, WinStreakState::RefreshDue},
    {"EndedEventAndTheRefreshCome", R"("MinRank":0)", Ending(Counted(4, 1, 5), kPast), kPast,
     WinStreakState::RefreshDue},
    {"EndedEventAndTheRefreshAhead", R"("MinRank":0)", Ending(Counted(4, 1, 5), kPast), kFuture,
     WinStreakState::Ended},
    {"NoMatchStarted", R"("MinRank":0)", Counted(0, 0, 0), kFuture, WinStreakState::ReadyToStart},
    {"MatchesStarted", R"("MinRank":0)", Counted(2, 2, 4), kFuture, WinStreakState::Playing},
    {"AtTheMostLosses", R"("MinRank":0)", Counted(2, 3, 5), kFuture, WinStreakState::OutOfLosses},
    {"AtTheMostWins", R"("MinRank":0)", Counted(12, 1, 13), kFuture, WinStreakState::Complete},
};

// Deriving from the fixture gives the table the same SetUp and Receive as the plain tests; the
// body then replaces the title data that SetUp put in.
class WinStreakStates : public WinStreak, public testing::WithParamInterface<StateCase> {};

TEST_P(WinStreakStates, FollowTheTitleDataTheRankTheClocksAndTheCounts) {
    // The fragment has no braces of its own. For BelowTheUnlockRank the text becomes
    // {"MinRank":99,"Prices":{...}}.
    SetTitleData(std::string("{") + GetParam().titleData + R"(,"Prices":)" + kPrices + "}");
    Receive(GetParam().event, GetParam().refreshTime);
    EXPECT_EQ(manager->GetState(), GetParam().state);
}
// GoogleTest accepts only letters, digits and underscores in a case name and wants each to be
// unique, which the name field of a row must keep to.
INSTANTIATE_TEST_SUITE_P(Table, WinStreakStates, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// No update is received here, so the answers come from the manager's defaults and the title data.
// 12 and 3 are its own limits, -1 is its answer for a time that isn't running, and the play price
// applies because no match has been started.
TEST_F(WinStreak, WithoutEventItAnswersTheDefaultsAndThePlayPrice) {
    EXPECT_EQ(manager->GetMaxWins(), 12);
    EXPECT_EQ(manager->GetMaxLosses(), 3);
    EXPECT_EQ(manager->GetPlayCost()->Amount, 300);
    EXPECT_FALSE(manager->MaxWinsReached());
    EXPECT_FALSE(manager->MaxLossesReached());
    EXPECT_EQ(manager->GetEventTimeRemaining(false), -1);
    EXPECT_EQ(manager->GetNextMileStone(), nullptr);
    EXPECT_FALSE(manager->GetNextStadiumID());
    EXPECT_EQ(manager->GetRefreshedCount(false), 0);
}

// MatchesStarted decides the price: at 0 the match costs 300, at 1 the cost is empty and play is
// free. The flag of GetKeepStreakCosts picks the entry: false gives KeepStreak with 10, true gives
// KeepStreakRemoveLosses with 25.
TEST_F(WinStreak, OnlyTheFirstMatchIsPricedAndTheKeepsHaveTheirOwnPrices) {
    Receive(Event(0, 0, 0));
    EXPECT_EQ(manager->GetPlayCost()->Amount, 300);
    EXPECT_FALSE(manager->IsFreeToPlay());
    Receive(Event(1, 0, 1));
    EXPECT_FALSE(manager->GetPlayCost());
    EXPECT_TRUE(manager->IsFreeToPlay());
    EXPECT_EQ(manager->GetKeepStreakCosts(false)->Amount, 10);
    EXPECT_EQ(manager->GetKeepStreakCosts(true)->Amount, 25);
    EXPECT_TRUE(WinStreakManager::IsPriced());
}

// Without prices a free-looking first match must not be offered: nothing is priced.
TEST_F(WinStreak, WithoutPricesNothingIsPriced) {
    // The first text has no prices at all, the second a play price without the two keep prices.
    // The second shows that a play price alone does not make the event count as priced.
    for (const char* titleData :
         {R"({"MinRank":0})", R"({"MinRank":0,"Prices":{"Play":{"Currency":"CN","Amount":300}}})"}) {
        SetTitleData(titleData);
        Receive(Event(0, 0, 0));
        EXPECT_FALSE(WinStreakManager::IsPriced()) << titleData;
        EXPECT_FALSE(manager->GetKeepStreakCosts(true)) << titleData;
    }
}

// "More" is strict and the argument replaces the event's own win count: from 5 the next is 6, from
// 0 it is 3, and from 12 there is none. GetMileStone wants the exact count, so 5 finds nothing
// although 6 is near.
TEST_F(WinStreak, TheNextMilestoneIsTheFirstOfMoreWins) {
    Receive(Event(5, 0, 5));
    // A fatal check, since the lines after it dereference the pointer.
    ASSERT_NE(manager->GetNextMileStone(), nullptr);
    EXPECT_EQ(manager->GetNextMileStone()->Wins, 6);
    EXPECT_EQ(manager->GetNextMileStone(5)->Wins, 6);
    EXPECT_EQ(manager->GetNextMileStone(0)->Wins, 3);
    EXPECT_EQ(manager->GetNextMileStone(12), nullptr);
    EXPECT_EQ(manager->GetMileStone(6)->Wins, 6);
    EXPECT_EQ(manager->GetMileStone(5), nullptr);
    EXPECT_EQ(manager->GetLastMileStone()->Wins, 12);
}

TEST_F(WinStreak, AMilestonesCurrencyPrizesGoAfterItsOtherPrizesInTheirOrder) {
    WinStreakEvent event = Event();
    CardPackContent coins("Currency", "");
    coins.Currency = "CN";
    CardPackContent gems("Currency", "");
    gems.Currency = "GM";
    // Given as coins, P1, gems, C1, the prizes are expected back as P1, C1, CN, GM: the currencies
    // move behind the rest and neither group changes its inner order. The screens can then rely on
    // positions.
    event.MileStones[0].Prizes = {coins, CardPackContent("Player", "P1"), gems,
                                  CardPackContent("Cloth", "C1")};
    Receive(event);
    const auto& prizes = manager->GetMileStone(3)->Prizes;
    ASSERT_EQ(prizes.size(), 4u);
    EXPECT_EQ(prizes[0].ItemID, "P1");
    EXPECT_EQ(prizes[1].ItemID, "C1");
    EXPECT_EQ(prizes[2].Currency, "CN");
    EXPECT_EQ(prizes[3].Currency, "GM");
}

TEST_F(WinStreak, AnUpdateOfAHeldEventLeavesTheGrownCountAsTheResultToShow) {
    // The rows are one sequence, not separate cases: each update is compared with the event the
    // previous row left. Wins going from 2 to 3 give Win, losses from 1 to 2 give Loss, and the
    // same counts again put the result back to None. Reordering or inserting a row changes what
    // the later ones must expect.
    const struct {
        std::optional<WinStreakEvent> event;
        WinStreakResult result;
    } kUpdates[] = {
        // The first update after login has nothing to compare with.
        {Event(2, 1, 3), WinStreakResult::None},
        {Event(3, 1, 4), WinStreakResult::Win},
        {Event(3, 2, 5), WinStreakResult::Loss},
        {Event(3, 2, 5), WinStreakResult::None},
        // Both grew: the win.
        {Event(4, 3, 7), WinStreakResult::Win},
        // No event: the result stays as it was.
        {std::nullopt, WinStreakResult::Win},
    };
    for (const auto& update : kUpdates) {
        Receive(update.event);
        EXPECT_EQ(manager->ResultToHandle, update.result) << (update.event ? update.event->Wins : -1);
    }
}

TEST_F(WinStreak, TheAccountsResetForgetsTheEventThePendingResultAndTheRunningMatch) {
    Receive(Event(2, 1, 3));
    // It takes this second update, 2 wins to 3, to leave a Win pending; the first alone would
    // leave None and the reset would have nothing to clear.
    Receive(Event(3, 1, 4));
    manager->IsWinStreakActive = true;
    manager->refreshedWinStreaksCount = 1;
    ASSERT_EQ(manager->ResultToHandle, WinStreakResult::Win);
    // The reset is made on the account, not on the manager, to show that the manager follows it.
    account->OnResetPlayerAccount();
    EXPECT_FALSE(manager->HasEvent(false));
    EXPECT_EQ(manager->ResultToHandle, WinStreakResult::None);
    EXPECT_FALSE(manager->IsWinStreakActive);
    EXPECT_EQ(manager->refreshedWinStreaksCount, 0);
    // The next account's first update has nothing to compare with.
    Receive(Event(5, 0, 5));
    // Had the old event been kept, 5 wins against its 3 would read as a Win.
    EXPECT_EQ(manager->ResultToHandle, WinStreakResult::None);
}

TEST_F(WinStreak, TheEventsTimeIsCountedOnServerTimeAndEndsAtCompletionWhenAsked) {
    Receive(Event(3, 0, 3));
    // 24 hours to the end, on server time (the device's when none is synced).
    EXPECT_EQ(manager->GetEventTimeRemaining(false), 86400);
    // Half a second leaves 86399.5 seconds, and 86399 is expected: the fraction is dropped, not
    // rounded up. The refresh gives the same number because Receive dates it kFuture too.
    harness.Clock().Advance(0.5);
    EXPECT_EQ(manager->GetEventTimeRemaining(false), 86399);
    EXPECT_EQ(manager->GetRefreshTimeRemaining(), 86399);
    // With 12 of 12 wins the event is complete though its end date is still ahead. Passing false
    // goes on counting to that date, passing true answers -1.
    Receive(Event(12, 0, 12));
    EXPECT_EQ(manager->GetEventTimeRemaining(false), 86399);
    EXPECT_EQ(manager->GetEventTimeRemaining(true), -1);
}

// The badge adds up two sources: a refresh that has come counts one, and refreshedWinStreaksCount
// adds its own. With the flag true a rank below MinRank hides the count, so at 99 it is 0; with
// false the rank is not asked and the 1 shows again.
TEST_F(WinStreak, ThePlayBadgeCountsADueRefreshAndFreshEventsAboveTheUnlockRank) {
    Receive(std::nullopt, kPast);
    EXPECT_EQ(manager->GetRefreshedCount(true), 1);
    Receive(Event(), kFuture);
    EXPECT_EQ(manager->GetRefreshedCount(true), 0);
    manager->refreshedWinStreaksCount = 1;
    EXPECT_EQ(manager->GetRefreshedCount(true), 1);
    SetTitleData(std::string(R"({"MinRank":99,"Prices":)") + kPrices + "}");
    EXPECT_EQ(manager->GetRefreshedCount(true), 0);
    EXPECT_EQ(manager->GetRefreshedCount(false), 1);
}

}  // namespace
}  // namespace courtrover
