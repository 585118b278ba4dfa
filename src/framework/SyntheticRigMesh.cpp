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

// A part from a bone to the next one down its chain, moving with the first.
Part Segment(engine::Transform* bone, engine::Transform* next, float width, float depth, Column column) {
    return {bone, bone, next, {}, width, depth, 0.01f, column};
}

// The bones of one side of the figure.
struct Side {
    engine::Transform* arm;
    engine::Transform* elbow;
    engine::Transform* hand;
    engine::Transform* fingers;
    engine::Transform* hips;
    engine::Transform* knee;
    engine::Transform* foot;
};

void AddLimbs(const Side& side, std::vector<Part>& parts) {
    // A shoe reaches forward from the ankle and down to the floor.
    constexpr Vector3 kToe{0, -0.02f, 0.1f};
    parts.push_back(Segment(side.arm, side.elbow, 0.05f, 0.05f, kJersey));
    parts.push_back(Segment(side.elbow, side.hand, 0.04f, 0.04f, kLegs));
    parts.push_back(Segment(side.hand, side.fingers, 0.03f, 0.015f, kSkin));
    parts.push_back(Segment(side.hips, side.knee, 0.065f, 0.065f, kShorts));
    parts.push_back(Segment(side.knee, side.foot, 0.05f, 0.05f, kLegs));
    parts.push_back({side.foot, side.foot, nullptr, kToe, 0.05f, 0.04f, 0.02f, kShoes});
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
    std::vector<Part> parts = {
        {c.bonePelvis.Get(), c.bonePelvis.Get(), c.boneMiddleSpine.Get(), {}, 0.17f, 0.1f, 0.05f, kShorts},
        {c.boneMiddleSpine.Get(), c.boneMiddleSpine.Get(), neck, {}, 0.24f, 0.11f, 0, kJersey},
        {c.boneHead.Get(), neck, c.boneHead.Get(), {}, 0.04f, 0.04f, 0.01f, kSkin},
        {c.boneHead.Get(), c.boneHead.Get(), c.transformHead.Get(), {}, 0.08f, 0.09f, 0, kSkin},
    };
    AddLimbs({c.boneLeftArm.Get(), c.boneLeftElbow.Get(), c.boneLeftHand.Get(),
              FirstChild(c.transformLeftHand.Get()), c.boneLeftHips.Get(), c.boneLeftKnee.Get(),
              c.boneLeftFoot.Get()},
             parts);
    AddLimbs({c.boneRightArm.Get(), c.boneRightElbow.Get(), c.boneRightHand.Get(),
              FirstChild(c.transformRightHand.Get()), c.boneRightHips.Get(), c.boneRightKnee.Get(),
              c.boneRightFoot.Get()},
             parts);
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
