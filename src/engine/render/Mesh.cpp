/*
 * Derives a mesh's box and normals from its vertices and triangles, and joins meshes. Nothing here
 * runs by itself: after vertices change, Append included, the caller invokes RecalculateBounds to
 * bring the box up to date.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh Mesh::Instance() const {
    Mesh copy = *this;
    copy.name = name + " (Instance)";
    return copy;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Seeding from a real vertex keeps the origin out of the box.
    Vector3 low = vertices.front(), high = vertices.front();
    for (const Vector3& vertex : vertices) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    bounds.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    const size_t count = vertices.size();
    // The bound i + 2 leaves out one or two indices left over at the end.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
                   c = static_cast<size_t>(triangles[i + 2]);
        // A negative index became a huge size_t, so this one test rejects it too.
        if (a >= count || b >= count || c >= count) continue;
        // Clockwise seen from the front in a left-handed space: the front is (b - a) × (c - a).
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives larger faces more weight.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
}

void Mesh::Append(const Mesh& other) {
    const size_t before = vertices.size();
    // Both flags must be taken before the vertices grow. An empty mesh passes with 0 == 0 and so
    // takes over the other's normals.
    const bool keepNormals = normals.size() == before && other.normals.size() == other.vertices.size();
    const bool keepUv = uv.size() == before && other.uv.size() == other.vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    if (keepNormals) {
        normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    } else {
        normals.clear();
    }
    if (keepUv) {
        uv.insert(uv.end(), other.uv.begin(), other.uv.end());
    } else {
        uv.clear();
    }
    const int offset = static_cast<int>(before);
    // With 4 vertices already present, the other mesh's index 0 becomes 4.
    for (int index : other.triangles)
        triangles.push_back(index + offset);
}

}  // namespace engine
