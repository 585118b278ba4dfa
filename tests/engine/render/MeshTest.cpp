#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace {

using engine::Vector3;

struct ShapeCase {
    const char* name;
    engine::Mesh mesh;
    // Every normal faces away from the centre (not so inside a ring's hole).
    bool outwards = true;
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The normals a shape gives and the ones its winding makes agree, so that every face is wound clockwise
// from its front; and they point away from the shape's centre (or up, for flat shapes).
TEST_P(MeshShapeTest, NormalsPointOutAndAgreeWithTheWinding) {
    const engine::Mesh& given = GetParam().mesh;
    ASSERT_EQ(given.normals.size(), given.vertices.size());
    engine::Mesh wound = given;
    wound.RecalculateNormals();
    for (size_t i = 0; i < given.vertices.size(); ++i) {
        if (wound.normals[i].SqrMagnitude() == 0) continue;  // on a seam of degenerate triangles
        EXPECT_GT(Vector3::Dot(wound.normals[i], given.normals[i]), 0.5f) << "vertex " << i;
        const Vector3 out = given.vertices[i] - given.bounds.center;
        if (GetParam().outwards && out.SqrMagnitude() > 1e-6f && given.bounds.extents.y > 0) {
            EXPECT_GE(Vector3::Dot(out, given.normals[i]), -1e-4f) << "vertex " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshShapeTest,
                         ::testing::Values(ShapeCase{"Box", engine::MeshShapes::Box({1, 2, 3})},
                                           ShapeCase{"Sphere", engine::MeshShapes::Sphere(0.5f)},
                                           ShapeCase{"Cylinder", engine::MeshShapes::Cylinder(0.2f, 2)},
                                           ShapeCase{"Torus", engine::MeshShapes::Torus(1, 0.2f), false},
                                           ShapeCase{"FlatArc", engine::MeshShapes::FlatArc(2, 0.1f, 0, 180)},
                                           ShapeCase{"FlatRect", engine::MeshShapes::FlatRect(4, 2)}),
                         testkit::CaseIndex());

TEST(MeshRendererBounds, AMeshRendererIsAsLargeAsItsMeshForTheCamerasThatMightSeeIt) {
    testkit::EngineHarness harness;
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    // A long floor whose middle lies far to the side, its near end in view.
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({60, 0, 0});
    floor.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshShapes::FlatRect(120, 2)));
    auto& renderer = floor.AddComponent<engine::MeshRenderer>();
    harness.Step();
    EXPECT_NEAR(renderer.GetBounds().Size().x, 120, 1e-3f);
    EXPECT_TRUE(renderer.IsVisible());
}

class Skinning : public ::testing::Test {
protected:
    Skinning() {
        engine::SceneObject& figure = engine::SceneObject::Create("Figure");
        renderer = &figure.AddComponent<engine::SkinnedMeshRenderer>();
        for (const char* name : {"Upper", "Lower"}) {
            engine::SceneObject& bone = engine::SceneObject::Create(name);
            bone.GetTransform().SetParent(&figure.GetTransform(), false);
            bones.push_back(&bone.GetTransform());
        }
        bones[1]->SetPosition({0, 1, 0});
        auto mesh = std::make_shared<engine::Mesh>();
        // One vertex on each bone and one shared half and half, a unit along x from the bone.
        mesh->vertices = {{1, 0, 0}, {1, 1, 0}, {1, 0.5f, 0}};
        mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        mesh->boneWeights = {engine::BoneWeight::Rigid(0), engine::BoneWeight::Rigid(1),
                             engine::BoneWeight{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
        for (engine::Transform* bone : bones)
            mesh->bindposes.push_back(bone->LocalToWorldMatrix().Inverse());
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({bones[0], bones[1]});
    }

    testkit::EngineHarness harness;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    std::vector<engine::Transform*> bones;
    std::vector<Vector3> positions, normals;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(Skinning, VerticesFollowTheirBonesAsTheyMoveFromTheBindPose) {
    renderer->SkinWorld(positions, normals);
    ASSERT_EQ(positions.size(), 3u);
    ExpectNear(positions[1], {1, 1, 0});

    // The lower bone turns a quarter about y (+z toward +x) and the whole figure moves up by 2.
    bones[1]->SetLocalEulerAngles({0, 90, 0});
    renderer->GetTransform().SetPosition({0, 2, 0});
    renderer->SkinWorld(positions, normals);
    ExpectNear(positions[0], {1, 2, 0});
    ExpectNear(positions[1], {0, 3, -1});
    ExpectNear(normals[1], {0, 0, -1});
    ExpectNear(positions[2], {0.5f, 2.5f, -0.5f});
}

TEST_F(Skinning, AVertexWhoseBoneIsGoneFollowsTheRenderer) {
    renderer->GetTransform().SetPosition({0, 2, 0});
    engine::DestroyImmediate(bones[1]->Owner());
    renderer->SkinWorld(positions, normals);
    ExpectNear(positions[1], {1, 3, 0});
}

}  // namespace
