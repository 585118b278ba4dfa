/*
 * Queues look-ups and answers them from Poll, on the thread that calls it. Each queued entry
 * carries its own copy of the settings, so SetSettings leaves earlier look-ups alone. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "sdk/location/LocalIpCountryService.h"

#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace location {

namespace {

std::string ReasonOf(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

// An explicit failure text wins over the status. Without one, 204 counts as success, 404 gives
// "HTTP/1.1 404 Not Found" and an unlisted 418 gives "HTTP/1.1 418 Error".
std::optional<std::string> FailureOf(const LocalIpCountrySettings& settings) {
    if (settings.failure) return settings.failure;
    if (settings.status < 200 || settings.status > 299)
        return "HTTP/1.1 " + std::to_string(settings.status) + " " + ReasonOf(settings.status);
    return std::nullopt;
}

}  // namespace

void LocalIpCountryService::Lookup(Answer onAnswer, Failure onFailure) {
    ++lookups_;
    // A silent look-up is counted but never queued, and its callbacks are discarded.
    if (settings_.silent) return;
    pending_.push_back({settings_, std::move(onAnswer), std::move(onFailure), std::nullopt});
}

void LocalIpCountryService::Poll(double nowSeconds) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Lookup knows no time, so the delay runs from the first poll: 0.1 s first polled at 10.0
        // falls due at 10.1. A zero delay is answered in that same poll.
        if (!it->dueSeconds) it->dueSeconds = nowSeconds + it->settings.delaySeconds;
        if (*it->dueSeconds <= nowSeconds) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // After the list is settled: a callback may look up again.
    for (Pending& answer : due) {
        const std::optional<std::string> failure = FailureOf(answer.settings);
        if (failure) {
            if (answer.onFailure) answer.onFailure(*failure);
        } else if (answer.onAnswer) {
            answer.onAnswer(answer.settings.body);
        }
    }
}

// "de-DE" yields "DE", while "en" and "en-001" yield "ROW".
std::string LocalIpCountryService::BodyForCulture(const std::string& cultureName) {
    const size_t dash = cultureName.find('-');
    std::string code = dash == std::string::npos ? std::string() : cultureName.substr(dash + 1);
    // The casts matter, as std::isupper is undefined for negative char values.
    const bool letters = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                         std::isupper(static_cast<unsigned char>(code[1]));
    if (!letters) code = "ROW";
    return R"({"country":{"code":")" + code + R"(","region":null}})";
}

}  // namespace location
