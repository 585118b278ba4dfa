#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Selectable;
class Transform;
}  // namespace engine

namespace courtrover {

// Fills the focus neighbour lists of the children of a list or grid (a content with a flow layout is a grid
// of its column count).
class GameEngineNavigatableContent : public engine::Component {
public:
    // The parent whose children are navigated.
    engine::Ref<engine::RectTransform> content;
    // Its active children, in child order, as last rebuilt.
    std::vector<engine::Ref<engine::Transform>> focusableNodes;

    // In slot order.
    void Awake() override;
    // The focusables of node `from` go down to the focus control of node `to`.
    virtual void SetNavigationDown(int from, int to);
    virtual void SetNavigationDown(int from, engine::Selectable* selectable);
    virtual void SetNavigationDown(engine::Transform* selectable, int to);
    virtual void SetNavigationUp(int from, int to);
    virtual void SetNavigationUp(int from, engine::Selectable* selectable);
    virtual void SetNavigationUp(engine::Transform* selectable, int to);
    // Every focusable in rect and below it gets next as its only neighbour (none clears).
    virtual void SetNavigationUp(engine::RectTransform* rect, engine::Selectable* next);
    virtual void SetNavigationDown(engine::RectTransform* rect, engine::Selectable* next);
    virtual void SetNavigationLeft(engine::RectTransform* rect, engine::Selectable* next);
    virtual void SetNavigationRight(engine::RectTransform* rect, engine::Selectable* next);
    virtual void RebuildFocusableNodesList();
    virtual void RebuildNavigation();

    // The node's focus control: the one its GameEngineFocusableSelect names, else its own selectable.
    engine::Selectable* GetFocusable(engine::Transform& node) const;

private:
    enum class Direction { Up, Down, Left, Right };
    bool IsNode(int index) const;
    // Gives every focusable in the node and below it the neighbour in the direction.
    static void Link(engine::Transform& node, Direction direction, engine::Selectable* next);
    void LinkNodes(int from, int to, Direction direction);
    void LinkNode(int from, engine::Selectable* selectable, Direction direction);
    void LinkToNode(engine::Transform* selectable, int to, Direction direction);
};

}  // namespace courtrover
