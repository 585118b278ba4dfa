/*
 * Moves a content rect under a view in response to drags, wheel input, scrollbars and leftover
 * velocity. Input handlers place the content directly, while LateUpdate springs it back or lets it
 * glide, then updates the scrollbars and raises the change event. Both share the cached view and
 * content bounds, which CalculateOffset reads without measuring, so UpdateBounds has to run before
 * it whenever something may have moved. A drag is worked out from the positions stored at its
 * start, not from the previous event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
struct Bounds {
    Rect view;
    Rect content;
};

bool LeftButton(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}

// Compares exactly, without tolerance, so even a tiny change of the bounds is reported by
// LateUpdate.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameVector(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// The view's rect and the content's rect, both in the view's local space. Content smaller than the view
// counts as filling it, grown around the content's pivot.
Bounds Measure(const RectTransform& view, const RectTransform* content) {
    Bounds bounds{view.GetRect(), {}};
    // Without content the content rect stays empty and nothing can scroll.
    if (!content) return bounds;
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 low{Mathf::Infinity, Mathf::Infinity}, high{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& corner : corners) {
        // Going through world space allows for any scale or rotation between content and view; the
        // result is the box around the turned corners.
        const Vector3 local = view.InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    Vector2 size = high - low;
    Vector2 center = (low + high) * 0.5f;
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.view.Size()[axis] - size[axis];
        if (excess > 0) {
            // Shifts the centre so that growth leaves the pivot's side in place. With a view of
            // 100, content of 60 and pivot 0, the excess is 40 and the centre moves up by 20, so
            // the low edge stays put and all growth goes to the high side.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = bounds.view.Size()[axis];
        }
    }
    bounds.content = {center - size * 0.5f, size};
    return bounds;
}

// The share of the hidden length that lies before the view. A view from 0 to 100 over content from
// -50 to 250 gives 50 / 200 = 0.25. The result is not clamped, so stretched content reads below 0
// or above 1.
float NormalizedAlong(const Bounds& bounds, int axis) {
    const float contentSize = bounds.content.Size()[axis];
    const float viewSize = bounds.view.Size()[axis];
    const float viewMin = bounds.view.Min()[axis];
    const float contentMin = bounds.content.Min()[axis];
    // With nothing hidden the division below would be by zero or nearly so, so the answer is just
    // one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetRectTransform();
}

Rect ScrollRect::ViewBounds() const {
    return viewBounds_;
}

Rect ScrollRect::ContentBounds() const {
    return contentBounds_;
}

// Refreshes the cached pair together. Without a view the old values stay.
void ScrollRect::UpdateBounds() {
    const RectTransform* view = ViewRect();
    if (!view) return;
    const Bounds bounds = Measure(*view, content_.Get());
    viewBounds_ = bounds.view;
    contentBounds_ = bounds.content;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

// Measures afresh instead of reading the cache, so the answer is current even between frames, and
// the cache is left alone.
float ScrollRect::HorizontalNormalizedPosition() const {
    const RectTransform* view = ViewRect();
    return view ? NormalizedAlong(Measure(*view, content_.Get()), 0) : 0;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const RectTransform* view = ViewRect();
    return view ? NormalizedAlong(Measure(*view, content_.Get()), 1) : 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition(position, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition(position, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (!content || !view) return;
    const Bounds bounds = Measure(*view, content);
    const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
    const float contentMin = bounds.view.Min()[axis] - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + contentMin - bounds.content.Min()[axis];
    // Differences of up to 0.01 count as already there, so they leave the velocity alone. A real
    // jump clears it on this axis, or the old glide would carry the content away from the
    // requested place.
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

// Turns an overstretch into a visible one that approaches the view size but never reaches it, with
// the sign kept. For a view of 100, pulling 100 too far shows about 35.5 and pulling 200 too far
// about 52.4.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

// Offsets are signed moves for the content: with a view from 0 to 100 and content from 20 to 320,
// x becomes -20. Gaps up to 0.001 are ignored so that rounding does not start a spring. An axis
// that does not scroll gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 low = contentBounds_.Min() + delta;
    Vector2 high = contentBounds_.Max() + delta;
    if (horizontal) {
        // A gap on the left is closed first, then one on the right.
        const float minOffset = viewBounds_.XMin() - low.x;
        const float maxOffset = viewBounds_.XMax() - high.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        // A gap at the top is closed first, then one at the bottom.
        const float maxOffset = viewBounds_.YMax() - high.y;
        const float minOffset = viewBounds_.YMin() - low.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present value whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (SameVector(position, current)) return;
    content->SetAnchoredPosition(position);
    // Keeps the cached bounds matched to the new position for the next CalculateOffset.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    // Stops a glide before any drag has begun, so a press alone is enough to halt the content.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!LeftButton(eventData) || !IsActive() || !content_ || !view) return;
    UpdateBounds();
    // Gives the start point a defined value in case the conversion below fails.
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, pointerStartLocal_);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!dragging_ || !LeftButton(eventData) || !IsActive() || !content_ || !view) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The cached bounds belong to the present position, so the argument is the distance from there
    // to the wanted one, not the whole drag.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // Puts the content exactly at the end it passed, which is the final answer for Clamped.
    // Elastic then gives back part of the stretch: an offset of -100 in a view of 100 leaves the
    // content about 35.5 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the ends the content follows the pointer less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    // The velocity gathered during the drag is kept, and LateUpdate continues from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_ || !ViewRect()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what is above.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel component drives it, so a sideways wheel
        // still scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content || !ViewRect()) return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A frame without elapsed time moves nothing and would divide by zero in the velocity
    // estimate.
    if (deltaTime > 0) {
        if (!dragging_ && (offset.SqrMagnitude() > 0 || velocity_.SqrMagnitude() > 0)) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Chosen per axis, so one axis can spring back while the other still glides.
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    // Spring back to the end: a critically damped move over about `elasticity` seconds.
                    float speed = velocity_[axis];
                    // Wheel input in this frame makes the spring three times slower, so it pulls
                    // less hard against the scrolling.
                    const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                    position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                       smoothTime, Mathf::Infinity, deltaTime);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.135,
                    // a velocity of 1000 becomes 135 after one second however many frames that
                    // took. Below 1 unit per second it is cut to zero so the motion ends.
                    velocity_[axis] *= Mathf::Pow(decelerationRate, deltaTime);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // previousPosition_ must still hold the last recorded position here, so this comes
            // before UpdatePrevious. Blending evens out jerky input, moving a fifth of the way in
            // a 0.02 second frame, and holding still before release lets the velocity fade.
            const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
        }
    }
    UpdateBounds();
    if (!hasPrevious_ || !SameRect(viewBounds_, previousViewBounds_) ||
        !SameRect(contentBounds_, previousContentBounds_) ||
        !SameVector(content->AnchoredPosition(), previousPosition_)) {
        UpdateScrollbars();
        onValueChanged.Raise(NormalizedPosition());
        // Recorded after the event, so a move made by one of its handlers is not reported again
        // next frame.
        UpdatePrevious();
    }
    // The wheel flag covers a single LateUpdate.
    scrolling_ = false;
}

void ScrollRect::UpdatePrevious() {
    previousPosition_ = content_ ? content_->AnchoredPosition() : Vector2{};
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    hasPrevious_ = true;
}

void ScrollRect::UpdateScrollbars() {
    // While this is set OnScrollbarChanged ignores the bars, so showing the position cannot feed
    // back into it.
    updatingScrollbars_ = true;
    const Vector2 overshoot = CalculateOffset({});
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar_.Get() : verticalScrollbar_.Get();
        if (!bar) continue;
        const float contentSize = contentBounds_.Size()[axis];
        const float viewSize = viewBounds_.Size()[axis];
        // The handle shows the visible share and shrinks while the content is stretched: a view of
        // 100 over 400 gives 0.25, and 20 past the end gives 80 / 400 = 0.2. Empty content fills
        // the track.
        bar->SetSize(contentSize > 0 ? Mathf::Clamp01((viewSize - std::fabs(overshoot[axis])) / contentSize)
                                     : 1);
        bar->SetValueWithoutNotify(axis == 0 ? HorizontalNormalizedPosition() : VerticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

void ScrollRect::OnScrollbarChanged(int axis, float value) {
    if (!updatingScrollbars_) SetNormalizedPosition(value, axis);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar has to be released first, or it would go on moving this content. Setting the
    // same bar again still leaves one subscription.
    if (Scrollbar* old = horizontalScrollbar_.Get())
        old->onValueChanged.UnsubscribeAll(static_cast<const Object*>(this));
    horizontalScrollbar_ = scrollbar;
    if (scrollbar)
        scrollbar->onValueChanged.Subscribe(*this, [this](float value) { OnScrollbarChanged(0, value); });
    // Brings the new bar into step at once instead of waiting for the next change.
    if (content_ && ViewRect()) {
        UpdateBounds();
        UpdateScrollbars();
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = verticalScrollbar_.Get())
        old->onValueChanged.UnsubscribeAll(static_cast<const Object*>(this));
    verticalScrollbar_ = scrollbar;
    if (scrollbar)
        scrollbar->onValueChanged.Subscribe(*this, [this](float value) { OnScrollbarChanged(1, value); });
    if (content_ && ViewRect()) {
        UpdateBounds();
        UpdateScrollbars();
    }
}

void ScrollRect::OnEnable() {
    // Forces the next LateUpdate to refresh the bars and raise the event even if nothing moved.
    hasPrevious_ = false;
}

// Drops a drag or glide in progress so that it does not resume on enabling.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

}  // namespace engine
