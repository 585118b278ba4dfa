#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace courtrover {

// A refreshed count as a reply carries it: nothing for an empty text (the count stays), else the whole
// number the text holds, 0 when it holds none.
std::optional<int32_t> ReadRefreshedCount(std::string_view text);

}  // namespace courtrover
