#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct CollisionMesh;
class MeshCollider;
class PhysicMaterial;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

// Prepares arena collision geometry while a scene is made: merges the mesh colliders below a search root
// into one collider mesh on its own object, welds its nearby vertices and strips the triangles hidden inside
// the merged solid, so that a match's physics queries test one small mesh. It does nothing on its own at
// run time.
class GameEngineMeshColliderCombine : public engine::Component {
public:
    // One slot per collider found; an empty slot for each one left out.
    std::vector<engine::Ref<engine::SceneObject>> combinedGameOjects;
    std::string meshName = "Combined_Meshes";
    // Its own object when not set.
    engine::Ref<engine::Transform> searchRoot;
    // The surface of the collider it adds when its object has none.
    std::shared_ptr<engine::PhysicMaterial> material;
    // A display switch of the scene tools; the operations do not read it.
    bool debugShowTestPoints = false;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreMeshColliders;
    // The welding distance.
    float mergeVerticesThreshold = 0.1f;

    // Merges the meshes of the mesh colliders below the search root that share the own collider's surface
    // and are not convex, placed as they stand relative to this object, and switches those colliders off.
    void CombineMeshes();
    // Welds the own collider's mesh with mergeVerticesThreshold and logs how many vertices went.
    void MergeVertices();
    // Removes the triangles of the own collider's mesh that lie enclosed by the mesh (all four rays out of
    // their face meet a back face); logs the counts and answers whether any went.
    bool RemoveHiddenTrianglesFromInside();

    // The mesh rebuilt from its kept vertices, every triangle corner moved to the first kept vertex within
    // the threshold of its own.
    static engine::CollisionMesh MergeVertices(const engine::CollisionMesh& mesh, float threshold);

private:
    engine::MeshCollider& OwnCollider();
    bool IsIgnored(const engine::MeshCollider& collider) const;
    std::vector<int> VisibleTriangles(const engine::CollisionMesh& mesh) const;
};

}  // namespace courtrover
