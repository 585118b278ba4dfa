#include "sdk/location/LocalIpCountryService.h"

#include <cctype>
#include <utility>

namespace location {

void LocalIpCountryService::Lookup(Answer onAnswer, Failure onFailure) {
    ++lookups_;
    if (settings_.silent) return;
    pending_.push_back({settings_, std::move(onAnswer), std::move(onFailure), std::nullopt});
}

void LocalIpCountryService::Poll(double nowSeconds) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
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
        if (answer.settings.failure) {
            if (answer.onFailure) answer.onFailure(*answer.settings.failure);
        } else if (answer.onAnswer) {
            answer.onAnswer(answer.settings.body);
        }
    }
}

std::string LocalIpCountryService::BodyForCulture(const std::string& cultureName) {
    const size_t dash = cultureName.find('-');
    std::string code = dash == std::string::npos ? std::string() : cultureName.substr(dash + 1);
    const bool letters = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                         std::isupper(static_cast<unsigned char>(code[1]));
    if (!letters) code = "ROW";
    return R"({"country":{"code":")" + code + R"(","region":null}})";
}

}  // namespace location
