#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shop/CardPackContent.h"

namespace courtrover {

// Where the player allowed or refused targeted ads: the options screen, its confirmation popup, or the
// consent popup before a video.
enum class TargetedAdsPermissionContext : int32_t { Settings = 0, SettingsPopup = 1, VideoAd = 2 };

// The rewarded video being shown, as the hub keeps it for its adapters: which network shows it, what it
// pays for, where it was placed, and whether its started and completed events went out.
struct RewardedVideoInfo {
    std::string networkName;
    std::string refId;
    std::string placementId;
    bool sentStarted = false;
    bool sentCompleted = false;

    void Set(const std::string& network, const std::string& placement, const std::string& reference) {
        networkName = network;
        placementId = placement;
        refId = reference;
        sentStarted = false;
        sentCompleted = false;
    }
    bool HasRefId() const { return !refId.empty(); }
    bool HasPlacementId() const { return !placementId.empty(); }
    bool HasNetworkName() const { return !networkName.empty(); }
    // The videos that pay for a card pack: their completion counts once the pack is opened.
    bool IsDelayedRewardedVideoAnalytics() const {
        return placementId == "DailyDeals" || placementId == "CardPack" ||
               placementId == "ProgressiveVideoRewards";
    }
};

// A duplicate prize of an opened pack that the player got currency for instead: the prize, the analytics
// name of what it was exchanged for, and how much.
struct GameEngineAnalyticsPrizeExchange {
    CardPackContent prize;
    std::string exchangeCurrency;
    int32_t exchangeAmount = 0;
};

}  // namespace courtrover
