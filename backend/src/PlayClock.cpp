/*
 * Measures the time under way from a stored clock reading and words it.
 */
#include "PlayClock.h"

#include <algorithm>

namespace courtrover::backend {

namespace {
constexpr double kGraceSeconds = 1;
}  // namespace

double PlayClock::SecondsSince(int64_t startedMs, double longestSeconds) const {
    const double seconds = static_cast<double>(NowMilliseconds() - startedMs) / 1000 + kGraceSeconds;
    // With 3 s gone and a longest length of 120, taken as passed gives 120, otherwise 4.
    return lengthsTakenAsPassed_ ? std::max(seconds, longestSeconds) : seconds;
}

std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<int64_t>(seconds)) + " s";
}

}  // namespace courtrover::backend
