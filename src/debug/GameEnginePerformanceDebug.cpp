/*
 * Runs a panel of quality switches with a frame-rate line. Awake takes the v-sync count from the
 * engine and fills in the texts; each click handler then plays the click sound, moves one setting
 * to its next value in QualitySettings and rewrites that setting's text. The shadow texts are read
 * back from the engine, so they show what it holds, while v-sync cycles and shows the panel's own
 * copy, vSyncCount_.
 */
#include "debug/GameEnginePerformanceDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"

namespace courtrover {

namespace {

using engine::QualitySettings;

const char* SettingName(engine::ShadowQuality quality) {
    switch (quality) {
        case engine::ShadowQuality::Disable:
            return "Disable";
        case engine::ShadowQuality::HardOnly:
            return "HardOnly";
        case engine::ShadowQuality::All:
            return "All";
    }
    // Reached only by a value outside the named cases, which then shows as an empty text.
    return "";
}

const char* SettingName(engine::ShadowResolution resolution) {
    switch (resolution) {
        case engine::ShadowResolution::Low:
            return "Low";
        case engine::ShadowResolution::Medium:
            return "Medium";
        case engine::ShadowResolution::High:
            return "High";
        case engine::ShadowResolution::VeryHigh:
            return "VeryHigh";
    }
    return "";
}

const char* SettingName(engine::ShadowProjection projection) {
    return projection == engine::ShadowProjection::CloseFit ? "CloseFit" : "StableFit";
}

// Texts left unassigned are skipped, so a scene may hold any part of the panel.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void GameEnginePerformanceDebug::Awake() {
    GameEngine::Initialize();
    // Taken before ShowSettings, which prints this copy.
    vSyncCount_ = QualitySettings::VSyncCount();
    ShowSettings();
}

void GameEnginePerformanceDebug::ShowSettings() {
    Show(textShadows, SettingName(QualitySettings::Shadows()));
    Show(textVSync, "VSYNC " + std::to_string(vSyncCount_));
    Show(textShadowResolution, SettingName(QualitySettings::GetShadowResolution()));
    Show(textShadowCascades, "Cascades " + std::to_string(QualitySettings::ShadowCascades()));
    Show(textShadowProjection, SettingName(QualitySettings::GetShadowProjection()));
}

void GameEnginePerformanceDebug::Update() {
    // Unscaled time keeps the rate real when the time scale is changed.
    smoothing_.AddFrame(engine::Time::UnscaledDeltaTime());
    Show(textFrameRate, std::to_string(smoothing_.Rate()) + " fps");
}

void GameEnginePerformanceDebug::OnShadowsClicked() {
    GameEngineAudio::ClickIfAwake();
    // Anything but Disable, All included, turns shadows off; from there the click gives HardOnly,
    // so All does not come back through this button.
    QualitySettings::SetShadows(QualitySettings::Shadows() == engine::ShadowQuality::Disable
                                    ? engine::ShadowQuality::HardOnly
                                    : engine::ShadowQuality::Disable);
    Show(textShadows, SettingName(QualitySettings::Shadows()));
}

void GameEnginePerformanceDebug::OnShadowResolutionClicked() {
    GameEngineAudio::ClickIfAwake();
    // Steps through the four values by number; after 3 the remainder returns to 0.
    const int next = (static_cast<int>(QualitySettings::GetShadowResolution()) + 1) % 4;
    QualitySettings::SetShadowResolution(static_cast<engine::ShadowResolution>(next));
    Show(textShadowResolution, SettingName(QualitySettings::GetShadowResolution()));
}

void GameEnginePerformanceDebug::OnShadowProjectionClicked() {
    GameEngineAudio::ClickIfAwake();
    QualitySettings::SetShadowProjection(QualitySettings::GetShadowProjection() ==
                                                 engine::ShadowProjection::CloseFit
                                             ? engine::ShadowProjection::StableFit
                                             : engine::ShadowProjection::CloseFit);
    Show(textShadowProjection, SettingName(QualitySettings::GetShadowProjection()));
}

void GameEnginePerformanceDebug::OnShadowCascadesClicked() {
    GameEngineAudio::ClickIfAwake();
    const int count = QualitySettings::ShadowCascades();
    // Clicks run 0, 1, 2, 4 and back to 0; another count, such as 3, is kept as it is.
    const int next = count == 0 ? 1 : count == 1 ? 2 : count == 2 ? 4 : count == 4 ? 0 : count;
    QualitySettings::SetShadowCascades(next);
    Show(textShadowCascades, "Cascades " + std::to_string(QualitySettings::ShadowCascades()));
}

void GameEnginePerformanceDebug::OnVSyncClicked() {
    GameEngineAudio::ClickIfAwake();
    // Runs 0, 1, 2, then (2 + 1) % 3 = 0.
    vSyncCount_ = (vSyncCount_ + 1) % 3;
    engine::Log::Info("set to : " + std::to_string(vSyncCount_));
    QualitySettings::SetVSyncCount(vSyncCount_);
    Show(textVSync, "VSYNC " + std::to_string(vSyncCount_));
}

}  // namespace courtrover
