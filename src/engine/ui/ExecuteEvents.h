#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

// Sends interface events to objects: Execute reaches the handlers on one object, ExecuteHierarchy the first
// object from the given one upwards that has a handler (events bubble to the nearest handler). Tests and
// automated play use these to act on elements directly:
//     ExecuteEvents::ExecuteHierarchy(button, data, ExecuteEvents::pointerClickHandler);
namespace engine::ExecuteEvents {

template <class Handler>
using EventFunction = void (*)(Handler&, BaseEventData&);

template <class Data>
Data* DataAs(BaseEventData& data) {
    return dynamic_cast<Data*>(&data);
}

// An event sent with the wrong kind of data reaches no handler.
inline constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = [](IPointerEnterHandler& h,
                                                                              BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnPointerEnter(*p);
};
inline constexpr EventFunction<IPointerExitHandler> pointerExitHandler = [](IPointerExitHandler& h,
                                                                            BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnPointerExit(*p);
};
inline constexpr EventFunction<IPointerDownHandler> pointerDownHandler = [](IPointerDownHandler& h,
                                                                            BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnPointerDown(*p);
};
inline constexpr EventFunction<IPointerUpHandler> pointerUpHandler = [](IPointerUpHandler& h,
                                                                        BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnPointerUp(*p);
};
inline constexpr EventFunction<IPointerClickHandler> pointerClickHandler = [](IPointerClickHandler& h,
                                                                              BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnPointerClick(*p);
};
inline constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
    [](IInitializePotentialDragHandler& h, BaseEventData& d) {
        if (auto* p = DataAs<PointerEventData>(d)) h.OnInitializePotentialDrag(*p);
    };
inline constexpr EventFunction<IBeginDragHandler> beginDragHandler = [](IBeginDragHandler& h,
                                                                        BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnBeginDrag(*p);
};
inline constexpr EventFunction<IDragHandler> dragHandler = [](IDragHandler& h, BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnDrag(*p);
};
inline constexpr EventFunction<IEndDragHandler> endDragHandler = [](IEndDragHandler& h, BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnEndDrag(*p);
};
inline constexpr EventFunction<IDropHandler> dropHandler = [](IDropHandler& h, BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnDrop(*p);
};
inline constexpr EventFunction<IScrollHandler> scrollHandler = [](IScrollHandler& h, BaseEventData& d) {
    if (auto* p = DataAs<PointerEventData>(d)) h.OnScroll(*p);
};
inline constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler =
    [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); };
inline constexpr EventFunction<ISelectHandler> selectHandler = [](ISelectHandler& h, BaseEventData& d) {
    h.OnSelect(d);
};
inline constexpr EventFunction<IDeselectHandler> deselectHandler = [](IDeselectHandler& h, BaseEventData& d) {
    h.OnDeselect(d);
};
inline constexpr EventFunction<IMoveHandler> moveHandler = [](IMoveHandler& h, BaseEventData& d) {
    if (auto* a = DataAs<AxisEventData>(d)) h.OnMove(*a);
};
inline constexpr EventFunction<ISubmitHandler> submitHandler = [](ISubmitHandler& h, BaseEventData& d) {
    h.OnSubmit(d);
};
inline constexpr EventFunction<ICancelHandler> cancelHandler = [](ICancelHandler& h, BaseEventData& d) {
    h.OnCancel(d);
};

// The handlers of that kind on the object: enabled components on an active object, in component order.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> found;
    if (!object.ActiveInHierarchy()) return found;
    for (Handler* handler : object.GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && component->IsActiveAndEnabled()) found.push_back(handler);
    }
    return found;
}

template <class Handler>
bool CanHandleEvent(const SceneObject* object) {
    return object && !HandlersOn<Handler>(*object).empty();
}

// Sends the event to every handler on the object; true when there was one. A handler destroyed by an
// earlier one is skipped.
template <class Handler>
bool Execute(SceneObject* target, BaseEventData& data, EventFunction<Handler> function) {
    if (!target) return false;
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (Handler* handler : HandlersOn<Handler>(*target))
        handlers.emplace_back(dynamic_cast<Component*>(handler), handler);
    for (auto& [component, handler] : handlers) {
        if (component) function(*handler, data);
    }
    return !handlers.empty();
}

// The object from root upwards that handles this kind of event, or nothing.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* object = root; object;) {
        if (CanHandleEvent<Handler>(object)) return object;
        Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->Owner() : nullptr;
    }
    return nullptr;
}

// Sends the event to the nearest handler from root upwards; answers the object that took it.
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& data, EventFunction<Handler> function) {
    SceneObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute(handler, data, function);
    return handler;
}

// Sends the event to the handlers on every object above the given one (its parent, then the parent's
// parent, up to the root), in component order on each; a scroll view nested in another hands drags it
// does not take up this way.
template <class Handler>
void ExecuteOnAncestors(SceneObject& object, BaseEventData& data, EventFunction<Handler> function) {
    for (Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        Execute(&parent->Owner(), data, function);
}

}  // namespace engine::ExecuteEvents
