#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens addresses in the system's browser or mail composer; a per-run service. Addresses come from build
// settings and the back end, so only web and mail addresses are opened: an http, https or mailto address
// without white space or control characters. Every request is recorded, refused ones too. Headless nothing
// is opened; a desktop runner hands accepted addresses on through the handler.
class UrlOpener {
public:
    struct Request {
        std::string url;
        bool opened = false;
    };

    static UrlOpener& Current();

    // False (and a warning) when the address is refused.
    bool OpenUrl(std::string_view url);
    static bool IsOpenable(std::string_view url);

    const std::vector<Request>& Requests() const { return requests_; }
    // The addresses that were opened, oldest first.
    std::vector<std::string> OpenedUrls() const;

    void SetHandler(std::function<void(const std::string& url)> handler) { handler_ = std::move(handler); }

private:
    std::vector<Request> requests_;
    std::function<void(const std::string&)> handler_;
};

}  // namespace engine
