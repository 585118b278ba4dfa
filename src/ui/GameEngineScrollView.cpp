/*
 * Moves scroll content by easing its anchored position towards lerpTarget. The methods that pick a
 * destination set the target and raise lerp, and Update does the moving a step per frame. A drag
 * cancels the glide; after release, Update waits for the velocity to fall and then calls
 * SnapToCenterNode. reachedMin and reachedMax remember an over-scroll and override the target with
 * that end, so a new destination may first have to clear them.
 */
#include "ui/GameEngineScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameEngineInput.h"

namespace courtrover {

namespace {
engine::Vector3 Anchored3(const engine::RectTransform& rect) {
    const engine::Vector2 anchored = rect.AnchoredPosition();
    return {anchored.x, anchored.y, rect.LocalPosition().z};
}
}  // namespace

void GameEngineScrollView::Awake() {
    scrollRect = Owner().GetComponent<engine::ScrollRect>();
    if (scrollRect) {
        rectTransformScrollRect = scrollRect->GetRectTransform();
        rectTransformViewport = scrollRect->ViewRect();
        contentRectTransform = scrollRect->Content();
        // Set before the base Awake runs, which would otherwise log the content as missing.
        if (!content) content = contentRectTransform;
    }
    scrollDone = false;
    GameEngineNavigatableContent::Awake();
}

void GameEngineScrollView::OnEnable() {
    scrollDone = false;
}

// Gives the index into Vector2, 1 for y. A view that scrolls both ways counts as vertical.
int GameEngineScrollView::Axis() const {
    return scrollRect && scrollRect->vertical ? 1 : 0;
}

float GameEngineScrollView::ContentLength() const {
    return contentRectTransform ? contentRectTransform->GetRect().Size()[Axis()] : 0;
}

float GameEngineScrollView::ViewportLength() const {
    return rectTransformViewport ? rectTransformViewport->GetRect().Size()[Axis()] : 0;
}

void GameEngineScrollView::setVerticalNormalizedPosition(float value) {
    // Brings layout up to date so that the lengths read below are current.
    engine::Canvas::ForceUpdateCanvases();
    if (!contentRectTransform || !scrollRect) return;
    scrollRect->SetVerticalNormalizedPosition(0);
    lerp = true;
    lerpTarget = contentRectTransform->AnchoredPosition();
    const float contentLength = ContentLength();
    const float viewportLength = ViewportLength();
    const float d = contentLength - viewportLength;
    // With content 1000 and viewport 400, d is 600: value 1 gives -300, 0.5 gives 0 and 0 gives
    // 300. Content shorter than the viewport is centred.
    lerpTarget[Axis()] = contentLength < viewportLength ? 0 : d * 0.5f - d * value;
    // A leftover reached flag would make Update replace the new target, and a leftover dragEnd
    // would start a snap away from it.
    reachedMin = reachedMax = scrollDone = drag = dragEnd = false;
}

void GameEngineScrollView::Reset() {
    reachedMin = reachedMax = scrollDone = drag = dragEnd = lerp = false;
    nodeSelected = nullptr;
}

void GameEngineScrollView::Scroll(ScrollTo scrollTo, bool animated) {
    Reset();
    const float value = scrollTo == ScrollTo::Beginning ? 1.0f : 0.0f;
    setVerticalNormalizedPosition(value);
    if (rectTransformScrollRect)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransformScrollRect);
    // Again, now with the final sizes.
    setVerticalNormalizedPosition(value);
    // lerp stays raised, but with the content already on its target the next steps have no
    // distance to cover.
    if (!animated && contentRectTransform) contentRectTransform->SetAnchoredPosition(lerpTarget);
}

// Compares the child's centre with the range in which it is fully visible and glides by the
// shortfall. On the vertical axis positions are heights above the content's bottom. With content
// 1000, viewport 400, the view at the top and a child of size 100 centred at 550, the range is 650
// to 950, so the offset is -100. The normalized target becomes 500 / 600 and lerpTarget -200,
// which is 100 away from the top position of -300.
void GameEngineScrollView::EnsureVisible(engine::RectTransform& child) {
    if (!scrollRect || !contentRectTransform || !rectTransformViewport) return;
    const int axis = Axis();
    selectedRectTransform = child;
    positionSelected = Anchored3(child);
    positionRect = Anchored3(*rectTransformViewport);
    selectedDifference = positionRect - positionSelected;
    const float viewportLength = ViewportLength();
    const float d = ContentLength() - viewportLength;
    contentDifference = d;
    const float normalized =
        axis == 1 ? scrollRect->VerticalNormalizedPosition() : scrollRect->HorizontalNormalizedPosition();
    currentScrollRectPosition = normalized * d;
    const float size = child.GetRect().Size()[axis];
    selectedPosition = axis == 1 ? ContentLength() - selectedDifference.y : -selectedDifference.x;
    above = normalized * d - 0.5f * size + viewportLength;
    below = normalized * d + 0.5f * size;
    float offset = 0;
    if (selectedPosition > above) {
        offset = selectedPosition - above;
    } else if (selectedPosition < below) {
        offset = selectedPosition - below;
    } else {
        // Already fully visible: no glide is started, and scrollDone stays up until Update sees a
        // new selection.
        scrollDone = true;
        return;
    }
    // Content exactly as long as the viewport has nothing to scroll; this avoids dividing by zero,
    // and the target below comes out as 0.
    const float target = d == 0 ? 1.0f : (currentScrollRectPosition + offset) / d;
    lerpTarget = contentRectTransform->AnchoredPosition();
    lerpTarget[axis] = d * 0.5f + d * 0.5f * (-2 * target);
    lerp = true;
}

// Treats the anchored position as the node's centre and flips y. A node anchored at (60, -30) with
// size (100, 40) gives the rect (10, 10, 100, 40).
engine::Rect GameEngineScrollView::GetNodeRect(const engine::RectTransform& child) {
    const engine::Vector2 size = child.GetRect().Size();
    const engine::Vector2 anchored = child.AnchoredPosition();
    return {anchored.x - size.x / 2, -anchored.y - size.y / 2, size.x, size.y};
}

// Centres the node horizontally whatever the scroll axis. Unlike SnapToNode, it neither limits the
// target nor records the node or calls onSelected.
void GameEngineScrollView::SelectNode(engine::RectTransform& child) {
    if (!contentRectTransform) return;
    const float centre = GetNodeRect(child).Center().x;
    lerp = true;
    lerpTarget = contentRectTransform->AnchoredPosition();
    lerpTarget.x = contentRectTransform->GetRect().width * 0.5f - centre;
    engine::Log::Info("GameEngineScrollView: select at " + engine::ToString(centre));
}

void GameEngineScrollView::SnapToNode(engine::RectTransform& child) {
    if (!contentRectTransform) return;
    const float contentLength = ContentLength();
    const float d = contentLength - ViewportLength();
    const engine::Vector2 centre = GetNodeRect(child).Center();
    lerp = true;
    lerpTarget = contentRectTransform->AnchoredPosition();
    if (Axis() == 1) {
        lerpTarget.y = centre.y - contentLength * 0.5f;
        // Stops at the top end: with content 1000 and viewport 400, a centre at 120 asks for -380
        // and gets -300. For content shorter than the viewport the bound would be positive, hence
        // the check on d.
        if (d >= 0 && lerpTarget.y < -d / 2) lerpTarget.y = -d / 2;
    } else {
        // Node rects run from the content's left edge, and a larger x shows more of the left.
        lerpTarget.x = contentLength * 0.5f - centre.x;
        if (lerpTarget.x < -d / 2) lerpTarget.x = -d / 2;
    }
    // Recorded before the callback, which runs as the glide begins, not when it arrives.
    nodeSelected = child.Owner();
    if (onSelected) onSelected(child);
}

void GameEngineScrollView::SnapToCenterNode() {
    if (!contentRectTransform) return;
    const int axis = Axis();
    const float position = contentRectTransform->AnchoredPosition()[axis];
    // With content 1000 at position -300 on a vertical axis, the probe is 200, the middle of a 400
    // viewport showing the top.
    const float half = ContentLength() * 0.5f;
    // The viewport's middle, in node coordinates: from the top on a vertical axis, from the left otherwise.
    const float probe = axis == 1 ? position + half : half - position;
    engine::RectTransform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Transform* node : contentRectTransform->Children()) {
        auto* rect = node->Owner().GetRectTransform();
        if (!rect) continue;
        const engine::Rect bounds = GetNodeRect(*rect);
        const float low = axis == 1 ? bounds.YMin() : bounds.XMin();
        const float high = low + bounds.Size()[axis];
        // The first node around the probe wins at once. In a gap or exactly on an edge, the
        // nearest edge decides: between nodes at 0 to 100 and 120 to 220, a probe at 105 picks the
        // first.
        if (low < probe && probe < high) {
            SnapToNode(*rect);
            return;
        }
        if (std::fabs(probe - low) < bestDistance) {
            bestDistance = std::fabs(probe - low);
            best = rect;
        }
        if (std::fabs(probe - high) < bestDistance) {
            bestDistance = std::fabs(probe - high);
            best = rect;
        }
    }
    if (best) SnapToNode(*best);
}

void GameEngineScrollView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    drag = true;
    dragEnd = false;
    // Stops the glide, which would otherwise pull the content away from the pointer.
    lerp = false;
}

void GameEngineScrollView::OnDrag(engine::PointerEventData& /*eventData*/) {
    drag = true;
    dragEnd = false;
    lerp = false;
}

void GameEngineScrollView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    drag = false;
    dragEnd = true;
    // Forgets the over-scroll of an earlier drag; Update looks for a new one from here on.
    reachedMin = reachedMax = false;
    scrollSpeed = scrollSpeedOnSnap;
}

void GameEngineScrollView::Update() {
    if (!contentRectTransform || contentRectTransform->Children().empty()) return;
    const int axis = Axis();
    const float d = ContentLength() - ViewportLength();
    // Checked while waiting for the snap. The flags outlast dragEnd, so after an over-scroll the
    // snap glides to that end and not to the node's own target.
    if (dragEnd) {
        const float position = contentRectTransform->AnchoredPosition()[axis];
        if (position < -d / 2) {
            reachedMin = true;
            reachedMax = false;
        } else if (position > d / 2) {
            reachedMax = true;
            reachedMin = false;
        }
    }
    if (lerp) {
        if (reachedMin) lerpTarget[axis] = -d / 2;
        if (reachedMax) lerpTarget[axis] = d / 2;
        const float frame =
            useUnscaledDeltaTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        // At speed 10 and a frame of 0.02 s the content covers a fifth of what remains. The upper
        // limit keeps a long frame from overshooting: 0.25 s would give 2.5 and is cut to 1.
        const float step = std::clamp(scrollSpeed * frame, 0.0f, 1.0f);
        const engine::Vector2 position = contentRectTransform->AnchoredPosition();
        // Arriving does not clear lerp, so the content is held at the target until a drag or
        // Reset.
        contentRectTransform->SetAnchoredPosition(position + (lerpTarget - position) * step);
    }
    if (dragEnd && scrollRect && std::fabs(scrollRect->Velocity()[axis]) < minVelocityBeforeSnap) {
        // Lowered first so that one release leads to one snap. The glide itself begins on the next
        // frame, as the step above has already run.
        dragEnd = false;
        SnapToCenterNode();
    }
    // IsAwake is asked first so that Instance is not dereferenced before the input exists.
    if (scrollDone && GameEngineInput::IsAwake() && GameEngineInput::Instance()->justSelectedObject)
        scrollDone = false;
}

}  // namespace courtrover
