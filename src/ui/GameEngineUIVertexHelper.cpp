/*
 * Turns a list of points into a ribbon mesh: DrawLine makes two vertices a point through Vertex,
 * and TringleStrip supplies the indices that join each pair to the next.
 */
#include "ui/GameEngineUIVertexHelper.h"

#include <algorithm>

namespace courtrover {

void GameEngineUIVertexHelper::DrawLine(engine::VertexHelper& vh,
                                        const std::vector<engine::Vector2>& positions, float width,
                                        engine::Color color) {
    vh.Clear();
    const int count = static_cast<int>(positions.size());
    std::vector<engine::UIVertex> vertices;
    vertices.reserve(positions.size() * 2);
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 point = positions[static_cast<size_t>(i)];
        const float u = i % 2 == 0 ? 1.0f : 0.0f;
        vertices.push_back(Vertex(point, {u, 0}, color));
        // An end point looks along its one segment, an inner point from its previous to its next
        // neighbour, so at a bend the normal lies between those of the two segments.
        engine::Vector2 direction = positions[static_cast<size_t>(std::min(i + 1, count - 1))] -
                                    positions[static_cast<size_t>(std::max(i - 1, 0))];
        // Coinciding points have no direction; zero puts both vertices on the point instead of
        // dividing by a zero length.
        direction = direction.Magnitude() > 0.00001f ? direction.Normalized() : engine::Vector2::Zero();
        // From (0, 0) to (10, 0) at width 3 the direction is (1, 0), and the pushed vertices are
        // (0, 3) and (10, 3).
        vertices.push_back(
            Vertex({point.x - direction.y * width, point.y + direction.x * width}, {u, 1}, color));
    }
    // Three points give 6 vertices and 4 triangles. No points give a total of -2 and one point
    // gives 0, both of which yield an empty index list.
    vh.AddUIVertexStream(vertices, TringleStrip(2 * count - 2));
}

std::vector<int> GameEngineUIVertexHelper::TringleStrip(int total) {
    std::vector<int> indices;
    // Clamped first, because a negative total would turn into a huge unsigned size.
    indices.reserve(static_cast<size_t>(std::max(total, 0)) * 3);
    for (int k = 0; k < total; ++k) {
        if (k % 2 == 0) {
            indices.insert(indices.end(), {k, k + 1, k + 2});
        } else {
            indices.insert(indices.end(), {k, k + 2, k + 1});
        }
    }
    return indices;
}

engine::UIVertex GameEngineUIVertexHelper::Vertex(engine::Vector2 position, engine::Vector2 uv,
                                                  engine::Color color) {
    engine::UIVertex vertex = engine::UIVertex::Simple();
    vertex.position = {position.x, position.y, 0};
    vertex.uv0 = {uv.x, uv.y, 0, 0};
    vertex.color = engine::Color32(color);
    return vertex;
}

}  // namespace courtrover
