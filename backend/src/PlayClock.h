#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "backend/Clock.h"

namespace courtrover::backend {

// The clock that results are judged by: how long a match or a slam-dunk attempt has been under way when the
// client reports what it played. It is not the clock sessions, recharges and dates keep: the game that runs
// the back end in its own process gives its game time here, so that a match it plays faster than real time is
// judged in the time it was played in.
class PlayClock {
public:
    // With `lengthsTakenAsPassed`, every match and attempt counts as long enough under way: for clients that
    // play unattended, faster than real time, against a back end of their own. What the longest length
    // allows (the most points of a match) still holds.
    PlayClock(std::shared_ptr<const Clock> clock, bool lengthsTakenAsPassed)
        : clock_(std::move(clock)), lengthsTakenAsPassed_(lengthsTakenAsPassed) {}

    int64_t NowMilliseconds() const { return clock_->NowMilliseconds(); }

    // The seconds under way since `startedMs` of this clock, with a second of grace: the game sums its clock
    // from frames in single precision, and each reading is up to a frame old. At least `longestSeconds` when
    // the lengths are taken as passed.
    double SecondsSince(int64_t startedMs, double longestSeconds) const;

private:
    std::shared_ptr<const Clock> clock_;
    bool lengthsTakenAsPassed_;
};

// "16 s": how the refusals name a time under way.
std::string WholeSeconds(double seconds);

}  // namespace courtrover::backend
