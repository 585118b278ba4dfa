/*
 * Keeps the last known value of named counters and fetches again the ones somebody asked for.
 * ScheduleStatisticsUpdate counts the askers and InvokeRequestOnConditions arms a timer for
 * DoRequest, whose success and error callbacks arm it again, so the cycle lasts while names remain
 * scheduled. Replies go through SetStatistic, which stamps the time from which GetValueLerped
 * climbs to the new value.
 */
#include "goals/GlobalStatisticsManager.h"

#include <algorithm>
#include <cmath>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctions.h"
#include "engine/core/Time.h"
#include "goals/GoalsRequests.h"

namespace courtrover {

// Throttles and smoothing run on the device's clock.
bool GlobalStatistic::SetValue(int64_t newValue) {
    // An equal value is refused too, so a reply that repeats the held number does not restart the
    // climb.
    if (increaseOnly && newValue <= value) return false;
    prevValue = value;
    value = newValue;
    return true;
}

double GlobalStatistic::GetSecondsSinceUpdate() const {
    return (engine::Time::UtcNow() - dateLastUpdate).TotalSeconds();
}

// With prevValue 100, value 200, a period of 60 and 15 seconds gone, t is 0.25 and the result 125.
// A value that fell is returned at once, and a period of 0 counts as a finished climb, which also
// avoids the division by zero.
int64_t GlobalStatistic::GetValueLerped() const {
    const int64_t delta = value - prevValue;
    if (delta < 0) return value;
    const double period = GlobalStatisticsManager::RequestPeriod();
    const double t = period <= 0 ? 1.0 : std::clamp(GetSecondsSinceUpdate() / period, 0.0, 1.0);
    // A finished climb returns the integer itself, since a double cannot hold every 64-bit value
    // exactly.
    if (t != 1.0) {
        const auto x = static_cast<int64_t>(static_cast<double>(delta) * t);
        if (x >= 0) return prevValue + x;
    }
    return value;
}

void GlobalStatisticsManager::Awake() {
    BindInvoke(kRequest, [this] { DoRequest(); });
}

float GlobalStatisticsManager::RequestPeriod() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->GameSettings_) return 0;
    return account->titleData->GameSettings_->GlobalStatisticsRequestDelay;
}

GlobalStatistic& GlobalStatisticsManager::SetStatistic(const std::string& name, int64_t value) {
    const auto found = statistics.find(name);
    if (found == statistics.end()) {
        // A first value has nothing to climb from, as prevValue equals it. The returned reference
        // points into a std::map, so adding other names does not invalidate it.
        GlobalStatistic& added = statistics[name] = GlobalStatistic(value, true);
        added.dateLastUpdate = engine::Time::UtcNow();
        return added;
    }
    if (found->second.SetValue(value)) found->second.dateLastUpdate = engine::Time::UtcNow();
    return found->second;
}

GlobalStatistic& GlobalStatisticsManager::SetStatistic(const std::string& name, int64_t value,
                                                       int64_t prewarmDeduction) {
    GlobalStatistic& statistic = SetStatistic(name, value);
    // Lowers only the start of the climb: value 500 with a deduction of 80 starts at 420, while
    // value 50 starts at 0. It reads the held value because the call above may have refused the
    // new one.
    statistic.prevValue = std::max<int64_t>(0, statistic.value - prewarmDeduction);
    return statistic;
}

// An unknown name is ignored rather than created.
void GlobalStatisticsManager::AddStatisticValue(const std::string& name, int64_t amount) {
    if (const GlobalStatistic* held = GetStatistic(name)) SetStatistic(name, held->value + amount);
}

const GlobalStatistic* GlobalStatisticsManager::GetStatistic(const std::string& name) const {
    const auto found = statistics.find(name);
    return found == statistics.end() ? nullptr : &found->second;
}

int64_t GlobalStatisticsManager::GetStatisticValue(const std::string& name, int64_t defaultValue) const {
    const GlobalStatistic* statistic = GetStatistic(name);
    return statistic ? statistic->value : defaultValue;
}

int64_t GlobalStatisticsManager::GetStatisticValueLerped(const std::string& name,
                                                         int64_t defaultValue) const {
    const GlobalStatistic* statistic = GetStatistic(name);
    return statistic ? statistic->GetValueLerped() : defaultValue;
}

void GlobalStatisticsManager::ScheduleStatisticsUpdate(const std::string& name, bool schedule) {
    if (!scheduledStatisticUpdates) scheduledStatisticUpdates.emplace();
    // A new name starts at 0 and each call adds one, so every call needs its own
    // UnscheduleStatisticsUpdate before the name is dropped.
    ++(*scheduledStatisticUpdates)[name];
    if (schedule) InvokeRequestOnConditions();
}

void GlobalStatisticsManager::ScheduleStatisticsUpdate(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        ScheduleStatisticsUpdate(name, false);
    InvokeRequestOnConditions();
}

void GlobalStatisticsManager::UnscheduleStatisticsUpdate(const std::string& name) {
    if (!scheduledStatisticUpdates) return;
    const auto found = scheduledStatisticUpdates->find(name);
    if (found == scheduledStatisticUpdates->end()) return;
    // Erasing at zero is what lets HasScheduledStatisticUpdates turn false and the cycle end. A
    // timer already armed still fires, but DoRequest then finds no names.
    if (--found->second <= 0) scheduledStatisticUpdates->erase(found);
}

bool GlobalStatisticsManager::IsStatisticScheduled(const std::string& name) const {
    return scheduledStatisticUpdates && scheduledStatisticUpdates->contains(name);
}

std::optional<std::vector<std::string>> GlobalStatisticsManager::GetScheduledStatisticUpdates() const {
    if (!scheduledStatisticUpdates) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& [name, count] : *scheduledStatisticUpdates)
        names.push_back(name);
    return names;
}

bool GlobalStatisticsManager::HasScheduledStatisticUpdates() const {
    return scheduledStatisticUpdates && !scheduledStatisticUpdates->empty();
}

double GlobalStatisticsManager::GetSecondsSinceLastRequest() const {
    return (engine::Time::UtcNow() - dateLastRequest).TotalSeconds();
}

void GlobalStatisticsManager::InvokeRequestOnConditions() {
    if (IsInvoking(kRequest) || !HasScheduledStatisticUpdates()) return;
    const double period = RequestPeriod();
    // With a period of 60 and the last request 45 seconds ago the wait is 15. A clock set back
    // cannot stretch it beyond one period, and the inner max keeps the clamp's bounds in order
    // should the period be negative.
    const double wait = std::clamp(period - GetSecondsSinceLastRequest(), 0.0, std::max(period, 0.0));
    Invoke(kRequest, static_cast<float>(wait));
}

void GlobalStatisticsManager::DoRequest() {
    // Stamped before sending, so the period runs from request to request and not from the reply.
    dateLastRequest = engine::Time::UtcNow();
    const auto names = GetScheduledStatisticUpdates();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!names || names->empty() || !account) return;
    account->ExecuteTyped(
        ServerFunctions::GetGlobalStatistics, GetGlobalStatisticsRequest{*names},
        [this](const GetGlobalStatisticsResult& result) {
            for (const auto& [name, value] : result.Statistics)
                SetStatistic(name, value);
            // Raised after the loop, so listeners see all values of the reply together.
            onGlobalStatisticsUpdate.Raise();
            InvokeRequestOnConditions();
        },
        [this](const GameEnginePlayerAccountErrorExecute&) { InvokeRequestOnConditions(); });
}

}  // namespace courtrover
