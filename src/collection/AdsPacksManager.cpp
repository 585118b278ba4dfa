#include "collection/AdsPacksManager.h"

#include <algorithm>

namespace courtrover {

void AdsPacksManager::UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update) {
    if (!UserConfiguration || UserConfiguration->Uid != update.Uid) return;
    if (!UserConfiguration->WatchedIds) UserConfiguration->WatchedIds.emplace();
    auto& watched = *UserConfiguration->WatchedIds;
    if (std::find(watched.begin(), watched.end(), update.WatchId) == watched.end())
        watched.push_back(update.WatchId);
}

}  // namespace courtrover
