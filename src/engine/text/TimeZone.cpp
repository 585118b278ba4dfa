/*
 * Keeps one process-wide time zone provider and answers UTC offsets from the C library's zone
 * data. Reads and replacements go through one mutex and pass shared pointers, so a provider still
 * in use outlives its replacement. A scoped object swaps the provider and later restores the one
 * it found, so nested scopes must end in reverse order.
 */
#include "engine/text/TimeZone.h"

#include <cstdlib>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicksForZone = 621355968000000000LL;

std::mutex& ProviderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const TimeZoneProvider>& CurrentProvider() {
    static std::shared_ptr<const TimeZoneProvider> provider = std::make_shared<SystemTimeZone>();
    return provider;
}

int64_t FloorDivide(int64_t a, int64_t b) {
    // C++ division cuts toward zero, but an instant before 1970 belongs to the second below it:
    // one tick before the epoch must give second -1, not 0.
    const int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

}  // namespace

TimeSpan TimeZoneProvider::GetUtcOffsetForLocal(int64_t localTicks) const {
    // The local time is first looked up as if it were UTC, then again at the corrected instant. At
    // offset +2 h, local 12:00 is looked up at 12:00 and then at 10:00 UTC; the results differ
    // only if the offset changes between the two.
    const TimeSpan guess = GetUtcOffset(localTicks);
    return GetUtcOffset(localTicks - guess.Ticks());
}

TimeSpan SystemTimeZone::GetUtcOffset(int64_t utcTicks) const {
    // Without TZ the offset is zero, and the C library is not asked.
    if (std::getenv("TZ") == nullptr) return TimeSpan::Zero();
    tzset();  // localtime_r need not notice a changed TZ on its own
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDivide(utcTicks - kUnixEpochTicksForZone, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void SetTimeZoneProvider(std::shared_ptr<const TimeZoneProvider> provider) {
    // Null brings back the default, so GetTimeZoneProvider never returns null.
    if (!provider) provider = std::make_shared<SystemTimeZone>();
    std::lock_guard lock(ProviderMutex());
    CurrentProvider() = std::move(provider);
}

std::shared_ptr<const TimeZoneProvider> GetTimeZoneProvider() {
    std::lock_guard lock(ProviderMutex());
    return CurrentProvider();
}

ScopedTimeZone::ScopedTimeZone(std::shared_ptr<const TimeZoneProvider> provider)
    : previous_(GetTimeZoneProvider()) {
    SetTimeZoneProvider(std::move(provider));
}

ScopedTimeZone::ScopedTimeZone(TimeSpan fixedOffset)
    : ScopedTimeZone(std::make_shared<FixedOffsetTimeZone>(fixedOffset)) {}

ScopedTimeZone::~ScopedTimeZone() {
    SetTimeZoneProvider(std::move(previous_));
}

}  // namespace engine
