#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"

namespace courtrover {

// Switches its own object off; animations call it as an event at their end.
class GameEngineDisableObjectAnimationEvent : public engine::Component,
                                              public engine::IAnimationEventReceiver {
public:
    void DisableObjectAnimationEvent();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace courtrover
