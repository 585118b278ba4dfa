/*
 * Plays one clip over a popup's rows and drives two callbacks from it. Animate stores the
 * callbacks, hands the clip to the object's clip player and sets isPlaying; LateUpdate then
 * reports each frame until the player has stopped, and after that the end. The tracks made by
 * RowsGrowingIn find their rows by the names Animate gives the children.
 */
#include "ui/PanelAnimation.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/AnimatedProperty.h"
#include "engine/math/AnimationCurve.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

engine::Animation& PanelAnimation::ClipPlayer() {
    if (!animation) {
        animation = Owner().GetComponent<engine::Animation>();
        if (!animation) {
            auto& added = Owner().AddComponent<engine::Animation>();
            // An added player must not start by itself; Animate decides when the clip runs.
            added.SetPlayAutomatically(false);
            animation = &added;
        }
    }
    return *animation;
}

void PanelAnimation::Animate(std::function<void()> onUpdate, std::function<void()> onFinished) {
    onAnimationUpdate = std::move(onUpdate);
    onAnimationFinished = std::move(onFinished);
    // Leaving here or at the playOnceOnly test starts no run, but a run already under way goes on
    // with the callbacks just stored.
    if (!Owner().ActiveInHierarchy() || !animationClip) return;
    engine::Animation& player = ClipPlayer();
    const std::string& name = animationClip->name;
    player.AddClip(*animationClip);
    player.SetDefaultClip(name);
    if (normalizeChildNames) {
        engine::Transform& root = rootTransform ? *rootTransform : GetTransform();
        // Names count from 1 in the present child order and are given again at each call, so rows
        // added or moved since the last one match their tracks.
        for (int i = 0; i < root.ChildCount(); ++i)
            root.GetChild(i)->Owner().SetName("Node" + std::to_string(i + 1));
    }
    if (playOnceOnly && didPlay) return;
    didPlay = true;
    isPlaying = true;
    player.Rewind(name);
    player.Play(name);
    if (engine::AnimationState* state = player.GetState(name)) state->SetSpeed(speed);
    // The rows stand at the clip's start in this very frame, not at their places until its first advance.
    player.Sample();
}

engine::AnimationClip PanelAnimation::RowsGrowingIn(std::string name, int rows, float rowSeconds,
                                                    float stagger) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    // The last row starts after rows - 1 staggers: four rows of 0.3 s with a stagger of 0.1 s give
    // 3 * 0.1 + 0.3 = 0.6 s. With no rows the clip has no curves and lasts rowSeconds.
    clip.length = static_cast<float>(std::max(rows - 1, 0)) * stagger + rowSeconds;
    for (int row = 0; row < rows; ++row) {
        const float start = static_cast<float>(row) * stagger;
        const engine::AnimationCurve grow =
            engine::AnimationCurve::EaseInOut(start, 0, start + rowSeconds, 1);
        for (const char* axis : {"localScale.x", "localScale.y"})
            clip.curves.push_back(
                {"Node" + std::to_string(row + 1), engine::AnimatedProperty::Find("Transform", axis), grow});
    }
    return clip;
}

void PanelAnimation::LateUpdate() {
    if (!isPlaying) return;
    if (onAnimationUpdate) onAnimationUpdate();
    // The update callback has run by now, so it also gets the frame in which the player is found
    // stopped.
    if (animation && animationClip && animation->IsPlaying(animationClip->name)) return;
    // Cleared before the callback, so that a finish handler can call Animate again without its new
    // run being switched off.
    isPlaying = false;
    if (onAnimationFinished) onAnimationFinished();
}

void PanelAnimation::OnDisable() {
    if (!isPlaying || !animationClip ||
        !GameEngineMisc::IsSafeToPerformOnThis(engine::Ref<PanelAnimation>(this)))
        return;
    try {
        // Reads the stored reference rather than calling ClipPlayer, which could add a component
        // to an object being switched off.
        engine::Animation* player = animation.Get();
        engine::AnimationState* state = player ? player->GetState(animationClip->name) : nullptr;
        if (!state) return;
        state->SetTime(state->Length());
        player->Sample();
    } catch (const std::exception&) {
        // The rows stay where they are.
    }
}

}  // namespace courtrover
