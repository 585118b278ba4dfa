#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Welds the points of a mesh that lie within a distance of each other. In order, a point is kept when no
// kept point lies within `threshold` (Vector3::Distance ≤ threshold), and every point stands for the first
// kept point within `threshold` of it (a kept point for itself).
//
// Kept points are looked up in a grid of cells a little over the threshold wide, so that a point's partners
// all lie in the 27 cells around it: the cost grows with the number of points, not with its square, and the
// answer is the one comparing every pair would give.
struct VertexWeld {
    // The indices of the kept points, in order.
    std::vector<int> kept;
    // For each point, the position in `kept` of the point it stands for.
    std::vector<int> remap;

    static VertexWeld Compute(std::span<const Vector3> points, float threshold);
};

}  // namespace engine
