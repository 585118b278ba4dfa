#pragma once

#include <cstdint>

namespace courtrover {

enum class QualityLevel : int32_t { Low = 0, Medium = 1, High = 2 };
enum class QualityResolution : int32_t { Low = 0, Medium = 1, High = 2 };
enum class PerformanceMode : int32_t { FullPerformance = 0, SaveBattery = 1 };

// The default quality level and resolution step for one kind of device.
struct GameEngineQualitySetting {
    QualityLevel qualityLevel = QualityLevel::High;
    QualityResolution qualityResolution = QualityResolution::High;
};

}  // namespace courtrover
