/*
 * Switches the owning object off when an animation event names DisableObjectAnimationEvent; events
 * with another function name are ignored.
 */
#include "ui/GameEngineDisableObjectAnimationEvent.h"

#include "engine/core/SceneObject.h"

namespace courtrover {

void GameEngineDisableObjectAnimationEvent::DisableObjectAnimationEvent() {
    Owner().SetActive(false);
}

void GameEngineDisableObjectAnimationEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "DisableObjectAnimationEvent") DisableObjectAnimationEvent();
}

}  // namespace courtrover
