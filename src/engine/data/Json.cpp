#include "engine/data/Json.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    // The parser itself is not recursive; the callback refuses any array or object that would start below
    // the limit. Once the limit is hit everything else is discarded too, and the whole result is refused.
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep, maxDepth](int depth, Json::parse_event_t event, Json&) {
        if (tooDeep) return false;
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
        if (tooDeep || value.is_discarded()) return std::nullopt;
        return value;
    } catch (...) {
        // Only allocation failures get here: the parser reports syntax errors without throwing.
        return std::nullopt;
    }
}

}  // namespace engine
