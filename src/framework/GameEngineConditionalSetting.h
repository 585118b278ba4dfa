#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The device conditions of a title-data setting (the base of settings such as the in-stadium advert
// settings): on which platform and devices, and up to which memory sizes, it applies.
struct GameEngineConditionalSetting {
    // Empty or "Android": applies here.
    std::string Platform;
    // Empty, or the device models it applies to, separated by commas.
    std::string Devices;
    // Read by the users of an eligible setting: the feature is switched off.
    bool Disable = false;
    // Megabytes; when positive, applies only to devices with at most this much.
    int32_t GraphicsMemorySize = 0;
    int32_t SystemMemorySize = 0;

    // Whether the setting applies to the running device. Disable is not part of the test.
    bool IsEligible() const;
};
ENGINE_RECORD(GameEngineConditionalSetting, Platform, Devices, Disable, GraphicsMemorySize, SystemMemorySize);

}  // namespace courtrover
