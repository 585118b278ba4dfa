#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace courtrover {

// On the screen controller's open state: reports entering it and, once per entry, reaching its end.
class GameEngineMenuAnimationBehaviourOpen : public engine::StateMachineBehaviour {
public:
    bool didOpen = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};

// On the close state: reports entering and leaving it.
class GameEngineMenuAnimationBehaviourClose : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// Registers both behaviours under the names the screen controller uses.
void RegisterMenuAnimationBehaviours();

}  // namespace courtrover
