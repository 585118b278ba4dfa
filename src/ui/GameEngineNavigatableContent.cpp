/*
 * Wires directional focus between the children of a content rect. RebuildNavigation refreshes
 * focusableNodes, then joins the nodes as a vertical list or, when the content has a flow layout,
 * as a grid. The public setters check their arguments, some through LinkNodes, LinkNode or
 * LinkToNode, and end in Link, which writes the neighbour. Indices refer to the list as last
 * rebuilt, so rebuild before linking by index and again after children are added, removed or
 * toggled.
 */
#include "ui/GameEngineNavigatableContent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/GameEngineFlowLayoutGroup.h"
#include "ui/GameEngineFocusable.h"

namespace courtrover {

void GameEngineNavigatableContent::Awake() {
    if (!content) engine::Log::Error("Warning: content of GameEngineNavigatableContent not set");
}

// Tests the entry as well as the range, since a reference in the list can be empty. The index
// setters rely on this to ignore a bad index, so callers may pass i - 1 or i + 1 unchecked.
bool GameEngineNavigatableContent::IsNode(int index) const {
    return index >= 0 && index < static_cast<int>(focusableNodes.size()) && focusableNodes[index];
}

void GameEngineNavigatableContent::Link(engine::Transform& node, Direction direction,
                                        engine::Selectable* next) {
    for (GameEngineFocusable* focusable : node.Owner().GetComponentsInChildren<GameEngineFocusable>(true)) {
        switch (direction) {
            case Direction::Up:
                focusable->SetNavigationUp(next);
                break;
            case Direction::Down:
                focusable->SetNavigationDown(next);
                break;
            case Direction::Left:
                focusable->SetNavigationLeft(next);
                break;
            case Direction::Right:
                focusable->SetNavigationRight(next);
                break;
        }
    }
}

// The source side covers the focusables in and below the node, while the target is the single
// control GetFocusable picks. If the target node has no such control, null is passed on and the
// neighbour is cleared, not left alone.
void GameEngineNavigatableContent::LinkNodes(int from, int to, Direction direction) {
    if (!IsNode(from) || !IsNode(to)) return;
    Link(*focusableNodes[from], direction, GetFocusable(*focusableNodes[to]));
}

void GameEngineNavigatableContent::SetNavigationDown(int from, int to) {
    LinkNodes(from, to, Direction::Down);
}

void GameEngineNavigatableContent::LinkNode(int from, engine::Selectable* selectable, Direction direction) {
    if (IsNode(from)) Link(*focusableNodes[from], direction, selectable);
}

void GameEngineNavigatableContent::SetNavigationDown(int from, engine::Selectable* selectable) {
    LinkNode(from, selectable, Direction::Down);
}

// The source must carry a GameEngineFocusable itself; having one further down is not enough here,
// unlike in the RectTransform setters.
void GameEngineNavigatableContent::LinkToNode(engine::Transform* selectable, int to, Direction direction) {
    if (selectable && selectable->Owner().GetComponent<GameEngineFocusable>() && IsNode(to))
        Link(*selectable, direction, GetFocusable(*focusableNodes[to]));
}

void GameEngineNavigatableContent::SetNavigationDown(engine::Transform* selectable, int to) {
    LinkToNode(selectable, to, Direction::Down);
}

void GameEngineNavigatableContent::SetNavigationUp(int from, int to) {
    LinkNodes(from, to, Direction::Up);
}

void GameEngineNavigatableContent::SetNavigationUp(int from, engine::Selectable* selectable) {
    LinkNode(from, selectable, Direction::Up);
}

void GameEngineNavigatableContent::SetNavigationUp(engine::Transform* selectable, int to) {
    LinkToNode(selectable, to, Direction::Up);
}

void GameEngineNavigatableContent::SetNavigationUp(engine::RectTransform* rect, engine::Selectable* next) {
    if (rect) Link(*rect, Direction::Up, next);
}

void GameEngineNavigatableContent::SetNavigationDown(engine::RectTransform* rect, engine::Selectable* next) {
    if (rect) Link(*rect, Direction::Down, next);
}

void GameEngineNavigatableContent::SetNavigationLeft(engine::RectTransform* rect, engine::Selectable* next) {
    if (rect) Link(*rect, Direction::Left, next);
}

void GameEngineNavigatableContent::SetNavigationRight(engine::RectTransform* rect, engine::Selectable* next) {
    if (rect) Link(*rect, Direction::Right, next);
}

// Inactive children are left out, so an index here can differ from the child index in content.
// Without a content the list ends up empty and later index links do nothing.
void GameEngineNavigatableContent::RebuildFocusableNodesList() {
    focusableNodes.clear();
    if (!content) return;
    for (engine::Transform* child : content->Children()) {
        if (child->Owner().ActiveSelf()) focusableNodes.emplace_back(child);
    }
}

void GameEngineNavigatableContent::RebuildNavigation() {
    RebuildFocusableNodesList();
    const int n = static_cast<int>(focusableNodes.size());
    const auto* flow = content ? content->Owner().GetComponent<GameEngineFlowLayoutGroup>() : nullptr;
    if (!flow) {
        for (int i = 0; i < n; ++i) {
            // The ends are not wrapped: the first node's up link and the last node's down link
            // keep whatever was set before, so links out of the list survive a rebuild.
            if (i + 1 < n) LinkNodes(i, i + 1, Direction::Down);
            if (i > 0) LinkNodes(i, i - 1, Direction::Up);
        }
        return;
    }
    const int c = flow->columnCount;
    // A column count of zero would divide by zero in the remainders below.
    if (c <= 0) return;
    for (int i = 0; i < n; ++i) {
        // Targets are clamped to the list. With 7 nodes in 3 columns, node 5 goes up to 2 and down
        // to 6 (8 clamped), node 1 goes up to 0, and node 6 goes down to itself.
        LinkNodes(i, std::max(0, i - c), Direction::Up);
        LinkNodes(i, std::min(n - 1, i + c), Direction::Down);
        // Not in the last column.
        if (i % c < (i + 1) % c) LinkNodes(i, std::min(n - 1, i + 1), Direction::Right);
        // Not in the first column; node 0 too, whose remainder of -1 keeps its sign.
        if ((i - 1) % c < i % c) LinkNodes(i, std::max(0, i - 1), Direction::Left);
    }
}

engine::Selectable* GameEngineNavigatableContent::GetFocusable(engine::Transform& node) const {
    // A select component has the final say: if it yields nothing, the node's own selectable is not
    // tried.
    if (auto* select = node.Owner().GetComponent<GameEngineFocusableSelect>())
        return select->GetFocusable(false);
    return node.Owner().GetComponent<engine::Selectable>();
}

}  // namespace courtrover
