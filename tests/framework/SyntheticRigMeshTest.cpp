#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using engine::Vector3;

// The skinned body's vertices in the copy's own space.
std::vector<Vector3> BodyInFigure(const GameEngineAnimatedCharacter& character) {
    std::vector<Vector3> positions, normals;
    character.meshRenderer->SkinWorld(positions, normals);
    for (Vector3& p : positions)
        p = character.GetTransform().InverseTransformPoint(p);
    return positions;
}

float NearestVertex(const std::vector<Vector3>& positions, Vector3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& p : positions)
        nearest = std::min(nearest, Vector3::Distance(p, point));
    return nearest;
}

struct Placement {
    Vector3 position;
    float turn;  // degrees about the vertical
};

class SyntheticRigMesh : public testing::TestWithParam<Placement> {
protected:
    GameEngineAnimatedCharacter* Copy() {
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        const auto* rig = engine::Templates::Find(GameEngineAnimatedCharacter::kSyntheticRigTemplate);
        if (!rig) return nullptr;
        return GameEngineAnimatedCharacter::InstantiateCharacter(
            *rig, nullptr, nullptr, GetParam().position, engine::Quaternion::Euler(0, GetParam().turn, 0),
            nullptr);
    }
    testkit::EngineHarness harness;
};

TEST_P(SyntheticRigMesh, TheBodyStandsOnTheFloorWhereTheCopyIsAroundItsSkeleton) {
    GameEngineAnimatedCharacter* character = Copy();
    ASSERT_NE(character, nullptr);
    const engine::SkinnedMeshRenderer& body = *character->meshRenderer;
    ASSERT_TRUE(body.SharedMesh());
    EXPECT_EQ(body.Bones().size(), body.SharedMesh()->bindposes.size());
    EXPECT_EQ(body.SharedMesh()->boneWeights.size(), body.SharedMesh()->vertices.size());

    const std::vector<Vector3> figure = BodyInFigure(*character);
    float bottom = figure.at(0).y, top = bottom, left = figure.at(0).x, right = left;
    for (const Vector3& p : figure) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_NEAR(bottom, 0, 0.02f) << "the shoes stand on the floor";
    const Vector3 headTop =
        character->GetTransform().InverseTransformPoint(character->transformHead->Position());
    EXPECT_NEAR(top, headTop.y, 0.01f) << "the head ends at the top of the head";
    EXPECT_NEAR(left, -right, 1e-4f) << "the body is the skeleton's, whose sides mirror each other";
    EXPECT_GT(right, 0.15f);

    // Every bone the body moves with is inside it (at most a limb's half-thickness from a corner) and inside
    // the renderer's bounds, where the copy stands.
    for (const auto& bone : body.Bones()) {
        SCOPED_TRACE(bone->Owner().Name());
        EXPECT_LT(NearestVertex(figure, character->GetTransform().InverseTransformPoint(bone->Position())),
                  0.15f);
        EXPECT_TRUE(body.GetBounds().Contains(bone->Position()));
    }
}

TEST_P(SyntheticRigMesh, TheBodyFollowsItsBones) {
    GameEngineAnimatedCharacter* character = Copy();
    ASSERT_NE(character, nullptr);
    const engine::Transform& figure = character->GetTransform();
    const std::vector<Vector3> before = BodyInFigure(*character);

    // The right arm swings from holding the ball in front to over the head: the right hand's box goes with
    // the hand, the left side stays.
    character->boneRightArm->SetLocalEulerAngles({-90, 0, 0});
    const Vector3 rightHand = figure.InverseTransformPoint(character->boneRightHand->Position());
    const Vector3 leftHand = figure.InverseTransformPoint(character->boneLeftHand->Position());
    ASSERT_GT(NearestVertex(before, rightHand), 0.1f) << "the hand moved away from where the body was";
    const std::vector<Vector3> after = BodyInFigure(*character);
    EXPECT_LT(NearestVertex(after, rightHand), 0.05f);
    EXPECT_LT(NearestVertex(after, leftHand), 0.05f);
    float beforeLeft = 0, afterLeft = 0;
    for (const Vector3& p : before)
        beforeLeft = std::min(beforeLeft, p.x);
    for (const Vector3& p : after)
        afterLeft = std::min(afterLeft, p.x);
    EXPECT_NEAR(afterLeft, beforeLeft, 1e-4f);
}

// At the origin, and placed and turned elsewhere: the bones, and the body with them, stand where the copy is.
const Placement kPlacements[] = {{{0, 0, 0}, 0}, {{1, 0, 2}, 0}, {{-3, 0.5f, 4}, 90}};
INSTANTIATE_TEST_SUITE_P(Placements, SyntheticRigMesh, testing::ValuesIn(kPlacements), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
