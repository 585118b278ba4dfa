#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/location/IpCountryService.h"

namespace location {

// How the stand-in answers.
struct LocalIpCountrySettings {
    // The answer's text, as the service writes it.
    std::string body = R"({"country":{"code":"US","region":null}})";
    // Seconds from the look-up to its answer.
    double delaySeconds = 0.1;
    // A failure with this text instead of the answer (a network error).
    std::optional<std::string> failure;
    // The reply's HTTP status; one outside 200-299 fails the look-up as the transport words it
    // ("HTTP/1.1 404 Not Found").
    int status = 200;
    // The service stays silent: neither callback is ever called.
    bool silent = false;
};

// The stand-in of the IP-to-country service: answers each look-up as its settings say, after their delay.
class LocalIpCountryService : public IpCountryService {
public:
    explicit LocalIpCountryService(LocalIpCountrySettings settings = {}) : settings_(std::move(settings)) {}

    // Applies to look-ups made from now on.
    void SetSettings(LocalIpCountrySettings settings) { settings_ = std::move(settings); }
    const LocalIpCountrySettings& Settings() const { return settings_; }
    int LookupCount() const { return lookups_; }

    void Lookup(Answer onAnswer, Failure onFailure) override;
    void Poll(double nowSeconds) override;

    // The answer for a device whose culture is that name ("en-US" answers "US"); "ROW" without a region.
    static std::string BodyForCulture(const std::string& cultureName);

private:
    struct Pending {
        LocalIpCountrySettings settings;
        Answer onAnswer;
        Failure onFailure;
        // Set at the first poll after the look-up.
        std::optional<double> dueSeconds;
    };

    LocalIpCountrySettings settings_;
    std::vector<Pending> pending_;
    int lookups_ = 0;
};

}  // namespace location
