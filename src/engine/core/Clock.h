#pragma once

#include <chrono>
#include <cstdint>

#include "engine/text/DateTime.h"

namespace engine {

// Where the engine reads time. Game code never reads the system clock: it goes through the engine's clock,
// which the headless runner and tests drive by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started, monotonic.
    virtual double RealSeconds() const = 0;
    // Wall-clock time as 100 ns ticks since 0001-01-01 00:00 UTC.
    virtual int64_t UtcTicks() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    double RealSeconds() const override;
    int64_t UtcTicks() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    // The wall clock starts at 2026-01-01 00:00 UTC unless set otherwise.
    ManualClock() = default;
    double RealSeconds() const override { return seconds_; }
    int64_t UtcTicks() const override {
        return utcTicks_ + static_cast<int64_t>(seconds_ * TimeSpan::TicksPerSecond);
    }

    void Advance(double seconds) { seconds_ += seconds; }
    void SetUtcTicks(int64_t ticksAtStart) { utcTicks_ = ticksAtStart; }

private:
    double seconds_ = 0;
    int64_t utcTicks_ = DateTime::UnixEpochTicks + 1767225600LL * TimeSpan::TicksPerSecond;
};

}  // namespace engine
