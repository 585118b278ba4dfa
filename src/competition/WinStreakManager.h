#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/WinStreakConfiguration.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// What the player can do with the win streak now, as the game-mode carousel and the win-streak screen show
// it.
enum class WinStreakState : int32_t {
    // Not eligible, or no refresh time: nothing.
    Unavailable = 0,
    // Rank below the unlock rank: nothing.
    Locked,
    // No running event, the refresh time ahead: wait.
    Waiting,
    // A new event may be fetched: the carousel fetches it.
    RefreshDue,
    // Running, no match started: start the streak for the play price.
    ReadyToStart,
    // Started, losses and wins left: the next match is free.
    Playing,
    // At the most losses: keep the streak for a price.
    OutOfLosses,
    // At the most wins: nothing.
    Complete,
    // Past its end on server time: nothing until the next refresh.
    Ended,
};

// The result of the last state update still to be shown by the win-streak screen.
enum class WinStreakResult : int32_t { None = 0, Win = 1, Loss = 2 };

// The player's win-streak event. Every state is the back end's: the manager keeps the last "WinStreak"
// received, asks for a new event or a kept streak, and answers what the screens ask of it.
class WinStreakManager : public GameEngineSingleton<WinStreakManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The last event state received.
    WinStreakConfiguration userConfiguration;
    // The next or running match is a win-streak match; the result screen clears it as it closes.
    bool IsWinStreakActive = false;
    WinStreakResult ResultToHandle = WinStreakResult::None;
    // How many win streaks the last refresh brought, for the badges.
    int32_t refreshedWinStreaksCount = 0;
    // A "WinStreakRefresh" is under way.
    bool isUpdating = false;

    // Empties the state at creation and again on every reset of the account.
    void Awake() override;
    void Reset();
    // The read-only "WinStreak" arrived: a grown win or loss count of a held event is the result to show;
    // the milestones' currency prizes go after their other prizes.
    void OnWinStreakReceived(const WinStreakConfiguration& configuration);
    void UpdateRefreshWinStreaksCount(const std::string& count);
    void ResetRefreshedCount() { refreshedWinStreaksCount = 0; }

    // ---- server calls ----
    // Fetches a new event; onFinished(true) when the reply says one came. A call while one is under way is
    // dropped without a call back.
    void RefreshWinStreak(std::function<void(bool)> onFinished);
    // Pays to keep the streak; onFinished(true) on a reply, false on an error. Without event nothing is sent.
    void KeepStreak(bool resetLosses, std::function<void(bool)> onFinished);
    // Debug: the back end starts an event, or records a win, a loss, a reset or the end (onFinished on reply
    // and error alike; the simulations only with an event).
    void DebugStart(std::function<void()> onFinished);
    void SimulateWin(std::function<void()> onFinished);
    void SimulateLoss(std::function<void()> onFinished);
    void SimulateReset(std::function<void()> onFinished);
    void SimulateEnd(std::function<void()> onFinished);

    // ---- questions ----
    WinStreakState GetState() const;
    // The title data's win streak admits the player (its rank lock aside).
    static bool IsEligible();
    // The rank the win streak opens at: the title data's lowest rank, 0 without one.
    static int32_t GetUnlockRank();
    // The player's rank has reached the unlock rank.
    static bool IsRankUnlocked();
    // The title data prices a first match and both keeps: without them nothing can be offered.
    static bool IsPriced();
    // An event is open and, when asked, still running on the device clock (false without an end).
    bool HasEvent(bool checkActive) const;
    // Whole seconds on server time to the event's end; -1 without event or end, and -1 for a complete event
    // when `endOnFinalized`.
    int32_t GetEventTimeRemaining(bool endOnFinalized) const;
    // Whole seconds on server time to the refresh time; -1 without one.
    int32_t GetRefreshTimeRemaining() const;
    // No event runs (on the device clock) and the refresh time has come.
    bool NeedsRefresh() const;
    // The play badge's count: 0 when not eligible, without event or below the unlock rank (when asked); 1
    // while a refresh is due; otherwise the count of refreshed events.
    int32_t GetRefreshedCount(bool requireMinRank) const;

    int32_t GetWins() const { return Event() ? Event()->Wins : 0; }
    int32_t GetLosses() const { return Event() ? Event()->Losses : 0; }
    int32_t GetRetries() const { return Event() ? Event()->Retries.value_or(0) : 0; }
    int32_t GetMaxWins() const { return Event() ? Event()->MaxWins : 12; }
    int32_t GetRequiredWins() const { return GetMaxWins(); }
    int32_t GetMaxLosses() const { return Event() ? Event()->MaxLosses : 3; }
    bool MaxWinsReached() const { return Event() && Event()->Wins >= Event()->MaxWins; }
    bool MaxLossesReached() const { return Event() && Event()->Losses >= Event()->MaxLosses; }
    // A match of the event has started, so the next one is paid for already.
    bool IsFreeToPlay() const { return Event() && Event()->MatchesStarted > 0; }
    bool HasPlayedMatches() const { return Event() && (Event()->Wins > 0 || Event()->Losses > 0); }
    // Only the event's first match costs the title data's play price; none after it.
    std::optional<CurrencyPrice> GetPlayCost() const;
    std::optional<CurrencyPrice> GetKeepStreakCosts(bool resetLosses) const;
    const WinStreakEventMileStone* GetMileStone(int32_t wins) const;
    // The first milestone of more wins than `wins` (the event's wins when not given).
    const WinStreakEventMileStone* GetNextMileStone(std::optional<int32_t> wins = std::nullopt) const;
    const WinStreakEventMileStone* GetLastMileStone() const;

    // The arena of the event's next match; none without event or next match.
    std::optional<std::string> GetNextStadiumID() const;
    // The next match as it stands; none without event or next match.
    std::optional<WinStreakEventMatch> GetNextMatch() const;
    // The event's id; empty without event.
    std::string GetEventID() const;
    std::optional<std::string> GetEndDate() const { return Event() ? Event()->EndDate : std::nullopt; }
    const std::vector<CardPack>& GetCardPacks() const { return userConfiguration.CardPacks; }
    const CardPack* GetFirstCardPack() const {
        return HasCardPacks() ? &userConfiguration.CardPacks.front() : nullptr;
    }
    bool HasCardPacks() const { return !userConfiguration.CardPacks.empty(); }
    // Tickets sell while the win streak is eligible, unlocked by rank and the player has an event.
    bool CanPurchaseTickets() const { return IsEligible() && IsRankUnlocked() && HasEvent(false); }

private:
    const WinStreakEvent* Event() const {
        return userConfiguration.Event ? &*userConfiguration.Event : nullptr;
    }
};

}  // namespace courtrover
