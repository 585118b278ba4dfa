#include "AddressCheck.h"

#include <algorithm>
#include <utility>

namespace courtrover::backend {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace

AddressCheck::AddressCheck(std::string address, int port, std::vector<std::string> names) {
    const std::string suffix = ":" + std::to_string(port);
    hosts_.push_back(LowerCase(address) + suffix);
    for (const std::string& name : names) {
        if (name.empty()) continue;
        hosts_.push_back(LowerCase(name));
        hosts_.push_back(LowerCase(name) + suffix);
    }
}

bool AddressCheck::AcceptsHost(std::string_view host) const {
    return std::find(hosts_.begin(), hosts_.end(), LowerCase(host)) != hosts_.end();
}

bool AddressCheck::AcceptsOrigin(std::string_view origin) const {
    if (origin.empty()) return true;
    constexpr std::string_view kScheme = "http://";
    const std::string lower = LowerCase(origin);
    return lower.starts_with(kScheme) && AcceptsHost(std::string_view(lower).substr(kScheme.size()));
}

}  // namespace courtrover::backend
