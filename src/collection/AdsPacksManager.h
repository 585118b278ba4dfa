#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "collection/AdsPacksUpdateWatch.h"
#include "collection/AdsPacksUserData.h"
#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The card pack the player earns by watching rewarded videos. The back end owns the cycle; the device counts
// a finished video at once so the shop shows the progress without waiting, and never beyond the videos the
// cycle needs.
class AdsPacksManager : public GameEngineSingleton<AdsPacksManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* KEY = "AdsPacks";

    // Nothing until the first cycle arrives.
    std::optional<AdsPacksUserData> UserConfiguration;
    // The last video that finished on this device and the back end has not confirmed yet.
    std::optional<std::string> _rewardedVideoCompletedRefId;

    // The analytics hub's "start_count" and "end_count"; the game sets it.
    static inline std::function<void(const std::string& action)> onAdsPackAction;
    // Raised when a video newly counts for the held pack.
    static inline engine::Event<AdsPacksManager> OnAdsPackVideosIncreased;

    // Forgets the state on the account's reset.
    void Awake() override;
    void OnDestroy() override;

    // The sign-in's record.
    void OnUserDataReceived(const AdsPacksUserData& userData);
    void UpdateAdsPacks(const AdsPacksUserData& userData) { UserConfiguration = userData; }
    // Counts the video when it belongs to the current cycle; a late count of an earlier cycle is dropped.
    void UpdateAdsPacksWatch(const AdsPacksUpdateWatch& update);
    // Any rewarded video that finished on the device.
    void RewardedVideoCompleted(const std::string& refId);
    // Appends the video unless there is no cycle, the id is empty or counted, or the cycle is full.
    void AddWatched(const std::string& uid);
    void Reset();

    // The title data admits the player to ads packs.
    static bool IsEligible();
    bool HasAdsPack() const { return GetAdsPack() != nullptr; }
    bool ShowInShop() const { return IsEligible() && HasAdsPack(); }
    // The pack of the cycle; none without one.
    const CardPack* GetAdsPack() const;
    // The offered pack's tier, 1 without a pack.
    int32_t GetAdsPackTier() const;
    int32_t GetCountAdsPacks() const;
    int32_t GetAdsRequired() const;
    int32_t GetAdsWatched() const;
    // The cycle's id; none without a cycle.
    std::optional<std::string> GetUid() const;
    bool IsRedeemed() const;
    bool IsAdWatched(const std::string& refId) const;
    std::optional<std::string> GetLastWatchedUid() const;
    bool IsLastWatchedVideo(const std::string& id) const;
    // A pack not taken yet whose videos are all watched.
    bool CanRedeem() const;
    // A video, not counting the one of that reference when it is counted already, would still count.
    bool CanProgress(const std::string& excludeRefId) const;
    bool CanProgress(const CardPack& excludeCardPack) const;
    // The cycle a video of that reference may count toward, as the back end is told: none when it could
    // not progress the cycle.
    std::optional<std::string> UidToProgress(const std::string& refId) const;
    // Whole seconds from server time to the next cycle; -1 without a cycle or its time.
    int32_t GetTimeRemaining() const;
    // Every video the cycle needs counted.
    bool IsFinalized() const;
    // Opened, and the next cycle's time has come on the device's clock (or none was given).
    bool CanRefresh() const;

    // The videos counted for the held pack (kept for the shop's older callers).
    int32_t GetWatchedCount() const { return GetAdsWatched(); }

private:
    void AnalyticsChecks() const;
};

}  // namespace courtrover
