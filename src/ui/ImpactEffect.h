#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace courtrover {

// A short random shake of an interface object, as after a heavy reward lands: the object is moved under
// the effect, whose own position follows two curves of dying random offsets, and goes back when the shake
// ends.
class ImpactEffect : public engine::Component {
public:
    engine::Ref<engine::Transform> originalParent;
    engine::Ref<engine::Transform> impactObject;
    // Where the shaken object stood among its siblings, which it takes again when the shake ends.
    int originalSiblingIndex = -1;
    bool isRunnung = false;
    float lifeTime = 0;
    // The time of the curves' last key.
    float effectTime = 0;
    engine::AnimationCurve animationCurveX;
    engine::AnimationCurve animationCurveY;

    // Screens shake with strength 45 to 65 over 15 to 20 keys.
    void StartEffect(engine::Transform& impactObject, engine::Transform* originalParent, float strength,
                     int frameCount);
    void StopEffect();

    void Update() override;

private:
    // frameCount keys 0.015 to 0.03 s apart whose offsets are drawn within a reach that starts at the
    // strength and shrinks by strength / frameCount / 1.5 a key, each key smoothed along the segment that
    // ends at it.
    void SetUpAnimationCurve(float strength, int frameCount);
};

}  // namespace courtrover
