/*
 * Keeps the list of quality levels, the index of the current one and a working copy of its
 * settings, held as one service of the current engine. Getters and single setters use only the
 * working copy, so tuning a setting never alters the level it came from. SetLevels and
 * SetQualityLevel fill that copy again from the list, which drops such tuning. Only
 * SetQualityLevel raises the change event; IncreaseLevel and DecreaseLevel go through it.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Fields not set here keep the defaults of QualityLevelSettings; High, for one, keeps its shadows
// at All. The order runs from lowest to highest, because IncreaseLevel and DecreaseLevel step
// through the index and the last level is the one started with.
std::vector<QualityLevelSettings> DefaultLevels() {
    QualityLevelSettings low;
    low.name = "Low";
    low.shadows = ShadowQuality::Disable;
    low.shadowDistance = 20;
    low.lodBias = 0.4f;
    low.masterTextureLimit = 1;
    low.anisotropicFiltering = AnisotropicFiltering::Disable;
    low.particleRaycastBudget = 16;
    low.skinWeights = SkinWeights::TwoBones;
    low.pixelLightCount = 0;

    QualityLevelSettings medium;
    medium.name = "Medium";
    medium.shadows = ShadowQuality::HardOnly;
    medium.shadowDistance = 40;
    medium.lodBias = 0.7f;
    medium.particleRaycastBudget = 64;
    medium.skinWeights = SkinWeights::TwoBones;
    medium.pixelLightCount = 1;

    QualityLevelSettings high;
    high.name = "High";
    high.antiAliasing = 2;
    high.shadowDistance = 70;
    return {low, medium, high};
}

// levels must stay declared before current and active, since members are initialised in that order
// and both are derived from it.
struct QualityState {
    QualityState()
        : levels(DefaultLevels()), current(static_cast<int>(levels.size()) - 1), active(levels.back()) {}

    std::vector<QualityLevelSettings> levels;
    int current;
    QualityLevelSettings active;
    Event<QualitySettings, int, int> changed;
};

QualityState& State() {
    return Engine::Current().Service<QualityState>();
}
}  // namespace

const std::vector<QualityLevelSettings>& QualitySettings::Levels() {
    return State().levels;
}

// An empty list is ignored, so that there is always a level for the index to point at. An index
// outside the list is pulled in: 5 with two levels becomes 1. No event is raised, even if the
// index changes, and references to elements of the old list are no longer valid.
void QualitySettings::SetLevels(std::vector<QualityLevelSettings> levels, int current) {
    QualityState& state = State();
    if (levels.empty()) return;
    state.levels = std::move(levels);
    state.current = Mathf::Clamp(current, 0, static_cast<int>(state.levels.size()) - 1);
    state.active = state.levels[static_cast<size_t>(state.current)];
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevelSettings& level : State().levels)
        names.push_back(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() {
    return State().current;
}

// Choosing the current level again raises no event but still restores its settings over single
// changes.
void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& state = State();
    const int previous = state.current;
    state.current = Mathf::Clamp(index, 0, static_cast<int>(state.levels.size()) - 1);
    // Saved before the copy is overwritten: going from Low to High without expensive changes keeps
    // 0 samples, although High has 2.
    const int antiAliasing = state.active.antiAliasing;
    state.active = state.levels[static_cast<size_t>(state.current)];
    if (!applyExpensiveChanges) state.active.antiAliasing = antiAliasing;
    // Raised last, so that handlers already read the new settings.
    if (state.current != previous) state.changed.Raise(previous, state.current);
}

// At the highest level the index is clamped back to itself, so no event follows.
void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) {
    SetQualityLevel(GetQualityLevel() + 1, applyExpensiveChanges);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
    SetQualityLevel(GetQualityLevel() - 1, applyExpensiveChanges);
}

int QualitySettings::AntiAliasing() {
    return State().active.antiAliasing;
}
// Rounds down to a supported count: 5 becomes 4, 16 becomes 8, and 1 or less turns it off.
void QualitySettings::SetAntiAliasing(int samples) {
    State().active.antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
ShadowQuality QualitySettings::Shadows() {
    return State().active.shadows;
}
void QualitySettings::SetShadows(ShadowQuality shadows) {
    State().active.shadows = shadows;
}
ShadowResolution QualitySettings::GetShadowResolution() {
    return State().active.shadowResolution;
}
void QualitySettings::SetShadowResolution(ShadowResolution resolution) {
    State().active.shadowResolution = resolution;
}
ShadowProjection QualitySettings::GetShadowProjection() {
    return State().active.shadowProjection;
}
void QualitySettings::SetShadowProjection(ShadowProjection projection) {
    State().active.shadowProjection = projection;
}
int QualitySettings::ShadowCascades() {
    return State().active.shadowCascades;
}
// Out-of-range counts are clamped, not refused: 6 becomes 4 and -1 becomes 0.
void QualitySettings::SetShadowCascades(int cascades) {
    State().active.shadowCascades = Mathf::Clamp(cascades, 0, 4);
}
float QualitySettings::ShadowDistance() {
    return State().active.shadowDistance;
}
void QualitySettings::SetShadowDistance(float distance) {
    State().active.shadowDistance = std::max(0.0f, distance);
}
float QualitySettings::LodBias() {
    return State().active.lodBias;
}
void QualitySettings::SetLodBias(float bias) {
    State().active.lodBias = bias;
}
int QualitySettings::MaximumLODLevel() {
    return State().active.maximumLODLevel;
}
void QualitySettings::SetMaximumLODLevel(int level) {
    State().active.maximumLODLevel = std::max(0, level);
}
int QualitySettings::MasterTextureLimit() {
    return State().active.masterTextureLimit;
}
// A negative limit becomes 0, which means full resolution.
void QualitySettings::SetMasterTextureLimit(int limit) {
    State().active.masterTextureLimit = std::max(0, limit);
}
AnisotropicFiltering QualitySettings::GetAnisotropicFiltering() {
    return State().active.anisotropicFiltering;
}
void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering filtering) {
    State().active.anisotropicFiltering = filtering;
}
int QualitySettings::VSyncCount() {
    return State().active.vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    State().active.vSyncCount = Mathf::Clamp(count, 0, 4);
}
int QualitySettings::ParticleRaycastBudget() {
    return State().active.particleRaycastBudget;
}
void QualitySettings::SetParticleRaycastBudget(int budget) {
    State().active.particleRaycastBudget = std::max(0, budget);
}
SkinWeights QualitySettings::GetSkinWeights() {
    return State().active.skinWeights;
}
void QualitySettings::SetSkinWeights(SkinWeights weights) {
    State().active.skinWeights = weights;
}
int QualitySettings::PixelLightCount() {
    return State().active.pixelLightCount;
}
void QualitySettings::SetPixelLightCount(int count) {
    State().active.pixelLightCount = std::max(0, count);
}

// The event lives in the same service as the levels, so handlers are attached to the current
// engine's state.
Event<QualitySettings, int, int>& QualitySettings::ActiveQualityLevelChanged() {
    return State().changed;
}

}  // namespace engine
