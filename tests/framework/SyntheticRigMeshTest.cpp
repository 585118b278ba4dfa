#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// How far the skinned figure reaches along x, and how high.
struct Reach {
    float left, right, top;
};

Reach ReachOf(const engine::SkinnedMeshRenderer& renderer) {
    std::vector<engine::Vector3> positions, normals;
    renderer.SkinWorld(positions, normals);
    Reach reach{positions.at(0).x, positions.at(0).x, positions.at(0).y};
    for (const engine::Vector3& p : positions) {
        reach.left = std::min(reach.left, p.x);
        reach.right = std::max(reach.right, p.x);
        reach.top = std::max(reach.top, p.y);
    }
    return reach;
}

TEST(SyntheticRigMesh, TheBodyStandsWhereTheCopyIsAndFollowsItsBones) {
    testkit::EngineHarness harness;
    GameEngineAnimatedCharacter::RegisterSyntheticRig();
    const auto* rig = engine::Templates::Find(GameEngineAnimatedCharacter::kSyntheticRigTemplate);
    ASSERT_NE(rig, nullptr);
    GameEngineAnimatedCharacter* character = GameEngineAnimatedCharacter::InstantiateCharacter(
        *rig, nullptr, nullptr, {1, 0, 2}, engine::Quaternion::Identity(), nullptr);
    ASSERT_NE(character, nullptr);
    const engine::SkinnedMeshRenderer& body = *character->meshRenderer;
    ASSERT_TRUE(body.SharedMesh());
    EXPECT_EQ(body.Bones().size(), body.SharedMesh()->bindposes.size());
    EXPECT_EQ(body.SharedMesh()->boneWeights.size(), body.SharedMesh()->vertices.size());

    // Arms out, from hand to hand, about the copy's place; the head's top at 1.78.
    const Reach standing = ReachOf(body);
    EXPECT_NEAR(standing.left, 1 - 0.78f, 1e-4f);
    EXPECT_NEAR(standing.right, 1 + 0.78f, 1e-4f);
    EXPECT_NEAR(standing.top, 1.78f, 1e-4f);
    EXPECT_TRUE(body.GetBounds().Contains({1.7f, 1.45f, 2}));

    // The right arm drops to the side: the figure's reach to the right is its shoulder's now.
    character->boneRightArm->SetLocalEulerAngles({0, 0, -90});
    const Reach dropped = ReachOf(body);
    EXPECT_NEAR(dropped.left, standing.left, 1e-4f);
    EXPECT_LT(dropped.right, 1 + 0.32f);
}

}  // namespace
}  // namespace courtrover
