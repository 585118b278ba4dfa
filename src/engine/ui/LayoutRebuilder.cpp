/*
 * Rebuilds layouts in a subtree and picks which rect to queue when something in it changes.
 * ForceRebuildLayoutImmediate flattens the active subtree into one parent-first list, then sweeps
 * it four times, backwards to measure and forwards to place, first for widths and then for
 * heights. The performingLayout flag in UiState links the two entry points: it stays set during a
 * rebuild, and MarkLayoutForRebuild returns early while it is.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// The layout components of one object. The pointers are borrowed from the scene, gathered once and
// used by all four sweeps.
struct LayoutNode {
    std::vector<ILayoutElement*> elements;
    // Controllers of the node's own rect first.
    std::vector<ILayoutController*> controllers;
};

// Pre-order: parents before children, so that reading it backwards visits children first.
void Collect(const RectTransform& rect, std::vector<LayoutNode>& nodes) {
    const SceneObject& object = rect.Owner();
    // An inactive object ends the walk here, so its children are skipped too.
    if (!object.ActiveInHierarchy()) return;
    LayoutNode node;
    size_t selfControllers = 0;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsAlive() || !component.IsActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(&component)) node.elements.push_back(element);
        if (auto* controller = dynamic_cast<ILayoutController*>(&component)) {
            if (dynamic_cast<ILayoutSelfController*>(controller)) {
                // Inserting at the running count keeps self controllers in component order: group,
                // self A, self B becomes A, B, group.
                node.controllers.insert(
                    node.controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++), controller);
            } else {
                node.controllers.push_back(controller);
            }
        }
    }
    // An object without layout components adds no node, but its children are still visited, so
    // layouts deeper down are found.
    if (!node.elements.empty() || !node.controllers.empty()) nodes.push_back(std::move(node));
    for (const Transform* child : rect.Children()) {
        if (const RectTransform* childRect = child->Owner().GetRectTransform()) Collect(*childRect, nodes);
    }
}

template <class T>
bool HasEnabled(const RectTransform& rect) {
    for (T* found : rect.Owner().GetComponents<T>()) {
        const auto* component = dynamic_cast<const Component*>(found);
        if (component && component->IsActiveAndEnabled()) return true;
    }
    return false;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    detail::UiState& state = detail::UiState::Get();
    // Kept so that a rebuild started from inside another one leaves the flag set for the outer
    // one.
    const bool wasRebuilding = state.performingLayout;
    state.performingLayout = true;
    std::vector<LayoutNode> nodes;
    Collect(rect, nodes);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        for (ILayoutElement* element : node->elements)
            element->CalculateLayoutInputHorizontal();
    }
    for (LayoutNode& node : nodes) {
        for (ILayoutController* controller : node.controllers)
            controller->SetLayoutHorizontal();
    }
    // Heights are measured only after widths are placed, so an element can derive its height from
    // its final width.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        for (ILayoutElement* element : node->elements)
            element->CalculateLayoutInputVertical();
    }
    for (LayoutNode& node : nodes) {
        for (ILayoutController* controller : node.controllers)
            controller->SetLayoutVertical();
    }
    state.performingLayout = wasRebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!Engine::HasCurrent()) return;
    detail::UiState& state = detail::UiState::Get();
    if (state.performingLayout) return;
    RectTransform* root = &rect;
    for (;;) {
        const Transform* parent = root->Parent();
        RectTransform* parentRect = parent ? parent->Owner().GetRectTransform() : nullptr;
        // The climb stops at the first parent without an enabled group, even if a grandparent has
        // one.
        if (!parentRect || !HasEnabled<ILayoutGroup>(*parentRect)) break;
        root = parentRect;
    }
    // An unmoved root means no parent group takes part, so only a controller on the rect itself
    // justifies queueing.
    if (root == &rect && !HasEnabled<ILayoutController>(rect)) return;
    state.QueueLayout(*root);
}

bool LayoutRebuilder::IsRebuilding() {
    return Engine::HasCurrent() && detail::UiState::Get().performingLayout;
}

}  // namespace engine
