/*
 * Links pointer events over a slot to the provider that decides about drops. Entering and leaving
 * drive the highlight and keep the provider informed; a drop asks CanDrop again, passes the item
 * on and then ends the source's drag.
 */
#include "ui/DroppableReplace.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "ui/DraggableObject.h"

namespace courtrover {

DraggableObject* DroppableReplace::GetDropObject(const engine::PointerEventData& data) {
    const engine::SceneObject* dragged = data.pointerDrag.Get();
    DraggableObject* source = dragged ? dragged->GetComponent<DraggableObject>() : nullptr;
    // A drag that was refused or forwarded has no floating copy, so it does not count as a drop
    // object.
    return source && source->draggingObject ? source : nullptr;
}

void DroppableReplace::ShowHighlight(bool show) {
    if (engine::Image* highlight = imageHighlightDroppable.Get()) highlight->SetEnabled(show);
}

void DroppableReplace::OnForceEndDrag(DraggableObject& draggableObject) {
    ShowHighlight(false);
    if (IDraggableProvider* provider = draggableProviderInterface.Get())
        provider->UpdateDraggingNode(&draggableObject, this, false, true, nullptr);
}

void DroppableReplace::OnPointerEnter(engine::PointerEventData& data) {
    if (!imageHighlightDroppable || !allowDrop) return;
    IDraggableProvider* provider = draggableProviderInterface.Get();
    DraggableObject* source = GetDropObject(data);
    // The pointer came without a dragged item: the provider still hears of the entry, with a null
    // source.
    if (!source) {
        if (provider) provider->UpdateDraggingNode(nullptr, this, true, false, &data);
        ShowHighlight(false);
        return;
    }
    // A refused item gives no highlight and no entry notice, yet OnPointerExit reports its
    // leaving, so a provider can get an exit without an entry.
    if (provider && provider->CanDrop(source, this)) {
        ShowHighlight(true);
        provider->UpdateDraggingNode(source, this, true, false, &data);
    }
}

void DroppableReplace::OnPointerExit(engine::PointerEventData& data) {
    if (!imageHighlightDroppable || !allowDrop) return;
    ShowHighlight(false);
    DraggableObject* source = GetDropObject(data);
    if (source) {
        if (IDraggableProvider* provider = draggableProviderInterface.Get())
            provider->UpdateDraggingNode(source, this, false, true, &data);
    }
}

void DroppableReplace::OnDrop(engine::PointerEventData& data) {
    if (!allowDrop) return;
    ShowHighlight(false);
    DraggableObject* source = GetDropObject(data);
    if (!source) return;
    IDraggableProvider* provider = draggableProviderInterface.Get();
    if (provider && provider->CanDrop(source, this)) provider->Drop(source, this);
    // Runs for refused drops too. It must come after Drop, which has to take the copy through
    // KeepDraggingobject to save it from being destroyed here.
    source->OnEndDrag(data);
}

}  // namespace courtrover
