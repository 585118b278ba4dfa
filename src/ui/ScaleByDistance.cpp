/*
 * Recomputes the element's scale from its position in the root's local space each update.
 */
#include "ui/ScaleByDistance.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "framework/GameEngineMath.h"

namespace courtrover {

void ScaleByDistance::Update() {
    if (!rectTransformRoot || !rectTransform) return;
    const engine::Vector3 local = rectTransformRoot->InverseTransformPoint(rectTransform->Position());
    // Local x counts from the root's pivot, so width / 2 is the middle when the pivot is on the
    // left edge.
    const float distance = std::fabs(rectTransformRoot->GetRect().width / 2 - local.x);
    const float scale =
        GameEngineMath::ScaleValueWithSourceClamped(distance, 0, scaleMinDistance, 1, scaleMin);
    rectTransform->SetLocalScale({scale, scale, scale});
}

}  // namespace courtrover
