/*
 * Parses a count strictly, with the number filling the whole text: "12" gives 12, while "12a", "
 * 12" and a number too large for int32_t give 0.
 */
#include "competition/RefreshedCount.h"

#include <charconv>

namespace courtrover {

std::optional<int32_t> ReadRefreshedCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return count;
}

}  // namespace courtrover
