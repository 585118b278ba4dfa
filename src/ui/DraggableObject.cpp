/*
 * Runs a drag from press to release with a floating copy obtained from the provider. OnBeginDrag
 * picks one of three outcomes: drag the copy, forward the events to another component, or ignore
 * them; OnDrag and EndDrag follow that choice through propagateDrag and isDragging. The copy
 * belongs to this object until KeepDraggingobject gives it away, and whatever is still held at the
 * end is destroyed.
 */
#include "ui/DraggableObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/DroppableReplace.h"

namespace courtrover {

namespace {
engine::Vector2 DragDirection(const engine::PointerEventData& eventData) {
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // A movement too short to normalise gives zero, which avoids dividing by a length near zero.
    return moved.Magnitude() > 0.00001f ? moved.Normalized() : engine::Vector2::Zero();
}
}  // namespace

bool DraggableObject::IsVerticalDrag(const engine::PointerEventData& eventData) {
    // A move of (30, 40) has the unit vector (0.6, 0.8) and is vertical; (40, 30) is horizontal.
    // An exact diagonal, at about 0.707, counts as vertical.
    return engine::Mathf::Abs(DragDirection(eventData).y) > 0.7f;
}

bool DraggableObject::IsHorizontalDrag(const engine::PointerEventData& eventData) {
    return !IsVerticalDrag(eventData);
}

bool DraggableObject::IsValidDrag(const engine::PointerEventData& eventData) const {
    if (!draggableProviderInterface || !allowDrag || lockTime > 0) return false;
    if (IsVerticalDrag(eventData) && !startOnVerticalDrag) return false;
    if (IsHorizontalDrag(eventData) && !startOnHorizontalDrag) return false;
    return true;
}

engine::SceneObject* DraggableObject::KeepDraggingobject() {
    engine::SceneObject* copy = draggingObject.Get();
    // With the reference cleared, EndDrag finds nothing to destroy; the caller now has charge of
    // the copy.
    draggingObject.Reset();
    return copy;
}

template <class Handler, class Call>
void DraggableObject::Propagate(Call call) {
    // The cast goes sideways from Component to the handler interface. It yields null for no
    // component or one without that interface, and the event is then dropped.
    if (auto* handler = dynamic_cast<Handler*>(dragPropagateComponentOnInvalidDrag.Get())) call(*handler);
}

void DraggableObject::OnBeginDrag(engine::PointerEventData& eventData) {
    isDragging = false;
    propagateDrag = false;
    // Cleared before the validity check, so a forwarded drag does not end as a click on this
    // object either.
    eventData.eligibleForClick = false;
    if (!IsValidDrag(eventData)) {
        if (dragPropagateComponentOnInvalidDrag) {
            propagateDrag = true;
            Propagate<engine::IBeginDragHandler>([&](auto& handler) { handler.OnBeginDrag(eventData); });
        }
        return;
    }
    engine::SceneObject* copy = draggableProviderInterface->CreateDraggingObject(*this, eventData);
    // A provider that makes no copy starts no drag.
    if (!copy) return;
    draggingObject = copy;
    if (engine::Canvas* canvas = draggingCanvas.Get()) {
        copy->GetTransform().SetParent(&canvas->GetTransform(), false);
        // This is the starting plane; SetDraggedPosition replaces it once the pointer is over an
        // object with a rect.
        draggingPlane = canvas->GetRectTransform();
    }
    // Sibling order counts within a parent, so this has to follow SetParent.
    copy->GetTransform().SetAsLastSibling();
    // Targets under the copy still see the pointer.
    copy->GetOrAddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    SetDraggedPosition(eventData);
    if (onBeginDrag) onBeginDrag();
    isDragging = true;
}

void DraggableObject::OnDrag(engine::PointerEventData& eventData) {
    if (propagateDrag) {
        Propagate<engine::IDragHandler>([&](auto& handler) { handler.OnDrag(eventData); });
        return;
    }
    if (isDragging && draggingObject) SetDraggedPosition(eventData);
}

void DraggableObject::OnEndDrag(engine::PointerEventData& eventData) {
    EndDrag(&eventData);
}

void DraggableObject::EndDrag(engine::PointerEventData* eventData) {
    if (propagateDrag) {
        if (eventData)
            Propagate<engine::IEndDragHandler>([&](auto& handler) { handler.OnEndDrag(*eventData); });
        return;
    }
    // isDragging stays set, so every end notice of the same drag is heard.
    if (!isDragging) return;
    if (onEndDrag) onEndDrag();
    // A copy taken during the drop is already gone from draggingObject and survives. A repeated
    // end finds no copy, so just onEndDrag runs again and must tolerate that.
    if (engine::SceneObject* copy = draggingObject.Get()) engine::Destroy(*copy);
    draggingObject.Reset();
}

void DraggableObject::SetDraggedPosition(engine::PointerEventData& eventData) {
    engine::SceneObject* copy = draggingObject.Get();
    if (!copy) return;
    if (engine::SceneObject* over = eventData.pointerEnter.Get()) {
        // The copy lies on the plane of whatever is under the pointer and keeps the last plane
        // while the pointer is over nothing.
        if (engine::RectTransform* rect = over->GetRectTransform()) draggingPlane = rect;
    }
    const engine::RectTransform* plane = draggingPlane.Get();
    if (!plane) return;
    engine::Vector3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *plane, eventData.position, eventData.PressEventCamera(), world))
        return;
    copy->GetTransform().SetPosition(world);
    // Both flags are false for a plain move; DroppableReplace passes the first as true on entering
    // a target and the second as true on leaving.
    if (IDraggableProvider* provider = draggableProviderInterface.Get())
        provider->UpdateDraggingNode(this, nullptr, false, false, &eventData);
}

void DraggableObject::Start() {
    // With nothing that could start a drag it hears no pointer events and its lock does not count.
    if (!allowDrag || (!startOnHorizontalDrag && !startOnVerticalDrag)) SetEnabled(false);
}

void DraggableObject::Update() {
    lockTime -= engine::Time::DeltaTime();
}

void DraggableObject::OnApplicationFocus(bool focused) {
    if (focused || !isDragging || !draggingObject) return;
    // The copy's own component must be told before EndDrag destroys the copy. There is no pointer
    // event here, hence the null.
    if (auto* target = draggingObject->GetComponent<DroppableReplace>()) target->OnForceEndDrag(*this);
    EndDrag(nullptr);
}

}  // namespace courtrover
