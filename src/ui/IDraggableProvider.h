#pragma once

namespace engine {
class PointerEventData;
class SceneObject;
}  // namespace engine

namespace courtrover {

class DraggableObject;
class DroppableReplace;

// The screen that owns both lists of a drag and drop: it makes the floating copy, decides whether a drop is
// allowed, performs it and reacts to hovering.
class IDraggableProvider {
public:
    virtual ~IDraggableProvider() = default;
    // The floating copy that follows the pointer.
    virtual engine::SceneObject* CreateDraggingObject(DraggableObject& dragableObject,
                                                      engine::PointerEventData& eventData) = 0;
    virtual void Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) = 0;
    // The drag moved (both flags false), entered a target or left one; the source, the target and the event
    // may each be none.
    virtual void UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace, bool enter,
                                    bool leave, engine::PointerEventData* eventData) = 0;
    virtual bool CanDrop(DraggableObject* dragSource, DroppableReplace* dropReplace) = 0;
};

}  // namespace courtrover
