/*
 * Builds one collision mesh out of many and then makes it smaller. CombineMeshes gathers the
 * meshes into the own collider, which the welding and the stripping then read and replace, so it
 * comes first unless that collider already has a mesh. Both later steps do nothing without one.
 * Stripping works by ray casts against the live physics scene, so it moves the object and changes
 * a global query setting while it runs. Meshes are replaced by newly built ones, not edited in
 * place.
 */
#include "framework/GameEngineMeshColliderCombine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/VertexWeld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace courtrover {

namespace {

constexpr const char* kCombinedMeshName = "MeshCollider Combine Instance";
// How far the mesh is taken out of the scene while its triangles are tested, on every axis.
constexpr float kTestOffset = 999;
// Test rays start this far out of their face and reach this far.
constexpr float kRayStart = 0.01f;
constexpr float kRayLength = 99;
constexpr int32_t kRayLayers = 0xFFFF;
// Test points sit 10 % of the way from each corner to the centroid.
constexpr float kCornerShare = 0.9f;
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kSameLocalPosition = 1e-10f;

// The mesh as the collider would rebuild it: the same vertices and the given triangles under a new name.
std::shared_ptr<engine::CollisionMesh> Rebuilt(const engine::CollisionMesh& mesh, std::string name,
                                               std::vector<int> triangles) {
    // All vertices are copied, even those no triangle uses any longer, so that the triangle
    // indices stay valid without renumbering.
    auto rebuilt = std::make_shared<engine::CollisionMesh>();
    rebuilt->name = std::move(name);
    rebuilt->vertices = mesh.vertices;
    rebuilt->triangles = std::move(triangles);
    return rebuilt;
}

struct Triangle {
    engine::Vector3 a, b, c;

    // The front face's normal; zero for a triangle too small to have one.
    engine::Vector3 Normal() const { return engine::Vector3::Cross(b - a, c - a).Normalized(); }
    engine::Vector3 Centroid() const { return (a + b + c) / 3.0f; }
};

// The triangle of the mesh in world space through the matrix; nothing for an index outside the mesh.
std::optional<Triangle> WorldTriangle(const engine::CollisionMesh& mesh, const engine::Matrix4x4& toWorld,
                                      int triangle) {
    if (triangle < 0 || triangle >= mesh.TriangleCount()) return std::nullopt;
    const auto corner = [&](int k) -> std::optional<engine::Vector3> {
        // Three consecutive entries make a triangle: triangle 2 reads entries 6, 7 and 8.
        const int vertex = mesh.triangles[static_cast<size_t>(triangle * 3 + k)];
        // The indices are data of the mesh and may point past its vertices; one bad corner voids
        // the whole triangle.
        if (vertex < 0 || static_cast<size_t>(vertex) >= mesh.vertices.size()) return std::nullopt;
        return toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(vertex)]);
    };
    const auto a = corner(0), b = corner(1), c = corner(2);
    if (!a || !b || !c) return std::nullopt;
    return Triangle{*a, *b, *c};
}

// Whether the ray from the point out along the normal meets the back of a mesh triangle: one whose front
// looks away from the ray. A hit on anything but a mesh triangle is no back face.
bool MeetsBackFace(engine::Vector3 point, engine::Vector3 normal) {
    engine::RaycastHit hit;
    // The small step out of the face keeps the ray from hitting the very triangle it starts on.
    if (!engine::Physics::Raycast(point + normal * kRayStart, normal, hit, kRayLength, kRayLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    const auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.GetCollider());
    if (!collider || !collider->SharedMesh()) return false;
    // The struck collider's own mesh and matrix are used, since hit.triangleIndex counts in that
    // mesh and its normal is needed in world space.
    const auto hitTriangle = WorldTriangle(*collider->SharedMesh(),
                                           collider->GetTransform().LocalToWorldMatrix(), hit.triangleIndex);
    if (!hitTriangle) return false;
    // The ray runs along the normal, so a positive product means the struck face looks the same
    // way as the ray and was met from behind. A front face looks back at the ray and gives a
    // negative one.
    return engine::Vector3::Dot(hitTriangle->Normal(), (hit.point - point).Normalized()) > 0;
}

}  // namespace

engine::MeshCollider& GameEngineMeshColliderCombine::OwnCollider() {
    // An existing collider keeps its own surface; material is applied just to one added here.
    // CombineMeshes then picks its candidates by that surface.
    if (auto* own = Owner().GetComponent<engine::MeshCollider>()) return *own;
    auto& added = Owner().AddComponent<engine::MeshCollider>();
    added.SetSharedMaterial(material);
    return added;
}

bool GameEngineMeshColliderCombine::IsIgnored(const engine::MeshCollider& collider) const {
    const engine::Vector3 position = collider.GetTransform().LocalPosition();
    // An entry matches the collider itself or one at practically the same local position, which is
    // relative to each collider's own parent. An entry whose reference is gone matches nothing.
    return std::any_of(IgnoreMeshColliders.begin(), IgnoreMeshColliders.end(), [&](const auto& ignored) {
        return ignored.Get() == &collider ||
               (ignored &&
                (ignored->GetTransform().LocalPosition() - position).SqrMagnitude() < kSameLocalPosition);
    });
}

void GameEngineMeshColliderCombine::CombineMeshes() {
    engine::MeshCollider& own = OwnCollider();
    const engine::Transform& root = searchRoot ? *searchRoot : GetTransform();
    // Merged vertices are stored in this object's space, even when the search starts at another
    // root.
    const engine::Matrix4x4& worldToOwn = GetTransform().WorldToLocalMatrix();
    auto combined = std::make_shared<engine::CollisionMesh>();
    combined->name = kCombinedMeshName;
    // The slots describe the latest run alone.
    combinedGameOjects.clear();
    std::vector<engine::MeshCollider*> merged;
    for (engine::MeshCollider* candidate : root.Owner().GetComponentsInChildren<engine::MeshCollider>()) {
        // The own collider receives the merge; it is never part of it.
        if (candidate == &own || candidate->SharedMaterial() != own.SharedMaterial() || candidate->Convex())
            continue;
        if (IsIgnored(*candidate)) {
            // The empty slot records that a candidate was left out; this collider also stays
            // enabled.
            combinedGameOjects.emplace_back();
            continue;
        }
        combinedGameOjects.emplace_back(&candidate->Owner());
        // Listed before the mesh is checked, so a collider without a mesh is switched off as well
        // and keeps its slot.
        merged.push_back(candidate);
        const auto& mesh = candidate->SharedMesh();
        if (!mesh) continue;
        // Read from right to left: the candidate's local space to world, then world to this
        // object's space.
        const engine::Matrix4x4 toOwn = worldToOwn * candidate->GetTransform().LocalToWorldMatrix();
        // Indices of the next mesh shift by the vertices already gathered: after a first mesh with
        // 8 vertices, index 3 of the second becomes 11. It must be taken before the new vertices
        // are appended.
        const int offset = static_cast<int>(combined->vertices.size());
        for (const engine::Vector3& vertex : mesh->vertices)
            combined->vertices.push_back(toOwn.MultiplyPoint3x4(vertex));
        for (const int index : mesh->triangles)
            combined->triangles.push_back(offset + index);
    }
    for (engine::MeshCollider* collider : merged)
        collider->SetEnabled(false);
    own.SetSharedMesh(std::move(combined));
}

engine::CollisionMesh GameEngineMeshColliderCombine::MergeVertices(const engine::CollisionMesh& mesh,
                                                                   float threshold) {
    // kept lists the old indices of the surviving vertices, and remap gives the new index for each
    // old one.
    const engine::VertexWeld weld = engine::VertexWeld::Compute(mesh.vertices, threshold);
    engine::CollisionMesh welded;
    welded.name = mesh.name;
    welded.vertices.reserve(weld.kept.size());
    for (const int index : weld.kept)
        welded.vertices.push_back(mesh.vertices[static_cast<size_t>(index)]);
    welded.triangles.reserve(mesh.triangles.size());
    for (const int index : mesh.triangles) {
        // An index outside the mesh is passed on unchanged. No entry is dropped, so triangles keep
        // their number and order, even those whose corners were welded into one.
        const bool valid = index >= 0 && static_cast<size_t>(index) < weld.remap.size();
        welded.triangles.push_back(valid ? weld.remap[static_cast<size_t>(index)] : index);
    }
    return welded;
}

void GameEngineMeshColliderCombine::MergeVertices() {
    auto* own = Owner().GetComponent<engine::MeshCollider>();
    if (!own || !own->SharedMesh()) return;
    const engine::CollisionMesh& mesh = *own->SharedMesh();
    auto welded = std::make_shared<engine::CollisionMesh>(MergeVertices(mesh, mergeVerticesThreshold));
    // Both counts are taken before SetSharedMesh, because replacing the mesh may release the one
    // that mesh refers to.
    const size_t before = mesh.vertices.size();
    const size_t after = welded->vertices.size();
    // Welding 200 vertices down to 150 removes 50, logged as 25%; fractions of a percent are cut
    // off.
    const size_t removed = before - after;
    // An empty mesh lost nothing.
    const int percent = before == 0 ? 0 : static_cast<int>(static_cast<float>(removed) / before * 100);
    own->SetSharedMesh(std::move(welded));
    engine::Log::Info("GameEngineMeshColliderCombine: Verts reduced from " + std::to_string(before) + " to " +
                      std::to_string(after) + "\nRemoved " + std::to_string(removed) + " Verts (" +
                      std::to_string(percent) + "%)");
}

std::vector<int> GameEngineMeshColliderCombine::VisibleTriangles(const engine::CollisionMesh& mesh) const {
    // Read at call time, so the test points lie wherever the object stands now. The caller has to
    // move the object first.
    const engine::Matrix4x4& toWorld = GetTransform().LocalToWorldMatrix();
    std::vector<int> kept;
    kept.reserve(mesh.triangles.size());
    for (int t = 0; t < mesh.TriangleCount(); ++t) {
        const auto triangle = WorldTriangle(mesh, toWorld, t);
        // A triangle with a bad index cannot be tested; it starts as not enclosed and is therefore
        // kept.
        bool enclosed = triangle.has_value();
        if (triangle) {
            const engine::Vector3 normal = triangle->Normal();
            const engine::Vector3 centroid = triangle->Centroid();
            // Three points near the corners and the centroid itself. Pulling the corners inwards
            // keeps the rays off the edges shared with neighbouring triangles.
            const std::array<engine::Vector3, 4> points = {centroid + (triangle->a - centroid) * kCornerShare,
                                                           centroid + (triangle->b - centroid) * kCornerShare,
                                                           centroid + (triangle->c - centroid) * kCornerShare,
                                                           centroid};
            // One ray that escapes or meets a front face is enough to keep the triangle, and the
            // remaining points are then not tested.
            enclosed = std::all_of(points.begin(), points.end(),
                                   [&](engine::Vector3 point) { return MeetsBackFace(point, normal); });
        }
        if (enclosed) continue;
        const auto first = mesh.triangles.begin() + t * 3;
        kept.insert(kept.end(), first, first + 3);
    }
    return kept;
}

bool GameEngineMeshColliderCombine::RemoveHiddenTrianglesFromInside() {
    auto* own = Owner().GetComponent<engine::MeshCollider>();
    if (!own || !own->SharedMesh() || own->SharedMesh()->vertices.empty()) return false;
    // A shared pointer of its own keeps the original mesh alive while the collider is given the
    // temporary one.
    const std::shared_ptr<const engine::CollisionMesh> mesh = own->SharedMesh();
    // The test looks for faces met from behind, which the rays would otherwise pass through.
    engine::Physics::SetQueriesHitBackfaces(true);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 home = transform.Position();
    // Moved away so that the rays meet this mesh and not the scene around it.
    transform.SetPosition(home + engine::Vector3::One() * kTestOffset);
    own->SetSharedMesh(Rebuilt(*mesh, meshName + " (Temp)", mesh->triangles));

    // Has to run between the move and the restore below, with the temporary mesh in place and
    // backface hits on.
    std::vector<int> kept = VisibleTriangles(*mesh);

    // Backface hits are off after this call, whatever the setting was before it.
    engine::Physics::SetQueriesHitBackfaces(false);
    transform.SetPosition(home);
    const int before = mesh->TriangleCount();
    // kept holds three indices per triangle.
    const int after = static_cast<int>(kept.size() / 3);
    own->SetSharedMesh(Rebuilt(*mesh, meshName, std::move(kept)));
    engine::Log::Info("GameEngineMeshColliderCombine: Triangles reduced from " + std::to_string(before) +
                      " to " + std::to_string(after));
    return before != after;
}

}  // namespace courtrover
