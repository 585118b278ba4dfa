#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"

namespace courtrover::testing {

// The names of the graphics the screen shows now under a node (the node's own included), bottom first.
inline std::vector<std::string> DrawnUnder(const engine::Transform& root) {
    std::vector<std::string> drawn;
    for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect()) {
        const engine::Transform& at = draw.graphic->GetTransform();
        if (&at == &root || at.IsChildOf(root)) drawn.push_back(draw.graphic->Owner().Name());
    }
    return drawn;
}

}  // namespace courtrover::testing
