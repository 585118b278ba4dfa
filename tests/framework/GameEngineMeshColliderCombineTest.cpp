/*
 * Checks how mesh colliders below one object are merged into a single collision mesh, and how that
 * mesh is then thinned out. The fixture builds cube pieces under a combiner object; CombineMeshes
 * writes the merged mesh to the MeshCollider on that object, and Combined reads it back.
 * RemoveHiddenTrianglesFromInside and MergeVertices work on that same collider, so they need a
 * mesh there first, either combined or set by the test. Results are checked through vertex and
 * triangle data, the log and the enabled state of the pieces.
 */
#include "framework/GameEngineMeshColliderCombine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::CollisionMesh;
using engine::MeshCollider;
using engine::SceneObject;
using engine::Vector3;

// A cube of the given size around its centre, every face looking out: 8 vertices, 12 triangles.
std::shared_ptr<CollisionMesh> Cube(float size, const std::string& name = "Cube") {
    // Each call builds a separate mesh, so pieces never share one. The vertex order matters to the
    // tests: index 0 is the corner with all coordinates negative, and corners 0, 3, 4 and 7 form
    // the -x face.
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->name = name;
    const float h = size / 2;
    mesh->vertices = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                      {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Two triangles a face, wound so that Cross(b - a, c - a) points out of the cube (left-handed).
    mesh->triangles = {0, 3, 2, 0, 2, 1,   // -z
                       4, 5, 6, 4, 6, 7,   // +z
                       0, 1, 5, 0, 5, 4,   // -y
                       3, 7, 6, 3, 6, 2,   // +y
                       0, 4, 7, 0, 7, 3,   // -x
                       1, 2, 6, 1, 6, 5};  // +x
    return mesh;
}

class Combiner : public testing::Test {
protected:
    Combiner() {
        // Standing away from the origin makes world and local positions differ, so a mix-up of the
        // two shows in the vertex checks.
        combinerObject.GetTransform().SetPosition({1, 0, 0});
        combiner.material = surface;
    }

    // Builds a piece that CombineMeshes accepts: below the combiner, active, not convex and with
    // the combiner's own material. Tests then change one of these properties to have a piece left
    // out. The position is local to the parent, which is the combiner object unless another is
    // given.
    MeshCollider& Piece(const std::string& name, std::shared_ptr<CollisionMesh> mesh, Vector3 position,
                        engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetParent(parent ? parent : &combinerObject.GetTransform(), false);
        object.GetTransform().SetLocalPosition(position);
        auto& collider = object.AddComponent<MeshCollider>();
        collider.SetSharedMesh(std::move(mesh));
        collider.SetSharedMaterial(surface);
        return collider;
    }

    // Gives null while the combiner object has no MeshCollider. Fetch it again after each step,
    // since a pointer taken earlier may not show the new result.
    std::shared_ptr<const CollisionMesh> Combined() const {
        const auto* own = combinerObject.GetComponent<MeshCollider>();
        return own ? own->SharedMesh() : nullptr;
    }

    // Members are built in this order: the harness comes before the scene object, and
    // combinerObject must exist before combiner is added to it.
    testkit::EngineHarness harness;
    testkit::LogCapture log;
    std::shared_ptr<engine::PhysicMaterial> surface = std::make_shared<engine::PhysicMaterial>("Arena");
    SceneObject& combinerObject = SceneObject::Create("Colliders");
    GameEngineMeshColliderCombine& combiner = combinerObject.AddComponent<GameEngineMeshColliderCombine>();
};

TEST_F(Combiner, ACubeInsideALargerCubeLosesAllItsTrianglesAndTheOuterKeepsItsOwn) {
    Piece("Outer", Cube(4), {0, 0, 0});
    // The inner cube spans 0..1 in x, -0.3..0.7 in y and -0.5..0.5 in z, well within the outer
    // cube's -2..2.
    Piece("Inner", Cube(1), {0.5f, 0.2f, 0});
    combiner.CombineMeshes();
    ASSERT_EQ(Combined()->TriangleCount(), 24);
    EXPECT_TRUE(combiner.RemoveHiddenTrianglesFromInside());

    const auto mesh = Combined();
    EXPECT_EQ(mesh->name, "Combined_Meshes");
    EXPECT_EQ(mesh->vertices.size(), 16u) << "the vertices stay as they were";
    // The outer cube was added first, so its indices start at 0 and can be compared without an
    // offset.
    EXPECT_EQ(mesh->triangles, Cube(4)->triangles) << "exactly the outer cube's triangles, in order";
    EXPECT_TRUE(log.Contains("GameEngineMeshColliderCombine: Triangles reduced from 24 to 12"));
    EXPECT_EQ(combinerObject.GetTransform().Position(), Vector3(1, 0, 0)) << "back in its place";
    EXPECT_FALSE(engine::Physics::QueriesHitBackfaces());

    // The result tells whether triangles were removed, not whether the test ran: the log line is
    // written in both cases.
    EXPECT_FALSE(combiner.RemoveHiddenTrianglesFromInside()) << "nothing more is hidden";
    EXPECT_TRUE(log.Contains("Triangles reduced from 12 to 12"));
}

TEST_F(Combiner, ATriangleSeenFromOutsideByOneOfItsRaysStays) {
    // The small cube pokes out of the large one: its faces inside are enclosed, its outer face is not, and
    // the faces crossing the wall have some test points outside.
    Piece("Outer", Cube(4), {0, 0, 0});
    // The small cube spans 1.4..2.4 in x and the wall stands at 2. Two triangles at x = 1.4 are
    // enclosed, eight on the four sides cross the wall and two at x = 2.4 are outside, so 12 - 2 =
    // 10 stay, and 22 with the outer cube's 12.
    Piece("Poking", Cube(1), {1.9f, 0, 0});
    combiner.CombineMeshes();
    EXPECT_TRUE(combiner.RemoveHiddenTrianglesFromInside());
    const auto mesh = Combined();
    // The poking cube's triangles are those with corners from 8 on; only its -x face (corners 8, 11, 12, 15)
    // lies wholly inside.
    std::vector<int> poking;
    for (int t = 0; t < mesh->TriangleCount(); ++t) {
        // Looking at the first corner is enough, because the corners of a triangle all come from
        // the same cube.
        if (mesh->triangles[static_cast<size_t>(t * 3)] >= 8) poking.push_back(t);
    }
    EXPECT_EQ(poking.size(), 10u);
    EXPECT_EQ(mesh->TriangleCount(), 22);
}

TEST_F(Combiner, NothingToTestWithoutAMeshOrVertices) {
    EXPECT_FALSE(combiner.RemoveHiddenTrianglesFromInside()) << "no collider";
    combinerObject.AddComponent<MeshCollider>().SetSharedMesh(std::make_shared<CollisionMesh>());
    EXPECT_FALSE(combiner.RemoveHiddenTrianglesFromInside()) << "no vertices";
    EXPECT_FALSE(log.Contains("Triangles reduced"));
}

TEST_F(Combiner, MergesTheMatchingCollidersPlacedAsTheyStandAndSwitchesThemOff) {
    MeshCollider& first = Piece("Floor", Cube(1), {3, 0, 0});
    SceneObject& group = SceneObject::Create("Stands");
    group.GetTransform().SetParent(&combinerObject.GetTransform(), false);
    group.GetTransform().SetLocalPosition({0, 2, 0});
    group.GetTransform().SetLocalScale({2, 2, 2});
    MeshCollider& second = Piece("Seats", Cube(1), {0, 1, 0}, &group.GetTransform());
    // From here on each piece fails one condition: another material, a convex collider, an
    // inactive object.
    MeshCollider& other = Piece("Ice", Cube(1), {0, 0, 5});
    other.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>("Ice"));
    MeshCollider& convex = Piece("Convex", Cube(1), {0, 0, 6});
    convex.SetConvex(true);
    MeshCollider& hidden = Piece("Hidden", Cube(1), {0, 0, 7});
    hidden.Owner().SetActive(false);

    combiner.CombineMeshes();
    const auto mesh = Combined();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "MeshCollider Combine Instance");
    ASSERT_EQ(mesh->vertices.size(), 16u);
    // Local x is 3 - 0.5 = 2.5; in world space it would be 3.5, as the combiner stands at x = 1.
    EXPECT_EQ(mesh->vertices[0], Vector3(2.5f, -0.5f, -0.5f))
        << "the floor's corner relative to the combiner";
    // The corner (-0.5, 0.5, -0.5) in the group is doubled to (-1, 1, -1) and then raised by the
    // group's 2 to (-1, 3, -1).
    EXPECT_EQ(mesh->vertices[8], Vector3(-1, 3, -1)) << "the seats' corner through the scaled group";
    // Index 36 is the first after the floor's 12 * 3 entries, and the seats' vertex 0 is shifted
    // by the floor's 8 vertices.
    EXPECT_EQ(mesh->triangles[36], 8) << "the second mesh's triangles point at its own vertices";
    EXPECT_EQ(combinerObject.GetComponent<MeshCollider>()->SharedMaterial(), surface);

    // Pieces that fail a condition leave no entry here, unlike ignored ones, which leave an empty
    // slot.
    EXPECT_THAT(combiner.combinedGameOjects, testing::ElementsAre(engine::Ref<SceneObject>(&first.Owner()),
                                                                  engine::Ref<SceneObject>(&second.Owner())));
    EXPECT_FALSE(first.Enabled());
    EXPECT_FALSE(second.Enabled());
    EXPECT_TRUE(other.Enabled());
    EXPECT_TRUE(convex.Enabled());
    EXPECT_TRUE(combinerObject.GetComponent<MeshCollider>()->Enabled());
}

TEST_F(Combiner, AnIgnoredColliderLeavesAnEmptySlotAndStaysOn) {
    MeshCollider& kept = Piece("Kept", Cube(1), {0, 0, 0});
    MeshCollider& listed = Piece("Listed", Cube(1), {3, 0, 0});
    // A second copy of the listed piece at the same local place (under another parent) is left out too.
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    elsewhere.GetTransform().SetParent(&combinerObject.GetTransform(), false);
    elsewhere.GetTransform().SetLocalPosition({0, 10, 0});
    // The twin stands 10 higher than the listed piece in the world but has the same local
    // position, so ignoring it cannot rest on the collider's identity or its world place.
    MeshCollider& twin = Piece("Twin", Cube(1), {3, 0, 0}, &elsewhere.GetTransform());
    combiner.IgnoreMeshColliders = {&listed};

    combiner.CombineMeshes();
    ASSERT_EQ(combiner.combinedGameOjects.size(), 3u);
    EXPECT_EQ(combiner.combinedGameOjects[0].Get(), &kept.Owner());
    // Code that walks this list has to expect empty entries, one for each ignored piece.
    EXPECT_FALSE(combiner.combinedGameOjects[1]);
    EXPECT_FALSE(combiner.combinedGameOjects[2]);
    EXPECT_TRUE(listed.Enabled());
    EXPECT_TRUE(twin.Enabled());
    EXPECT_FALSE(kept.Enabled());
    EXPECT_EQ(Combined()->vertices.size(), 8u);
}

// Two vertices of one triangle at a distance, welded or not at the default threshold.
struct WeldCase {
    float apart;
    size_t vertices;
    const char* logged;
};

class Welding : public Combiner, public testing::WithParamInterface<WeldCase> {};

TEST_P(Welding, NearVerticesWeldAtTheDefaultThreshold) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->name = "Piece";
    // The last vertex lies at the given distance from vertex 0 and belongs to the second triangle
    // only. When the two weld, index 3 becomes 0 and {3, 2, 1} turns into {0, 2, 1}; otherwise the
    // indices stay as they are.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {GetParam().apart, 0, 0}};
    mesh->triangles = {0, 1, 2, 3, 2, 1};
    combinerObject.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    combiner.MergeVertices();
    const auto welded = Combined();
    EXPECT_EQ(welded->vertices.size(), GetParam().vertices);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Lines().back().text;
    if (GetParam().vertices == 3)
        EXPECT_EQ(welded->triangles, (std::vector<int>{0, 1, 2, 0, 2, 1}));
    else
        EXPECT_EQ(welded->triangles, mesh->triangles);
}

INSTANTIATE_TEST_SUITE_P(Table, Welding,
                         testing::ValuesIn(std::vector<WeldCase>{
                             {0.05f, 3, "Verts reduced from 4 to 3\nRemoved 1 Verts (25%)"},
                             {0.1f, 3, "Verts reduced from 4 to 3\nRemoved 1 Verts (25%)"},
                             {0.2f, 4, "Verts reduced from 4 to 4\nRemoved 0 Verts (0%)"},
                         }),
                         testkit::CaseIndex());

TEST_F(Combiner, WeldingTheCombinedCubesJoinsTheirSharedCornersAndAnEmptyMeshLosesNothing) {
    // Two unit cubes side by side share the four corners of the face between them.
    Piece("Left", Cube(1), {0, 0, 0});
    // The left cube ends at x = 0.5, where the right one begins, so four corners coincide: 16 - 4
    // = 12 vertices, and 4 of 16 is 25%.
    Piece("Right", Cube(1), {1, 0, 0});
    combiner.CombineMeshes();
    combiner.MergeVertices();
    EXPECT_EQ(Combined()->vertices.size(), 12u);
    EXPECT_TRUE(log.Contains("Verts reduced from 16 to 12\nRemoved 4 Verts (25%)"));
    // Welding has to renumber the triangles too: an index of 12 or more would point past the
    // shortened vertex list.
    for (const int index : Combined()->triangles)
        EXPECT_LT(index, 12);

    // With no vertices the share removed would be 0 / 0, and the log must still read 0%.
    combinerObject.GetComponent<MeshCollider>()->SetSharedMesh(std::make_shared<CollisionMesh>());
    combiner.MergeVertices();
    EXPECT_TRUE(log.Contains("Verts reduced from 0 to 0\nRemoved 0 Verts (0%)"));
}

}  // namespace
}  // namespace courtrover
