#pragma once

#include <optional>

#include "collection/AdsPacksUpdateWatch.h"
#include "collection/AdsPacksUserData.h"
#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The card pack the player earns by watching rewarded videos.
class AdsPacksManager : public GameEngineSingleton<AdsPacksManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first cycle arrives.
    std::optional<AdsPacksUserData> UserConfiguration;

    void UpdateAdsPacks(const AdsPacksUserData& userData) { UserConfiguration = userData; }

    // The title data admits the player to ads packs.
    static bool IsEligible();
    // The pack of the cycle; none without one.
    const CardPack* GetAdsPack() const;
    // The cycle's id; none without a pack.
    std::optional<std::string> GetUid() const;
    // A pack not taken yet whose videos are all watched.
    bool CanRedeem() const;
    // A video, not counting the one of that reference, would still count for the pack.
    bool CanProgress(const std::string& excludeRefId) const;
    // Counts the video when it belongs to the current cycle; a late count of an earlier cycle is dropped.
    void UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update);

    // Raised when a video newly counts for the held pack.
    static inline engine::Event<AdsPacksManager> OnAdsPackVideosIncreased;
    // The videos counted for the held pack.
    int32_t GetWatchedCount() const;
};

}  // namespace courtrover
