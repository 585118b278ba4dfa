#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace courtrover {

// The direction arrow under the controlled character; it grows while a pass or shoot button is held.
class StickArrow : public engine::Component {
public:
    engine::Ref<engine::Transform> arrow;
    // Kept hidden.
    engine::Ref<engine::Transform> arrow3D;
    engine::Ref<engine::SpriteRenderer> spriteRendererArrow;
    // The arrow's direction in degrees; the user's pass aiming reads it.
    float arrowEulerAngleY = 0;
    engine::Vector3 scaleArrow;
    engine::Color startColor;
    std::shared_ptr<engine::Material> materialArrow3D;
    // Not used by the drawing.
    engine::Color button1Color, button2Color, targetColor;

    void ResetColor();
    // Narrower when pointing sideways, longer and wider while a button is held.
    void SetScale(float grow, float deg);

    void Awake() override;
};

}  // namespace courtrover
