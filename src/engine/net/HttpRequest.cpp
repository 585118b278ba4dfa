/*
 * Turns results into text and searches header lists front to back.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>

#include "engine/text/Ascii.h"

namespace engine {

std::string_view ToString(HttpResult result) {
    return EnumToName(result).value_or("Unknown");
}

// The view points into the given headers, so it must not outlive them.
std::string_view FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (EqualsAsciiIgnoreCase(header.name, name)) return header.value;
    }
    return {};
}

// Tells a header with an empty value from a missing one; FindHeader returns an empty view for
// both.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const HttpHeader& header) { return EqualsAsciiIgnoreCase(header.name, name); });
}

}  // namespace engine
