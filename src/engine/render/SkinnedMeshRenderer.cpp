/*
 * Works out where a skinned mesh stands in the world, on the CPU. SkinWorld first builds one
 * matrix per bone, then blends each vertex and normal through those matrices by weight, falling
 * back to the renderer's own transform where no weight counts.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    auto found = blendShapeWeights_.find(index);
    return found == blendShapeWeights_.end() ? 0.0f : found->second;
}

// An empty root bone reference, whether never set or destroyed since, falls back to the renderer's
// own transform.
Renderer::BoundsSource SkinnedMeshRenderer::GetBoundsSource() const {
    return {&LocalBounds(), rootBone_ ? rootBone_.Get() : &GetTransform()};
}

void SkinnedMeshRenderer::SkinWorld(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
    positions.clear();
    normals.clear();
    if (!sharedMesh_) return;
    const Mesh& mesh = *sharedMesh_;
    const Matrix4x4 own = GetTransform().LocalToWorldMatrix();
    // One matrix per bone, from the mesh's bind space to the world as the bone stands now.
    std::vector<Matrix4x4> skin(bones_.size(), own);
    for (size_t bone = 0; bone < bones_.size(); ++bone) {
        // The bind pose applies first, then the bone's placement. A bone that is empty or has no
        // bind pose keeps the renderer's matrix it was filled with.
        if (bones_[bone] && bone < mesh.bindposes.size())
            skin[bone] = bones_[bone]->LocalToWorldMatrix() * mesh.bindposes[bone];
    }
    const bool weighted = mesh.boneWeights.size() == mesh.vertices.size();
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    positions.resize(mesh.vertices.size());
    if (hasNormals) normals.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 position, normal;
        float total = 0;
        if (weighted) {
            const BoneWeight& weights = mesh.boneWeights[i];
            for (size_t k = 0; k < weights.weight.size(); ++k) {
                const float share = weights.weight[k];
                const auto bone = static_cast<size_t>(weights.boneIndex[k]);
                // An index outside the bone list is skipped and its share is left out of total, so
                // the remaining bones make up for it below.
                if (share <= 0 || weights.boneIndex[k] < 0 || bone >= skin.size()) continue;
                position += skin[bone].MultiplyPoint3x4(mesh.vertices[i]) * share;
                if (hasNormals) normal += skin[bone].MultiplyVector(mesh.normals[i]) * share;
                total += share;
            }
        }
        if (total <= 0) {
            position = own.MultiplyPoint3x4(mesh.vertices[i]);
            if (hasNormals) normal = own.MultiplyVector(mesh.normals[i]);
        } else if (total != 1) {
            // Rescales shares that do not add up to 1: with 0.5 and 0.25 counted, the sum is
            // divided by 0.75. Without this the vertex would be pulled towards the world origin.
            // Normals need no division, as they are normalised anyway.
            position = position / total;
        }
        positions[i] = position;
        if (hasNormals) normals[i] = normal.Normalized();
    }
}

}  // namespace engine
