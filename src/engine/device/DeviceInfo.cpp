/*
 * Answers questions about the device from a copy of the default facts, which each DeviceInfo takes
 * when it is constructed. Those are the override when one is set, otherwise the system's facts,
 * read on first need and kept. A later change of the override therefore reaches only objects
 * constructed after it.
 */
#include "engine/device/DeviceInfo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/FilesFolder.h"
#include "engine/device/LinuxDeviceFacts.h"

namespace engine {

namespace {

std::optional<DeviceFacts>& DefaultFactsOverride() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

}  // namespace

DeviceInfo::DeviceInfo() : facts_(DefaultFacts()) {}

DeviceInfo& DeviceInfo::Current() {
    return Engine::Current().Service<DeviceInfo>();
}

void DeviceInfo::SetDefaultFacts(std::optional<DeviceFacts> facts) {
    DefaultFactsOverride() = std::move(facts);
}

DeviceFacts DeviceInfo::DefaultFacts() {
    if (const auto& facts = DefaultFactsOverride()) return *facts;
    // The system does not change while the game runs; reading it once serves every engine of the process.
    static const DeviceFacts system = [] {
        LinuxDeviceSources sources;
        // Location only names the folder, so nothing is created by asking; without one, the
        // sources carry no id file.
        if (auto folder = FilesFolder::Location()) sources.generatedIdFile = *folder / "device-id";
        return ReadLinuxDeviceFacts(sources);
    }();
    return system;
}

PlatformAnswer<UiModeType> DeviceInfo::CurrentUiModeType() {
    // Counted before the failure test, so failed queries count too.
    ++uiModeQueries_;
    if (facts_.uiModeQueryFailure) return PlatformAnswer<UiModeType>::Failure(*facts_.uiModeQueryFailure);
    return facts_.uiModeType;
}

PlatformAnswer<bool> DeviceInfo::HasSystemFeature(std::string_view feature) {
    ++systemFeatureQueries_;
    if (facts_.systemFeatureQueryFailure) {
        return PlatformAnswer<bool>::Failure(*facts_.systemFeatureQueryFailure);
    }
    return std::find(facts_.systemFeatures.begin(), facts_.systemFeatures.end(), feature) !=
           facts_.systemFeatures.end();
}

}  // namespace engine
