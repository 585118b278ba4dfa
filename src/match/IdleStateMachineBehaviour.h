#pragma once

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace courtrover {

// Picks the idle variant a court character stands in: on entering the idle state it sets the animator's
// integer parameterName to a random entry of one of three lists: statesDefending while the character marks
// somebody or blocks the path to the basket, statesIngame while he is concentrated on play, else states.
class IdleStateMachineBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "IdleStateMachineBehaviour";

    std::string parameterName;
    std::vector<int> states;
    std::vector<int> statesIngame;
    std::vector<int> statesDefending;

    void Configure(const engine::BehaviourSettings& settings) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    // Registers the behaviour under its name for the characters' controller.
    static void Register();
};

}  // namespace courtrover
