/*
 * Chooses which idle animation a character shows each time its animator enters the idle state.
 * Configure fills the parameter name and the three variant lists from the behaviour's settings;
 * OnStateEnter then reads the Stick on the animator's own object, selects one list and writes a
 * random entry of it into the animator.
 */
#include "match/IdleStateMachineBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "match/Stick.h"

namespace courtrover {

void IdleStateMachineBehaviour::Configure(const engine::BehaviourSettings& settings) {
    parameterName = settings.GetString("parameterName");
    states = settings.GetIntArray("states");
    statesIngame = settings.GetIntArray("statesIngame");
    statesDefending = settings.GetIntArray("statesDefending");
}

void IdleStateMachineBehaviour::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/) {
    // An object without a Stick gets the plain states. Defending is tested first, so a character
    // who both defends and is concentrated gets a defending variant.
    const Stick* character = animator.Owner().GetComponent<Stick>();
    const std::vector<int>& variants = character && (character->defend != 0 || character->guarding)
                                           ? statesDefending
                                       : character && character->IsConcentrated() ? statesIngame
                                                                                  : states;
    // Without variants the parameter keeps its value.
    if (variants.empty()) return;
    animator.SetInteger(
        parameterName,
        variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))]);
}

void IdleStateMachineBehaviour::Register() {
    engine::StateMachineBehaviours::Register<IdleStateMachineBehaviour>(kName);
}

}  // namespace courtrover
