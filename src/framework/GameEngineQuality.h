/*
 * Separates remembering a graphics choice from putting it into effect. The instance setters keep
 * the choice and its copy in the save, while the static Apply methods hand a value straight to the
 * engine and need no instance. Components derived from GameEngineOnQuality take the level from the
 * engine as they awake; to follow later changes they must listen to OnQualityChanged.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/QualitySettings.h"
#include "framework/GameEngineQualitySetting.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The user's graphics choices: the engine quality level, the render resolution step and the performance
// mode. Defaults for the device on the first start, kept in the local save; the resolution step and the
// performance mode take effect when a scene applies them.
class GameEngineQuality : public GameEngineSingleton<GameEngineQuality> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // Names of the entries in the local save. Renaming one loses the stored choice: level and
    // resolution fall back to the device's defaults, the performance mode to 0, which is
    // FullPerformance.
    static constexpr const char* kGraphicsQualityKey = "GraphicsQuality";
    static constexpr const char* kGraphicsResolutionKey = "GraphicsResolution";
    static constexpr const char* kPerformanceModeKey = "PerformanceMode";

    GameEngineQualitySetting defaultQualitySettingAndroid{QualityLevel::Medium, QualityResolution::Medium};
    GameEngineQualitySetting defaultQualitySettingAndroidTV{QualityLevel::High, QualityResolution::High};
    int maxQualityLevel = 2;
    PerformanceMode performanceMode = PerformanceMode::FullPerformance;
    // Landscape: the larger side first.
    engine::Vector2 nativeResolution;
    int nativeRefreshRate = 0;
    float aspectRatio = 1.0f;
    // The chosen step, not the scale in use: the render scale changes only through
    // ApplyResolution.
    QualityResolution currentQualityResolution = QualityResolution::High;

    // Raised for a new level and for a new resolution step alike, even when the value is the same
    // as before, but not for the performance mode.
    static engine::Event<GameEngineQuality>& OnQualityChanged();

    void SetQualityLevel(QualityLevel level);
    // With save false the step changes for this run and the stored one stays.
    void SetResolution(QualityResolution resolution, bool save);
    static void ApplyResolution(QualityResolution resolution);
    void SetPerformanceMode(PerformanceMode mode);
    static void ApplyPerformanceMode(PerformanceMode mode);
    void NextQualityLevel(bool alsoSetResolution);
    static int GetQualityLevel();
    static QualityLevel GetQualityLevelEnum();
    static std::string GetQualityLevelName();
    QualityResolution GetResolution() const { return currentQualityResolution; }
    static void ApplyShaderLOD(int low, int medium, int high);
    // This and the similar pairs below pass straight through to the engine: nothing is stored, no
    // event is raised, and Awake does not restore them.
    static void ApplyTextureQuality(int limit) { engine::QualitySettings::SetMasterTextureLimit(limit); }
    static int GetTextureQuality() { return engine::QualitySettings::MasterTextureLimit(); }
    static void ApplyAnisotropicFiltering(engine::AnisotropicFiltering mode) {
        engine::QualitySettings::SetAnisotropicFiltering(mode);
    }
    static engine::AnisotropicFiltering GetAnisotropicFiltering() {
        return engine::QualitySettings::GetAnisotropicFiltering();
    }
    static void ApplyLODBias(float bias) { engine::QualitySettings::SetLodBias(bias); }
    static float GetLODBias() { return engine::QualitySettings::LodBias(); }
    static void ApplyParticleRaycastBudget(int budget) {
        engine::QualitySettings::SetParticleRaycastBudget(budget);
    }
    static int GetParticleRaycastBudget() { return engine::QualitySettings::ParticleRaycastBudget(); }
    static void ApplySkinWeights(engine::SkinWeights weights) {
        engine::QualitySettings::SetSkinWeights(weights);
    }
    static engine::SkinWeights GetSkinWeights() { return engine::QualitySettings::GetSkinWeights(); }

    void Awake() override;

private:
    void AutoChooseQualityLevel(bool qualityMissing, bool resolutionMissing);
};

// Hears the quality level once, when created; the base does nothing with it.
class GameEngineOnQuality : public engine::Component {
public:
    // A derived class that overrides Awake must call this one, or its OnQuality is not called.
    void Awake() override { OnQuality(GameEngineQuality::GetQualityLevelEnum()); }
    virtual void OnQuality(QualityLevel /*qualityLevel*/) {}
};

}  // namespace courtrover
