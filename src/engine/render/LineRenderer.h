#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/StrokeRenderer.h"

namespace engine {

// Draws a strip through the points it is given, in world space or in its object's space.
class LineRenderer : public StrokeRenderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; surplus ones are dropped.
    void SetPositionCount(int count);
    // Zero for an index outside the points.
    Vector3 GetPosition(int index) const;
    // Ignored outside the points.
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool worldSpace) { useWorldSpace_ = worldSpace; }
    // Joins the last point back to the first.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Around the points in the world, widened by the strip's width.
    Bounds GetBounds() const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
