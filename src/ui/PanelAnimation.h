#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace courtrover {

// Animates a popup's rows in with one clip whose tracks address the rows as "Node1", "Node2", ... (the
// children of the root renamed so, in child order), reporting every frame of it and its end.
class PanelAnimation : public engine::Component {
public:
    std::optional<engine::AnimationClip> animationClip;
    float speed = 1;
    bool normalizeChildNames = true;
    bool playOnceOnly = false;
    bool didPlay = false;
    bool isPlaying = false;
    // Its own transform when not set.
    engine::Ref<engine::Transform> rootTransform;
    // The clip player, found on the object or added.
    engine::Ref<engine::Animation> animation;
    std::function<void()> onAnimationFinished;
    std::function<void()> onAnimationUpdate;

    // A clip of `rows` rows ("Node1"...) that grow in turn from nothing to their size, each over rowSeconds
    // and each `stagger` seconds after the one above; rows past the last it names show at once.
    static engine::AnimationClip RowsGrowingIn(std::string name, int rows, float rowSeconds, float stagger);

    // Plays the clip from its start (its first values set at once) (once only with playOnceOnly, until
    // ResetPlayOnceOnly); nothing while the object is inactive. The callbacks are kept either way.
    void Animate(std::function<void()> onAnimationUpdate, std::function<void()> onAnimationFinished);
    void ResetPlayOnceOnly() { didPlay = false; }

    void LateUpdate() override;
    // Switched off while playing, the rows jump to their final places.
    void OnDisable() override;

private:
    engine::Animation& ClipPlayer();
};

}  // namespace courtrover
