#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"

namespace engine {

// Reads the pointer from engine::Input each frame and sends the interface events: touches when there are
// any (one pointer per finger), the three mouse buttons otherwise.
//
// A press sends pointer down (bubbling to the nearest handler) and selects; a release sends pointer up to
// the pressed object and a click when the release is over the object that took the press (within 0.3 s of
// the previous click it counts up clickCount). Once the pointer has travelled the event system's drag
// threshold from the press, the nearest drag handler gets begin drag, then drag on every move, and on
// release drop (to the handler under the pointer) and end drag. When the drag handler is not the object
// that took the press, the drag ends the press at once (pointer up, and no click). Moving in and out of
// objects sends enter and exit.
//
// Navigation: the "Horizontal" and "Vertical" axes send a move to the selected object when they are pushed
// (repeating after repeatDelay, then inputActionsPerSecond times a second while held), "Submit" and
// "Cancel" send submit and cancel; a submit goes out once per press, and not to a control a pointer clicked
// in the same frame. With a navigation scope installed (engine/ui/NavigationScope.h), moves and submits reach
// only a selected object inside it, in a frame it accepts keys; otherwise they put the focus on the scope's
// entry instead. The wheel scrolls what is under the mouse. Code (automated play) can queue moves, submits,
// cancels and scrolls too; they go out at the next Process.
class StandaloneInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    // Seconds between presses that still count as one multiple click.
    static constexpr float kMultiClickInterval = 0.3f;

    void Process() override;
    void DeactivateModule() override;
    bool IsPointerOverGameObject(int pointerId) const override;

    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10;

    void QueueMove(MoveDirection direction);
    void QueueSubmit();
    void QueueCancel();
    void QueueScroll(Vector2 delta);

    // The state of a pointer, or nothing when it is not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

private:
    struct ButtonFrame {
        bool pressed = false;
        bool released = false;
    };

    PointerEventData& PointerData(int pointerId);
    void ProcessTouches();
    void ProcessMouse();
    // Moves the pointer and raycasts at its new position.
    void UpdatePointer(PointerEventData& data, Vector2 position);
    void ProcessPress(PointerEventData& data, ButtonFrame frame);
    void ProcessDrag(PointerEventData& data);
    void ProcessNavigation();
    // Whether moves and submits may go to the focus now: always without a navigation scope; with one, in a
    // frame it accepts keys and with the focus inside it. Finding the focus outside, it puts it on the
    // scope's entry.
    bool FocusInScope();
    bool ClickedThisFrame(const SceneObject* object) const;
    // The move the axes ask for this frame, if any.
    MoveDirection AxisMove();
    void SendMove(MoveDirection direction);
    void SendUpdateSelected();
    void DeselectIfSelectionChanged(SceneObject* currentOver, BaseEventData& data);
    void ReleaseAll();

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    // A pointer's hits, kept from frame to frame.
    ScratchVector<RaycastResult> hits_;
    // What the pointers clicked in this Process: a submit in the same frame does not press it again.
    std::vector<Ref<SceneObject>> clickedThisFrame_;
    std::vector<MoveDirection> queuedMoves_;
    int queuedSubmits_ = 0;
    int queuedCancels_ = 0;
    Vector2 queuedScroll_;
    MoveDirection heldDirection_ = MoveDirection::None;
    float nextRepeatTime_ = 0;
};

}  // namespace engine
