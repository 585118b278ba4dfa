#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

enum class FerncastleBuildTarget : int32_t { Unknown = 0, Android = 1, iOS = 2, MacOS = 3 };
ENGINE_ENUM_NAMES(FerncastleBuildTarget, Unknown, Android, iOS, MacOS);

// One build target's identity and feature switches: game version, store and back-end ids, partner keys.
// Made in the build data (the resource "GameEngineBuildSettings"); the game reads it through
// GameEngine::buildConfiguration(). Built-in keys of the build (the save-file key) live here too, never in
// code.
class GameEngineBuildConfiguration {
public:
    // Whether the game runs on a PC through the store's PC edition, which turns rewarded videos off. The
    // platform service that knows plugs its answer in; until it does, the answer is no. A per-run service,
    // so every engine starts without one.
    struct DeviceSignals {
        std::function<bool()> isRunningOnPC;

        // The running engine's signals; a phone's answers when no engine runs.
        static DeviceSignals& Current();
        bool IsRunningOnPC() const { return isRunningOnPC && isRunningOnPC(); }
    };

    std::string configurationName = "New configuration";
    FerncastleBuildTarget buildTarget = FerncastleBuildTarget::Unknown;
    // Dot-separated numbers: "1.24.0".
    std::string gameVersion = "0.0.0";
    // The store's build number, sent with the version.
    std::string bundleVersionCode;
    std::string developmentCatalogVersion;
    std::string productionCatalogVersion;
    std::string appName;
    std::string appDisplayName;
    std::string appStoreURL;
    std::string bundleID;
    std::string titleID;
    std::string ironSourceProductionAppKey;
    std::string ironSourceDevelopmentAppKey;
    std::string ironSourcePlacementId;
    std::string adjustToken;
    std::string adjustEventFirstMatchCompleted;
    std::string adjustEventFirstPackOpened;
    std::string adjustEventRevenue;
    std::string adjustEventReceiptVerificationFailed;
    std::string adjustEventVideoAdsWatched;
    // The local save's cipher key: 32 printable ASCII characters. Every build that must read the saves of an
    // earlier one keeps the same key.
    std::string saveFileKey;

    bool IsTouchSupported = false;
    bool IsMouseSupported = false;
    bool IsKeyboardSupported = false;
    bool IsVideoSupported = false;
    bool IsFacebookSDKSupported = false;
    bool IsFacebookSDK_TVSupported = false;
    bool IsGoogleSigninSupported = false;
    bool IsPushNotificationSupported = false;
    bool IsAppleSigninSupported = false;
    bool IsInAppSupported = false;
    bool IsPatchDownloadSupported = false;
    bool IsAchievementSupported = false;
    bool IsAudioSettingSupported = false;
    bool IsCameraAccessSupported = false;
    bool IsMoreGamesSupported = false;
    bool IsRatingSupported = false;
    bool IsLeaderboardSupported = false;
    bool IsShareSupported = false;
    bool IsWebBrowserSupported = false;

    // Carried for the build pipeline and the editor; the game does not read them.
    std::string buildSuffix;
    bool buildAddressableAssets = false;
    bool editorAllowsProductionDebugCode = false;
    std::string appStoreID;
    std::vector<std::string> languages;
    std::string azureAppName;
    std::vector<std::string> adminHosts;
    bool enableAdsAdapterQxAds = false;
    bool enablePlayfabAdminAPIInEditor = false;
    bool enablePlayfabServerAPIInEditor = false;
    bool enablePlayfab = false;
    bool enableNetwork = false;
    bool enableAttribution = false;
    bool enableFacebook = false;
    bool enableGooglePlay = false;
    bool enableGameCenter = false;
    bool enableSharing = false;
    bool enablePushNotifications = false;
    std::string adjustEventTutorialComplete;
    std::string adjustEventTutorialRepeated;
    bool isKochavaEnabled = false;
    bool usesPhoton = false;
    std::string playfabSharedSettings;
    bool HasFriendSupport = true;
    // The engine maker's own service identifiers.
    std::string engineServicesProjectId;
    std::string engineServicesOrganizationId;

    // The back end's catalog version for this build: the development one in Development builds, the
    // production one in Staging and Production builds (asked of a fresh load of the build settings; without
    // settings, the production one).
    std::string catalogVersion() const;

    // Input kinds and features; a television (GameEngineDevice::IsAndroidTV) offers none of these whatever
    // the switch says.
    bool touchSupported() const;
    bool mouseSupported() const;
    bool keyboardSupported() const;
    bool ratingSupported() const;
    bool leaderboardsSupported() const;
    bool isShareSupported() const;
    bool isWebBrowserSupported() const;
    bool moreGamesSupported() const;
    // Rewarded videos: never on a television nor on a PC.
    bool videosSupported() const;
    // The television switch on a television, the phone switch elsewhere.
    bool isFacebookSDKSupported() const;
    // Straight from their switches.
    bool inAppSupported() const { return IsInAppSupported; }
    bool supportsPatchDownload() const { return IsPatchDownloadSupported; }
    bool achievementsSupported() const { return IsAchievementSupported; }
    bool audioSettingSupported() const { return IsAudioSettingSupported; }
    bool cameraAccessSupported() const { return IsCameraAccessSupported; }
    bool isPushNotificationSupported() const { return IsPushNotificationSupported; }
    bool isAppleSignSupported() const { return IsAppleSigninSupported; }
    bool isGoogleSigninSupported() const { return IsGoogleSigninSupported; }

private:
    // The switch, unless the device is a television.
    bool OffOnTelevision(bool flag) const;
};

ENGINE_RECORD(GameEngineBuildConfiguration, configurationName, buildTarget, gameVersion, bundleVersionCode,
              developmentCatalogVersion, productionCatalogVersion, appName, appDisplayName, appStoreURL,
              bundleID, titleID, ironSourceProductionAppKey, ironSourceDevelopmentAppKey,
              ironSourcePlacementId, adjustToken, adjustEventFirstMatchCompleted, adjustEventFirstPackOpened,
              adjustEventRevenue, adjustEventReceiptVerificationFailed, adjustEventVideoAdsWatched,
              saveFileKey, IsTouchSupported, IsMouseSupported, IsKeyboardSupported, IsVideoSupported,
              IsFacebookSDKSupported, IsFacebookSDK_TVSupported, IsGoogleSigninSupported,
              IsPushNotificationSupported, IsAppleSigninSupported, IsInAppSupported, IsPatchDownloadSupported,
              IsAchievementSupported, IsAudioSettingSupported, IsCameraAccessSupported, IsMoreGamesSupported,
              IsRatingSupported, IsLeaderboardSupported, IsShareSupported, IsWebBrowserSupported, buildSuffix,
              buildAddressableAssets, editorAllowsProductionDebugCode, appStoreID, languages, azureAppName,
              adminHosts, enableAdsAdapterQxAds, enablePlayfabAdminAPIInEditor,
              enablePlayfabServerAPIInEditor, enablePlayfab, enableNetwork, enableAttribution, enableFacebook,
              enableGooglePlay, enableGameCenter, enableSharing, enablePushNotifications,
              adjustEventTutorialComplete, adjustEventTutorialRepeated, isKochavaEnabled, usesPhoton,
              playfabSharedSettings, HasFriendSupport, engineServicesProjectId, engineServicesOrganizationId);

}  // namespace courtrover
