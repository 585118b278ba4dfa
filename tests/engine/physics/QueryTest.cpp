/*
 * Tests raycasts, sphere casts and overlaps against one row of colliders of different shapes.
 * SetUp builds the row before each test, and the expected distances, hit orders and filter results
 * all follow from its positions, layers and creation order, so a change there shifts numbers
 * throughout. Most tests send a query along +x and compare the collider it reports with the stored
 * pointers. Others change the global query settings or move a collider and ask again.
 */
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/math/Ray.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;
// Leaves the choice to SetQueriesHitTriggers, while the other two override it.
constexpr auto kGlobal = QueryTriggerInteraction::UseGlobal;

// Along +x from the origin: a trigger zone, a wall, an orb on layer 3, a post, a rim, a mesh facing the
// origin; a plane below; a box on the layer rays ignore.
class Queries : public PhysicsTest {
protected:
    // Plain pointers into the scene, used to compare identities; the fixture does not own the
    // colliders.
    Collider* zone = nullptr;
    Collider* wall = nullptr;
    Collider* orb = nullptr;
    Collider* post = nullptr;
    Collider* rim = nullptr;
    engine::MeshCollider* sheet = nullptr;
    Collider* hidden = nullptr;

    // Creation order matters, since overlap results are expected in it. The hidden box comes last
    // although it stands nearest to the origin, so order by creation and order by distance differ.
    void SetUp() override {
        zone = &Box("Zone", {2.5f, 0, 0}, {0.5f, 2, 2});
        zone->SetIsTrigger(true);
        wall = &Box("Wall", {5, 0, 0}, {1, 2, 2});
        engine::SceneObject& orbObject = engine::SceneObject::Create("Orb");
        orbObject.GetTransform().SetPosition({10, 0, 0});
        orbObject.SetLayer(3);
        // The radius is left at its default, which the tests take as 0.5.
        orb = &orbObject.AddComponent<engine::SphereCollider>();
        engine::SceneObject& postObject = engine::SceneObject::Create("Post");
        postObject.GetTransform().SetPosition({15, 0, 0});
        auto& capsule = postObject.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        // The height includes the round caps: the top of the post is at y 1.
        capsule.SetHeight(2);
        post = &capsule;
        rim = &Ring({20, 0, 0}, 0.75f, 0.05f);
        engine::SceneObject& sheetObject = engine::SceneObject::Create("Sheet");
        sheetObject.GetTransform().SetPosition({25, 0, 0});
        sheet = &sheetObject.AddComponent<engine::MeshCollider>();
        sheet->SetSharedMesh(Quad());
        // One unit below the row, the floor runs parallel to rays along x at y 0 and is not met by
        // them.
        Floor().GetTransform().SetPosition({0, -1, 0});
        hidden = &Box("Hidden", {1, 0, 0}, {0.2f, 0.2f, 0.2f});
        hidden->Owner().SetLayer(Physics::kIgnoreRaycastLayer);
    }

    // A 2 x 2 square in the local y-z plane, its front facing -x.
    static std::shared_ptr<const engine::CollisionMesh> Quad() {
        auto mesh = std::make_shared<engine::CollisionMesh>();
        mesh->name = "Quad";
        mesh->vertices = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
        // The edges of 0, 2, 1 are (0, 2, 2) and (0, 2, 0), whose cross product (-4, 0, 0) points
        // to -x. Swapping two indices would turn that triangle's front away from the origin.
        mesh->triangles = {0, 2, 1, 0, 3, 2};
        return mesh;
    }

    // Returns null on a miss, so a test can compare the result directly with a collider or
    // nullptr.
    static Collider* FirstAlongX(int32_t mask, QueryTriggerInteraction triggers, float maxDistance = 100) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, maxDistance, mask, triggers)) return nullptr;
        return hit.GetCollider();
    }
};

TEST_F(Queries, RaysTakeTheNearestColliderThatPassesTheFilters) {
    constexpr int32_t kAll = Physics::kDefaultRaycastLayers;
    EXPECT_EQ(FirstAlongX(kAll, kGlobal), zone);
    EXPECT_EQ(FirstAlongX(kAll, kIgnore), wall);
    // Clearing bit 0 drops the zone, the wall and everything else left on the default layer; the
    // orb on layer 3 is the nearest remaining.
    EXPECT_EQ(FirstAlongX(kAll & ~1, kIgnore), orb) << "without layer 0";
    EXPECT_EQ(FirstAlongX(1 << 3, kCollide), orb);
    EXPECT_EQ(FirstAlongX(0, kCollide), nullptr);
    // The wall's near face is at 4.5, half a unit past this reach.
    EXPECT_EQ(FirstAlongX(kAll, kIgnore, 4), nullptr) << "the wall is beyond reach";
    EXPECT_EQ(FirstAlongX(Physics::kAllLayers, kIgnore), hidden) << "asked for, the ignored layer is there";
    // Changes the answer for kGlobal only: an explicit kCollide still finds the zone.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(FirstAlongX(kAll, kGlobal), wall);
    EXPECT_EQ(FirstAlongX(kAll, kCollide), zone);
}

TEST_F(Queries, RaycastAllListsEveryColliderNearestFirst) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100);
    // Stops here on a wrong count, since the code below indexes six hits.
    ASSERT_EQ(hits.size(), 6u);
    std::vector<Collider*> order;
    for (const RaycastHit& hit : hits)
        order.push_back(hit.GetCollider());
    EXPECT_EQ(order, (std::vector<Collider*>{zone, wall, orb, post, rim, sheet}));
    // Centre minus half depth or radius: the zone gives 2.5 - 0.25, the post 15 - 0.3 and the rim
    // 20 - 0.75 - 0.05. The flat sheet is met at its own x.
    const float expected[] = {2.25f, 4.5f, 9.5f, 14.7f, 19.2f, 25};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-3f) << i;
        EXPECT_TRUE(engine::testing::Near(hits[i].normal, {-1, 0, 0}, 1e-3f)) << i;
    }
    // The ray strikes the diagonal both triangles share, so either could claim the hit; the first
    // is expected.
    EXPECT_EQ(hits[5].triangleIndex, 0);
}

TEST_F(Queries, RaysMeetEachShapeOnItsSurface) {
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        const char* hitName;
        Vector3 point;
        Vector3 normal;
    };
    // The slanted ray aims at the orb's centre, so it lands 0.5 / sqrt(2) = 0.35355 out on both
    // axes. Its direction is not of unit length, which must not shift the point.
    const Case cases[] = {
        {"capsule cap", {15, 5, 0}, {0, -1, 0}, "Post", {15, 1, 0}, {0, 1, 0}},
        {"capsule side", {15, 0.5f, -3}, {0, 0, 1}, "Post", {15, 0.5f, -0.3f}, {0, 0, -1}},
        {"rim top", {20.75f, 5, 0}, {0, -1, 0}, "Ring", {20.75f, 0.05f, 0}, {0, 1, 0}},
        {"through the rim", {20, 5, 0}, {0, -1, 0}, "Floor", {20, -1, 0}, {0, 1, 0}},
        {"orb at a slant",
         {10, 3, 3},
         Vector3{0, -1, -1},
         "Orb",
         Vector3{10, 0.35355f, 0.35355f},
         Vector3{0, 0.70711f, 0.70711f}},
        {"wall face from above", {5.2f, 9, 0.3f}, {0, -1, 0}, "Wall", {5.2f, 1, 0.3f}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // A miss must end the test here, because the checks below read the hit's transform.
        ASSERT_TRUE(
            Physics::Raycast(c.origin, c.direction, hit, 100, Physics::kDefaultRaycastLayers, kIgnore))
            << c.what;
        EXPECT_EQ(hit.GetTransform()->Owner().Name(), c.hitName) << c.what;
        EXPECT_TRUE(engine::testing::Near(hit.point, c.point, 2e-3f)) << c.what;
        EXPECT_TRUE(engine::testing::Near(hit.normal, c.normal, 2e-3f)) << c.what;
    }
}

TEST_F(Queries, RaysFromInsideMissAndMeshBackFacesCountOnlyWhenAsked) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit, 100, Physics::kDefaultRaycastLayers, kIgnore));
    EXPECT_EQ(hit.GetCollider(), orb) << "the wall it starts in is not met";

    const Vector3 behindSheet{30, 0.5f, 0.5f};
    // A reach of 6 ends at x 24, so the sheet at 25 is the only collider the ray could meet, and
    // it comes from behind.
    EXPECT_FALSE(Physics::Raycast(behindSheet, {-1, 0, 0}, hit, 6));
    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(behindSheet, {-1, 0, 0}, hit, 6));
    EXPECT_EQ(hit.GetCollider(), sheet);
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
}

TEST_F(Queries, SphereCastsStopWhereTheBallFirstTouches) {
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 100, Physics::kDefaultRaycastLayers, kIgnore));
    EXPECT_EQ(hit.GetCollider(), wall);
    // The distance is the travel of the centre: the face at 4.5 less the radius 0.5. The hit point
    // lies on the wall, not at the centre.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_TRUE(engine::testing::Near(hit.point, {4.5f, 0, 0}, 1e-3f));
    EXPECT_TRUE(engine::testing::Near(hit.normal, {-1, 0, 0}, 1e-3f));
    // Started inside the zone: the zone is not met, the wall is.
    ASSERT_TRUE(Physics::SphereCast({2.5f, 0, 0}, 0.5f, {1, 0, 0}, hit, 100, Physics::kDefaultRaycastLayers,
                                    kCollide));
    EXPECT_EQ(hit.GetCollider(), wall);
    // A ball dropped on the rim's tube 0.15 inside its core: it touches with its centre 0.2 above the core.
    ASSERT_TRUE(Physics::SphereCast({20.6f, 3, 0}, 0.2f, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.GetCollider(), rim);
    // Contact needs the centres 0.2 + 0.05 = 0.25 apart. With 0.15 of that sideways, sqrt(0.0625 -
    // 0.0225) = 0.2 is left upwards, so the ball travels 3 - 0.2. The normal is (-0.15, 0.2) /
    // 0.25.
    EXPECT_NEAR(hit.distance, 2.8f, 1e-3f);
    EXPECT_TRUE(engine::testing::Near(hit.normal, Vector3{-0.6f, 0.8f, 0}, 1e-3f));
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 100).size(), 6u);
}

// Rays and sphere casts walk the colliders the same way: a tie for nearest goes to the collider made first,
// the lists keep tied hits in creation order, and a cast with no direction or a negative or NaN reach meets
// nothing.
TEST_F(Queries, RaysAndSphereCastsShareTheirNearestHitRules) {
    // Twin and Copy fill the same space to force a tie; y 10 keeps all three boxes clear of the
    // row.
    Collider* twin = &Box("Twin", {5, 10, 0}, {1, 1, 1});
    Collider* copy = &Box("Copy", {5, 10, 0}, {1, 1, 1});
    Collider* behind = &Box("Behind", {8, 10, 0}, {1, 1, 1});
    // Wraps both kinds of query in one signature so that the same checks run on each.
    struct Cast {
        const char* what;
        std::function<bool(Vector3, Vector3, float, RaycastHit&)> nearest;
        std::function<std::vector<RaycastHit>(Vector3, Vector3, float)> all;
    };
    const Cast casts[] = {
        {"ray",
         [](Vector3 o, Vector3 d, float reach, RaycastHit& hit) {
             return Physics::Raycast(o, d, hit, reach);
         },
         [](Vector3 o, Vector3 d, float reach) { return Physics::RaycastAll(o, d, reach); }},
        {"sphere",
         [](Vector3 o, Vector3 d, float reach, RaycastHit& hit) {
             return Physics::SphereCast(o, 0.25f, d, hit, reach);
         },
         [](Vector3 o, Vector3 d, float reach) { return Physics::SphereCastAll(o, 0.25f, d, reach); }},
    };
    const Vector3 start{0, 10, 0};
    for (const Cast& cast : casts) {
        RaycastHit hit;
        ASSERT_TRUE(cast.nearest(start, {1, 0, 0}, 100, hit)) << cast.what;
        EXPECT_EQ(hit.GetCollider(), twin) << cast.what;
        std::vector<Collider*> order;
        for (const RaycastHit& each : cast.all(start, {1, 0, 0}, 100))
            order.push_back(each.GetCollider());
        EXPECT_EQ(order, (std::vector<Collider*>{twin, copy, behind})) << cast.what;
        // Behind was made last but is nearest from this side: creation order settles ties and does
        // not outrank distance.
        ASSERT_TRUE(cast.nearest({12, 10, 0}, {-1, 0, 0}, 100, hit)) << cast.what << " from the other side";
        EXPECT_EQ(hit.GetCollider(), behind) << cast.what << " from the other side";

        EXPECT_FALSE(cast.nearest(start, {0, 0, 0}, 100, hit)) << cast.what << " with no direction";
        EXPECT_FALSE(cast.nearest(start, {1, 0, 0}, -1, hit)) << cast.what << " with a negative reach";
        // NaN makes every ordered comparison false, so a test for reach < 0 alone would let it
        // through.
        EXPECT_TRUE(cast.all(start, {1, 0, 0}, std::numeric_limits<float>::quiet_NaN()).empty()) << cast.what;
    }
}

TEST_F(Queries, OverlapsFindTouchingCollidersInCreationOrder) {
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 0.1f), (std::vector<Collider*>{wall}));
    // The sphere spans x 2.65 to 4.55, just into the zone's end at 2.75 and the wall's start at
    // 4.5, and stays 0.05 above the floor.
    EXPECT_EQ(Physics::OverlapSphere({3.6f, 0, 0}, 0.95f), (std::vector<Collider*>{zone, wall}));
    EXPECT_EQ(Physics::OverlapSphere({3.6f, 0, 0}, 0.95f, 1, kIgnore), (std::vector<Collider*>{wall}));
    // Unlike the raycasts, an overlap without a mask includes the layer that rays ignore.
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.2f), (std::vector<Collider*>{hidden}))
        << "every layer by default";
    EXPECT_EQ(Physics::OverlapCapsule({9, 0, 0}, {16, 0, 0}, 0.2f), (std::vector<Collider*>{orb, post}));
    // The box is given by half extents. Its corners lie 0.45 * sqrt(2) = 0.64 from the axis,
    // inside the hole's radius of 0.7.
    EXPECT_EQ(Physics::OverlapBox({20, 0, 0}, {0.45f, 0.45f, 0.45f}), (std::vector<Collider*>{}))
        << "inside the hole";
    EXPECT_EQ(Physics::OverlapBox({20, 0, 0}, {0.9f, 0.1f, 0.1f}), (std::vector<Collider*>{rim}));
    // The centres are 0.9 apart and the radii add up to 1, so the spheres touch; mask 1 below
    // leaves out the orb's layer.
    EXPECT_TRUE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f, 1));
    EXPECT_FALSE(Physics::CheckCapsule({0, 5, 0}, {30, 5, 0}, 0.5f));
    // The sphere's top is at -1.1, wholly under the surface, so a plane counts as a half space and
    // not as a thin sheet.
    EXPECT_TRUE(Physics::CheckSphere({40, -1.2f, 0}, 0.1f)) << "below the floor is solid";
}

TEST_F(Queries, WithoutAutoSyncQueriesSeeTransformsAsOfTheLastSync) {
    Physics::SetAutoSyncTransforms(false);
    EXPECT_EQ(FirstAlongX(1, kIgnore), wall);
    wall->GetTransform().SetPosition({50, 0, 0});
    EXPECT_EQ(FirstAlongX(1, kIgnore), wall) << "still where it was";
    Physics::SyncTransforms();
    // Mask 1 skips the orb on layer 3, so with the wall gone the post comes next.
    EXPECT_EQ(FirstAlongX(1, kIgnore), post);
    Physics::SetAutoSyncTransforms(true);
    wall->GetTransform().SetPosition({5, 0, 0});
    // With automatic syncing back on, the move is seen without a call to SyncTransforms.
    EXPECT_EQ(FirstAlongX(1, kIgnore), wall);
}

TEST_F(Queries, AColliderAnswersForItselfAlone) {
    EXPECT_TRUE(engine::testing::Near(wall->ClosestPoint({0, 0.5f, 0}), {4.5f, 0.5f, 0}));
    EXPECT_TRUE(engine::testing::Near(wall->ClosestPoint({5, 0.5f, 0}), {5, 0.5f, 0})) << "inside";
    // Twice 0.75 + 0.05 across and twice 0.05 high: the ring lies flat with its axis along y.
    EXPECT_TRUE(engine::testing::Near(rim->WorldBounds().Size(), {1.6f, 0.1f, 1.6f}));
    RaycastHit hit;
    // Asked directly, a trigger answers, and the hidden box in front of it does not get in the
    // way.
    EXPECT_TRUE(zone->Raycast(engine::Ray({0, 0, 0}, {1, 0, 0}), hit, 10));
    EXPECT_EQ(hit.GetCollider(), zone);
    EXPECT_FALSE(orb->Raycast(engine::Ray({0, 5, 0}, {1, 0, 0}), hit, 100));
}

}  // namespace
}  // namespace physics_test
