/*
 * Turns an indexed mesh into world-space triangles with normals and bounds, and hands them to the
 * physics shape by pointer. The triangles are cached under the mesh pointer and the exact bits of
 * the matrix, so a collider that stands still does the work once.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Shape.h"

namespace engine {

MeshCollider::MeshCollider() : worldTriangles_(std::make_unique<std::vector<detail::MeshTriangle>>()) {}

// Defaulted here because the header only forward-declares MeshTriangle, and destroying the vector
// needs the complete type.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    // A new mesh may be allocated where a freed one was, so comparing pointers alone could take it
    // for the cached mesh.
    cachedMesh_ = nullptr;
    ShapeChanged();
}

void MeshCollider::DescribeShape(detail::WorldShape& shape) const {
    const Transform& t = GetTransform();
    // The center offset is applied first, in local space, so it turns and scales with the
    // transform.
    const Matrix4x4 matrix = t.LocalToWorldMatrix() * Matrix4x4::Translate(Center());
    // Static meshes keep their world triangles from step to step.
    if (mesh_.get() != cachedMesh_ || !SameBits(matrix, cachedMatrix_)) {
        cachedMesh_ = mesh_.get();
        cachedMatrix_ = matrix;
        worldTriangles_->clear();
        if (mesh_) {
            const auto& vertices = mesh_->vertices;
            const auto& indices = mesh_->triangles;
            const int vertexCount = static_cast<int>(vertices.size());
            // Leftover indices are dropped: 7 indices give triangles at 0 and 3, which agrees with
            // TriangleCount().
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const int i0 = indices[i];
                const int i1 = indices[i + 1];
                const int i2 = indices[i + 2];
                detail::MeshTriangle triangle;
                if (i0 >= 0 && i0 < vertexCount && i1 >= 0 && i1 < vertexCount && i2 >= 0 &&
                    i2 < vertexCount) {
                    triangle.a = matrix.MultiplyPoint3x4(vertices[static_cast<size_t>(i0)]);
                    triangle.b = matrix.MultiplyPoint3x4(vertices[static_cast<size_t>(i1)]);
                    triangle.c = matrix.MultiplyPoint3x4(vertices[static_cast<size_t>(i2)]);
                }
                const Vector3 normal = Vector3::Cross(triangle.b - triangle.a, triangle.c - triangle.a);
                const float length = normal.Magnitude();
                // The cross product is twice the triangle's area long. Slivers get a zero normal
                // instead of a division by almost nothing: legs of 0.003 at a right angle give
                // 9e-6, below the limit.
                triangle.normal = length > 1e-5f ? normal / length : Vector3::Zero();
                triangle.bounds =
                    detail::BoundsFromMinMax(Vector3::Min(triangle.a, Vector3::Min(triangle.b, triangle.c)),
                                             Vector3::Max(triangle.a, Vector3::Max(triangle.b, triangle.c)));
                // Keeps triangle numbers equal to the mesh's, bad indices included.
                worldTriangles_->push_back(triangle);
            }
        }
    }
    shape.kind = detail::ShapeKind::Mesh;
    // The plain position, without Center(), as the offset is already part of the triangles.
    shape.center = t.Position();
    shape.rotation = t.Rotation();
    // Borrowed from this collider: the shape must not outlive it, and a later rebuild changes the
    // list in place.
    shape.triangles = worldTriangles_.get();
}

}  // namespace engine
