#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "backend/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace courtrover::app {

// A clock of a back end the game starts in its own process: the real time the run started, plus the time the
// engine has counted since. As the match clock it follows the game time (scaled, as the match and the
// slam-dunk round count it): a headless run that plays faster than real time has its matches judged in the
// time they were played in, and a paused game's clock stands still as its match clock does. As the store's
// clock it follows the engine's real time, which the game's view of the server's time runs on between two
// answers: a run that steps hours of play in minutes then finds its packs unlocked, its stamina recharged
// and its offers over when the back end does. The main thread moves it at the end of each frame; the back
// end's threads read it.
class GameTimeClock final : public backend::Clock {
public:
    enum class Follows { GameTime, RealTime };

    explicit GameTimeClock(int64_t runStartMilliseconds, Follows follows = Follows::GameTime)
        : start_(runStartMilliseconds),
          follows_(follows),
          gameMilliseconds_(std::make_shared<std::atomic<int64_t>>(0)) {}

    // From now on it follows `engine`'s game time, as each frame leaves it. The frames hold the count, not
    // the clock, so either may go first.
    void Follow(engine::Engine& engine) {
        engine.DrawPhase().Subscribe([count = gameMilliseconds_, follows = follows_] {
            const double seconds = follows == Follows::GameTime
                                       ? engine::Time::ScaledTimeAsDouble()
                                       : engine::Time::RealtimeSinceStartupAsDouble();
            count->store(static_cast<int64_t>(seconds * 1000));
        });
    }

    int64_t NowMilliseconds() const override { return start_ + gameMilliseconds_->load(); }

private:
    const int64_t start_;
    const Follows follows_;
    std::shared_ptr<std::atomic<int64_t>> gameMilliseconds_;
};

}  // namespace courtrover::app
