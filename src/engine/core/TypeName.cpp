/*
 * Turns a compiler-spelled type name into the dotted form, in one pass over what is left after the
 * application's own namespace.
 */
#include "engine/core/TypeName.h"

#include "engine/core/AppIdentity.h"

namespace engine::detail {

std::string DotNamespaces(std::string_view qualified) {
    const std::string codeNamespace = AppIdentity::Current().codeNamespace;
    // The "::" must follow directly: with "game", "game::Root" becomes "Root" while
    // "gameplay::Root" keeps its first part.
    if (!codeNamespace.empty() && qualified.starts_with(codeNamespace) &&
        qualified.substr(codeNamespace.size()).starts_with("::"))
        qualified.remove_prefix(codeNamespace.size() + 2);
    std::string result;
    result.reserve(qualified.size());
    int templateDepth = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<') ++templateDepth;
        if (c == '>') --templateDepth;
        // Separators inside template arguments stay as "::".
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
