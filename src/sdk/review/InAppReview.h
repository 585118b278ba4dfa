#pragma once

#include <functional>
#include <optional>
#include <string>

namespace review {

// What the store's review client hands back for one review flow; opaque to the game.
struct ReviewInfo {
    std::string token;
};

// The store's in-app review: a request for a review flow, then the flow launched with its information.
// Answers arrive from Poll, which the owner calls once a frame; an empty error text is success.
class InAppReviewClient {
public:
    using InfoAnswer = std::function<void(const std::optional<ReviewInfo>& info, const std::string& error)>;
    using FlowAnswer = std::function<void(const std::string& error)>;

    virtual ~InAppReviewClient() = default;
    virtual void RequestReviewFlow(InfoAnswer onAnswer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, FlowAnswer onAnswer) = 0;
    virtual void Poll(double nowSeconds) = 0;
};

}  // namespace review
