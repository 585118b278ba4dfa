#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light of the scene; it shines along its object's forward axis (spot and directional lights).
class Light : public Component {
public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
    // How far point and spot lights reach.
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range < 0 ? 0 : range; }
    // The full opening of a spot light's cone, in degrees.
    float SpotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees);
    LightShadows Shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength);
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // The enabled lights of this type on active objects that light the layer.
    static std::vector<Light*> GetLights(LightType type, int layer);

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1;
    float range_ = 10;
    float spotAngle_ = 30;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1;
    int cullingMask_ = -1;
};

}  // namespace engine
