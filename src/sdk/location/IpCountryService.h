#pragma once

#include <functional>
#include <string>

namespace location {

// The maker's IP-to-country service: one look-up of the device's public address, answered with the
// service's JSON text ({"country":{"code":"DE","region":"BY"}}). The owner polls it once a frame; answers
// arrive from Poll, exactly one of the two callbacks per look-up, or neither when the service never
// answers (the caller keeps its own time-out).
class IpCountryService {
public:
    using Answer = std::function<void(const std::string& body)>;
    using Failure = std::function<void(const std::string& error)>;

    virtual ~IpCountryService() = default;
    virtual void Lookup(Answer onAnswer, Failure onFailure) = 0;
    virtual void Poll(double nowSeconds) = 0;
};

}  // namespace location
