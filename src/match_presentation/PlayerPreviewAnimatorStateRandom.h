#pragma once

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Event.h"

namespace courtrover {

// Picks a random idle variant for the menu previews: on entering its state it sets the animator's integer
// parameterName to a random entry of states, and tells whoever listens (the equipment screen, while it is
// open) that an idle animation starts.
class PlayerPreviewAnimatorStateRandom : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "PlayerPreviewAnimatorStateRandom";
    static inline engine::Event<PlayerPreviewAnimatorStateRandom> onEnterIdleAnimation;

    std::string parameterName;
    std::vector<int> states;

    void Configure(const engine::BehaviourSettings& settings) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace courtrover
