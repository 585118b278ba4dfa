#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

// What the services below the debug tools read of automated play: whether it runs and the faults it injects
// into their work. GameEngineAutoplay<T> (src/debug/Autoplay.h) derives from it and holds the rest, so that a
// service finds the running automated player without knowing the game's class.
class GameEngineAutoplayBase {
public:
    // Automated play runs; never in Production builds.
    bool IsAutoplayActive = false;
    // From 0 to 1: the chance that the first attempt of a server-function send is treated as needing a retry.
    float requestRetrySimulateFailChance = 0;
    // Each web request of the download queue starts after a random 3 to 10 seconds of game time.
    bool simulateSlowNetworkConnections = false;

    // The automated player while it runs; nothing when there is none or it is inactive.
    static GameEngineAutoplayBase* Running() {
        if (!latest_) return nullptr;
        return latestSettings_->IsAutoplayActive ? latestSettings_ : nullptr;
    }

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
