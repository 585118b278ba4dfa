#include "engine/net/HttpRequest.h"

#include <algorithm>

namespace engine {

namespace {
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}
}  // namespace

std::string_view ToString(HttpResult result) {
    return EnumToName(result).value_or("Unknown");
}

std::string_view FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) return header.value;
    }
    return {};
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const HttpHeader& header) { return EqualsIgnoringCase(header.name, name); });
}

}  // namespace engine
