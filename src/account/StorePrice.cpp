/*
 * Splits the text at its first point and adds up both sides in 64 bits, checking the range before
 * narrowing.
 */
#include "account/StorePrice.h"

#include <limits>

namespace courtrover {

std::optional<uint32_t> HundredthsOfDecimal(std::string_view text) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Refuses "" and ".", while "5." gives 500 and ".5" gives 50.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char digit : whole) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(digit - '0');
        // Checked at each digit, so a long text cannot wrap the 64-bit value.
        if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    uint64_t hundredths = 0;
    for (size_t i = 0; i < fraction.size(); ++i) {
        const char digit = fraction[i];
        // Dropped digits are still checked: "1.999x" and "1.2.3" give nothing.
        if (digit < '0' || digit > '9') return std::nullopt;
        if (i == 0) hundredths += static_cast<uint64_t>(digit - '0') * 10;
        if (i == 1) hundredths += static_cast<uint64_t>(digit - '0');
    }
    const uint64_t total = value * 100 + hundredths;
    // "42949672.95" is the largest that fits.
    if (total > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(total);
}

}  // namespace courtrover
