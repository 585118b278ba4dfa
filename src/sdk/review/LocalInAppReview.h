#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/review/InAppReview.h"

namespace review {

// How the stand-in answers.
struct LocalInAppReviewSettings {
    // The request for a review flow fails with this text.
    std::optional<std::string> requestError;
    // The launched flow reports this error.
    std::optional<std::string> launchError;
    // Seconds from a call to its answer.
    double delaySeconds = 0.1;
};

// The stand-in of the store's in-app review: every call recorded ("RequestReviewFlow",
// "LaunchReviewFlow info-1"), answered as its settings say after their delay. Nothing is shown.
class LocalInAppReview : public InAppReviewClient {
public:
    explicit LocalInAppReview(LocalInAppReviewSettings settings = {}) : settings_(std::move(settings)) {}

    void SetSettings(LocalInAppReviewSettings settings) { settings_ = std::move(settings); }
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    void RequestReviewFlow(InfoAnswer onAnswer) override;
    void LaunchReviewFlow(const ReviewInfo& info, FlowAnswer onAnswer) override;
    void Poll(double nowSeconds) override;

private:
    struct Pending {
        std::function<void()> answer;
        double delaySeconds = 0;
        std::optional<double> dueSeconds;
    };
    void Hold(std::function<void()> answer);

    LocalInAppReviewSettings settings_;
    std::vector<std::string> calls_;
    std::vector<Pending> pending_;
    int infos_ = 0;
};

}  // namespace review
