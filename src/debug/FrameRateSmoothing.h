#pragma once

#include <cmath>

namespace courtrover {

// The frame rate every readout shows: the frame time smoothed as smoothed += (frame − smoothed) × 0.1 from
// 0, shown as 1 / smoothed truncated to a whole number and capped at 99 (a readout has two digits).
class FrameRateSmoothing {
public:
    static constexpr int kMaximumShown = 99;

    void AddFrame(float frameSeconds) { smoothed_ += (frameSeconds - smoothed_) * 0.1f; }
    int Rate() const {
        if (smoothed_ <= 0) return kMaximumShown;
        const double rate = std::trunc(1.0 / smoothed_);
        return rate >= kMaximumShown ? kMaximumShown : static_cast<int>(rate);
    }
    float SmoothedSeconds() const { return smoothed_; }

private:
    float smoothed_ = 0;
};

}  // namespace courtrover
