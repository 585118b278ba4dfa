#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/IDraggableProvider.h"
#include "ui/InterfaceRef.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace courtrover {

// A drag source (a player card, a node). A drag that may start makes a floating copy through the provider,
// drawn on top under the dragging canvas and letting the pointer through to the targets below, which
// follows the pointer. A drag that may not start here (a vertical drag on a card that only starts sideways,
// a drag during the lock) is handed to another component, typically the scroll view around the list, so
// the list still scrolls.
class DraggableObject : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    bool allowDrag = true;
    // Whether a drag may start with a mostly horizontal or a mostly vertical movement.
    bool startOnHorizontalDrag = true;
    bool startOnVerticalDrag = true;
    // The owning screen; without it nothing can be dragged.
    InterfaceRef<IDraggableProvider> draggableProviderInterface;
    // The canvas under which the floating copy lives.
    engine::Ref<engine::Canvas> draggingCanvas;
    // Hears the drag events of a drag that may not start here.
    engine::Ref<engine::Component> dragPropagateComponentOnInvalidDrag;
    // The current drag is being handed on.
    bool propagateDrag = false;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;
    // A drag of this object was started; stays set until the next drag begins.
    bool isDragging = false;
    engine::Ref<engine::SceneObject> draggingObject;
    // The rect on whose plane the copy is placed.
    engine::Ref<engine::RectTransform> draggingPlane;
    // Seconds during which no drag may start (screens set it after a drop); counts down every frame.
    float lockTime = 0;

    // The direction of the movement since the press: vertical when its unit vector's |y| exceeds 0.7; a
    // pointer that has not moved counts as horizontal.
    static bool IsVerticalDrag(const engine::PointerEventData& eventData);
    static bool IsHorizontalDrag(const engine::PointerEventData& eventData);
    bool IsValidDrag(const engine::PointerEventData& eventData) const;
    // Hands the floating copy over (a provider takes it in Drop), so that the end of the drag keeps it.
    engine::SceneObject* KeepDraggingobject();
    // Ends the drag without an event, as losing the focus does.
    void EndDrag(engine::PointerEventData* eventData);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void SetDraggedPosition(engine::PointerEventData& eventData);
    template <class Handler, class Call>
    void Propagate(Call call);
};

}  // namespace courtrover
