#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace courtrover::backend {

// Whether a request was meant for this server. A web page in a browser can send requests to 127.0.0.1
// too, but they carry the page's Origin, and a page that had its own host name point here (DNS rebinding)
// sends that name as the Host. So a request must name the address and port the server listens on, or one
// of the names it was given (with or without the port), as its Host, and any Origin must be one of those
// as an http origin.
class AddressCheck {
public:
    AddressCheck(std::string address, int port, std::vector<std::string> names);

    bool AcceptsHost(std::string_view host) const;
    // An absent Origin (empty) is no web page's.
    bool AcceptsOrigin(std::string_view origin) const;

private:
    std::vector<std::string> hosts_;  // lower case
};

}  // namespace courtrover::backend
