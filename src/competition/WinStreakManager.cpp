/*
 * Keeps the player's win-streak configuration as last received and derives from it the state,
 * times, milestones and costs that callers ask for. Data enters through OnWinStreakReceived, which
 * also notes whether the streak just gained a win or a loss. The calls to the back end don't write
 * the event themselves; they send a server function and report when it ends. Offer, unlock rank
 * and prices are parsed afresh from the title data at each question, so they follow it without
 * being stored. An account reset returns everything to empty.
 */
#include "competition/WinStreakManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/PlayerAccountTitleDataWinStreak.h"
#include "competition/RefreshedCount.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"

namespace courtrover {

namespace {

// Empty without an account, without title data or without its WinStreak part; the helpers and
// queries below treat these cases alike. Each call parses the JSON again, so keep the result when
// several values are needed.
std::optional<PlayerAccountTitleDataWinStreak> TitleWinStreak() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->WinStreak) return std::nullopt;
    return engine::FromJson<PlayerAccountTitleDataWinStreak>(*account->titleData->WinStreak);
}

std::optional<PlayerAccountTitleDataWinStreakPrices> Prices() {
    const auto winStreak = TitleWinStreak();
    return winStreak ? winStreak->Prices : std::nullopt;
}

std::optional<engine::DateTime> Parsed(const std::optional<std::string>& date) {
    return date ? engine::DateTime::ParseIso8601(*date) : std::nullopt;
}

engine::DateTime ServerNow() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

// Whole seconds from server time to the date, cut toward zero; -1 without a readable date.
int32_t SecondsUntil(const std::optional<std::string>& date) {
    const auto parsed = Parsed(date);
    if (!parsed) return -1;
    const double seconds = std::trunc((*parsed - ServerNow()).TotalSeconds());
    // Clamped before the cast, because converting a double outside the range of int32_t is
    // undefined. A date centuries ahead gives INT32_MAX.
    return static_cast<int32_t>(std::clamp(seconds, double{INT32_MIN}, double{INT32_MAX}));
}

// A call whose outcome, reply or error, only ends the caller's wait.
template <class Function, class Request>
void SendAndReport(const Function& function, const Request& request, std::function<void()> onFinished) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        // Ends the wait at once, inside the call, so callers must be ready for the handler to run
        // before they get control back.
        if (onFinished) onFinished();
        return;
    }
    // Either handler may be the one that runs, so each holds its own copy of onFinished.
    account->ExecuteTyped(
        function, request,
        [onFinished](const engine::Json&) {
            if (onFinished) onFinished();
        },
        [onFinished](const GameEnginePlayerAccountErrorExecute&) {
            if (onFinished) onFinished();
        });
}

}  // namespace

void WinStreakManager::Awake() {
    Reset();
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void WinStreakManager::Reset() {
    userConfiguration = {};
    IsWinStreakActive = false;
    isUpdating = false;
    refreshedWinStreaksCount = 0;
    ResultToHandle = WinStreakResult::None;
}

void WinStreakManager::OnWinStreakReceived(const WinStreakConfiguration& configuration) {
    // Compared before the held event is overwritten below, as the result is the difference between
    // the two. From 2 wins and 1 loss to 3 wins and 1 loss is a Win; if both rose, the win takes
    // precedence. When either side has no event, ResultToHandle keeps its value.
    if (userConfiguration.Event && configuration.Event) {
        const WinStreakEvent& held = *userConfiguration.Event;
        const WinStreakEvent& next = *configuration.Event;
        ResultToHandle = next.Wins > held.Wins       ? WinStreakResult::Win
                         : next.Losses > held.Losses ? WinStreakResult::Loss
                                                     : WinStreakResult::None;
    }
    userConfiguration = configuration;
    if (!userConfiguration.Event) return;
    // Moves currency prizes behind the others and keeps the order within both groups: currency A,
    // card B, currency C becomes B, A, C. It works on the stored copy, not on the caller's
    // configuration.
    for (WinStreakEventMileStone& mileStone : userConfiguration.Event->MileStones)
        std::stable_partition(mileStone.Prizes.begin(), mileStone.Prizes.end(),
                              [](const CardPackContent& prize) { return prize.Type != "Currency"; });
}

void WinStreakManager::UpdateRefreshWinStreaksCount(const std::string& count) {
    // Text that gives no number leaves the previous count as it was.
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedWinStreaksCount = *read;
}

void WinStreakManager::RefreshWinStreak(std::function<void(bool)> onFinished) {
    // One refresh runs at a time. A call made meanwhile is dropped and its onFinished is not
    // called, so don't wait on it.
    if (isUpdating) return;
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onFinished) onFinished(false);
        return;
    }
    isUpdating = true;
    // Both outcomes end here, so an error also lowers isUpdating and a later refresh can start.
    // The flag falls after the handler, so a refresh requested directly inside the handler is
    // dropped.
    const auto finish = [this, onFinished](bool refreshed) {
        if (onFinished) onFinished(refreshed);
        isUpdating = false;
    };
    account->ExecuteTyped(
        ServerFunctions::WinStreakRefresh, NoArguments{},
        [this, finish](const engine::Json& reply) {
            const auto dirty = reply.is_object() ? reply.find("Dirty") : reply.end();
            // Only a boolean true under "Dirty" counts as refreshed. A reply that is no object,
            // lacks the key or holds another type there reports false and leaves the count alone.
            const bool refreshed = dirty != reply.end() && dirty->is_boolean() && dirty->get<bool>();
            if (refreshed) refreshedWinStreaksCount = userConfiguration.Event ? 1 : 0;
            finish(refreshed);
        },
        [finish](const GameEnginePlayerAccountErrorExecute&) { finish(false); });
}

void WinStreakManager::KeepStreak(bool resetLosses, std::function<void(bool)> onFinished) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Without an event or an account nothing is sent and onFinished is not called.
    if (!Event() || !account) return;
    account->ExecuteTyped(
        ServerFunctions::WinStreakKeep, WinStreakKeepRequest{resetLosses},
        [onFinished](const engine::Json&) {
            // Any reply counts as success; its content is not read.
            if (onFinished) onFinished(true);
        },
        [onFinished](const GameEnginePlayerAccountErrorExecute&) {
            if (onFinished) onFinished(false);
        });
}

namespace {

// Without an event there is nothing to simulate; the wait ends at once all the same.
template <class Function>
void SimulateOnEvent(bool hasEvent, const Function& function, std::function<void()> onFinished) {
    if (hasEvent) {
        SendAndReport(function, NoArguments{}, std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

}  // namespace

void WinStreakManager::DebugStart(std::function<void()> onFinished) {
    SendAndReport(ServerFunctions::WinStreakDebugStart, NoArguments{}, std::move(onFinished));
}

void WinStreakManager::SimulateWin(std::function<void()> onFinished) {
    SimulateOnEvent(Event() != nullptr, ServerFunctions::WinStreakSimulateWin, std::move(onFinished));
}

void WinStreakManager::SimulateLoss(std::function<void()> onFinished) {
    SimulateOnEvent(Event() != nullptr, ServerFunctions::WinStreakSimulateLoss, std::move(onFinished));
}

void WinStreakManager::SimulateReset(std::function<void()> onFinished) {
    SimulateOnEvent(Event() != nullptr, ServerFunctions::WinStreakSimulateReset, std::move(onFinished));
}

void WinStreakManager::SimulateEnd(std::function<void()> onFinished) {
    SimulateOnEvent(Event() != nullptr, ServerFunctions::WinStreakSimulateEnd, std::move(onFinished));
}

// The first matching test wins, so the order is part of the result. A due refresh comes before
// Waiting and Ended, since it may apply with no event or with one past its end. Ended therefore
// means that the event is over but the refresh time is still ahead. An ended event also hides
// whether its wins or losses were full.
WinStreakState WinStreakManager::GetState() const {
    if (!IsEligible() || !userConfiguration.RefreshTime) return WinStreakState::Unavailable;
    if (!IsRankUnlocked()) return WinStreakState::Locked;
    if (NeedsRefresh()) return WinStreakState::RefreshDue;
    if (!Event()) return WinStreakState::Waiting;
    // Passes false so that a streak with all its wins still reports its real time; with true it
    // would give -1 and read as Ended instead of Complete. An unreadable end date gives -1 too and
    // does read as Ended.
    if (GetEventTimeRemaining(false) <= 0) return WinStreakState::Ended;
    if (MaxWinsReached()) return WinStreakState::Complete;
    if (MaxLossesReached()) return WinStreakState::OutOfLosses;
    return IsFreeToPlay() ? WinStreakState::Playing : WinStreakState::ReadyToStart;
}

bool WinStreakManager::IsEligible() {
    const auto winStreak = TitleWinStreak();
    return winStreak && winStreak->IsEligible();
}

int32_t WinStreakManager::GetUnlockRank() {
    const auto winStreak = TitleWinStreak();
    // Without title data the rank is 0; IsEligible is what keeps the event closed then.
    return winStreak ? winStreak->MinRank : 0;
}

bool WinStreakManager::IsRankUnlocked() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->CurrentRank() >= GetUnlockRank();
}

bool WinStreakManager::IsPriced() {
    const auto prices = Prices();
    // All three prices must be present; a partial list counts as unpriced.
    return prices && prices->Play && prices->KeepStreak && prices->KeepStreakRemoveLosses;
}

bool WinStreakManager::HasEvent(bool checkActive) const {
    if (!Event()) return false;
    if (!checkActive) return true;
    const auto end = Parsed(Event()->EndDate);
    // A missing or unreadable end date counts as not active, which lets NeedsRefresh go on to the
    // refresh time.
    return end && engine::Time::UtcNow() < *end;
}

int32_t WinStreakManager::GetEventTimeRemaining(bool endOnFinalized) const {
    // With endOnFinalized a streak that has reached its wins reports -1, as if there were no time
    // left.
    if (!Event() || (endOnFinalized && MaxWinsReached())) return -1;
    return SecondsUntil(Event()->EndDate);
}

int32_t WinStreakManager::GetRefreshTimeRemaining() const {
    return SecondsUntil(userConfiguration.RefreshTime);
}

bool WinStreakManager::NeedsRefresh() const {
    if (!TitleWinStreak()) return false;
    if (HasEvent(true)) return false;
    // The presence test is needed because a missing time also gives -1, which would otherwise pass
    // as due. The seconds are cut toward zero, so a refresh half a second ahead already counts as
    // due.
    return userConfiguration.RefreshTime.has_value() && GetRefreshTimeRemaining() <= 0;
}

int32_t WinStreakManager::GetRefreshedCount(bool requireMinRank) const {
    if (!IsEligible()) return 0;
    if (requireMinRank && PlayerAccount::InstanceIfAwake() && !IsRankUnlocked()) return 0;
    // A due refresh counts as one new streak, whatever number is stored. The stored number is used
    // only while an event is held and no refresh is due.
    if (NeedsRefresh()) return 1;
    if (!Event()) return 0;
    return refreshedWinStreaksCount;
}

std::optional<CurrencyPrice> WinStreakManager::GetPlayCost() const {
    // No cost means either free to play or no price in the title data, so callers can't tell the
    // two apart from this result alone.
    if (IsFreeToPlay()) return std::nullopt;
    const auto prices = Prices();
    return prices ? prices->Play : std::nullopt;
}

std::optional<CurrencyPrice> WinStreakManager::GetKeepStreakCosts(bool resetLosses) const {
    const auto prices = Prices();
    if (!prices) return std::nullopt;
    return resetLosses ? prices->KeepStreakRemoveLosses : prices->KeepStreak;
}

// Needs an exact match: with milestones at 3 and 5, asking for 4 gives null. The pointer leads
// into the held configuration and must not be kept past the next OnWinStreakReceived or Reset.
const WinStreakEventMileStone* WinStreakManager::GetMileStone(int32_t wins) const {
    if (!Event()) return nullptr;
    for (const WinStreakEventMileStone& mileStone : Event()->MileStones)
        if (mileStone.Wins == wins) return &mileStone;
    return nullptr;
}

const WinStreakEventMileStone* WinStreakManager::GetNextMileStone(std::optional<int32_t> wins) const {
    if (!Event()) return nullptr;
    // Starts from the given wins, or from the event's own when none are given. The comparison is
    // strict and relies on ascending order: with milestones at 3, 5 and 7, a count of 3 gives the
    // one at 5, and 7 gives null.
    const int32_t after = wins.value_or(Event()->Wins);
    for (const WinStreakEventMileStone& mileStone : Event()->MileStones)
        if (mileStone.Wins > after) return &mileStone;
    return nullptr;
}

const WinStreakEventMileStone* WinStreakManager::GetLastMileStone() const {
    // The empty check is needed because back() on an empty vector is undefined.
    if (!Event() || Event()->MileStones.empty()) return nullptr;
    return &Event()->MileStones.back();
}

std::optional<WinStreakEventMatch> WinStreakManager::GetNextMatch() const {
    return Event() ? Event()->NextMatch : std::nullopt;
}

std::optional<std::string> WinStreakManager::GetNextStadiumID() const {
    const auto next = GetNextMatch();
    return next ? std::optional<std::string>(next->StadiumID) : std::nullopt;
}

std::string WinStreakManager::GetEventID() const {
    // An empty string stands for no event.
    return Event() ? Event()->ID : std::string();
}

}  // namespace courtrover
