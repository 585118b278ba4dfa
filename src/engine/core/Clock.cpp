/*
 * Real time comes from the steady clock, so changes to the system's wall clock affect UtcTicks
 * alone.
 */
#include "engine/core/Clock.h"

namespace engine {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::UtcTicks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // Whole ticks only: 1234 ns counts as 12.
    return DateTime::UnixEpochTicks + since / 100;
}

}  // namespace engine
