/*
 * Keeps a hint overlay aligned with the control it explains and moves its pointing hand. Enabling
 * and disabling the mask raise and lower a counter in the menu manager, so the two must stay
 * paired. While active, Update re-reads the target's rectangle, which keeps the hole on a control
 * that moves or resizes, and then places the hand along its curve. Close starts the closing
 * animation and leaves the deactivation to a delayed call.
 */
#include "match_presentation/FTUEMask.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineUIRaycastMask.h"

namespace courtrover {

namespace {

// A count instead of a flag lets masks overlap: with two active it stands at 2, and closing one
// leaves 1.
void AddToFtueCount(int change) {
    if (GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get())
        manager->SetFtueActive(manager->FtueActive() + change);
}

// The world position of the centre of a control's rectangle.
engine::Vector3 WorldCenter(const engine::RectTransform& control) {
    // The rectangle is in the control's local space, so its centre is right for any pivot, where
    // the control's position would give the pivot point.
    const engine::Vector2 center = control.GetRect().Center();
    return control.TransformPoint({center.x, center.y, 0});
}

}  // namespace

void FTUEMask::Awake() {
    rectTransform = Owner().GetRectTransform();
    BindInvoke("Deactivate", [this] { Owner().SetActive(false); });
}

void FTUEMask::OnEnable() {
    AddToFtueCount(1);
    // Taken anew at each activation, as MoveHand measures the path from this point.
    if (imageHand) imageHandInitial = imageHand->Position();
}

void FTUEMask::OnDisable() {
    AddToFtueCount(-1);
}

void FTUEMask::SetMaskRoot(engine::RectTransform* root) {
    if (raycastMask) raycastMask->SetMaskRoot(root);
}

void FTUEMask::Close(float time) {
    if (engine::Animator* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("Close");
    // Deactivating runs OnDisable, so the mask still counts as active until the time has passed.
    Invoke("Deactivate", time);
}

void FTUEMask::Update() {
    FollowTarget();
    MoveHand();
}

void FTUEMask::FollowTarget() {
    if (rectTransfromCenterTo && rectTransform) {
        if (autoCenter) rectTransform->SetPosition(WorldCenter(*rectTransfromCenterTo));
        if (autoSize) {
            const engine::Rect target = rectTransfromCenterTo->GetRect();
            // Axis 0 is the width and 1 the height. The border is added once to the whole side: a
            // 200 wide control with a border of 20 gives 220.
            rectTransform->SetSizeWithCurrentAnchors(0, target.width + borderWidth);
            rectTransform->SetSizeWithCurrentAnchors(1, target.height + borderHeight);
        }
    }
    if (speechBubble && speechBubbleAnchorTo) {
        const engine::Vector3 center = WorldCenter(*speechBubbleAnchorTo);
        speechBubble->SetAnchoredPosition({center.x, center.y});
    }
}

float FTUEMask::HandTime() {
    // Needs at least one key; MoveHand checks this before it calls.
    const float length = imageHandMoveCurve.keys().back().time;
    if (!imageHandAnimator) {
        t += engine::Time::DeltaTime();
        if (t > length) t = 0;
        return t;
    }
    const auto clips = imageHandAnimator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty()) return t = 0;
    // The whole part counts finished loops and the fraction is the progress in the current one:
    // 2.25 with a 1.2 s clip gives 0.3 s. This keeps the hand in step with its animation.
    const float normalized = imageHandAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    return t = (normalized - std::floor(normalized)) * clips.front().clipLength;
}

void FTUEMask::MoveHand() {
    if (!imageHand || imageHandMoveCurve.length() == 0 || imageHandTarget == engine::Vector3::Zero()) return;
    const float f = engine::Mathf::Clamp01(imageHandMoveCurve.Evaluate(HandTime()));
    // Computed from the stored start and not the current position, so steps do not add up: f = 0
    // is the start, 0.5 halfway and 1 the target.
    imageHand->SetPosition(imageHandInitial + (imageHandTarget - imageHandInitial) * f);
}

}  // namespace courtrover
