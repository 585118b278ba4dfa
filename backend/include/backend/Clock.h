#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace courtrover::backend {

// Where the back end reads the time: the system clock when it serves, a hand-driven one in tests (token
// expiry, timestamps). Read from any of the server's threads.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t NowMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t NowMilliseconds() const override;
};

class ManualClock final : public Clock {
public:
    // 2026-01-01 00:00 UTC unless set otherwise.
    explicit ManualClock(int64_t startMilliseconds = 1767225600000LL) : now_(startMilliseconds) {}

    int64_t NowMilliseconds() const override { return now_.load(); }
    void Set(int64_t milliseconds) { now_.store(milliseconds); }
    void AdvanceSeconds(double seconds) { now_.fetch_add(static_cast<int64_t>(seconds * 1000)); }

private:
    std::atomic<int64_t> now_;
};

// "2026-01-01T12:30:05.250Z": how dates travel on the wire.
std::string FormatUtc(int64_t milliseconds);

}  // namespace courtrover::backend
