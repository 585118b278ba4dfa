#pragma once

#include <optional>

#include "collection/AdsPacksUpdateWatch.h"
#include "collection/AdsPacksUserData.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The card pack the player earns by watching rewarded videos.
class AdsPacksManager : public GameEngineSingleton<AdsPacksManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first cycle arrives.
    std::optional<AdsPacksUserData> UserConfiguration;

    void UpdateAdsPacks(const AdsPacksUserData& userData) { UserConfiguration = userData; }
    // Counts the video when it belongs to the current cycle; a late count of an earlier cycle is dropped.
    void UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update);
};

}  // namespace courtrover
