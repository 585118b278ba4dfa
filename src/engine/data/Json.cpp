#include "engine/data/Json.h"

namespace engine {

namespace {
// Whether arrays and objects nest deeper than the limit anywhere in the text. A plain scan over the bytes
// (brackets outside strings) costs a fraction of a parse, so the parser itself runs without a callback.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return true;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return false;
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    if (NestsDeeperThan(text, maxDepth)) return std::nullopt;
    try {
        Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (...) {
        // Only allocation failures get here: the parser reports syntax errors without throwing.
        return std::nullopt;
    }
}

}  // namespace engine
