/*
 * Keeps the player's multiplier event from the read-only user data and answers what it is worth
 * now, judged by the device clock. New data replaces the held record only if it reads without
 * problems. The end of an event is noticed by comparing two calls of RemoveMultiplierEventCheck,
 * so that method has to be called repeatedly.
 */
#include "competition/MultiplierEventsManager.h"

#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

bool MultiplierEventUserData::IsActive() const {
    const engine::DateTime now = engine::Time::UtcNow();
    // Both ends count as active.
    return StartDate <= now && now <= EndDate;
}

engine::TimeSpan MultiplierEventUserData::GetRemainingTime() const {
    // Negative once the event is over.
    return EndDate - engine::Time::UtcNow();
}

int32_t MultiplierEventUserData::GetSeasonPassPointsMultiplier() const {
    // A multiplier below 2 counts as none, so the result can always be multiplied with: a stored 0
    // gives 1, not 0.
    return IsActive() && SeasonPassPointsMultiplier >= 2 ? SeasonPassPointsMultiplier : 1;
}

void MultiplierEventsManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void MultiplierEventsManager::OnUserDataReceived(const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find(MultiplierEventUserData::KEY);
    if (found == userReadOnlyData->end()) return;
    engine::MappingProblems problems;
    auto record = engine::FromJsonText<MultiplierEventUserData>(found->second, &problems);
    // One unreadable field rejects the whole record, so a half-filled event never replaces a good
    // one.
    if (!record || !problems.empty()) {
        engine::Log::Warning(
            "MultiplierEventsManager: read-only \"MultiplierEvent\" cannot be read, kept as it was");
        return;
    }
    _userData = std::move(*record);
}

bool MultiplierEventsManager::IsSeasonPassPointsMultiplierActive() const {
    return _userData && _userData->IsActive() && _userData->SeasonPassPointsMultiplier > 1;
}

int32_t MultiplierEventsManager::GetUserDataSeasonPassPointsMultiplier() const {
    return _userData ? _userData->GetSeasonPassPointsMultiplier() : 1;
}

engine::TimeSpan MultiplierEventsManager::GetUserDataRemainingTime() const {
    return _userData ? _userData->GetRemainingTime() : engine::TimeSpan();
}

void MultiplierEventsManager::RemoveMultiplierEvent(std::function<void()> onSuccess,
                                                    std::function<void()> onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onError) onError();
        return;
    }
    account->ExecuteTyped(
        ServerFunctions::MultiplierEventsRemoveExpiredEvent, NoArguments{},
        [onSuccess = std::move(onSuccess)](const engine::Json&) {
            if (onSuccess) onSuccess();
        },
        [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute&) {
            if (onError) onError();
        });
}

void MultiplierEventsManager::RemoveMultiplierEventCheck() {
    if (!_userData) return;
    const bool active = _userData->IsActive();
    // Only the change from active to inactive counts: an event already over at the first check
    // raises nothing.
    if (_wasMultiplierEventActive && !active) {
        OnEventEnded.Raise();
        RemoveMultiplierEvent({}, {});
    }
    // Stored at each check, so the end is raised and the removal sent once, not at every later
    // call.
    _wasMultiplierEventActive = active;
}

}  // namespace courtrover
