#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The bones that move one vertex of a skinned mesh, by index into the renderer's bones, with their shares
// (which add up to 1; a share of 0 leaves its bone out).
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{1, 0, 0, 0};

    static BoneWeight Rigid(int bone) { return {{bone, 0, 0, 0}, {1, 0, 0, 0}}; }
};

// Vertex data of a drawable mesh: positions, one texture coordinate per vertex, normals (one per vertex,
// or none) and triangles as three vertex indices each; a skinned mesh adds a bone weight per vertex and
// one bind pose per bone (the bone's world-to-local matrix when the mesh was bound to the skeleton).
// Renderers hold meshes through shared pointers, so one mesh asset serves every copy of a figure; code
// that edits a mesh for one renderer only works on a copy (Instance) of it.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    // Around the vertices, in the mesh's own space; kept by RecalculateBounds.
    Bounds bounds;

    // A copy to edit without touching the renderers that share this mesh; named "<name> (Instance)".
    Mesh Instance() const;

    void RecalculateBounds();
    // Each vertex's normal is the area-weighted mean of the faces it belongs to (faces wound clockwise as
    // seen from their front, the left-handed convention).
    void RecalculateNormals();
    // Appends another mesh's vertices and triangles; its normals and coordinates come along when both have
    // them for every vertex.
    void Append(const Mesh& other);
};

}  // namespace engine
