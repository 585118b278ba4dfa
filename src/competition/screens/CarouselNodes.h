#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

// The nodes of a carousel's row, in their order.
template <class Node>
std::vector<Node*> CarouselNodes(const engine::Transform* row) {
    std::vector<Node*> nodes;
    if (!row) return nodes;
    for (engine::Transform* child : row->Children())
        if (auto* node = child->Owner().template GetComponent<Node>()) nodes.push_back(node);
    return nodes;
}

// The node `step` places from the selected one, held at the row's ends (the first when none is selected);
// none in an empty row.
template <class Node>
Node* CarouselStep(const std::vector<Node*>& nodes, const Node* selected, int step) {
    if (nodes.empty()) return nullptr;
    const auto at = std::find(nodes.begin(), nodes.end(), selected);
    const int index = at == nodes.end() ? 0 : static_cast<int>(at - nodes.begin());
    return nodes[static_cast<size_t>(std::clamp(index + step, 0, static_cast<int>(nodes.size()) - 1))];
}

}  // namespace courtrover
