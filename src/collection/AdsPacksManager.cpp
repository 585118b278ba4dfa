/*
 * Holds the player's current ads-pack cycle and answers what may be done with it. A video finished
 * on the device is appended to the cycle at once and its id remembered, while the analytics
 * actions wait for the back end's record or watch update. Both the device's and the back end's
 * single videos go through AddWatched, so its limits hold for either source. The queries work out
 * their answers from UserConfiguration on each call and fall back to fixed values while it is
 * empty. An account reset clears the cycle and the remembered id together.
 */
#include "collection/AdsPacksManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"

namespace courtrover {

namespace {

// An absent time and one that cannot be parsed both give nullopt: GetTimeRemaining then answers
// -1, and CanRefresh takes the wait as over. The result is in UTC because the callers compare it
// with UTC clocks.
std::optional<engine::DateTime> EndTimeOf(const AdsPacksUserData& cycle) {
    if (!cycle.EndTime) return std::nullopt;
    const auto parsed = engine::DateTime::ParseIso8601(*cycle.EndTime);
    if (!parsed) return std::nullopt;
    return parsed->ToUniversalTime();
}

}  // namespace

void AdsPacksManager::Awake() {
    // Subscribed under this object as the key, which OnDestroy uses to remove the handler; left in
    // place, the lambda would call Reset on a destroyed manager.
    PlayerAccount::onResetPlayerAccount.Subscribe(this, [this] { Reset(); });
}

void AdsPacksManager::OnDestroy() {
    PlayerAccount::onResetPlayerAccount.UnsubscribeAll(this);
}

void AdsPacksManager::OnUserDataReceived(const AdsPacksUserData& userData) {
    UserConfiguration = userData;
    // The new record is already in place, so the remembered id is looked up in the back end's
    // list; if it is missing or not last there, no action is sent.
    if (_rewardedVideoCompletedRefId && IsLastWatchedVideo(*_rewardedVideoCompletedRefId)) AnalyticsChecks();
    _rewardedVideoCompletedRefId.reset();
}

void AdsPacksManager::UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update) {
    if (!UserConfiguration || UserConfiguration->Uid != update.Uid) return;
    AddWatched(update.WatchId);
    // When the device has already counted this video, AddWatched changes nothing, yet the id is
    // still last in the list and the actions go out now.
    if (IsLastWatchedVideo(update.WatchId)) AnalyticsChecks();
    _rewardedVideoCompletedRefId.reset();
}

void AdsPacksManager::RewardedVideoCompleted(const std::string& refId) {
    _rewardedVideoCompletedRefId = refId;
    AddWatched(refId);
}

void AdsPacksManager::AddWatched(const std::string& uid) {
    if (!UserConfiguration || uid.empty()) return;
    // With AdsRequired 3 and two ids held, a new third id is appended and a fourth is dropped.
    if (GetAdsWatched() >= UserConfiguration->AdsRequired || IsAdWatched(uid)) return;
    if (!UserConfiguration->WatchedIds) UserConfiguration->WatchedIds.emplace();
    UserConfiguration->WatchedIds->push_back(uid);
    OnAdsPackVideosIncreased.Raise();
}

void AdsPacksManager::Reset() {
    UserConfiguration.reset();
    _rewardedVideoCompletedRefId.reset();
}

void AdsPacksManager::AnalyticsChecks() const {
    if (!onAdsPackAction) return;
    // In a cycle that needs one video, the first can send both actions from the same call.
    if (GetAdsWatched() == 1) onAdsPackAction("start_count");
    if (CanRedeem()) onAdsPackAction("end_count");
}

bool AdsPacksManager::IsEligible() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->AdsPacks &&
           account->titleData->AdsPacks->IsEligible();
}

// The pointer leads into UserConfiguration, so it must not be kept across a new record or a Reset.
const CardPack* AdsPacksManager::GetAdsPack() const {
    return UserConfiguration && !UserConfiguration->CardPacks.empty() ? &UserConfiguration->CardPacks.front()
                                                                      : nullptr;
}

int32_t AdsPacksManager::GetAdsPackTier() const {
    const CardPack* pack = GetAdsPack();
    return pack ? pack->Tier : 1;
}

int32_t AdsPacksManager::GetCountAdsPacks() const {
    return UserConfiguration ? static_cast<int32_t>(UserConfiguration->CardPacks.size()) : 0;
}

int32_t AdsPacksManager::GetAdsRequired() const {
    return UserConfiguration ? UserConfiguration->AdsRequired : 0;
}

int32_t AdsPacksManager::GetAdsWatched() const {
    return UserConfiguration && UserConfiguration->WatchedIds
               ? static_cast<int32_t>(UserConfiguration->WatchedIds->size())
               : 0;
}

std::optional<std::string> AdsPacksManager::GetUid() const {
    if (!UserConfiguration) return std::nullopt;
    return UserConfiguration->Uid;
}

bool AdsPacksManager::IsRedeemed() const {
    return UserConfiguration && UserConfiguration->Redeemed;
}

bool AdsPacksManager::IsAdWatched(const std::string& refId) const {
    if (!UserConfiguration || !UserConfiguration->WatchedIds) return false;
    const auto& watched = *UserConfiguration->WatchedIds;
    return std::find(watched.begin(), watched.end(), refId) != watched.end();
}

std::optional<std::string> AdsPacksManager::GetLastWatchedUid() const {
    if (!UserConfiguration || !UserConfiguration->WatchedIds || UserConfiguration->WatchedIds->empty())
        return std::nullopt;
    return UserConfiguration->WatchedIds->back();
}

bool AdsPacksManager::IsLastWatchedVideo(const std::string& id) const {
    const auto last = GetLastWatchedUid();
    return last && *last == id;
}

bool AdsPacksManager::CanRedeem() const {
    // HasAdsPack is true only while a cycle is held, so it must stay ahead of the dereferences
    // that follow it.
    return IsEligible() && HasAdsPack() && !UserConfiguration->Redeemed &&
           GetAdsWatched() >= UserConfiguration->AdsRequired;
}

bool AdsPacksManager::CanProgress(const std::string& excludeRefId) const {
    if (!IsEligible() || !HasAdsPack()) return false;
    // With AdsRequired 3 and three ids counted, excluding one of them leaves 2 and the answer is
    // true; excluding an uncounted id leaves 3 and it is false.
    const int32_t counted = GetAdsWatched() - (!excludeRefId.empty() && IsAdWatched(excludeRefId) ? 1 : 0);
    return counted < UserConfiguration->AdsRequired;
}

bool AdsPacksManager::CanProgress(const CardPack& excludeCardPack) const {
    return CanProgress(excludeCardPack.RefId().value_or(""));
}

std::optional<std::string> AdsPacksManager::UidToProgress(const std::string& refId) const {
    return CanProgress(refId) ? GetUid() : std::nullopt;
}

int32_t AdsPacksManager::GetTimeRemaining() const {
    if (!UserConfiguration) return -1;
    const auto end = EndTimeOf(*UserConfiguration);
    if (!end) return -1;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const engine::DateTime now = account ? account->serverTimeUTC() : engine::Time::UtcNow();
    // Once the end has passed, the result turns negative instead of stopping at 0.
    return static_cast<int32_t>((*end - now).TotalSeconds());
}

bool AdsPacksManager::IsFinalized() const {
    return UserConfiguration && GetAdsWatched() >= UserConfiguration->AdsRequired;
}

bool AdsPacksManager::CanRefresh() const {
    // Without a cycle IsRedeemed is false, so the dereference below is reached only when one is
    // held.
    if (!IsRedeemed()) return false;
    const auto end = EndTimeOf(*UserConfiguration);
    return !end || !(engine::Time::UtcNow() < *end);
}

}  // namespace courtrover
