#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "backend/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace courtrover::app {

// The match clock of a back end the game starts in its own process: the real time the run started, plus the
// engine's game time (scaled, as the match and the slam-dunk round count it). A headless run that plays
// faster than real time has its matches judged in the time they were played in, and a paused game's clock
// stands still as its match clock does. The main thread moves it at the end of each frame; the back end's
// threads read it.
class GameTimeClock final : public backend::Clock {
public:
    explicit GameTimeClock(int64_t runStartMilliseconds)
        : start_(runStartMilliseconds), gameMilliseconds_(std::make_shared<std::atomic<int64_t>>(0)) {}

    // From now on it follows `engine`'s game time, as each frame leaves it. The frames hold the count, not
    // the clock, so either may go first.
    void Follow(engine::Engine& engine) {
        engine.DrawPhase().Subscribe([count = gameMilliseconds_] {
            count->store(static_cast<int64_t>(engine::Time::ScaledTimeAsDouble() * 1000));
        });
    }

    int64_t NowMilliseconds() const override { return start_ + gameMilliseconds_->load(); }

private:
    const int64_t start_;
    std::shared_ptr<std::atomic<int64_t>> gameMilliseconds_;
};

}  // namespace courtrover::app
