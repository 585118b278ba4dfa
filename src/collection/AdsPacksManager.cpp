#include "collection/AdsPacksManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"

namespace courtrover {

namespace {

int32_t WatchedVideos(const AdsPacksUserData& cycle, const std::string& excludeRefId = {}) {
    if (!cycle.WatchedIds) return 0;
    return static_cast<int32_t>(std::count_if(cycle.WatchedIds->begin(), cycle.WatchedIds->end(),
                                              [&](const std::string& id) { return id != excludeRefId; }));
}

}  // namespace

bool AdsPacksManager::IsEligible() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->AdsPacks &&
           account->titleData->AdsPacks->IsEligible();
}

const CardPack* AdsPacksManager::GetAdsPack() const {
    return UserConfiguration && !UserConfiguration->CardPacks.empty() ? &UserConfiguration->CardPacks.front()
                                                                      : nullptr;
}

std::optional<std::string> AdsPacksManager::GetUid() const {
    if (!GetAdsPack()) return std::nullopt;
    return UserConfiguration->Uid;
}

bool AdsPacksManager::CanRedeem() const {
    return IsEligible() && GetAdsPack() && !UserConfiguration->Redeemed &&
           WatchedVideos(*UserConfiguration) >= UserConfiguration->AdsRequired;
}

bool AdsPacksManager::CanProgress(const std::string& excludeRefId) const {
    return IsEligible() && GetAdsPack() &&
           WatchedVideos(*UserConfiguration, excludeRefId) < UserConfiguration->AdsRequired;
}

void AdsPacksManager::UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update) {
    if (!UserConfiguration || UserConfiguration->Uid != update.Uid) return;
    if (!UserConfiguration->WatchedIds) UserConfiguration->WatchedIds.emplace();
    auto& watched = *UserConfiguration->WatchedIds;
    if (std::find(watched.begin(), watched.end(), update.WatchId) != watched.end()) return;
    watched.push_back(update.WatchId);
    OnAdsPackVideosIncreased.Raise();
}

int32_t AdsPacksManager::GetWatchedCount() const {
    return UserConfiguration ? WatchedVideos(*UserConfiguration) : 0;
}

}  // namespace courtrover
