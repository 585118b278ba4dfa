#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class ShadowProjection { CloseFit = 0, StableFit = 1 };
enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };
// Bones that may move one vertex.
enum class SkinWeights { None = 0, OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

// The settings of one quality level (project data).
struct QualityLevelSettings {
    std::string name;
    // Multisampling: 0 (off), 2, 4 or 8.
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 40;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    // Splits of the view's depth, 0 to 4.
    int shadowCascades = 2;
    float lodBias = 1;
    int maximumLODLevel = 0;
    // Mip levels skipped on every texture (0: full resolution).
    int masterTextureLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    // Screen refreshes per frame (0: not synchronised).
    int vSyncCount = 0;
    int particleRaycastBudget = 256;
    SkinWeights skinWeights = SkinWeights::FourBones;
    int pixelLightCount = 2;
};

// The quality levels of the project and the current one, for the running engine. Changing the level takes
// every setting of the new level; without applyExpensiveChanges the anti-aliasing stays as it was, since
// changing it means rebuilding the render targets. The current settings can also be changed one by one;
// the next level change replaces them again. Headless the project has three levels, "Low", "Medium" and
// "High", and starts at "High".
class QualitySettings {
public:
    static const std::vector<QualityLevelSettings>& Levels();
    // Replaces the levels (project data) and makes current one of them.
    static void SetLevels(std::vector<QualityLevelSettings> levels, int current);
    static std::vector<std::string> Names();

    static int GetQualityLevel();
    // The index is kept within the levels. Raises ActiveQualityLevelChanged when the level changes.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);

    static int AntiAliasing();
    static void SetAntiAliasing(int samples);
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality shadows);
    static ShadowResolution GetShadowResolution();
    static void SetShadowResolution(ShadowResolution resolution);
    static ShadowProjection GetShadowProjection();
    static void SetShadowProjection(ShadowProjection projection);
    static int ShadowCascades();
    // 0 to 4.
    static void SetShadowCascades(int cascades);
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    static float LodBias();
    static void SetLodBias(float bias);
    static int MaximumLODLevel();
    static void SetMaximumLODLevel(int level);
    static int MasterTextureLimit();
    static void SetMasterTextureLimit(int limit);
    static AnisotropicFiltering GetAnisotropicFiltering();
    static void SetAnisotropicFiltering(AnisotropicFiltering filtering);
    static int VSyncCount();
    // 0 to 4.
    static void SetVSyncCount(int count);
    static int ParticleRaycastBudget();
    static void SetParticleRaycastBudget(int budget);
    static SkinWeights GetSkinWeights();
    static void SetSkinWeights(SkinWeights weights);
    static int PixelLightCount();
    static void SetPixelLightCount(int count);

    // The previous and the new level.
    static Event<QualitySettings, int, int>& ActiveQualityLevelChanged();
};

}  // namespace engine
