/*
 * Checks how two touching materials combine bounciness and friction, first through the bare
 * Combine function, then in falling balls and sliding boxes. One case table feeds both the
 * function test and the bounce test, so the simulation is held to the same numbers as the
 * arithmetic. The simulated table tests build a floor and a body per case, step the engine,
 * compare the motion with the expected value and destroy both objects again.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;
using engine::Rigidbody;

constexpr auto kAverage = PhysicMaterialCombine::Average;
constexpr auto kMinimum = PhysicMaterialCombine::Minimum;
constexpr auto kMultiply = PhysicMaterialCombine::Multiply;
constexpr auto kMaximum = PhysicMaterialCombine::Maximum;

struct CombineCase {
    PhysicMaterialCombine ball;
    PhysicMaterialCombine floor;
    float expected;  // for 0.8 against 0.4
};

// The higher mode in the order Average, Minimum, Multiply, Maximum decides.
const CombineCase kCombineCases[] = {
    {kAverage, kAverage, 0.6f}, {kMinimum, kMinimum, 0.4f},   {kMultiply, kMultiply, 0.32f},
    {kMaximum, kMaximum, 0.8f}, {kAverage, kMinimum, 0.4f},   {kMinimum, kMultiply, 0.32f},
    {kMaximum, kMinimum, 0.8f}, {kMultiply, kAverage, 0.32f},
};

// 0.8 and 0.4 give 0.6, 0.4, 0.32 and 0.8 under the four modes, all different, so picking the
// wrong mode shows.
TEST(PhysicMaterialCombine, TheHigherModeDecides) {
    for (const CombineCase& c : kCombineCases) {
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.8f, c.ball, 0.4f, c.floor), c.expected);
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.4f, c.floor, 0.8f, c.ball), c.expected) << "either order";
    }
}

TEST_F(PhysicsTest, ABounceKeepsTheCombinedBouncinessOfTheImpactSpeed) {
    for (const CombineCase& c : kCombineCases) {
        auto floorMaterial = Material("Floor", 0.4f);
        floorMaterial->bounceCombine = c.floor;
        engine::PlaneCollider& floor = Floor(floorMaterial);
        Rigidbody& ball = Ball({0, 3, 0});
        auto ballMaterial = Material("Ball", 0.8f);
        ballMaterial->bounceCombine = c.ball;
        ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(ballMaterial);
        float impact = 0;
        float rebound = 0;
        for (int i = 0; i < 60; ++i) {
            const float before = ball.Velocity().y;
            harness.Step();
            // Falling before the step and rising after it marks a bounce; the test on rebound
            // keeps the first one.
            if (before < 0 && ball.Velocity().y > 0 && rebound == 0) {
                impact = -before;
                // The step's gravity after the bounce is part of what was kept.
                rebound = ball.Velocity().y;
            }
        }
        // The ball falls 2.65 units before it touches, which gives about 7.2. With no bounce seen
        // impact would still be 0, and the division below must not run.
        ASSERT_GT(impact, 5);
        EXPECT_NEAR(rebound / impact, c.expected, 0.03f)
            << static_cast<int>(c.ball) << "/" << static_cast<int>(c.floor);
        // Left in place, this floor would lie under the next case's ball together with the new
        // one.
        engine::DestroyImmediate(ball.Owner());
        engine::DestroyImmediate(floor.Owner());
    }
}

TEST_F(PhysicsTest, ImpactsBelowTheBounceThresholdDoNotBounce) {
    Floor(Material("Floor", 1));
    // Falls only 0.05 before touching, so it lands at about 1 unit per second. With bounciness 1
    // on both sides a real bounce would carry it back towards 0.4.
    Rigidbody& ball = Ball({0, 0.4f, 0});
    ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(Material("Ball", 1));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        // The first steps are the fall itself, from above the limit checked below; resting height
        // is the radius, 0.35.
        if (i > 10) highest = std::max(highest, ball.GetTransform().Position().y);
    }
    EXPECT_LT(highest, 0.36f);
}

TEST_F(PhysicsTest, ASlidingBoxStopsWhereItsCombinedFrictionSays) {
    struct Case {
        PhysicMaterialCombine box;
        PhysicMaterialCombine floor;
        float friction;  // of 0.6 against 0.2
    };
    const Case cases[] = {{kAverage, kAverage, 0.4f},
                          {kMinimum, kAverage, 0.2f},
                          {kAverage, kMaximum, 0.6f},
                          {kMultiply, kMinimum, 0.12f}};
    for (const Case& c : cases) {
        auto floorMaterial = Material("Floor", 0, 0.2f);
        floorMaterial->frictionCombine = c.floor;
        engine::PlaneCollider& floor = Floor(floorMaterial);
        engine::BoxCollider& box = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
        auto boxMaterial = Material("Crate", 0, 0.6f);
        boxMaterial->frictionCombine = c.box;
        box.SetSharedMaterial(boxMaterial);
        Rigidbody& body = box.Owner().AddComponent<Rigidbody>();
        // Tipping would spend energy outside the sliding formula.
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        // Lets the box settle on the floor before it is pushed.
        Steps(10);
        body.SetVelocity({3, 0, 0});
        // The lowest friction, 0.12, needs 3 / (0.12 * 9.81), about 2.5 seconds, to stop the box,
        // so all cases are at rest by then.
        harness.Advance(4);
        // v^2 / (2 mu g)
        const float expected = 9 / (2 * c.friction * 9.81f);
        EXPECT_NEAR(body.Position().x, expected, expected * 0.1f) << c.friction;
        EXPECT_NEAR(body.Velocity().x, 0, 1e-3f);
        engine::DestroyImmediate(box.Owner());
        engine::DestroyImmediate(floor.Owner());
    }
}

TEST_F(PhysicsTest, AColliderMaterialInstanceIsAPrivateNamedCopy) {
    auto shared = Material("BasketNet", 0.2f);
    engine::BoxCollider& first = Box("First", {0, 0, 0}, {1, 1, 1});
    engine::BoxCollider& second = Box("Second", {3, 0, 0}, {1, 1, 1});
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    // The first call to Material() swaps the shared material for a copy, so this write leaves the
    // second box alone.
    first.Material().bounciness = 0.9f;
    EXPECT_EQ(first.SharedMaterial()->name, "BasketNet (Instance)");
    EXPECT_FLOAT_EQ(second.SharedMaterial()->bounciness, 0.2f);
    EXPECT_EQ(&first.Material(), first.SharedMaterial().get()) << "made once";
}

}  // namespace
}  // namespace physics_test
