/*
 * Passes an animator's open and close states on to the screen on the same object as four steps:
 * open, opened, close and closed. Entering and leaving are reported straight from the state
 * callbacks, while the end of opening is found by polling the state's time on each update. That
 * completion is kept twice, in didOpen for the once-only test here and in the animator's DidOpen
 * parameter.
 */
#include "ui/MenuAnimationBehaviours.h"

#include "engine/anim/Animator.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {
// Null when the animator's object carries no GameEngineMenu. Each caller tests for that, and the
// open state's flags are still kept without a screen.
GameEngineMenu* ScreenOf(engine::Animator& animator) {
    return animator.GetComponent<GameEngineMenu>();
}
}  // namespace

void GameEngineMenuAnimationBehaviourOpen::OnStateEnter(engine::Animator& animator,
                                                        const engine::AnimatorStateInfo& /*stateInfo*/,
                                                        int /*layerIndex*/) {
    if (auto* screen = ScreenOf(animator)) screen->_OnMenuOpen();
    // Both flags are cleared on every entry, so a screen opened a second time reports its end
    // again.
    didOpen = false;
    animator.SetBool("DidOpen", false);
}

void GameEngineMenuAnimationBehaviourOpen::OnStateUpdate(engine::Animator& animator,
                                                         const engine::AnimatorStateInfo& stateInfo,
                                                         int /*layerIndex*/) {
    // Once per entry, even when the open clip loops.
    if (stateInfo.normalizedTime < 1.0f || didOpen) return;
    // The screen's open step sees the open state as not yet completed.
    if (auto* screen = ScreenOf(animator)) screen->_OnMenuOpened();
    didOpen = true;
    animator.SetBool("DidOpen", true);
}

void GameEngineMenuAnimationBehaviourClose::OnStateEnter(engine::Animator& animator,
                                                         const engine::AnimatorStateInfo& /*stateInfo*/,
                                                         int /*layerIndex*/) {
    if (auto* screen = ScreenOf(animator)) screen->_OnMenuClose();
}

void GameEngineMenuAnimationBehaviourClose::OnStateExit(engine::Animator& animator,
                                                        const engine::AnimatorStateInfo& /*stateInfo*/,
                                                        int /*layerIndex*/) {
    if (auto* screen = ScreenOf(animator)) screen->_OnMenuClosed();
}

void RegisterMenuAnimationBehaviours() {
    // The string is the key a behaviour is registered under, so renaming a class must leave it as
    // it is unless the controller changes too.
    engine::StateMachineBehaviours::Register<GameEngineMenuAnimationBehaviourOpen>(
        "GameEngineMenuAnimationBehaviourOpen");
    engine::StateMachineBehaviours::Register<GameEngineMenuAnimationBehaviourClose>(
        "GameEngineMenuAnimationBehaviourClose");
}

}  // namespace courtrover
