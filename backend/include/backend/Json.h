#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace courtrover::backend {

// Objects keep their member order: title data and replies go out in the order they were written.
using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// The value of a complete JSON text, or nothing when the text is not one (also when it nests deeper than
// the limit, so that nothing recursive over a parsed value can exhaust the stack). Never throws.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// Compact text; ill-formed UTF-8 in strings is replaced rather than thrown about. Never throws.
std::string DumpJson(const Json& value);

}  // namespace courtrover::backend
