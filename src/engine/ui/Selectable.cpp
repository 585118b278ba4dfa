/*
 * Tracks pointer, selection and interactability for a control, shows the resulting state through a
 * tint or sprite, and finds the neighbour that a directional move selects. Event handlers only set
 * flags; CurrentSelectionState ranks them and DoStateTransition applies the look. Enabled
 * instances register in a list shared through UiState, which the navigation search walks.
 * Selection itself belongs to the EventSystem, and hasSelection_ mirrors it through OnSelect,
 * OnDeselect and OnEnable.
 */
#include "engine/ui/Selectable.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// The middle of the rect's edge facing the direction (local space); the centre for no direction.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (!rect) return {};
    const Rect local = rect->GetRect();
    const float longest = std::max(std::fabs(direction.x), std::fabs(direction.y));
    // Scales the larger component to 1 so that the point lands on the border. For a 100 by 40 rect
    // centred on 0, the direction (0.5, 0.25) becomes (1, 0.5) and the point is (50, 10).
    if (longest > 0) direction = direction / longest;
    const Vector2 point = local.Center() + Vector2::Scale(local.Size(), direction * 0.5f);
    return {point.x, point.y, 0};
}

// Uses the middle of the rect, since the transform's position follows the pivot and may lie at a
// corner. Without a rect the position has to do.
Vector3 WorldCenter(const Selectable& selectable) {
    const RectTransform* rect = selectable.GetRectTransform();
    if (!rect) return selectable.GetTransform().Position();
    const Vector2 center = rect->GetRect().Center();
    return rect->TransformPoint({center.x, center.y, 0});
}

// What an automatic move may land on: interactable, navigable, and within the run's navigation scope.
bool Navigable(const Selectable& selectable) {
    return selectable.IsInteractable() && selectable.GetNavigation().mode != Navigation::Mode::None &&
           NavigationScope::Allows(selectable.Owner());
}

bool AllowsHorizontal(Navigation::Mode mode) {
    return mode == Navigation::Mode::Horizontal || mode == Navigation::Mode::Automatic;
}

bool AllowsVertical(Navigation::Mode mode) {
    return mode == Navigation::Mode::Vertical || mode == Navigation::Mode::Automatic;
}
}  // namespace

// Returns a copy, so a caller can enable or disable selectables while walking it.
std::vector<Selectable*> Selectable::AllSelectables() {
    return detail::UiState::Get().selectables;
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    // Set before the deselection below, so any state evaluated during it is already Disabled.
    interactable_ = value;
    EventSystem* system = EventSystem::Current();
    // A control that cannot be used must not keep the selection.
    if (!value && system && system->CurrentSelectedGameObject() == &Owner())
        system->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

// Both the own flag and the canvas groups must agree. This is worked out on each call, so nothing
// needs updating when a group changes except the look.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::SetTransition(Transition transition) {
    if (transition_ == transition) return;
    // Leave no tint or swapped sprite of the old transition behind.
    if (Graphic* graphic = TargetGraphic()) graphic->CrossFadeColor(Color::White(), 0, true, true);
    if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
    transition_ = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransitionToSelectionState();
}

// Null when there is no target graphic or it is some other kind of graphic; sprite swapping then
// does nothing.
Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(TargetGraphic());
}

// The order is the priority: a disabled control shows nothing else, a press hides the selection,
// and the selection hides hovering. A press lasts until the button is released or the control is
// disabled or enabled, even if the pointer leaves.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTransitionColor() const {
    return ColorFor(CurrentSelectionState());
}

Color Selectable::ColorFor(SelectionState state) const {
    // Normal is the starting value, so a state outside the list would also get it.
    Color color = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            color = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            color = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            color = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            color = colors_.disabledColor;
            break;
    }
    // The multiplier applies to every state, Normal included.
    return color * colors_.colorMultiplier;
}

// Matches the Highlighted case of CurrentSelectionState, with the added demand that the control is
// active.
bool Selectable::IsHighlighted() const {
    return IsActive() && IsInteractable() && pointerInside_ && !pointerDown_ && !hasSelection_;
}

bool Selectable::IsPressed() const {
    return IsActive() && IsInteractable() && pointerDown_;
}

// Applies the look without checking that the state is current; callers pass
// CurrentSelectionState(). The tint uses a duration of 0, so changes are immediate with or without
// the instant flag.
void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (!Owner().ActiveInHierarchy()) return;
    switch (transition_) {
        case Transition::ColorTint:
            if (Graphic* graphic = TargetGraphic()) graphic->CrossFadeColor(ColorFor(state), 0, true, true);
            break;
        case Transition::SpriteSwap:
            if (Image* image = GetImage()) {
                // Stays null for Normal, which removes the override and brings the image's own
                // sprite back. A state without a sprite of its own does the same.
                std::shared_ptr<Sprite> sprite;
                if (state == SelectionState::Highlighted) sprite = spriteState_.highlightedSprite;
                if (state == SelectionState::Pressed) sprite = spriteState_.pressedSprite;
                if (state == SelectionState::Selected) sprite = spriteState_.selectedSprite;
                if (state == SelectionState::Disabled) sprite = spriteState_.disabledSprite;
                image->SetOverrideSprite(std::move(sprite));
            }
            break;
        case Transition::None:
        case Transition::Animation:
            // Animated transitions need an animator; headless the state is only kept.
            break;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

// An explicit link is final: if it is empty there is no search. Otherwise the direction turns with
// the object, so on a rotated control left means its own left. The other three directions work
// alike.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.Get();
    if (AllowsHorizontal(navigation_.mode))
        return FindSelectable(GetTransform().Rotation() * Vector3::Left());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.Get();
    if (AllowsHorizontal(navigation_.mode))
        return FindSelectable(GetTransform().Rotation() * Vector3::Right());
    return nullptr;
}

// Up and down search only in Vertical and Automatic mode, so a Horizontal control ignores them.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.Get();
    if (AllowsVertical(navigation_.mode)) return FindSelectable(GetTransform().Rotation() * Vector3::Up());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.Get();
    if (AllowsVertical(navigation_.mode)) return FindSelectable(GetTransform().Rotation() * Vector3::Down());
    return nullptr;
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    // A zero direction points nowhere, and no candidate could lie ahead of it.
    if (direction.SqrMagnitude() == 0) return nullptr;
    // The edge point is chosen in local space, so the world direction is turned back first.
    const Vector3 localDirection = GetTransform().Rotation().Inverse() * direction;
    const RectTransform* rect = GetRectTransform();
    const Vector3 from =
        rect ? GetTransform().TransformPoint(PointOnRectEdge(rect, {localDirection.x, localDirection.y}))
             : GetTransform().Position();
    // Straight ahead and near wins: the score falls with the distance and with the angle off the direction.
    float bestScore = 0;
    Selectable* best = nullptr;
    for (Selectable* candidate : AllSelectables()) {
        if (candidate == this || !Navigable(*candidate)) continue;
        const Vector3 toCandidate = WorldCenter(*candidate) - from;
        const float along = Vector3::Dot(direction, toCandidate);
        // Skips whatever lies behind or exactly beside the starting edge. It also rules out a
        // candidate at the starting point itself, where the score would divide by zero.
        if (along <= 0) continue;
        // Equals the cosine of the angle divided by the distance. A candidate 100 straight ahead
        // scores 0.01; one 60 ahead and 60 aside is nearer but scores 60 / 7200, about 0.0083, and
        // loses. On a tie the earlier one in the list stays.
        const float score = along / toCandidate.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // Wrapping is a last resort, used only when nothing lies ahead.
    if (!best && navigation_.wrapAround) best = FindWrapped(direction);
    return best;
}

// The selectable farthest back against the direction: where a move that runs off the end comes in again.
Selectable* Selectable::FindWrapped(Vector3 direction) const {
    const Vector3 from = WorldCenter(*this);
    float farthest = 0;
    Selectable* best = nullptr;
    for (Selectable* candidate : AllSelectables()) {
        if (candidate == this || !Navigable(*candidate)) continue;
        // Counts distance along the direction only and ignores sideways offset. In a row at 0, 100
        // and 200, moving right from 200 gives 200 and 100, so the one at 0 wins. Candidates that
        // are not behind never beat the initial 0.
        const float back = -Vector3::Dot(direction, WorldCenter(*candidate) - from);
        if (back > farthest) {
            farthest = back;
            best = candidate;
        }
    }
    return best;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    // A selection change already in progress is not interrupted by another one started from its
    // callbacks.
    if (!system || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&Owner());
}

// Marks the event used only if there is an active target; otherwise the selection stays and the
// event remains unused. Explicit links get no other check here, so they may lead to a control that
// is not interactable.
void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    if (target && target->IsActive()) {
        eventData.Use();
        target->Select();
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The system that sent the event takes precedence over the current one.
    EventSystem* system = eventData.eventSystem ? eventData.eventSystem : EventSystem::Current();
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && system)
        system->SetSelectedGameObject(&Owner(), eventData);
    // Recorded even when the control is not interactable, since Disabled outranks it. Coming after
    // the selection, it makes Pressed the state finally shown.
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Falls back to Selected, Highlighted or Normal, depending on the flags that remain.
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    // Tracked for disabled controls too, so one that becomes interactable under the pointer can
    // highlight at once.
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

// No flag changes here; the groups may have altered what IsInteractable returns, so the look is
// worked out again.
void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; otherwise one on the same object is used.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Registers for navigation without creating a duplicate entry.
    detail::AddOnce(detail::UiState::Get().selectables, this);
    const EventSystem* system = EventSystem::Current();
    // Read from the event system because OnDisable cleared the flag and the selection may have
    // changed in the meantime.
    hasSelection_ = system && system->CurrentSelectedGameObject() == &Owner();
    pointerDown_ = false;
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Taken off the list so that navigation no longer finds it.
    detail::RemoveItem(detail::UiState::Get().selectables, this);
    // Cleared together, so a press or hover from before does not show up again after enabling.
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    // The look is undone directly because DoStateTransition returns early once the object is
    // inactive, which would leave the tint or sprite in place.
    if (transition_ == Transition::ColorTint) {
        if (Graphic* graphic = TargetGraphic()) graphic->CrossFadeColor(Color::White(), 0, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
    }
}

}  // namespace engine
