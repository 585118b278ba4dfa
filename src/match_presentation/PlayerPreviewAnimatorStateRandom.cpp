/*
 * Reads its parameter name and variants from the behaviour's settings, then on each state entry
 * sets a random variant and raises the idle event.
 */
#include "match_presentation/PlayerPreviewAnimatorStateRandom.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace courtrover {

void PlayerPreviewAnimatorStateRandom::Configure(const engine::BehaviourSettings& settings) {
    parameterName = settings.GetString("parameterName");
    states = settings.GetIntArray("states");
}

void PlayerPreviewAnimatorStateRandom::OnStateEnter(engine::Animator& animator,
                                                    const engine::AnimatorStateInfo& /*stateInfo*/,
                                                    int /*layerIndex*/) {
    // Without variants the parameter keeps its value.
    if (!states.empty())
        animator.SetInteger(
            parameterName,
            states[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(states.size())))]);
    // Raised even without variants, and after the parameter is set. The event is static, so
    // listeners hear every instance.
    onEnterIdleAnimation.Raise();
}

}  // namespace courtrover
