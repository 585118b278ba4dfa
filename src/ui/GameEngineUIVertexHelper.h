#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/VertexHelper.h"

namespace courtrover {

// Builders of interface vertices and triangle lists for graphics that make their own geometry.
class GameEngineUIVertexHelper {
public:
    // Clears the mesh and fills it with a ribbon `width` wide along the points, lying wholly on the left of
    // the path as seen along it: two vertices a point (on the path, and pushed left along the path's local
    // normal), alternating texture columns 1 and 0, and a triangle strip over them.
    static void DrawLine(engine::VertexHelper& vh, const std::vector<engine::Vector2>& positions, float width,
                         engine::Color color);
    // Indices of `total` triangles over a strip of vertices: triangle k is (k, k+1, k+2) for even k and
    // (k, k+2, k+1) for odd k, so that every triangle winds the same way.
    static std::vector<int> TringleStrip(int total);
    // The default interface vertex at (x, y, 0) with the texture coordinate and the colour in 8 bits a
    // channel (clamped, times 255, rounded to nearest with halves to even).
    static engine::UIVertex Vertex(engine::Vector2 position, engine::Vector2 uv, engine::Color color);
};

}  // namespace courtrover
