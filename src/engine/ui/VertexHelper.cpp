/*
 * Collects the vertices and triangle indices of an interface mesh in two growing lists. The
 * methods that add a whole piece note the vertex count first and offset their indices by it, so
 * pieces from several calls fit in one mesh.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    vertices_.push_back(vertex);
}

// Indices count from the start of the whole vertex list, not from the piece added last.
void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    indices_.push_back(index0);
    indices_.push_back(index1);
    indices_.push_back(index2);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = CurrentVertCount();
    for (const UIVertex& vertex : quad)
        vertices_.push_back(vertex);
    // The two triangles share the diagonal: with 8 vertices already held they are 8, 9, 10 and 10,
    // 11, 8.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = CurrentVertCount();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // The stream's indices count from its own first vertex; with 4 vertices held before, index 2
    // becomes 6.
    for (int index : indices)
        indices_.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
    const int start = CurrentVertCount();
    // Integer division drops an unfinished triangle at the end: of 8 vertices, 6 are used.
    const int whole = static_cast<int>(vertices.size()) / 3 * 3;
    for (int i = 0; i < whole; ++i) {
        vertices_.push_back(vertices[static_cast<size_t>(i)]);
        indices_.push_back(start + i);
    }
}

UIVertex VertexHelper::PopulateUIVertex(int index) const {
    if (index < 0 || index >= CurrentVertCount()) return UIVertex::Simple();
    return vertices_[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= CurrentVertCount()) return;
    vertices_[static_cast<size_t>(index)] = vertex;
}

}  // namespace engine
