#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/GameEngine.h"

namespace courtrover {

class GameEngineMenu;

// A lower and an upper bound, in seconds, of one of automated play's random waits.
struct AutoplayRange {
    float min = 0;
    float max = 0;
};

// Automated play's settings and state, as the build data, the options screen and the services read and
// write them; every game starts from these values unless the "Autoplay" template sets others.
struct GameEngineAutoplaySettings {
    // Automated play's own trace lines; the menu system, the scene switcher and the login road write theirs
    // too while it is on. Off at creation, whatever the template says.
    bool IsLogEnabled = false;
    // With IsLogEnabled, the menu toolkit traces every open, close, push, pop and spinner step.
    bool IsLogMenuEnabled = false;
    // Lets analytics events through while automated play runs; off at creation.
    bool IsAnalyticsEnabled = false;
    // The time scale set every frame while automated play runs, and the one the match applies then.
    float timeScaleMenu = 20;
    float timeScaleIngame = 20;
    // The random pause between two automated clicks.
    AutoplayRange clickTreshhold{0, 0.3f};
    // The random wait before an asset load, with delayAssetLoading.
    AutoplayRange assetLoadingDelay{0, 10};
    // The random time between two simulated session losses, with simulateConnectionLoss.
    AutoplayRange connectionLossTime{10, 120};
    bool delayAssetLoading = false;
    // Expires the session at random times; the result screen also simulates failed finish calls.
    bool simulateConnectionLoss = false;
    // Unscaled seconds to the next simulated session loss; 0 or less arms the next countdown.
    float nextConnectionLoss = 0;
    // Automated clicks may start matches, spectating and the slam-dunk game.
    bool includeGameScene = false;
    // A percentage: the chance that a back-end call fails unsent while automated play runs.
    float playfabCallSimulateFailChance = 0;
    // From 0 to 1: the chance that the first attempt of a server-function send is treated as needing a retry.
    float requestRetrySimulateFailChance = 0;
    // The image cache and the account's avatar pictures answer every read as a miss, so that each picture is
    // fetched again.
    bool simulateCacheMiss = false;
    // Each web request of the download queue starts after a random 3 to 10 seconds of game time.
    bool simulateSlowNetworkConnections = false;
    // Shown and switched by the options screen; nothing else reads it.
    bool randomClearCache = true;
};

// What the layers below the debug tools read of automated play: whether it runs, its settings, and the
// steps the menu toolkit and the asset loads ask of it. GameEngineAutoplay<T> (src/debug/Autoplay.h) derives
// from it and does the work, so that a service or a screen finds the automated player without knowing the
// game's class; a player that only answers questions leaves the steps as they are here.
class GameEngineAutoplayBase : public GameEngineAutoplaySettings {
public:
    // Whether automated play runs. A Production build never runs it: writing true there stores false, and a
    // value stored otherwise still reads false.
    class ActiveFlag {
    public:
        ActiveFlag& operator=(bool active) {
            active_ = active && !GameEngine::IsProductionBuild();
            return *this;
        }
        operator bool() const { return active_ && !GameEngine::IsProductionBuild(); }

    private:
        bool active_ = false;
    };
    ActiveFlag IsAutoplayActive;

    // Postpones the next automated click by a random 0 to 0.3 s; every screen calls it as it begins to open.
    virtual void ApplyMenuOpenDelay() {}
    // Postpones the next automated click by the seconds, on top of every earlier delay.
    virtual void Delay(float /*seconds*/) {}
    // One automated step on the screen, from its late per-frame hook while automated play runs.
    virtual void UpdateAutoplay(GameEngineMenu& /*menu*/) {}
    // Seconds a load waits before it starts, with delayAssetLoading.
    virtual float GetAssetLoadingDelay() const { return 0; }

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
    virtual ~GameEngineAutoplayBase() = default;

private:
    static inline engine::Ref<engine::Component> latest_;
    static inline GameEngineAutoplayBase* latestSettings_ = nullptr;
};

}  // namespace courtrover
