#include "ui/PanelAnimation.h"

#include <exception>
#include <string>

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
            added.SetPlayAutomatically(false);
            animation = &added;
        }
    }
    return *animation;
}

void PanelAnimation::Animate(std::function<void()> onUpdate, std::function<void()> onFinished) {
    onAnimationUpdate = std::move(onUpdate);
    onAnimationFinished = std::move(onFinished);
    if (!Owner().ActiveInHierarchy() || !animationClip) return;
    engine::Animation& player = ClipPlayer();
    const std::string& name = animationClip->name;
    player.AddClip(*animationClip);
    player.SetDefaultClip(name);
    if (normalizeChildNames) {
        engine::Transform& root = rootTransform ? *rootTransform : GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i)
            root.GetChild(i)->Owner().SetName("Node" + std::to_string(i + 1));
    }
    if (playOnceOnly && didPlay) return;
    didPlay = true;
    isPlaying = true;
    player.Rewind(name);
    player.Play(name);
    if (engine::AnimationState* state = player.GetState(name)) state->SetSpeed(speed);
}

void PanelAnimation::LateUpdate() {
    if (!isPlaying) return;
    if (onAnimationUpdate) onAnimationUpdate();
    if (animation && animationClip && animation->IsPlaying(animationClip->name)) return;
    isPlaying = false;
    if (onAnimationFinished) onAnimationFinished();
}

void PanelAnimation::OnDisable() {
    if (!isPlaying || !animationClip ||
        !GameEngineMisc::IsSafeToPerformOnThis(engine::Ref<PanelAnimation>(this)))
        return;
    try {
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
