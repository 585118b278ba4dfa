#include "engine/core/TypeName.h"

namespace engine::detail {

std::string DotNamespaces(std::string_view qualified) {
    constexpr std::string_view gameNamespace = "courtrover::";
    if (qualified.substr(0, gameNamespace.size()) == gameNamespace)
        qualified.remove_prefix(gameNamespace.size());
    std::string result;
    result.reserve(qualified.size());
    int templateDepth = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<') ++templateDepth;
        if (c == '>') --templateDepth;
        if (templateDepth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            result += '.';
            ++i;
            continue;
        }
        result += c;
    }
    return result;
}

}  // namespace engine::detail
