/*
 * Copies the bubble template under the effect while it plays, drawing a new random wait after each
 * copy. The effect keeps no list of its bubbles: each destroys itself when its animation event
 * arrives, and Reset clears the children.
 */
#include "ui/BloopEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

void Bloop::SetColor(engine::Color color) {
    if (image) image->SetColor(color);
}

void Bloop::OnBloopFinished() {
    engine::Destroy(Owner());
}

void Bloop::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnBloopFinished") OnBloopFinished();
}

void BloopEffect::Awake() {
    if (playOnAwake) Play();
}

void BloopEffect::Update() {
    if (!isPlaying) return;
    timeSinceLastBloop += engine::Time::DeltaTime();
    // The wait starts at 0, so the first bubble comes at the first update after Play. Stop leaves
    // both times alone, and a later Play resumes the remaining wait.
    if (timeSinceLastBloop < timeUntilNextBloop) return;
    if (templateBloop) {
        engine::SceneObject& bubble = engine::Instantiate(*templateBloop, &GetTransform());
        if (auto* animator = bubble.GetComponent<engine::Animator>(); animator && speed != 1)
            animator->SetSpeed(speed);
    }
    timeSinceLastBloop = 0;
    timeUntilNextBloop = engine::Random::Range(timeUntilNextBloopMin, timeUntilNextBloopMax);
}

void BloopEffect::Reset() {
    Stop();
    GameEngineMisc::DestroyChildObjects(GetTransform(), false, false);
}

}  // namespace courtrover
