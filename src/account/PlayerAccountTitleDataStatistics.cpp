#include "account/PlayerAccountTitleDataStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace courtrover {

namespace {

// A float cut toward zero into 64 bits; what does not fit (infinities, not-a-number, the huge) becomes the
// smallest 64-bit value, as the processor's conversion gives it.
int64_t TruncatedToInt64(float value) {
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63
    if (!std::isfinite(value) || value >= kLimit || value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

std::string PlayerAccountTitleDataStatistics::StatisticEntry::FormatValue(uint32_t value) const {
    if (Type.empty()) {
        const float scale = Scale == 0 ? 1.0f : Scale;
        const float scaled = Range == "Negative" ? static_cast<float>(static_cast<int32_t>(value)) * scale
                                                 : static_cast<float>(value) * scale;
        return engine::ToString(TruncatedToInt64(scaled), "N0");
    }
    const float hundredths = static_cast<float>(value) / 100.0f;
    if (Type == "Ratio") return engine::ToString(hundredths, "0.00");
    if (Type == "Percent") return engine::ToString(std::min(hundredths, 100.0f), "0.00") + "%";
    return "(null)";
}

}  // namespace courtrover
