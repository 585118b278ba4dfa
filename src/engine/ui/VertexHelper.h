#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// One vertex of an interface mesh.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    // The default vertex: at the origin, white, facing the viewer.
    static UIVertex Simple() { return {}; }
};

// The vertices and triangles a graphic fills when its geometry is rebuilt.
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddTriangle(int index0, int index1, int index2);
    // Two triangles over four vertices given clockwise from the bottom left.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    // Every three vertices make a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);

    // Out-of-range indices read the default vertex and write nothing.
    UIVertex PopulateUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
