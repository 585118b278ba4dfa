#include "framework/GameEngineConditionalSetting.h"

#include <algorithm>
#include <string_view>

#include "engine/device/DeviceInfo.h"

namespace courtrover {

namespace {

// Blanks are taken out of the list only, never out of the device's model: "Galaxy S9" in the list matches a
// device that reports "GalaxyS9".
bool ListsModel(std::string devices, std::string_view model) {
    std::erase(devices, ' ');
    size_t start = 0;
    for (;;) {
        const size_t end = devices.find(',', start);
        const std::string_view entry = std::string_view(devices).substr(start, end - start);
        if (entry == model) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

bool ExceedsLimit(int32_t limit, int32_t reported) {
    return limit > 0 && reported > 0 && reported > limit;
}

}  // namespace

bool GameEngineConditionalSetting::IsEligible() const {
    if (!Platform.empty() && Platform != "Android") return false;
    const engine::DeviceFacts& device = engine::DeviceInfo::Current().Facts();
    if (!Devices.empty() && !ListsModel(Devices, device.model)) return false;
    if (ExceedsLimit(GraphicsMemorySize, device.graphicsMemorySize)) return false;
    if (ExceedsLimit(SystemMemorySize, device.systemMemorySize)) return false;
    return true;
}

}  // namespace courtrover
