#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace courtrover {

class GameEngineUIRaycastMask;

// The overlay of a first-time hint: a dark mask with a hole over one control (touches still reach it through
// the hole), a speech bubble and a pointing hand. While any mask is active the menu manager's first-time
// counter is above zero, which holds the back key.
class FTUEMask : public engine::Component {
public:
    // The control the hole follows, and the hole's margin around it.
    engine::Ref<engine::RectTransform> rectTransfromCenterTo;
    bool autoCenter = true;
    bool autoSize = false;
    float borderWidth = 0;
    float borderHeight = 0;
    engine::Ref<engine::RectTransform> speechBubble;
    engine::Ref<engine::RectTransform> speechBubbleAnchorTo;
    engine::Ref<engine::Button> button;
    // The mask's own rectangle, taken at creation.
    engine::Ref<engine::RectTransform> rectTransform;
    // The hand moves from where it is at activation toward the target along the curve; a zero target keeps it
    // still.
    engine::Ref<engine::Transform> imageHand;
    engine::Vector3 imageHandTarget;
    engine::AnimationCurve imageHandMoveCurve;
    engine::Ref<engine::Animator> imageHandAnimator;
    engine::Vector3 imageHandInitial;
    float t = 0;
    engine::Ref<GameEngineUIRaycastMask> raycastMask;

    void SetMaskRoot(engine::RectTransform* root);
    // Plays the close animation and deactivates the mask after `time` seconds.
    void Close(float time);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FollowTarget();
    void MoveHand();
    float HandTime();
};

}  // namespace courtrover
