/*
 * Turns pointer positions, move events and setter calls into one limited value and mirrors it in
 * the anchors of the fill and handle rects. Value changes run through Set, which clamps, stores,
 * redraws and then raises the event if asked. A press or drag becomes a share of the area's length
 * and reaches Set by way of SetNormalizedValue, while a move adds or takes one step. The neighbour
 * searches decide which moves the slider may use for itself, and OnMove hands the rest to the
 * base.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// The other axis gets anchors 0 and 1, so the rect spans its parent there. Setters are called just
// for anchors that differ, which spares needless layout changes.
void SetAnchorsAlong(RectTransform& rect, int axis, float min, float max) {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    anchorMin[axis] = min;
    anchorMax[axis] = max;
    if (rect.AnchorMin() != anchorMin) rect.SetAnchorMin(anchorMin);
    if (rect.AnchorMax() != anchorMax) rect.SetAnchorMax(anchorMax);
}

bool LeftButton(const PointerEventData& eventData) {
    return eventData.button == PointerEventData::InputButton::Left;
}
}  // namespace

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

// The value is stored and drawn before the event, so a listener that reads the slider sees the new
// state. A value that clamps to the present one ends here without redraw or event.
void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has moved: 5 of
    // 0..10 shows at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (wholeNumbers_ == whole) return;
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Limits that are merely almost equal count as an empty range too, so no tiny span is divided
    // by.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetDirection(Direction direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float shown = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        // A reversed fill grows from the far end: a share of 0.3 gives anchors 0.7 to 1 instead of
        // 0 to 0.3.
        if (Reversed()) {
            SetAnchorsAlong(*fill, axis, 1 - shown, 1);
        } else {
            SetAnchorsAlong(*fill, axis, 0, shown);
        }
    }
    if (RectTransform* handle = handleRect_.Get()) {
        const float at = Reversed() ? 1 - shown : shown;
        // Equal anchors pin the handle to a point on the axis, so it travels without stretching.
        SetAnchorsAlong(*handle, axis, at, at);
    }
}

float Slider::StepSize() const {
    // A range of 0 to 50 gives steps of 5.
    return wholeNumbers_ ? 1 : (maxValue_ - minValue_) * 0.1f;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the value runs over: the handle's parent, else the fill's.
    const RectTransform* handle = handleRect_.Get();
    const RectTransform* fill = fillRect_.Get();
    const Transform* container = handle ? handle->Parent() : fill ? fill->Parent() : nullptr;
    const RectTransform* area = container ? container->Owner().GetRectTransform() : nullptr;
    if (!area) return;
    Vector2 local;
    // A screen point that can't be mapped into the area leaves the value as it was.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    // In an area starting at -100 with length 200, a local 50 gives 0.75, or 0.25 when reversed.
    // Clamping holds the value at a limit while the pointer is dragged past the end.
    const float along = Mathf::Clamp01((local[axis] - rect.Min()[axis]) / length);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || !LeftButton(eventData)) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || !LeftButton(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The input module turns the threshold on at each press before it sends this event, so it has
    // to be turned off here every time. The drag then starts with the first movement.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = Axis() == 0;
    const float step = StepSize();
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            // The slider takes the move when no neighbour is found: 0.5 in 0..1 becomes 0.4, or
            // 0.6 when reversed. At a limit Set changes nothing, but the move is still used up and
            // doesn't reach the base.
            if (horizontal && !FindSelectableOnLeft()) {
                Set(Reversed() ? value_ + step : value_ - step, true);
                return;
            }
            break;
        case MoveDirection::Right:
            if (horizontal && !FindSelectableOnRight()) {
                Set(Reversed() ? value_ - step : value_ + step, true);
                return;
            }
            break;
        case MoveDirection::Up:
            if (!horizontal && !FindSelectableOnUp()) {
                Set(Reversed() ? value_ - step : value_ + step, true);
                return;
            }
            break;
        case MoveDirection::Down:
            if (!horizontal && !FindSelectableOnDown()) {
                Set(Reversed() ? value_ + step : value_ - step, true);
                return;
            }
            break;
        case MoveDirection::None:
            break;
    }
    Selectable::OnMove(eventData);
}

// With automatic navigation, moves along the slider change its value instead of leaving it.
Selectable* Slider::FindSelectableOnLeft() const {
    // OnMove reads this null as leave to change the value. Other modes search as usual, so a
    // neighbour found there takes the move before the value does.
    if (GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
    return Selectable::FindSelectableOnLeft();
}

Selectable* Slider::FindSelectableOnRight() const {
    if (GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 0) return nullptr;
    return Selectable::FindSelectableOnRight();
}

Selectable* Slider::FindSelectableOnUp() const {
    if (GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
    return Selectable::FindSelectableOnUp();
}

Selectable* Slider::FindSelectableOnDown() const {
    if (GetNavigation().mode == Navigation::Mode::Automatic && Axis() == 1) return nullptr;
    return Selectable::FindSelectableOnDown();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Set skips drawing when the value is unchanged, so the anchors are brought up to date here in
    // any case.
    UpdateVisuals();
}

}  // namespace engine
