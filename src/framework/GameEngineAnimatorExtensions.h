#pragma once

#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace courtrover {

// Waits for the end of an animator state, in the animator's scaled time.
struct GameEngineAnimatorExtensions {
    // Plays the state, lets it take effect, then waits what is left of the current state of layer 0.
    static engine::Wait PlayAndWaitForAnimation(engine::Animator& animator, std::string_view animation);
    static engine::Wait WaitForAnimation(engine::Animator& animator);
};

}  // namespace courtrover
