/*
 * Keeps a strip's points behind index checks and computes the world box around them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count must become 0 here, as the cast would turn it into a huge size.
    positions_.resize(static_cast<size_t>(count > 0 ? count : 0));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::GetBounds() const {
    if (positions_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    const Transform& transform = GetTransform();
    auto world = [&](Vector3 point) { return useWorldSpace_ ? point : transform.TransformPoint(point); };
    // Starts at the first point, so that the box does not take in the world origin when the points
    // lie elsewhere.
    Bounds bounds(world(positions_.front()), Vector3::Zero());
    for (const Vector3& point : positions_)
        bounds.Encapsulate(world(point));
    bounds.Expand(Mathf::Max(WidthAt(0), WidthAt(1)));
    return bounds;
}

}  // namespace engine
