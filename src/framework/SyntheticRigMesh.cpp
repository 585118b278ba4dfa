#include "framework/SyntheticRigMesh.h"

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameEngineAnimatedCharacter.h"

namespace courtrover {

namespace {

enum Column { kSkin, kJersey, kShorts, kLegs, kShoes };

struct Part {
    engine::Ref<engine::Transform> bone;
    engine::Vector3 center;  // where the box sits in the figure
    engine::Vector3 size;
    Column column;
};

}  // namespace

void BuildSyntheticRigMesh(const GameEngineAnimatedCharacter& c, engine::SkinnedMeshRenderer& renderer) {
    using engine::Vector3;
    const std::vector<Part> parts = {
        {c.bonePelvis, {0, 1.0f, 0}, {0.34f, 0.22f, 0.22f}, kShorts},
        {c.boneMiddleSpine, {0, 1.3f, 0}, {0.42f, 0.42f, 0.24f}, kJersey},
        {c.boneHead, {0, 1.66f, 0}, {0.2f, 0.24f, 0.22f}, kSkin},
        {c.boneLeftArm, {-0.325f, 1.45f, 0}, {0.25f, 0.11f, 0.11f}, kJersey},
        {c.boneLeftElbow, {-0.575f, 1.45f, 0}, {0.25f, 0.09f, 0.09f}, kLegs},
        {c.boneLeftHand, {-0.74f, 1.45f, 0}, {0.08f, 0.08f, 0.06f}, kSkin},
        {c.boneRightArm, {0.325f, 1.45f, 0}, {0.25f, 0.11f, 0.11f}, kJersey},
        {c.boneRightElbow, {0.575f, 1.45f, 0}, {0.25f, 0.09f, 0.09f}, kLegs},
        {c.boneRightHand, {0.74f, 1.45f, 0}, {0.08f, 0.08f, 0.06f}, kSkin},
        {c.boneLeftHips, {-0.1f, 0.725f, 0}, {0.15f, 0.45f, 0.15f}, kShorts},
        {c.boneLeftKnee, {-0.1f, 0.29f, 0}, {0.12f, 0.42f, 0.12f}, kLegs},
        {c.boneLeftFoot, {-0.1f, 0.04f, 0.05f}, {0.12f, 0.08f, 0.26f}, kShoes},
        {c.boneRightHips, {0.1f, 0.725f, 0}, {0.15f, 0.45f, 0.15f}, kShorts},
        {c.boneRightKnee, {0.1f, 0.29f, 0}, {0.12f, 0.42f, 0.12f}, kLegs},
        {c.boneRightFoot, {0.1f, 0.04f, 0.05f}, {0.12f, 0.08f, 0.26f}, kShoes},
    };
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "SyntheticCharacterBody";
    std::vector<engine::Ref<engine::Transform>> bones;
    // The mesh lies in the renderer's space, the figure's own; each bind pose takes it into its bone's space
    // as the skeleton stands now.
    const engine::Matrix4x4 meshToWorld = renderer.GetTransform().LocalToWorldMatrix();
    for (const Part& part : parts) {
        if (!part.bone) continue;
        const int boneIndex = static_cast<int>(bones.size());
        bones.push_back(part.bone);
        mesh->bindposes.push_back(part.bone->LocalToWorldMatrix().Inverse() * meshToWorld);
        engine::Mesh box = engine::MeshShapes::Box(part.size, part.center);
        for (engine::Vector2& uv : box.uv)
            uv = {(static_cast<float>(part.column) + 0.5f) / 5, 0.05f};
        mesh->Append(box);
        mesh->boneWeights.resize(mesh->vertices.size(), engine::BoneWeight::Rigid(boneIndex));
    }
    mesh->RecalculateBounds();
    renderer.SetBones(std::move(bones));
    renderer.SetSharedMesh(mesh);
    renderer.SetSharedMeshName(mesh->name);
    // Room for the limbs to swing.
    engine::Bounds bounds = mesh->bounds;
    bounds.Expand(0.5f);
    renderer.SetLocalBounds(bounds);
}

}  // namespace courtrover
