/*
 * Drives a progress bar and its points label, at once through SetProgress or over time during a
 * claim. A claim calls BeginClaim first; the spawn callbacks then time the tokens, the first
 * arrival sets the speed and starts the filling, and Update moves the bar until it reaches the
 * goal. A slider goal of -1 stands for no goal.
 */
#include "goals/screens/MasterPackBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SpawnCoin.h"

namespace courtrover {

namespace {

std::string PointsText(int32_t points, int32_t required) {
    return std::to_string(points) + "/" + std::to_string(required);
}

}  // namespace

// Clamps only the bar: 150 of 100 points fills it to 1.0 while the label still reads "150/100".
void MasterPackBar::Show(float value, const std::string& label) {
    barValue = std::clamp(value, 0.0f, 1.0f);
    labelText = label;
    if (sliderFill) sliderFill->SetFillAmount(barValue);
    if (labelProgress) labelProgress->SetText(labelText);
}

void MasterPackBar::SetProgress(int32_t points, int32_t required) {
    requiredPoints = required;
    // Leaves before the division; the bar and label keep what they showed.
    if (required <= 0) return;
    progressValueIntern = static_cast<float>(points) / static_cast<float>(required);
    Show(progressValueIntern, PointsText(points, required));
}

void MasterPackBar::BeginClaim(int32_t heldPoints, int32_t missionPoints, int32_t required) {
    requiredPoints = required;
    masterPackProcessPointsTarget = heldPoints + missionPoints;
    // A pack that costs nothing is full whatever the claim brings.
    masterPackProcessSliderTarget =
        required > 0 ? static_cast<float>(masterPackProcessPointsTarget) / static_cast<float>(required)
                     : 1.0f;
    masterPackProcessEnabled = false;
}

void MasterPackBar::ResetAutoProcess() {
    masterPackProcessSliderTarget = -1;
    masterPackProcessEnabled = false;
}

void MasterPackBar::OnCoinSpawned(SpawnCoin& coin) {
    if (coin.spawnIndex == 0) startPointSpawn = engine::Time::TimeSinceLevelLoad();
    if (coin.spawnIndex == kCountSpawnPoints - 1)
        masterPackProcessSpawnTime = engine::Time::TimeSinceLevelLoad() - startPointSpawn;
}

void MasterPackBar::OnCoinArrived(SpawnCoin& coin) {
    if (coin.spawnIndex == 0) {
        if (arrivalSound) arrivalSound(true);
        masterPackProcessEnabled = true;
        // A measured time of 0 would break the division, so one second stands in. Going from 0.3
        // to 0.5 in 0.8 seconds gives a speed of 0.25 per second.
        const float seconds = masterPackProcessSpawnTime > 0 ? masterPackProcessSpawnTime : 1.0f;
        masterPackProcessSpeed = (masterPackProcessSliderTarget - progressValueIntern) / seconds;
    }
    if (coin.spawnIndex == kCountSpawnPoints - 1 && arrivalSound) arrivalSound(false);
}

void MasterPackBar::Update() {
    if (!masterPackProcessEnabled || masterPackProcessSliderTarget <= progressValueIntern) return;
    progressValueIntern += masterPackProcessSpeed * engine::Time::DeltaTime();
    if (progressValueIntern < masterPackProcessSliderTarget) {
        // Cutting off the fraction keeps a point from showing early: 0.499 of 100 reads 49.
        const auto points =
            static_cast<int32_t>(std::trunc(progressValueIntern * static_cast<float>(requiredPoints)));
        Show(progressValueIntern, PointsText(points, requiredPoints));
        return;
    }
    // The last step may overshoot, so the bar is set exactly on the goal and the label takes the
    // whole-number target.
    progressValueIntern = masterPackProcessSliderTarget;
    Show(masterPackProcessSliderTarget, PointsText(masterPackProcessPointsTarget, requiredPoints));
    masterPackProcessSliderTarget = -1;
    masterPackProcessEnabled = false;
}

}  // namespace courtrover
