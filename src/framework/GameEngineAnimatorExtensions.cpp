#include "framework/GameEngineAnimatorExtensions.h"

#include "engine/anim/Animator.h"

namespace courtrover {

engine::Wait GameEngineAnimatorExtensions::PlayAndWaitForAnimation(engine::Animator& animator,
                                                                   std::string_view animation) {
    animator.Play(animation);
    return WaitForAnimation(animator);
}

engine::Wait GameEngineAnimatorExtensions::WaitForAnimation(engine::Animator& animator) {
    // A tiny step makes a requested state current, so that its length and time can be read.
    animator.Advance(0.00001f);
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    return engine::WaitSeconds(info.length - info.length * info.normalizedTime);
}

}  // namespace courtrover
