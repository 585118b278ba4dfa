#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace detail {
struct MeshTriangle;
}

// Triangles for collision: corner positions and three indices per triangle. A triangle's front face looks
// along Cross(b - a, c - a). Meshes are shared and never change; a changed mesh is a new one.
struct CollisionMesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// A surface of triangles, for static and kinematic geometry. Rays and contacts meet front faces; rays
// meet back faces too when the queries ask for them. Contacts are made against moving spheres, capsules
// and box corners. Convex is recorded for the scene tools; the mesh is used as it stands either way.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool Convex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex; }

protected:
    void DescribeShape(detail::WorldShape& shape) const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
    // The triangles in world space, rebuilt when the mesh or the transform changes.
    mutable std::unique_ptr<std::vector<detail::MeshTriangle>> worldTriangles_;
    mutable const CollisionMesh* cachedMesh_ = nullptr;
    mutable Matrix4x4 cachedMatrix_;
};

}  // namespace engine
