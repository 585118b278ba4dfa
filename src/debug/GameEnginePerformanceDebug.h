#pragma once

#include <string>

#include "debug/FrameRateSmoothing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

// A test scene's panel: a frame-rate readout, and buttons that step the engine's shadow and vertical-sync
// settings, each showing the engine's value after the change.
class GameEnginePerformanceDebug : public engine::Component {
public:
    engine::Ref<engine::Text> textFrameRate;
    engine::Ref<engine::Text> textShadows;
    engine::Ref<engine::Text> textShadowResolution;
    engine::Ref<engine::Text> textShadowCascades;
    engine::Ref<engine::Text> textShadowProjection;
    engine::Ref<engine::Text> textVSync;

    void Awake() override;
    void Update() override;

    // The buttons; each plays the click sound first.
    // Off becomes hard shadows only; any other setting off.
    void OnShadowsClicked();
    // Low → medium → high → very high → low.
    void OnShadowResolutionClicked();
    // Close fit ↔ stable fit.
    void OnShadowProjectionClicked();
    // 0 → 1 → 2 → 4 → 0; any other count stays.
    void OnShadowCascadesClicked();
    // 0 → 1 → 2 → 0.
    void OnVSyncClicked();

    int VSyncCount() const { return vSyncCount_; }

private:
    void ShowSettings();

    FrameRateSmoothing smoothing_;
    int vSyncCount_ = 0;
};

}  // namespace courtrover
