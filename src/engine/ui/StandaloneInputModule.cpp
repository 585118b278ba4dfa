/*
 * Turns each frame's mouse, touch, axis and queued input into events for the objects under the
 * pointer and for the selected one. Process drives it: the selected object gets its update, then
 * touches or else the mouse are handled, then navigation. For each pointer a raycast finds what
 * lies under it, ProcessPress handles press and release, and ProcessDrag follows movement. The
 * event data kept per pointer id carries the press, click count and drag from frame to frame.
 * Navigation comes last, so it acts on the selection the pointers left behind and knows what they
 * clicked.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/NavigationScope.h"

namespace engine {

namespace {
constexpr int kMouseButtons = 3;

Vector2 VectorOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
        case MoveDirection::None:
            break;
    }
    return {};
}

bool ShouldStartDrag(const PointerEventData& data, int threshold) {
    if (!data.useDragThreshold) return true;
    const float limit = static_cast<float>(threshold);
    // Comparing squares avoids a root: with threshold 10, a move of (6, 8) gives 100 against 100
    // and starts the drag.
    return (data.pressPosition - data.position).SqrMagnitude() >= limit * limit;
}
}  // namespace

void StandaloneInputModule::QueueMove(MoveDirection direction) {
    if (direction != MoveDirection::None) queuedMoves_.push_back(direction);
}
void StandaloneInputModule::QueueSubmit() {
    ++queuedSubmits_;
}
void StandaloneInputModule::QueueCancel() {
    ++queuedCancels_;
}
void StandaloneInputModule::QueueScroll(Vector2 delta) {
    queuedScroll_ += delta;
}

const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : found->second.get();
}

// Makes the entry on first use and refreshes it on later ones. The data lives on the heap behind
// the slot, so a reference to it stays good while entries for other pointers are added, as
// ProcessMouse does while it holds the left one.
PointerEventData& StandaloneInputModule::PointerData(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = pointerId;
    }
    slot->eventSystem = GetEventSystem();
    slot->currentInputModule = this;
    slot->Reset();
    return *slot;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter;
}

void StandaloneInputModule::Process() {
    if (!GetEventSystem()) return;
    // The list covers a single call: pointer releases fill it and ProcessNavigation reads it at
    // the end.
    clickedThisFrame_.clear();
    SendUpdateSelected();
    if (Input::TouchCount() > 0) {
        ProcessTouches();
    } else {
        ProcessMouse();
    }
    ProcessNavigation();
}

void StandaloneInputModule::UpdatePointer(PointerEventData& data, Vector2 position) {
    // The delta has to be taken before the stored position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = {};
    auto hits = hits_.Borrow();
    GetEventSystem()->RaycastAll(data, *hits);
    const RaycastResult* first = FindFirstRaycast(*hits);
    data.pointerCurrentRaycast = first ? *first : RaycastResult{};
}

void StandaloneInputModule::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    const bool fresh = !GetPointerData(kMouseLeftId);
    PointerEventData& left = PointerData(kMouseLeftId);
    // Starting from the present position makes the first delta zero instead of a jump from the
    // default position.
    if (fresh) left.position = position;
    UpdatePointer(left, position);
    for (int button = 0; button < kMouseButtons; ++button) {
        // Each button has its own entry, under ids counting down from the left one, so that
        // presses and drags of different buttons don't mix.
        PointerEventData& data = button == 0 ? left : PointerData(kMouseLeftId - button);
        if (button > 0) {
            // The other buttons share the left button's pointer.
            data.delta = left.delta;
            data.position = left.position;
            data.pointerCurrentRaycast = left.pointerCurrentRaycast;
            data.pointerEnter = left.pointerEnter;
            data.hovered = left.hovered;
        }
        data.button = static_cast<PointerEventData::InputButton>(button);
        ProcessPress(data, {Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button)});
        if (button == 0) HandlePointerExitAndEnter(left, left.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
    const Vector2 scroll = queuedScroll_ + Input::MouseScrollDelta();
    if (scroll.SqrMagnitude() > 0) {
        left.scrollDelta = scroll;
        SceneObject* handler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(handler, left, ExecuteEvents::scrollHandler);
    }
    // Cleared even when nothing under the pointer takes the scroll, so it can't be sent in a later
    // frame.
    queuedScroll_ = {};
}

void StandaloneInputModule::ProcessTouches() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        const bool fresh = !GetPointerData(touch.fingerId);
        PointerEventData& data = PointerData(touch.fingerId);
        // A finger that has just landed has not moved, so its delta comes out as zero.
        if (fresh || pressed) data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        UpdatePointer(data, touch.position);
        ProcessPress(data, {pressed, released});
        if (released) {
            // A lifted finger is over nothing.
            HandlePointerExitAndEnter(data, nullptr);
            // This destroys the object data refers to, so the loop must go on without touching it
            // again.
            pointers_.erase(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
}

// Press and release are separate steps rather than alternatives, so a tap that starts and ends
// within one frame gets both, in that order.
void StandaloneInputModule::ProcessPress(PointerEventData& data, ButtonFrame frame) {
    SceneObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (frame.pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, data);
        // A finger has no hover before it lands, so the enter is sent here, ahead of the
        // pointer-down.
        HandlePointerExitAndEnter(data, over);

        SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
        // A control that handles clicks but not pointer-down still becomes the pressed object, so
        // the release can click it.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::UnscaledTime();
        const bool again =
            pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickInterval;
        // Successive presses on one object count 1, 2, 3 while each follows the last within
        // kMultiClickInterval. A longer pause, another object or no object starts again at 1.
        data.clickCount = again ? data.clickCount + 1 : 1;
        data.clickTime = now;
        data.lastPress = pressed;
        data.pointerPress = pressed;
        data.rawPointerPress = over;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (data.pointerDrag)
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::initializePotentialDrag);
    }
    if (frame.released) {
        SceneObject* pressed = data.pointerPress.Get();
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerUpHandler);
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to resolve to the same handler as the press, so sliding off a
        // button before letting go cancels it. If a drag is under way and there is no click, the
        // object below gets a drop instead.
        if (pressed && pressed == clickHandler && data.eligibleForClick) {
            clickedThisFrame_.push_back(pressed);
            ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerClickHandler);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::dropHandler);
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // The end of the drag follows the drop, and both handlers still see dragging as true
        // because it is cleared afterwards.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
        data.dragging = false;
        data.pointerDrag.Reset();
    }
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging && ShouldStartDrag(data, GetEventSystem()->PixelDragThreshold())) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object than the press, as with a button inside a draggable
    // list, the button is released and loses its click. A slider is both pressed and dragged, so
    // it keeps its press.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // The begin-drag handler may have let go of the drag (or destroyed it).
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

// Gives a move at once for a new direction, then repeats it while held. With repeatDelay 0.5 and
// 10 actions per second, a direction first held at time 2 moves at 2, then from 2.5 and about
// every 0.1 after that. Letting go clears the held direction, so the next push counts as new.
MoveDirection StandaloneInputModule::AxisMove() {
    const MoveDirection direction =
        DetermineMoveDirection(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical"));
    if (direction == MoveDirection::None) {
        heldDirection_ = MoveDirection::None;
        return MoveDirection::None;
    }
    const float now = Time::UnscaledTime();
    const bool fresh = direction != heldDirection_;
    if (!fresh && now < nextRepeatTime_) return MoveDirection::None;
    // A rate of zero or less falls back to 10, which keeps the division below valid.
    const float rate = inputActionsPerSecond > 0 ? inputActionsPerSecond : 10;
    nextRepeatTime_ = now + (fresh ? repeatDelay : 1 / rate);
    heldDirection_ = direction;
    return direction;
}

void StandaloneInputModule::SendMove(MoveDirection direction) {
    EventSystem* system = GetEventSystem();
    AxisEventData axis(system);
    axis.currentInputModule = this;
    axis.moveDir = direction;
    axis.moveVector = VectorOf(direction);
    ExecuteEvents::Execute(system->CurrentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
}

// Tells whether moves and submits may go to the selected object. Without a scope they may, and a
// scope that takes no keys refuses them. If the selection is missing, inactive or outside the
// scope, the focus moves to the scope's entry and the answer is still false, so that input places
// the focus and doesn't also act on the entry.
bool StandaloneInputModule::FocusInScope() {
    NavigationScope* scope = NavigationScope::Current();
    if (!scope) return true;
    if (!scope->AcceptsKeys()) return false;
    EventSystem* system = GetEventSystem();
    SceneObject* selected = system->CurrentSelectedGameObject();
    if (selected && selected->ActiveInHierarchy() && scope->Contains(*selected)) return true;
    if (SceneObject* entry = scope->Entry(); entry && entry != selected) system->SetSelectedGameObject(entry);
    return false;
}

bool StandaloneInputModule::ClickedThisFrame(const SceneObject* object) const {
    // Null is ruled out first, so having nothing selected can't match an emptied reference in the
    // list.
    return object &&
           std::any_of(clickedThisFrame_.begin(), clickedThisFrame_.end(),
                       [object](const Ref<SceneObject>& clicked) { return clicked.Get() == object; });
}

void StandaloneInputModule::ProcessNavigation() {
    EventSystem* system = GetEventSystem();
    // The queues are emptied before the check of sendNavigationEvents, so input queued while
    // navigation is off is dropped rather than replayed later. The clear is needed because a
    // moved-from vector has no promised content.
    std::vector<MoveDirection> moves = std::move(queuedMoves_);
    queuedMoves_.clear();
    int submits = std::exchange(queuedSubmits_, 0);
    int cancels = std::exchange(queuedCancels_, 0);
    if (!system->sendNavigationEvents) return;
    if (const MoveDirection held = AxisMove(); held != MoveDirection::None) moves.push_back(held);
    if (Input::GetButtonDown("Submit")) ++submits;
    if (Input::GetButtonDown("Cancel")) ++cancels;

    // Cancels are left out of this check and reach the selected object whatever the scope says.
    if ((!moves.empty() || submits > 0) && !FocusInScope()) {
        moves.clear();
        submits = 0;
    }
    // Return pressed while clicking the focused control is one press of it, not two.
    if (ClickedThisFrame(system->CurrentSelectedGameObject())) submits = 0;

    // SendMove reads the selection anew each time, so two queued moves can walk two controls
    // along. Submits come after the moves and go to the control those ended on.
    for (MoveDirection direction : moves)
        SendMove(direction);
    for (; submits > 0; --submits) {
        BaseEventData data(system);
        data.currentInputModule = this;
        ExecuteEvents::Execute(system->CurrentSelectedGameObject(), data, ExecuteEvents::submitHandler);
    }
    for (; cancels > 0; --cancels) {
        BaseEventData data(system);
        data.currentInputModule = this;
        ExecuteEvents::Execute(system->CurrentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
    }
}

void StandaloneInputModule::SendUpdateSelected() {
    EventSystem* system = GetEventSystem();
    SceneObject* selected = system->CurrentSelectedGameObject();
    if (!selected) return;
    BaseEventData data(system);
    data.currentInputModule = this;
    ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
}

// Clears the selection when the press lands on something that doesn't resolve to the selected
// object. It selects nothing itself: that is left to the handlers of the pointer-down that
// follows.
void StandaloneInputModule::DeselectIfSelectionChanged(SceneObject* currentOver, BaseEventData& data) {
    EventSystem* system = GetEventSystem();
    SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (handler != system->CurrentSelectedGameObject()) system->SetSelectedGameObject(nullptr, data);
}

// Ends what each pointer has under way: pointer-up for the pressed object, end-drag for a running
// drag, then exit from whatever is hovered. No click or drop is sent, since nobody let go on
// purpose. With the entries gone, the next Process treats each pointer as new.
void StandaloneInputModule::ReleaseAll() {
    for (auto& [id, data] : pointers_) {
        if (data->pointerPress)
            ExecuteEvents::Execute(data->pointerPress.Get(), *data, ExecuteEvents::pointerUpHandler);
        if (data->pointerDrag && data->dragging)
            ExecuteEvents::Execute(data->pointerDrag.Get(), *data, ExecuteEvents::endDragHandler);
        HandlePointerExitAndEnter(*data, nullptr);
    }
    pointers_.clear();
}

void StandaloneInputModule::DeactivateModule() {
    ReleaseAll();
}

}  // namespace engine
