#include "backend/Json.h"

namespace courtrover::backend {

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    // The parser is not recursive itself; the callback refuses anything that opens below the limit.
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep, maxDepth](int depth, Json::parse_event_t event,
                                                                    Json&) {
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
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value) {
    try {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        return "null";
    }
}

}  // namespace courtrover::backend
