/*
 * Decides whether an address may be opened, records each request with that verdict and passes
 * accepted ones to the handler if one is set.
 */
#include "engine/device/UrlOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"

namespace engine {

namespace {

constexpr size_t kMaxUrlLength = 8192;

bool HasOnlyVisibleCharacters(std::string_view text) {
    for (char c : text) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and fail the test below;
        // as it is, UTF-8 letters pass.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace

UrlOpener& UrlOpener::Current() {
    return Engine::Current().Service<UrlOpener>();
}

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.size() > kMaxUrlLength || !HasOnlyVisibleCharacters(url)) return false;
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = ToLowerInvariant(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
    if (scheme == "mailto") return !rest.empty();
    return false;
}

bool UrlOpener::OpenUrl(std::string_view url) {
    const bool openable = IsOpenable(url);
    requests_.push_back({std::string(url), openable});
    if (!openable) {
        // The address itself may be long or hold anything; the log only says that one was refused.
        Log::Warning("UrlOpener: refused to open an address that is not a web or mail address");
        return false;
    }
    // Without a handler the request still counts as opened and the result is true.
    if (handler_) handler_(requests_.back().url);
    return true;
}

std::vector<std::string> UrlOpener::OpenedUrls() const {
    std::vector<std::string> opened;
    for (const Request& request : requests_) {
        if (request.opened) opened.push_back(request.url);
    }
    return opened;
}

}  // namespace engine
