#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace courtrover {

// What the layers below the debug tools read of automated play: whether it runs, the faults it injects into
// the services' work, the log switches and click pacing of the menu toolkit. GameEngineAutoplay<T>
// (src/debug/Autoplay.h) derives from it and holds the rest, so that a service or a screen finds the
// automated player without knowing the game's class.
class GameEngineAutoplayBase {
public:
    // Automated play runs; never in Production builds.
    bool IsAutoplayActive = false;
    // From 0 to 1: the chance that the first attempt of a server-function send is treated as needing a retry.
    float requestRetrySimulateFailChance = 0;
    // Each web request of the download queue starts after a random 3 to 10 seconds of game time.
    bool simulateSlowNetworkConnections = false;
    // The image cache and the account's avatar pictures answer every read as a miss, so that each picture is
    // fetched again.
    bool simulateCacheMiss = false;
    bool IsLogEnabled = false;
    // Lets analytics events through while automated play runs; off at creation.
    bool IsAnalyticsEnabled = false;
    bool IsLogMenuEnabled = false;
    // The wait before the next automated click, and the open screen automated play acts on.
    float nextClickDelay = 0;
    engine::Ref<engine::Component> actingOnMenu;

    // Postpones the next automated click by a random 0 to 0.3 s, so that a screen is seen opening.
    void ApplyMenuOpenDelay() { nextClickDelay = engine::Random::Range(0.0f, 0.3f); }
    // Called after each frame of an open screen while automated play runs: notes the screen automated play
    // acts on.
    void UpdateAutoplay(engine::Component& menu) { actingOnMenu = &menu; }

    // The automated player while it runs; nothing when there is none or it is inactive.
    static GameEngineAutoplayBase* Running() {
        GameEngineAutoplayBase* autoplay = Present();
        return autoplay && autoplay->IsAutoplayActive ? autoplay : nullptr;
    }
    // The automated player, running or not; nothing when there is none.
    static GameEngineAutoplayBase* Present() { return latest_ ? latestSettings_ : nullptr; }

protected:
    // `self` is the automated player's own component: its life says whether these settings still exist.
    explicit GameEngineAutoplayBase(engine::Component& self) {
        latest_ = &self;
        latestSettings_ = this;
    }
    ~GameEngineAutoplayBase() = default;

private:
    static inline engine::Ref<engine::Component> latest_;
    static inline GameEngineAutoplayBase* latestSettings_ = nullptr;
};

}  // namespace courtrover
