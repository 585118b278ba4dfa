/*
 * Scales a particle system's settings by the local scale of a parent canvas. TakeParts has to run
 * first, because it finds the parts and fills the _scaleParent that the later steps read; the
 * shape step also needs _shapeSize. Size and gravity are worked out from the given originals and
 * not from the system's current values, so enabling the object again does not compound the scale.
 */
#include "ui/UIParticleScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace courtrover {

namespace {

// Takes the own rect and particle system when not yet known, and answers the parent canvas's scale (x, y);
// false without a parent canvas.
bool TakeParts(engine::Component& self, engine::Ref<engine::RectTransform>& rect,
               engine::Ref<engine::ParticleSystem>& system, const engine::Ref<engine::RectTransform>& parent,
               engine::Vector2& scaleParent) {
    if (!rect) rect = self.Owner().GetRectTransform();
    if (!system) system = self.Owner().GetComponent<engine::ParticleSystem>();
    if (!parent) return false;
    const engine::Vector3 scale = parent->LocalScale();
    scaleParent = {scale.x, scale.y};
    return true;
}

void ChangeGravity(engine::ParticleSystem* system, float gravityModifierOriginal, float scaleX) {
    // An original of 0 means not given; multiplying it would switch the system's own gravity off.
    if (system && gravityModifierOriginal != 0)
        system->Main().gravityModifier = gravityModifierOriginal * scaleX;
}

}  // namespace

void UIParticleScaler::ScaleParticleSystem() {
    if (!TakeParts(*this, _rectTransform, _particleSystem, parentCanvasRectTransform, _scaleParent)) return;
    _shapeSize = GetRectTransformSize();
    ChangeParticleSystemShape();
    ChangeParticleSystemAnimationCurve();
    // Gravity and particle size follow only the x scale, while the shape uses x and y.
    ChangeGravity(_particleSystem.Get(), gravityModifierOriginal, _scaleParent.x);
}

engine::Vector2 UIParticleScaler::GetRectTransformSize() const {
    if (!_rectTransform) return {};
    const engine::Rect rect = _rectTransform->GetRect();
    // A rect of 200 by 100 under a canvas scale of 0.5 gives 100 by 50.
    return {rect.width * _scaleParent.x, rect.height * _scaleParent.y};
}

void UIParticleScaler::ChangeParticleSystemShape() {
    if (_particleSystem) _particleSystem->Shape().scale = {_shapeSize.x, _shapeSize.y, 0};
}

void UIParticleScaler::ChangeParticleSystemAnimationCurve() {
    // The curve stays; only its multiplier follows the canvas.
    if (_particleSystem && particleSizeOriginal != 0)
        _particleSystem->SizeOverLifetime().sizeMultiplier = particleSizeOriginal * _scaleParent.x;
}

void UIParticleGravityModifier::ScaleParticleSystem() {
    if (!TakeParts(*this, _rectTransform, _particleSystem, parentCanvasRectTransform, _scaleParent)) return;
    ChangeGravity(_particleSystem.Get(), gravityModifierOriginal, _scaleParent.x);
}

}  // namespace courtrover
