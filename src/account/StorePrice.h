#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace courtrover {

// A store's decimal price text in hundredths, the digits past the second decimal dropped: "1.99" is 199,
// "0.999" is 99, "5" is 500. Read digit by digit, never through a binary float (19.99 as a double is
// 19.989999..., which would give 1998). Nothing for a text that is no plain non-negative decimal or whose
// value does not fit.
std::optional<uint32_t> HundredthsOfDecimal(std::string_view text);

}  // namespace courtrover
