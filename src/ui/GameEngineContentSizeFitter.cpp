/*
 * Raises the fitted size to the parent's size on the axes whose flag is set.
 */
#include "ui/GameEngineContentSizeFitter.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace courtrover {

float GameEngineContentSizeFitter::FittedSize(int axis, float layoutSize) const {
    // With the flag set, a layout size of 80 in a parent of 120 gives 120.
    if (!(axis == 0 ? useParentMinWidth : useParentMinHeight)) return layoutSize;
    const engine::RectTransform* own = GetRectTransform();
    const engine::Transform* parent = own ? own->Parent() : nullptr;
    const engine::RectTransform* parentRect = parent ? parent->Owner().GetRectTransform() : nullptr;
    return parentRect ? std::max(layoutSize, parentRect->GetRect().Size()[axis]) : layoutSize;
}

}  // namespace courtrover
