/*
 * Parses optional date text and marks the result as UTC.
 */
#include "sdk/playfab/PlayFabModels.h"

namespace playfab {

std::optional<engine::DateTime> ParsePlayFabDate(const std::optional<std::string>& text) {
    // Absent and unreadable text both give nullopt, so callers cannot tell them apart.
    if (!text) return std::nullopt;
    auto parsed = engine::DateTime::ParseIso8601(*text);
    if (!parsed) return std::nullopt;
    return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
}

}  // namespace playfab
