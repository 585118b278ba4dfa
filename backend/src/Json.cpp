#include "backend/Json.h"

namespace courtrover::backend {

namespace {

// Whether the text opens no array or object inside maxDepth others. Exact for any well-formed text; a text
// that is not one is refused by the parser whatever this answers.
bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (depth >= maxDepth) return false;
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    // The depth is checked before the parse rather than by a callback of the parser's: the parser with a
    // callback hands every value through it, a good part of the time each stored record's read takes.
    if (!WithinDepth(text, maxDepth)) return std::nullopt;
    try {
        Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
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
