/*
 * Maps a value to the anchors of a handle within its parent, and maps drags and directional moves
 * back to a value. Every value change passes through Set, which clamps, redraws and optionally
 * raises the event. The raw value is stored and snapping happens on reading, so Value() is what
 * the visuals and listeners see. A drag relies on the grip offset that OnBeginDrag stores.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool LeftButton(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}
}  // namespace

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// With 5 steps there are 4 intervals, so a raw 0.3 becomes round(1.2) / 4 = 0.25. Counts of 0 and
// 1 leave the value continuous.
float Scrollbar::Value() const {
    if (steps_ > 1)
        return Mathf::Round(value_ * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return value_;
}

void Scrollbar::Set(float value, bool notify) {
    const float before = Value();
    value_ = Mathf::Clamp01(value);
    // Compares snapped values, so dragging within one step neither redraws nor notifies.
    if (before == Value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(Value());
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    // Negative counts become 0, which means no snapping.
    steps_ = steps < 0 ? 0 : steps;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const int axis = Axis();
    // The value travels over the part of the track the handle leaves free. With size 0.2 and value
    // 0.25 the movement is 0.2, giving anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed. The other
    // axis spans the full track.
    const float movement = Mathf::Clamp01(Value()) * (1 - size_);
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    anchorMin[axis] = Reversed() ? 1 - movement - size_ : movement;
    anchorMax[axis] = Reversed() ? 1 - movement : movement + size_;
    if (handle->AnchorMin() != anchorMin) handle->SetAnchorMin(anchorMin);
    if (handle->AnchorMax() != anchorMax) handle->SetAnchorMax(anchorMax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* handle = handleRect_.Get();
    const Transform* container = handle ? handle->Parent() : nullptr;
    // The handle's parent serves as the track, matching the anchors, which are fractions of the
    // parent.
    const RectTransform* track = container ? container->Owner().GetRectTransform() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return;
    const int axis = Axis();
    const Rect rect = track->GetRect();
    const float length = rect.Size()[axis];
    const float free = length * (1 - size_);
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // length.
    if (free <= 0) return;
    // Where the handle's low edge goes, keeping the point where the drag took hold of it.
    const float handleLow = local[axis] - offset_[axis] - rect.Min()[axis] - length * size_ * 0.5f;
    // On a track of 200 with size 0.2, a pointer 100 from the low edge and no grip offset puts the
    // handle's edge at 80 of 160 free, so 0.5.
    const float along = Mathf::Clamp01(handleLow / free);
    Set(Reversed() ? 1 - along : along, true);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || !LeftButton(eventData)) return;
    // Stays zero when the press misses the handle, which makes the handle centre on the pointer at
    // the next drag event.
    offset_ = {};
    const RectTransform* handle = handleRect_.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local)) {
        offset_ = local - handle->GetRect().Center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || !LeftButton(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets small pointer movements drag the handle too.
    eventData.useDragThreshold = false;
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // One snapping step, such as 0.25 with 5 steps, or a tenth for a continuous bar.
    const float step = steps_ > 1 ? 1.0f / static_cast<float>(steps_ - 1) : 0.1f;
    const bool horizontal = Axis() == 0;
    const bool automatic = GetNavigation().mode == Navigation::Mode::Automatic;
    float change = 0;
    if (horizontal && automatic && eventData.moveDir == MoveDirection::Left) change = -step;
    if (horizontal && automatic && eventData.moveDir == MoveDirection::Right) change = step;
    if (!horizontal && automatic && eventData.moveDir == MoveDirection::Down) change = -step;
    if (!horizontal && automatic && eventData.moveDir == MoveDirection::Up) change = step;
    // Moves across the bar, and all moves outside Automatic mode, go to neighbour navigation
    // instead.
    if (change == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    // Reversing the sign keeps the handle moving the way that was pressed. At an end Set clamps
    // and the selection stays here.
    Set(Value() + (Reversed() ? -change : change), true);
}

}  // namespace engine
