#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "kit/CaseNames.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Physics;
using engine::Quaternion;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

constexpr float kStep = 1.0f / 60.0f;

TEST_F(PhysicsTest, FreeFallFollowsSemiImplicitEuler) {
    Rigidbody& ball = Ball({0, 10, 0});
    Steps(2);
    // Velocity first, then the position with the new velocity.
    EXPECT_FLOAT_EQ(ball.Velocity().y, -9.81f * kStep * 2);
    EXPECT_NEAR(ball.GetTransform().Position().y, 10 - 9.81f * kStep * kStep * 3, 1e-5f);
    EXPECT_EQ(ball.Position(), ball.GetTransform().Position());
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndStepAsTheySay) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // for 4 units on a 2 kg body, after one step
    };
    const Case cases[] = {{ForceMode::Force, 2 * kStep},
                          {ForceMode::Acceleration, 4 * kStep},
                          {ForceMode::Impulse, 2},
                          {ForceMode::VelocityChange, 4}};
    Physics::SetGravity(Vector3::Zero());
    for (const Case& c : cases) {
        Rigidbody& body = Ball({0, 5, 0});
        body.SetMass(2);
        body.AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(body.Velocity(), Vector3::Zero()) << "forces wait for the step";
        harness.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
        harness.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-5f) << "a force lasts one step";
        engine::DestroyImmediate(body.Owner());
    }
}

TEST_F(PhysicsTest, TorqueSpinsTheBodyThroughItsInertia) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody& body = Ball({0, 5, 0}, 0.5f);
    body.SetMass(1);
    body.SetMaxAngularVelocity(50);
    body.AddTorque({0, 1, 0}, ForceMode::Impulse);
    harness.Step();
    // A solid ball: I = 2/5 m r^2 = 0.1.
    EXPECT_NEAR(body.AngularVelocity().y, 10 * (1 - body.AngularDrag() * kStep), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), body.Rotation()),
                10 * kStep * engine::Mathf::Rad2Deg, 0.1f);
}

TEST_F(PhysicsTest, DragSpinCapAndFrozenAxesLimitTheMotion) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody& body = Ball({0, 5, 0});
    body.SetDrag(3);
    body.SetMaxAngularVelocity(20);
    body.SetVelocity({6, 0, 0});
    body.SetAngularVelocity({0, 0, 100});
    harness.Step();
    EXPECT_FLOAT_EQ(body.Velocity().x, 6 * (1 - 3 * kStep));
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 20, 1e-4f);

    Rigidbody& frozen = Ball({3, 5, 0});
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    frozen.SetVelocity({5, 1, 0});
    frozen.AddTorque({3, 3, 3}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_FLOAT_EQ(frozen.GetTransform().Position().x, 3);
    EXPECT_GT(frozen.GetTransform().Position().y, 5);
    EXPECT_EQ(frozen.Rotation(), Quaternion::Identity());
}

TEST_F(PhysicsTest, ATransformMovedByCodeMovesTheBodyAndKeepsItsVelocity) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody& body = Ball({0, 5, 0});
    body.SetVelocity({1, 0, 0});
    harness.Step();
    body.GetTransform().SetPosition({10, 2, 0});
    harness.Step();
    EXPECT_NEAR(body.GetTransform().Position().x, 10 + kStep, 1e-5f);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 2);
    EXPECT_FLOAT_EQ(body.Velocity().x, 1);
}

// Writing a pose back that leaves every stored value as it is would still mark the object and all below it
// changed, and the readers of the change stamps (the instant replay, the world's shapes) would work
// everything out again for nothing: only a body that really moves marks its transform.
TEST_F(PhysicsTest, OnlyABodyThatMovesMarksItsTransformChanged) {
    struct Case {
        const char* name;
        bool kinematic;
        bool underParent;
        Vector3 moveBy;  // for a kinematic body, from where it stands; a dynamic one is given the speed
        bool marks;
    };
    const Case cases[] = {
        {"kinematic, moved to where it stands", true, false, {0, 0, 0}, false},
        {"kinematic, moved on", true, false, {1, 0, 0}, true},
        {"kinematic below a parent, moved to where it stands", true, true, {0, 0, 0}, false},
        {"kinematic below a parent, moved on", true, true, {0, 0, 0.5f}, true},
        {"dynamic at rest", false, false, {0, 0, 0}, false},
        {"dynamic, moving", false, false, {0, 3, 0}, true}};
    Physics::SetGravity(Vector3::Zero());
    for (const Case& c : cases) {
        engine::SceneObject& parent = engine::SceneObject::Create("Parent");
        parent.GetTransform().SetPosition({2, 0, -4});
        Rigidbody& body = Ball({1, 1, 1});
        if (c.underParent) body.GetTransform().SetParent(&parent.GetTransform(), true);
        engine::SceneObject& below = engine::SceneObject::Create("Below");
        below.GetTransform().SetParent(&body.GetTransform(), false);
        body.SetIsKinematic(c.kinematic);
        harness.Step();
        const Vector3 start = body.GetTransform().Position();
        const uint64_t stamp = engine::Transform::ChangeStamp();
        if (c.kinematic) {
            body.MovePosition(start + c.moveBy);
        } else {
            body.SetVelocity(c.moveBy);
        }
        harness.Step();
        EXPECT_EQ(!body.GetTransform().UnchangedSince(stamp), c.marks) << c.name;
        EXPECT_EQ(!below.GetTransform().UnchangedSince(stamp), c.marks) << c.name;
        const Vector3 expected = start + (c.kinematic ? c.moveBy : c.moveBy * kStep);
        EXPECT_NEAR((body.GetTransform().Position() - expected).Magnitude(), 0, 1e-5f) << c.name;
        EXPECT_EQ(body.Position(), body.GetTransform().Position()) << c.name;
        engine::DestroyImmediate(body.Owner());
        engine::DestroyImmediate(parent);
    }
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityAndForcesAndArriveWhereTheyAreMoved) {
    Rigidbody& body = Ball({0, 5, 0});
    body.SetIsKinematic(true);
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{0, 5, 0}));
    body.MovePosition({1, 2, 3});
    body.MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{0, 5, 0})) << "the move happens in the step";
    harness.Step();
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(body.Position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(body.GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

TEST_F(PhysicsTest, AKinematicMovePushesADynamicBallAhead) {
    Floor();
    Rigidbody& ball = Ball({2, 0.35f, 0});
    engine::BoxCollider& pusher = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& pusherBody = pusher.Owner().AddComponent<Rigidbody>();
    pusherBody.SetIsKinematic(true);
    Steps(5);
    EXPECT_NEAR(ball.GetTransform().Position().x, 2, 1e-4f) << "the ball rests until pushed";
    float x = 0;
    for (int i = 0; i < 120; ++i) {
        x += 2 * kStep;
        pusherBody.MovePosition({x, 0.5f, 0});
        harness.Step();
        // Never inside the box, and never left behind it.
        EXPECT_GE(ball.GetTransform().Position().x - pusherBody.Position().x, 0.5f + 0.35f - 0.02f) << i;
    }
    EXPECT_NEAR(pusherBody.Position().x, 4, 1e-3f);
    EXPECT_GT(ball.GetTransform().Position().x, 4.8f);
    EXPECT_GE(ball.Velocity().x, 1.5f);
}

TEST_F(PhysicsTest, ASleepingBodyWaitsUntilAForceOrAPushWakesIt) {
    Floor();
    Rigidbody& ball = Ball({0, 3, 0});
    ball.Sleep();
    Steps(10);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 3);
    ball.AddForce({0, 0, 0.1f});
    Steps(10);
    EXPECT_FALSE(ball.IsSleeping());
    EXPECT_LT(ball.GetTransform().Position().y, 3);

    Rigidbody& sleeper = Ball({5, 0.35f, 0});
    Steps(5);
    sleeper.Sleep();
    Rigidbody& pusher = Box("Pusher", {3.5f, 0.5f, 0}, {1, 1, 1}).Owner().AddComponent<Rigidbody>();
    pusher.SetIsKinematic(true);
    for (int i = 1; i <= 60; ++i) {
        pusher.MovePosition({3.5f + i * 2 * kStep, 0.5f, 0});
        harness.Step();
    }
    EXPECT_FALSE(sleeper.IsSleeping());
    EXPECT_GT(sleeper.GetTransform().Position().x, 5.3f);
}

TEST_F(PhysicsTest, CollidersOnChildObjectsMoveWithTheBodyAndSetItsCentreOfMass) {
    Floor();
    engine::SceneObject& root = engine::SceneObject::Create("Character");
    root.GetTransform().SetPosition({0, 3, 0});
    engine::SceneObject& child = engine::SceneObject::Create("Body");
    child.GetTransform().SetParent(&root.GetTransform(), false);
    auto& capsule = child.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    capsule.SetRadius(0.4f);
    capsule.SetHeight(2);
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(capsule.AttachedRigidbody(), &body);
    harness.Advance(3);
    EXPECT_EQ(body.CenterOfMass(), (Vector3{0, 1, 0}));
    // The capsule stands on the floor: its bottom is the body's origin.
    EXPECT_NEAR(root.GetTransform().Position().y, 0, 0.01f);
    EXPECT_NEAR(capsule.WorldBounds().Min().y, 0, 0.01f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// The world keeps the body each collider belongs to from step to step. Each case makes one change after a
// first step and names the body that owns the collider in the next one: a body's centre of mass is its
// colliders' (here the one collider, a unit to the side), and a body left without colliders has it at 0.
struct Rig {
    engine::Rigidbody* a = nullptr;
    engine::Rigidbody* b = nullptr;
    engine::SceneObject* arm = nullptr;
    engine::SceneObject* hand = nullptr;
    engine::Rigidbody* armBody = nullptr;
};

engine::Rigidbody& KinematicBody(engine::SceneObject& object) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    return body;
}

struct OwnerCase {
    bool armStartsWithBody;
    void (*change)(Rig&);
    const char* owner;
};

class ColliderOwner : public PhysicsTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(ColliderOwner, FollowsEveryChangeOfTheBodiesAndTheParents) {
    const OwnerCase& c = GetParam();
    Rig rig;
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    b.GetTransform().SetPosition({10, 0, 0});
    rig.a = &KinematicBody(a);
    rig.b = &KinematicBody(b);
    rig.arm = &engine::SceneObject::Create("Arm");
    rig.arm->GetTransform().SetParent(&a.GetTransform(), false);
    rig.hand = &engine::SceneObject::Create("Hand");
    rig.hand->GetTransform().SetParent(&rig.arm->GetTransform(), false);
    rig.hand->GetTransform().SetLocalPosition({1, 0, 0});
    rig.hand->AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    if (c.armStartsWithBody) rig.armBody = &KinematicBody(*rig.arm);
    harness.Step();

    // Held by reference: a case may destroy a body.
    std::vector<std::pair<std::string, engine::Ref<engine::Rigidbody>>> bodies = {{"A", *rig.a},
                                                                                  {"B", *rig.b}};
    if (rig.armBody) bodies.emplace_back("Arm", *rig.armBody);
    c.change(rig);
    if (rig.armBody && bodies.size() == 2) bodies.emplace_back("Arm", *rig.armBody);
    // A destroyed body leaves at the end of the frame, so the second step is the first without it.
    harness.StepFrames(2);
    for (const auto& [name, body] : bodies) {
        if (!body || !body->IsActiveAndEnabled()) continue;
        EXPECT_EQ(body->CenterOfMass(), name == c.owner ? Vector3(1, 0, 0) : Vector3::Zero()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColliderOwner,
    testing::Values(
        OwnerCase{false, [](Rig&) {}, "A"},
        // the collider's own object, or a parent of it, takes another parent
        OwnerCase{false, [](Rig& r) { r.hand->GetTransform().SetParent(&r.b->GetTransform(), false); }, "B"},
        OwnerCase{false, [](Rig& r) { r.arm->GetTransform().SetParent(&r.b->GetTransform(), false); }, "B"},
        // a nearer parent gains a body, or loses the one it had
        OwnerCase{false, [](Rig& r) { r.armBody = &KinematicBody(*r.arm); }, "Arm"},
        OwnerCase{true, [](Rig& r) { r.armBody->SetEnabled(false); }, "A"},
        OwnerCase{true, [](Rig& r) { r.hand->GetTransform().SetParent(&r.a->GetTransform(), false); }, "A"},
        OwnerCase{true, [](Rig& r) { engine::Destroy(*r.armBody); }, "A"}),
    testkit::CaseIndex());

}  // namespace
}  // namespace physics_test
