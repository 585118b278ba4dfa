/*
 * Keeps a floating copy of one list row in view and animates that row's move to another place.
 * Rebuild forces the layout and records where the placeholder landed; ReLayout turns that record
 * into an overlay position, and runs again on scrolling because the overlay, a child of the
 * content, would otherwise scroll away. The climb steers ReLayout through two shared fields:
 * forcePosition overrides the placement and timeAnimate turns jumps into tweens.
 */
#include "ui/ScrollViewSticky.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {
const engine::Vector3 kLifted{1.1f, 1.1f, 1};
const engine::Vector3 kSetDown{1, 1, 1};

// Zero stands for "no forced position"; lengths below about 0.00001 count as zero, so rounding
// does not matter.
bool IsZero(engine::Vector3 vector) {
    return vector.SqrMagnitude() < 1e-10f;
}
}  // namespace

void ScrollViewSticky::Awake() {
    if (scrollRect) rectTransformScrollRect = scrollRect->GetRectTransform();
}

void ScrollViewSticky::Start() {
    Rebuild();
}

// The layout is forced first because the placeholder's position and size are read right after it;
// read earlier, they would be those of the old order.
void ScrollViewSticky::Rebuild() {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (transformSticky) initialPosition = transformSticky->LocalPosition();
    if (transformSticky && transformStickyOverlay)
        transformStickyOverlay->SetSizeDelta(transformSticky->GetRect().Size());
    ReLayout();
}

void ScrollViewSticky::PlaceOverlay(engine::Vector3 localPosition) {
    if (timeAnimate > 0) {
        engine::Tween::LocalMove(*transformStickyOverlay, localPosition, timeAnimate);
    } else {
        transformStickyOverlay->SetLocalPosition(localPosition);
    }
}

// Works in the scroll view's space, where the placeholder's y falls as it lies further down. The
// limits are half a row inside each edge, which suits a row with its pivot in the middle: with a
// row 100 high, a view of 600 and no padding they are -50 and -550, so a placeholder at -20 is
// pinned at -50 and one at -300 is simply covered.
void ScrollViewSticky::ReLayout() {
    if (!IsZero(forcePosition)) {
        if (transformStickyOverlay) transformStickyOverlay->SetPosition(forcePosition);
        return;
    }
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!transformSticky || !transformStickyOverlay || !scrollRect || !content || !rectTransformScrollRect)
        return;
    const engine::Vector3 p =
        rectTransformScrollRect->InverseTransformPoint(content->TransformPoint(initialPosition));
    const int c = static_cast<int>(p.y);
    const float height = transformSticky->GetRect().height;
    const float viewHeight = rectTransformScrollRect->GetRect().height;
    const int top = static_cast<int>(-height / 2 - static_cast<float>(paddingTop));
    const int bottom = static_cast<int>(height / 2 - viewHeight + static_cast<float>(paddingBottom));
    if (c < top && c > bottom) {
        PlaceOverlay(initialPosition);
        return;
    }
    const float pinned = static_cast<float>(c >= top ? top : bottom);
    const engine::Vector3 target{p.x, pinned, p.z};
    // The pinned point goes back into the content's space, since PlaceOverlay sets a position
    // local to the overlay's parent.
    PlaceOverlay(content->InverseTransformPoint(rectTransformScrollRect->TransformPoint(target)));
}

// The routines stop before the rows go, so a climb does not carry on over an emptied list.
void ScrollViewSticky::Clear() {
    StopRoutine(routineChangePosition);
    StopRoutine(routineProgress);
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (content) GameEngineMisc::DestroyChildObjects(*content, false, true);
}

void ScrollViewSticky::ScrollTo(int index, float time) {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return;
    // An empty content gives -1 here, and the call does nothing.
    index = std::min(index, static_cast<int>(content->Children().size()) - 1);
    if (index >= 0) ScrollTo(content->Children()[index]->Owner().GetRectTransform(), time, 0);
}

void ScrollViewSticky::ScrollTo(engine::RectTransform* node, float time, float offset) {
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    const engine::RectTransform* viewport = scrollRect ? scrollRect->ViewRect() : nullptr;
    if (!node || !content || !viewport) return;
    const float contentHeight = content->GetRect().height;
    const float viewHeight = viewport->GetRect().height;
    // Content no taller than the view leaves nothing to scroll and would make the divisor below
    // zero or negative.
    if (contentHeight - viewHeight <= 0) {
        engine::Tween::VerticalNormalizedPosition(*scrollRect, 1, kFitScrollSeconds);
        return;
    }
    const float y = node->AnchoredPosition().y;
    // Position 1 is the top and 0 the bottom. With content 1400 high, a view of 400, a node at y
    // -500 and no offset, the result is 1 - 300 / 1000 = 0.7. Rows near either end clamp, so they
    // stay off centre.
    const float target =
        std::clamp(1 - (offset - (y + viewHeight / 2)) / (contentHeight - viewHeight), 0.0f, 1.0f);
    if (time == 0) {
        scrollRect->SetVerticalNormalizedPosition(target);
    } else {
        engine::Tween::VerticalNormalizedPosition(*scrollRect, target, time);
    }
}

void ScrollViewSticky::ChangePositionToSiblingIndex(int siblingIndex, std::function<void(float)> onProgress) {
    routineChangePosition = StartRoutine(AnimateToNewPosition(siblingIndex));
    if (onProgress) routineProgress = StartRoutine(AnimateToNewPositionProgress(std::move(onProgress)));
}

void ScrollViewSticky::StopChangePositionToSiblingIndexAnimation() {
    StopRoutine(routineChangePosition);
    StopRoutine(routineProgress);
    routineChangePosition = {};
    routineProgress = {};
    // Handing placement back to ReLayout needs the zero; otherwise the overlay would stay at the
    // held point on later scrolls.
    forcePosition = engine::Vector3::Zero();
    if (transformStickyOverlay) transformStickyOverlay->SetLocalScale(engine::Vector3::Zero());
}

// Runs in four steps: lift, scroll under the held row, settle into the new place, set down. Each
// wait matches the length of the tween started before it, so changing one duration without the
// other would make the steps overlap.
engine::Routine ScrollViewSticky::AnimateToNewPosition(int siblingIndex) {
    if (!transformStickyOverlay) co_return;
    engine::SceneObject& overlay = transformStickyOverlay->Owner();
    auto& canvas = overlay.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Canvas* around = parent ? engine::Canvas::FindNearest(parent->Owner()) : nullptr;
    canvas.SetSortingOrder((around ? around->SortingOrder() : 0) + relativeSortingOrder);
    // The reference is tested after the waits, as the canvas may be gone by then.
    engine::Ref<engine::Canvas> temporary(canvas);
    engine::Tween::Scale(*transformStickyOverlay, kLifted, kLiftSeconds);
    co_await engine::WaitSeconds(kLiftSeconds);

    // The row stays where it is on the screen while the list scrolls under it.
    forcePosition = transformStickyOverlay->Position();
    ScrollTo(siblingIndex, kClimbScrollSeconds);
    co_await engine::WaitSeconds(kClimbScrollSeconds);

    // Both fields must change before Rebuild: a forced position would make ReLayout return early,
    // and without timeAnimate the overlay would jump to its new place.
    timeAnimate = kLiftSeconds;
    forcePosition = engine::Vector3::Zero();
    if (transformSticky) transformSticky->SetSiblingIndex(siblingIndex);
    Rebuild();
    co_await engine::WaitSeconds(kLiftSeconds);

    timeAnimate = 0;
    if (transformStickyOverlay) engine::Tween::Scale(*transformStickyOverlay, kSetDown, kLiftSeconds);
    co_await engine::WaitSeconds(kLiftSeconds);
    if (temporary) engine::Destroy(*temporary);
}

// Covers the lift and the scroll, 0.3 + 1.0 seconds. The last value can pass 1.3 by part of a
// frame and is reported twice, so the callback must cope with both.
engine::Routine ScrollViewSticky::AnimateToNewPositionProgress(std::function<void(float)> onProgress) {
    float elapsed = 0;
    while (elapsed < kProgressSeconds) {
        elapsed += engine::Time::DeltaTime();
        onProgress(elapsed);
        co_await engine::EndOfFrame();
    }
    onProgress(elapsed);
}

}  // namespace courtrover
