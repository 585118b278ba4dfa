/*
 * Restores the player's level, resolution step and performance mode from the local save, and fills
 * in a level or step that is absent with the device's defaults. SetQualityLevel reaches the engine
 * at once; the other two setters only record the choice until ApplyResolution or
 * ApplyPerformanceMode is called with it. Without a storage instance choices last only for the
 * run.
 */
#include "framework/GameEngineQuality.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/FrameRate.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

struct QualityEvents {
    engine::Event<GameEngineQuality> changed;
};

// Null while no storage exists, so each caller tests the pointer before using it.
GameEnginePropertyList* Saved() {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    return storage ? &storage->plist : nullptr;
}

constexpr int kBatteryFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

engine::Event<GameEngineQuality>& GameEngineQuality::OnQualityChanged() {
    return engine::Engine::Current().Service<QualityEvents>().changed;
}

// The two graphics choices are looked up separately: with level 2 stored and no resolution, High
// is restored and only the resolution comes from the defaults. The level goes first, so listeners
// to its event still see the earlier resolution; the second event follows it.
void GameEngineQuality::Awake() {
    const engine::Resolution screen = engine::Screen::CurrentResolution();
    nativeResolution = {static_cast<float>(std::max(screen.width, screen.height)),
                        static_cast<float>(std::min(screen.width, screen.height))};
    nativeRefreshRate = screen.refreshRate;
    GameEnginePropertyList* saved = Saved();
    const bool qualityStored = saved && saved->ContainsKey(kGraphicsQualityKey);
    const bool resolutionStored = saved && saved->ContainsKey(kGraphicsResolutionKey);
    // Assigned directly, because SetPerformanceMode would also make the storage save during
    // start-up.
    if (saved) performanceMode = static_cast<PerformanceMode>(saved->getInt(kPerformanceModeKey, 0));
    if (qualityStored) SetQualityLevel(static_cast<QualityLevel>(saved->getInt(kGraphicsQualityKey)));
    if (resolutionStored)
        SetResolution(static_cast<QualityResolution>(saved->getInt(kGraphicsResolutionKey)), true);
    if (!qualityStored || !resolutionStored) AutoChooseQualityLevel(!qualityStored, !resolutionStored);
}

// A missing device instance counts as no TV. The setters write the defaults into the save's
// dictionary, where they then count as stored choices.
void GameEngineQuality::AutoChooseQualityLevel(bool qualityMissing, bool resolutionMissing) {
    GameEngineDevice* device = GameEngineDevice::Instance();
    const GameEngineQualitySetting& defaults =
        device && device->IsAndroidTV() ? defaultQualitySettingAndroidTV : defaultQualitySettingAndroid;
    if (qualityMissing) SetQualityLevel(defaults.qualityLevel);
    if (resolutionMissing) SetResolution(defaults.qualityResolution, true);
}

// Listeners run before the level is written, so one that reads the save still finds the old
// number.
void GameEngineQuality::SetQualityLevel(QualityLevel level) {
    engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
    OnQualityChanged().Raise();
    if (GameEnginePropertyList* saved = Saved())
        saved->setInt(kGraphicsQualityKey, static_cast<int32_t>(level));
}

void GameEngineQuality::SetResolution(QualityResolution resolution, bool save) {
    currentQualityResolution = resolution;
    OnQualityChanged().Raise();
    if (!save) return;
    if (GameEnginePropertyList* saved = Saved())
        saved->setInt(kGraphicsResolutionKey, static_cast<int32_t>(resolution));
}

void GameEngineQuality::ApplyResolution(QualityResolution resolution) {
    switch (resolution) {
        case QualityResolution::Low:
            engine::RenderPipeline::SetRenderScale(0.5f);
            return;
        case QualityResolution::Medium:
            engine::RenderPipeline::SetRenderScale(0.75f);
            return;
        case QualityResolution::High:
            engine::RenderPipeline::SetRenderScale(1.0f);
            return;
    }
}

void GameEngineQuality::SetPerformanceMode(PerformanceMode mode) {
    performanceMode = mode;
    if (GameEngineStorage* storage = GameEngineStorage::Instance()) {
        storage->plist.setInt(kPerformanceModeKey, static_cast<int32_t>(mode));
        storage->Save(true);
    }
}

// Reapplying the level comes first, so that the frame rate and vsync set below have the last word.
// No change event is raised.
void GameEngineQuality::ApplyPerformanceMode(PerformanceMode mode) {
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::GetQualityLevel(), false);
    if (mode == PerformanceMode::SaveBattery) {
        engine::FrameRate::SetTarget(kBatteryFrameRate);
        engine::QualitySettings::SetVSyncCount(0);
    } else {
        engine::FrameRate::SetTarget(kFullFrameRate);
    }
}

// Wraps from High to Low: (2 + 1) % 3 is 0. The resolution takes the new level's number, not its
// own next step, so both match afterwards.
void GameEngineQuality::NextQualityLevel(bool alsoSetResolution) {
    const int next = (GetQualityLevel() + 1) % 3;
    SetQualityLevel(static_cast<QualityLevel>(next));
    if (alsoSetResolution) SetResolution(static_cast<QualityResolution>(next), true);
}

// The clamp keeps the result a valid index for ApplyShaderLOD's three entries; an engine level of
// 5 counts as 2.
int GameEngineQuality::GetQualityLevel() {
    return std::clamp(engine::QualitySettings::GetQualityLevel(), 0, 2);
}

QualityLevel GameEngineQuality::GetQualityLevelEnum() {
    return static_cast<QualityLevel>(engine::QualitySettings::GetQualityLevel());
}

std::string GameEngineQuality::GetQualityLevelName() {
    switch (GetQualityLevel()) {
        case 0:
            return "Low";
        case 1:
            return "Medium";
        default:
            return "High";
    }
}

// Zero leaves the limit alone for that level: with (200, 0, 600) at Medium, the limit set earlier
// stays.
void GameEngineQuality::ApplyShaderLOD(int low, int medium, int high) {
    const int lods[] = {low, medium, high};
    const int lod = lods[GetQualityLevel()];
    if (lod != 0) engine::Shader::SetGlobalMaximumLOD(lod);
}

}  // namespace courtrover
