#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ISpawnCoinDelegate.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// The missions tab's master-pack bar: the held points against the pack's cost, and during a claim the
// filling that starts with the first arriving point token and runs at the pace the tokens flew, so that
// the bar reaches its new value as the last token lands.
class MasterPackBar : public engine::Component, public ISpawnCoinDelegate {
public:
    // The tokens a claim sends flying.
    static constexpr int kCountSpawnPoints = 10;

    float masterPackProcessSliderTarget = -1;
    int32_t masterPackProcessPointsTarget = 0;
    float masterPackProcessSpeed = 0;
    bool masterPackProcessEnabled = false;
    float progressValueIntern = 0;
    float masterPackProcessSpawnTime = 1;
    float startPointSpawn = 0;
    int32_t requiredPoints = 0;

    // What the bar shows.
    float barValue = 0;
    std::string labelText;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> labelProgress;
    // The arrival sound, started and stopped.
    std::function<void(bool play)> arrivalSound;

    // The held points against the cost; nothing while the cost is not known.
    void SetProgress(int32_t points, int32_t required);
    // A claim of `missionPoints` on top of the held points: the bar's goal, not yet filling.
    void BeginClaim(int32_t heldPoints, int32_t missionPoints, int32_t required);
    // Stops a filling and forgets its goal.
    void ResetAutoProcess();
    bool IsFilling() const { return masterPackProcessEnabled; }

    void OnCoinSpawned(SpawnCoin& coin) override;
    void OnCoinArrived(SpawnCoin& coin) override;
    void Update() override;

private:
    void Show(float value, const std::string& label);
};

}  // namespace courtrover
