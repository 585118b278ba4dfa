/*
 * Holds a prepared answer for each review call and hands it out from Poll once its delay has run.
 * Each call copies the settings it needs, so a later SetSettings does not alter answers already
 * held.
 */
#include "sdk/review/LocalInAppReview.h"

#include <utility>

namespace review {

void LocalInAppReview::Hold(std::function<void()> answer) {
    pending_.push_back({std::move(answer), settings_.delaySeconds, std::nullopt});
}

void LocalInAppReview::RequestReviewFlow(InfoAnswer onAnswer) {
    calls_.push_back("RequestReviewFlow");
    const std::optional<std::string> error = settings_.requestError;
    // The number rises for failing requests too.
    const std::string token = "info-" + std::to_string(++infos_);
    Hold([onAnswer = std::move(onAnswer), error, token] {
        if (!onAnswer) return;
        if (error) return onAnswer(std::nullopt, *error);
        onAnswer(ReviewInfo{token}, {});
    });
}

void LocalInAppReview::LaunchReviewFlow(const ReviewInfo& info, FlowAnswer onAnswer) {
    calls_.push_back("LaunchReviewFlow " + info.token);
    const std::string error = settings_.launchError.value_or("");
    Hold([onAnswer = std::move(onAnswer), error] {
        if (onAnswer) onAnswer(error);
    });
}

void LocalInAppReview::Poll(double nowSeconds) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Calls bring no clock, so the delay runs from the first Poll that sees the answer: first
        // polled at 5.0 with delay 0.1, it is due at 5.1.
        if (!it->dueSeconds) it->dueSeconds = nowSeconds + it->delaySeconds;
        if (*it->dueSeconds <= nowSeconds) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // After the list is settled: an answer may make the next call.
    for (Pending& answer : due)
        answer.answer();
}

}  // namespace review
