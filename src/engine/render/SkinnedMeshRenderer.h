#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Transform;

// How many bones may move each vertex; Auto leaves it to the quality settings.
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

// Draws a mesh deformed by the transforms of its skeleton.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinQuality Quality() const { return quality_; }
    void SetQuality(SkinQuality quality) { quality_ = quality; }
    // The skeleton's transforms, in the mesh's bone order; a destroyed bone reads empty.
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    // The bounds follow this transform (the renderer's own while it has none).
    const Ref<Transform>& RootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> bone) { rootBone_ = std::move(bone); }
    // The mesh asset, by name.
    const std::string& SharedMeshName() const { return sharedMeshName_; }
    void SetSharedMeshName(std::string name) { sharedMeshName_ = std::move(name); }
    // The mesh data itself, when loaded; other renderers may hold the same mesh.
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    // Keep skinning while no camera sees the mesh.
    bool UpdateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }
    // Blend shape weights by index, 0 until set.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight) { blendShapeWeights_[index] = weight; }

    // The mesh as the skeleton holds it now, in world space: each vertex (and normal) carried by its bones'
    // world matrices times their bind poses, blended by the weights. A vertex without weights, or whose
    // bone is missing, follows the renderer's own transform. Nothing without a mesh.
    void SkinWorld(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;

protected:
    // The local bounds follow the root bone.
    BoundsSource GetBoundsSource() const override;

private:
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::string sharedMeshName_;
    std::shared_ptr<Mesh> sharedMesh_;
    bool updateWhenOffscreen_ = false;
    SkinQuality quality_ = SkinQuality::Auto;
    std::map<int, float> blendShapeWeights_;
};

}  // namespace engine
