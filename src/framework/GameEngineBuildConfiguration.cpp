/*
 * Answers which features and which catalog the build offers by combining the configuration's
 * stored switches with the device as found during the call. The plain getters pass their switch
 * through one shared television test; videos add a PC test, and the Facebook getter picks between
 * two switches. No answer is cached here.
 */
#include "framework/GameEngineBuildConfiguration.h"

#include "engine/core/RunService.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineDevice.h"

namespace courtrover {

GameEngineBuildConfiguration::DeviceSignals& GameEngineBuildConfiguration::DeviceSignals::Current() {
    return engine::RunService<DeviceSignals>();
}

namespace {

// While the application quits no device manager is made any more; the features no longer matter then.
bool OnTelevision() {
    GameEngineDevice* device = GameEngineDevice::Instance();
    return device != nullptr && device->IsAndroidTV();
}

}  // namespace

std::string GameEngineBuildConfiguration::catalogVersion() const {
    const auto settings = GameEngineBuildSettings::getTemplate();
    // The build type comes from the settings resource, so this object's own name and build target
    // have no say in the choice.
    if (settings && settings->buildType == GameEngineBuildSettings::BuildType::Development) {
        return developmentCatalogVersion;
    }
    return productionCatalogVersion;
}

bool GameEngineBuildConfiguration::OffOnTelevision(bool flag) const {
    // The switch is tested first, so one that is off gives false without asking for the device
    // manager.
    return flag && !OnTelevision();
}

bool GameEngineBuildConfiguration::touchSupported() const {
    return OffOnTelevision(IsTouchSupported);
}
bool GameEngineBuildConfiguration::mouseSupported() const {
    return OffOnTelevision(IsMouseSupported);
}
bool GameEngineBuildConfiguration::keyboardSupported() const {
    return OffOnTelevision(IsKeyboardSupported);
}
bool GameEngineBuildConfiguration::ratingSupported() const {
    return OffOnTelevision(IsRatingSupported);
}
bool GameEngineBuildConfiguration::leaderboardsSupported() const {
    return OffOnTelevision(IsLeaderboardSupported);
}
bool GameEngineBuildConfiguration::isShareSupported() const {
    return OffOnTelevision(IsShareSupported);
}
bool GameEngineBuildConfiguration::isWebBrowserSupported() const {
    return OffOnTelevision(IsWebBrowserSupported);
}
bool GameEngineBuildConfiguration::moreGamesSupported() const {
    return OffOnTelevision(IsMoreGamesSupported);
}

bool GameEngineBuildConfiguration::videosSupported() const {
    return OffOnTelevision(IsVideoSupported) && !DeviceSignals::Current().IsRunningOnPC();
}

bool GameEngineBuildConfiguration::isFacebookSDKSupported() const {
    // The two switches are independent: with the phone one true and the television one false, a
    // television gets false.
    return OnTelevision() ? IsFacebookSDK_TVSupported : IsFacebookSDKSupported;
}

}  // namespace courtrover
