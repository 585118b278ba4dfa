/*
 * Checks that the physics world never answers from an outdated collider shape. The same ray is
 * cast by two routes, through the world, which may reuse a shape it built earlier, and by the
 * collider itself, and both must give exactly the same point. The first test runs a table of
 * single changes to settings, placement and parents, building a small hierarchy for each row and
 * destroying it afterwards. The second follows a falling body over several steps and then moves it
 * by hand.
 */
#include <functional>
#include <memory>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/math/Ray.h"
#include "engine/physics/MeshCollider.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics;
using engine::RaycastHit;
using engine::Transform;

constexpr auto kCollide = engine::QueryTriggerInteraction::Collide;

enum class Kind { Box, Sphere, Capsule, Ring, Sheet };

// A 2 x 2 square in the local y-z plane, its front facing -x, `at` along local x.
std::shared_ptr<const engine::CollisionMesh> Quad(float at) {
    auto mesh = std::make_shared<engine::CollisionMesh>();
    mesh->vertices = {{at, -1, -1}, {at, 1, -1}, {at, 1, 1}, {at, -1, 1}};
    // The order of the corners decides the front. For 0, 2, 1 the edges from corner 0 are (0, 2,
    // 2) and (0, 2, 0), whose cross product is (-4, 0, 0), facing the probe that comes along +x.
    // Swapping two indices would turn that triangle round.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// The world keeps the shapes it built while neither a collider's settings nor its placement changed. After
// each way of changing one, the world's ray must meet the collider where the collider itself (building its
// shape afresh) says, and somewhere else than before the change.
struct ShapeChange {
    const char* name;
    Kind kind;
    // Gets the collider and the transforms a case might alter; each case touches just one of them.
    std::function<void(Collider& collider, Transform& shape, Transform& parent, Transform& grandparent,
                       Transform& elsewhere)>
        apply;
};

class ColliderShapes : public PhysicsTest {
protected:
    static Collider& Add(engine::SceneObject& object, Kind kind) {
        switch (kind) {
            case Kind::Box:
                return object.AddComponent<engine::BoxCollider>();
            case Kind::Sphere:
                return object.AddComponent<engine::SphereCollider>();
            case Kind::Capsule: {
                auto& capsule = object.AddComponent<engine::CapsuleCollider>();
                // Laid along x, so the ray meets the capsule's end and a change of height moves
                // the hit; upright, the ray would only meet its side.
                capsule.SetDirection(0);
                return capsule;
            }
            case Kind::Ring: {
                auto& ring = object.AddComponent<engine::TorusCollider>();
                ring.SetMajorRadius(1);
                ring.SetMinorRadius(0.1f);
                return ring;
            }
            case Kind::Sheet: {
                auto& sheet = object.AddComponent<engine::MeshCollider>();
                sheet.SetSharedMesh(Quad(0));
                return sheet;
            }
        }
        // Each kind returns inside the switch; this line gives the function a result on the path
        // that is left over.
        return object.AddComponent<engine::BoxCollider>();
    }

    // Along +x at the height of the shapes, from well before them.
    static engine::Ray Probe() { return engine::Ray({-10, 0.05f, 0.05f}, {1, 0, 0}); }

    // Where the probe meets the nearest shape as the world knows it. A miss fails the test but
    // doesn't stop it, so the checks that follow still run.
    static Vector3 WorldHit() {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Probe(), hit, 100, Physics::kDefaultRaycastLayers, kCollide));
        return hit.point;
    }

    // Asks this collider directly and leaves the world out, which makes it the reference that the
    // world's answer is held against.
    static Vector3 OwnHit(const Collider& collider) {
        RaycastHit hit;
        EXPECT_TRUE(collider.Raycast(Probe(), hit, 100));
        return hit.point;
    }
};

TEST_F(ColliderShapes, EveryChangeOfSettingsOrPlacementIsSeenByTheWorld) {
    // These casts are unchecked, so a case may only use the one that fits the Kind in its row.
    const auto box = [](Collider& c) -> engine::BoxCollider& { return static_cast<engine::BoxCollider&>(c); };
    const auto sphere = [](Collider& c) -> engine::SphereCollider& {
        return static_cast<engine::SphereCollider&>(c);
    };
    const auto capsule = [](Collider& c) -> engine::CapsuleCollider& {
        return static_cast<engine::CapsuleCollider&>(c);
    };
    const auto ring = [](Collider& c) -> engine::TorusCollider& {
        return static_cast<engine::TorusCollider&>(c);
    };
    // Each change has to move the point where the probe enters. The ring's outer edge, for
    // instance, lies at major plus minor radius: 1 + 0.1 at first, then 2 + 0.1 or 1 + 0.3 in the
    // two ring cases.
    const std::vector<ShapeChange> changes = {
        {"box size", Kind::Box,
         [&](auto& c, auto&, auto&, auto&, auto&) {
             box(c).SetSize({3, 1, 1});
         }},
        {"centre", Kind::Box,
         [](auto& c, auto&, auto&, auto&, auto&) {
             c.SetCenter({-1, 0, 0});
         }},
        {"sphere radius", Kind::Sphere, [&](auto& c, auto&, auto&, auto&, auto&) { sphere(c).SetRadius(2); }},
        {"capsule radius", Kind::Capsule,
         [&](auto& c, auto&, auto&, auto&, auto&) { capsule(c).SetRadius(0.2f); }},
        {"capsule height", Kind::Capsule,
         [&](auto& c, auto&, auto&, auto&, auto&) { capsule(c).SetHeight(4); }},
        {"capsule direction", Kind::Capsule,
         [&](auto& c, auto&, auto&, auto&, auto&) { capsule(c).SetDirection(1); }},
        {"ring major radius", Kind::Ring,
         [&](auto& c, auto&, auto&, auto&, auto&) { ring(c).SetMajorRadius(2); }},
        {"ring minor radius", Kind::Ring,
         [&](auto& c, auto&, auto&, auto&, auto&) { ring(c).SetMinorRadius(0.3f); }},
        {"mesh swapped", Kind::Sheet,
         [](auto& c, auto&, auto&, auto&, auto&) {
             // A different mesh object, with its square at x = -2 instead of 0, while the
             // transform stays put.
             static_cast<engine::MeshCollider&>(c).SetSharedMesh(Quad(-2));
         }},
        {"own position", Kind::Sheet,
         [](auto&, auto& shape, auto&, auto&, auto&) {
             shape.SetLocalPosition({-1, 0, 0});
         }},
        {"own rotation", Kind::Box,
         [](auto&, auto& shape, auto&, auto&, auto&) {
             // Turned by 45 degrees, the box meets the ray near one of its upright edges instead
             // of flat on a face.
             shape.SetLocalEulerAngles({0, 45, 0});
         }},
        {"own scale", Kind::Sphere,
         [](auto&, auto& shape, auto&, auto&, auto&) {
             shape.SetLocalScale({3, 3, 3});
         }},
        {"parent position", Kind::Box,
         [](auto&, auto&, auto& parent, auto&, auto&) {
             parent.SetPosition({-3, 0, 0});
         }},
        {"parent rotation", Kind::Capsule,
         [](auto&, auto&, auto& parent, auto&, auto&) {
             // The capsule lies along x, so a quarter turn of its parent about y lays it along z,
             // and the ray meets its side instead of its end.
             parent.SetLocalEulerAngles({0, 90, 0});
         }},
        {"parent scale", Kind::Box,
         [](auto&, auto&, auto& parent, auto&, auto&) {
             // Stretches the box along x only, the direction of the ray, without touching its own
             // size or scale.
             parent.SetLocalScale({4, 1, 1});
         }},
        {"grandparent position", Kind::Ring,
         [](auto&, auto&, auto&, auto& grandparent, auto&) {
             // Two levels up, so the change has to be noticed through a parent that didn't move
             // itself.
             grandparent.Translate({-0.5f, 0, 0});
         }},
        {"moved under another parent", Kind::Sphere,
         [](auto&, auto& shape, auto&, auto&, auto& elsewhere) { shape.SetParent(&elsewhere, false); }},
    };
    for (const ShapeChange& change : changes) {
        // Adds the case's name to each failure in this pass of the loop.
        SCOPED_TRACE(change.name);
        Transform& grandparent = engine::SceneObject::Create("Grandparent").GetTransform();
        Transform& parent = engine::SceneObject::Create("Parent").GetTransform();
        Transform& elsewhere = engine::SceneObject::Create("Elsewhere").GetTransform();
        engine::SceneObject& object = engine::SceneObject::Create("Shape");
        Transform& shape = object.GetTransform();
        parent.SetParent(&grandparent, false);
        shape.SetParent(&parent, false);
        // SetParent with false keeps the local position, so the last case takes the shape from x =
        // 0 to x = -4.
        elsewhere.SetPosition({-4, 0, 0});
        Collider& collider = Add(object, change.kind);

        const Vector3 before = WorldHit();
        Steps(2);
        // Compared exactly, not within a tolerance: two steps without a change must leave the
        // point as it was.
        ASSERT_EQ(WorldHit(), before) << "nothing changed: the same shape";
        change.apply(collider, shape, parent, grandparent, elsewhere);
        // The world first: a mesh collider asked on its own would rebuild the triangles the world points at.
        const Vector3 seen = WorldHit();
        const Vector3 own = OwnHit(collider);
        // Without this check, a change that left the surface where it was would let an outdated
        // shape pass the comparison below.
        EXPECT_NE(own, before) << "the change moves the surface";
        EXPECT_EQ(seen, own) << "a query";
        // Asked again after a step, because stepping must not bring the old shape back.
        Steps(1);
        EXPECT_EQ(WorldHit(), own) << "a step";

        // Gone at the end of the frame: the next case's collider takes the first place in the world.
        engine::Destroy(grandparent.Owner());
        // Destroyed on its own, since it isn't below the grandparent, and in the last case it
        // holds the shape.
        engine::Destroy(elsewhere.Owner());
        Steps(1);
    }
}

// A body's colliders are carried along by the step; the next step starts again from where the transforms say.
TEST_F(ColliderShapes, ABodysShapesFollowItsTransform) {
    Floor();
    engine::Rigidbody& ball = Ball({0, 3, 0});
    // The collider asked directly; the lambda below sends the same ray through the world.
    const Collider& sphere = *ball.Owner().GetComponent<engine::SphereCollider>();
    const auto down = [] {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(engine::Ray({0, 10, 0}, {0, -1, 0}), hit, 100));
        return hit.point;
    };
    for (int i = 0; i < 5; ++i) {
        Steps(3);
        RaycastHit own;
        ASSERT_TRUE(sphere.Raycast(engine::Ray({0, 10, 0}, {0, -1, 0}), own, 100));
        EXPECT_EQ(down(), own.point) << "after " << (i + 1) * 3 << " steps";
    }
    // No step follows before the next query, so the world has to notice the moved transform by
    // itself. The top of the ball is then at 5 + 0.35 = 5.35.
    ball.GetTransform().SetPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(down().y, 5.35f) << "put up by hand";
}

}  // namespace
}  // namespace physics_test
