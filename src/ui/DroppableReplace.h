#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/IDraggableProvider.h"
#include "ui/InterfaceRef.h"

namespace engine {
class Image;
}

namespace courtrover {

class DraggableObject;

// A drop target: a slot whose item a dropped one would replace. It lights up while an item the provider
// lets drop hovers over it, and hands an allowed drop to the provider.
class DroppableReplace : public engine::Component,
                         public engine::IDropHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    // Shown while a droppable item hovers; optional (without it hovering is not followed).
    engine::Ref<engine::Image> imageHighlightDroppable;
    InterfaceRef<IDraggableProvider> draggableProviderInterface;
    bool allowDrop = true;

    // The drag source of the event when it holds a floating copy, else none.
    static DraggableObject* GetDropObject(const engine::PointerEventData& data);
    // A drag that ended without a drop (the focus was lost) leaves this target.
    void OnForceEndDrag(DraggableObject& draggableObject);

    void OnDrop(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnEnable() override { ShowHighlight(false); }

private:
    void ShowHighlight(bool show);
};

}  // namespace courtrover
