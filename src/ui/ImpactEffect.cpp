/*
 * Shakes an object by carrying it as a child. StartEffect takes the object over and builds two
 * offset curves, Update moves the effect along them by elapsed time, and StopEffect centres the
 * effect and hands the object back. isRunnung guards the last two, so stopping twice or updating
 * while idle does nothing.
 */
#include "ui/ImpactEffect.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace courtrover {

void ImpactEffect::StartEffect(engine::Transform& shaken, engine::Transform* parent, float strength,
                               int frameCount) {
    lifeTime = 0;
    effectTime = 0;
    if (engine::RectTransform* rect = Owner().GetRectTransform())
        rect->SetSizeDelta(
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    impactObject = &shaken;
    originalParent = parent;
    // Read before the object changes parent, since afterwards the index would be its place under
    // the effect.
    originalSiblingIndex = shaken.GetSiblingIndex();
    // Passing true keeps the object's place in the world, so it does not jump when it changes
    // parent.
    shaken.SetParent(&GetTransform(), true);
    SetUpAnimationCurve(strength, frameCount);
    isRunnung = true;
}

void ImpactEffect::SetUpAnimationCurve(float strength, int frameCount) {
    std::vector<engine::Keyframe> keysX;
    std::vector<engine::Keyframe> keysY;
    float time = 0;
    float reach = strength;
    for (int k = 0; k < frameCount; ++k) {
        keysX.push_back({time, engine::Random::Range(-reach, reach), 0, 0});
        keysY.push_back({time, engine::Random::Range(-reach, reach), 0, 0});
        // Ends as the last key's time: 20 keys have 19 gaps, so the shake lasts 0.285 to 0.57 s.
        // With no keys it stays 0 and the first Update ends the effect.
        effectTime = time;
        if (k + 1 < frameCount) time += engine::Random::Range(0.015f, 0.03f);
        // Strength 60 over 20 keys loses 2 a key, so the last key is drawn within 22.
        reach -= strength / static_cast<float>(frameCount) / 1.5f;
    }
    animationCurveX = engine::AnimationCurve(keysX);
    animationCurveY = engine::AnimationCurve(keysY);
    // A second pass, because smoothing a key needs its neighbours to be in the curve already.
    for (int k = 0; k < frameCount; ++k) {
        animationCurveX.SmoothTangents(k, 1);
        animationCurveY.SmoothTangents(k, 1);
    }
}

void ImpactEffect::Update() {
    if (!isRunnung) return;
    lifeTime += engine::Time::DeltaTime();
    if (lifeTime >= effectTime) {
        StopEffect();
        return;
    }
    GetTransform().SetLocalPosition(
        {animationCurveX.Evaluate(lifeTime), animationCurveY.Evaluate(lifeTime), 0});
}

void ImpactEffect::StopEffect() {
    if (!isRunnung) return;
    isRunnung = false;
    // Centred before the object leaves: it keeps its world position on leaving, so an offset still
    // present here would stay with it.
    GetTransform().SetLocalPosition({});
    engine::Transform* shaken = impactObject.Get();
    // The object may have been destroyed during the shake; then there is nothing to hand back.
    if (!shaken) return;
    shaken->SetParent(originalParent.Get(), true);
    // Back under what was drawn over it before, not over the rest of its screen.
    if (originalSiblingIndex >= 0) shaken->SetSiblingIndex(originalSiblingIndex);
}

}  // namespace courtrover
