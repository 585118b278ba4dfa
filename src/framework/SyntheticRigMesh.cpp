#include "framework/SyntheticRigMesh.h"

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameEngineAnimatedCharacter.h"

namespace courtrover {

namespace {

using engine::Vector3;

enum Column { kSkin, kJersey, kShorts, kLegs, kShoes };

// A box from one point of the skeleton to another, moving with `bone`. Sizes are in the figure's units
// (its head's top stands at 1).
struct Part {
    engine::Transform* bone;
    engine::Transform* from;
    engine::Transform* to;  // none: `from` + `reach`
    Vector3 reach;          // added to the end, in the figure's axes
    float width;            // across the figure (x before the box is turned along its segment)
    float depth;
    float overhang;  // how far the box goes past both ends
    Column column;
};

engine::Transform* FirstChild(const engine::Transform* bone) {
    return bone && !bone->Children().empty() ? bone->Children().front() : nullptr;
}

// The part's box in the renderer's space, turned from upright to lie along its segment.
engine::Mesh Box(const Part& part, const engine::Transform& space) {
    const Vector3 start = space.InverseTransformPoint(part.from->Position());
    const Vector3 end = (part.to ? space.InverseTransformPoint(part.to->Position()) : start) + part.reach;
    const Vector3 along = end - start;
    const float length = along.Magnitude() + 2 * part.overhang;
    engine::Mesh box = engine::MeshShapes::Box({part.width, length, part.depth});
    const engine::Quaternion turn = engine::Quaternion::FromToRotation(Vector3::Up(), along.Normalized());
    const Vector3 middle = (start + end) * 0.5f;
    for (Vector3& vertex : box.vertices)
        vertex = middle + turn * vertex;
    for (Vector3& normal : box.normals)
        normal = turn * normal;
    return box;
}

}  // namespace

void BuildSyntheticRigMesh(const GameEngineAnimatedCharacter& c, engine::SkinnedMeshRenderer& renderer) {
    engine::Transform* neck = c.boneHead ? c.boneHead->Parent() : nullptr;
    engine::Transform* leftFingers = FirstChild(c.transformLeftHand.Get());
    engine::Transform* rightFingers = FirstChild(c.transformRightHand.Get());
    // A shoe reaches forward from the ankle and down to the floor.
    const Vector3 toe{0, -0.02f, 0.1f};
    const std::vector<Part> parts = {
        {c.bonePelvis.Get(), c.bonePelvis.Get(), c.boneMiddleSpine.Get(), {}, 0.17f, 0.1f, 0.05f, kShorts},
        {c.boneMiddleSpine.Get(), c.boneMiddleSpine.Get(), neck, {}, 0.24f, 0.11f, 0, kJersey},
        {c.boneHead.Get(), neck, c.boneHead.Get(), {}, 0.04f, 0.04f, 0.01f, kSkin},
        {c.boneHead.Get(), c.boneHead.Get(), c.transformHead.Get(), {}, 0.08f, 0.09f, 0, kSkin},
        {c.boneLeftArm.Get(), c.boneLeftArm.Get(), c.boneLeftElbow.Get(), {}, 0.05f, 0.05f, 0.01f, kJersey},
        {c.boneLeftElbow.Get(), c.boneLeftElbow.Get(), c.boneLeftHand.Get(), {}, 0.04f, 0.04f, 0.01f, kLegs},
        {c.boneLeftHand.Get(), c.boneLeftHand.Get(), leftFingers, {}, 0.03f, 0.015f, 0.01f, kSkin},
        {c.boneRightArm.Get(),
         c.boneRightArm.Get(),
         c.boneRightElbow.Get(),
         {},
         0.05f,
         0.05f,
         0.01f,
         kJersey},
        {c.boneRightElbow.Get(),
         c.boneRightElbow.Get(),
         c.boneRightHand.Get(),
         {},
         0.04f,
         0.04f,
         0.01f,
         kLegs},
        {c.boneRightHand.Get(), c.boneRightHand.Get(), rightFingers, {}, 0.03f, 0.015f, 0.01f, kSkin},
        {c.boneLeftHips.Get(),
         c.boneLeftHips.Get(),
         c.boneLeftKnee.Get(),
         {},
         0.065f,
         0.065f,
         0.01f,
         kShorts},
        {c.boneLeftKnee.Get(), c.boneLeftKnee.Get(), c.boneLeftFoot.Get(), {}, 0.05f, 0.05f, 0.01f, kLegs},
        {c.boneLeftFoot.Get(), c.boneLeftFoot.Get(), nullptr, toe, 0.05f, 0.04f, 0.02f, kShoes},
        {c.boneRightHips.Get(),
         c.boneRightHips.Get(),
         c.boneRightKnee.Get(),
         {},
         0.065f,
         0.065f,
         0.01f,
         kShorts},
        {c.boneRightKnee.Get(), c.boneRightKnee.Get(), c.boneRightFoot.Get(), {}, 0.05f, 0.05f, 0.01f, kLegs},
        {c.boneRightFoot.Get(), c.boneRightFoot.Get(), nullptr, toe, 0.05f, 0.04f, 0.02f, kShoes},
    };
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "SyntheticCharacterBody";
    std::vector<engine::Ref<engine::Transform>> bones;
    // The mesh lies in the renderer's space, the figure's own; each bind pose takes it into its bone's space
    // as the skeleton stands now.
    const engine::Transform& space = renderer.GetTransform();
    const engine::Matrix4x4 meshToWorld = space.LocalToWorldMatrix();
    for (const Part& part : parts) {
        if (!part.bone || !part.from || (!part.to && part.reach == Vector3::Zero())) continue;
        int boneIndex = -1;
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i].Get() == part.bone) boneIndex = static_cast<int>(i);
        if (boneIndex < 0) {
            boneIndex = static_cast<int>(bones.size());
            bones.emplace_back(part.bone);
            mesh->bindposes.push_back(part.bone->LocalToWorldMatrix().Inverse() * meshToWorld);
        }
        engine::Mesh box = Box(part, space);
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
    bounds.Expand(0.25f);
    renderer.SetLocalBounds(bounds);
}

}  // namespace courtrover
