/*
 * Checks that the simulation repeats itself exactly: one scene is played twice, each time in an
 * engine of its own, and the recorded numbers are compared byte by byte. The scene mixes spin,
 * bouncing, crowded capsules, a kinematic body and a joint, so that many parts of the solver take
 * part. Its inputs are constants or follow from the loop counters, which leaves the engine as the
 * only source of a difference.
 */
#include <cstring>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/RagdollJoint.h"

namespace physics_test {
namespace {

using engine::Rigidbody;
using engine::SceneObject;

engine::Rigidbody& Body(const char* name, Vector3 at, float radius) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    return object.AddComponent<Rigidbody>();
}

// A busy court end for a few seconds: a spinning shot at the ring and board, characters shoving each other
// and a kinematic pusher, a small ragdoll. Every pose and velocity of every step, as raw floats.
std::vector<float> Play() {
    // Local to the function, so each play starts with a new engine; the bodies end with it, and
    // only the copied floats are returned.
    testkit::EngineHarness harness;
    auto bouncy = std::make_shared<engine::PhysicMaterial>("Bouncy");
    bouncy->bounciness = 0.7f;
    SceneObject::Create("Floor").AddComponent<engine::PlaneCollider>().SetSharedMaterial(bouncy);
    SceneObject& ring = SceneObject::Create("Ring");
    ring.GetTransform().SetPosition({23.65f, 6.2f, 0});
    ring.AddComponent<engine::TorusCollider>().SetMajorRadius(0.75f);
    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({25, 6.6f, 0});
    board.AddComponent<engine::BoxCollider>().SetSize({0.05f, 1.2f, 1.8f});

    // The order of this list fixes the layout of the trace: the ball, six characters, pelvis and
    // head. The pusher is left out because its path is dictated.
    std::vector<Rigidbody*> bodies;
    Rigidbody& ball = Body("Ball", {18, 2.5f, 0.3f}, 0.35f);
    ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(bouncy);
    ball.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    // The spin set below is about 15.3 long, the root of 3 x 3 + 15 x 15, and so fits under this
    // limit.
    ball.SetMaxAngularVelocity(20);
    ball.SetVelocity({5.5f, 8.2f, -0.3f});
    ball.SetAngularVelocity({0, 3, -15});
    bodies.push_back(&ball);
    for (int i = 0; i < 6; ++i) {
        SceneObject& character = SceneObject::Create("Character");
        // Two rows of three: i = 4 stands at (0.9, 0, 0.8). With radius 0.45, neighbours in a row
        // just touch, and the rows, 0.8 apart, overlap by 0.1 from the start.
        character.GetTransform().SetPosition(
            {static_cast<float>(i % 3) * 0.9f, 0, static_cast<float>(i / 3) * 0.8f});
        auto& capsule = character.AddComponent<engine::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        capsule.SetRadius(0.45f);
        Rigidbody& body = character.AddComponent<Rigidbody>();
        body.SetMass(80);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        // Even ones go toward -x and odd ones toward +x, so characters 1 and 2 run into each
        // other, as do 3 and 4.
        body.SetVelocity({i % 2 ? 1.5f : -1.0f, 0, i % 3 ? 0.7f : -0.4f});
        bodies.push_back(&body);
    }
    SceneObject& pusher = SceneObject::Create("Pusher");
    pusher.GetTransform().SetPosition({-3, 0.5f, 0.4f});
    pusher.AddComponent<engine::BoxCollider>();
    Rigidbody& pusherBody = pusher.AddComponent<Rigidbody>();
    pusherBody.SetIsKinematic(true);
    Rigidbody& pelvis = Body("Pelvis", {5, 2, 0}, 0.15f);
    Rigidbody& head = Body("Head", {5, 2.5f, 0}, 0.12f);
    auto& neck = head.Owner().AddComponent<engine::RagdollJoint>();
    neck.SetConnectedBody(&pelvis);
    // Seen from the head at 2.5, the anchor lies at 2.25, halfway down to the pelvis at 2.
    neck.SetAnchor({0, -0.25f, 0});
    pelvis.SetVelocity({3, 4, 1});
    bodies.push_back(&pelvis);
    bodies.push_back(&head);

    std::vector<float> trace;
    for (int step = 0; step < 240; ++step) {
        // Given before each step, so the step carries the pusher there; it goes from x = -3 to
        // 6.56 in the last one.
        pusherBody.MovePosition({-3 + step * 0.04f, 0.5f, 0.4f});
        harness.Step();
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->GetTransform().Position();
            const engine::Quaternion q = body->GetTransform().Rotation();
            const Vector3 v = body->Velocity();
            const Vector3 w = body->AngularVelocity();
            // 13 floats per body, so one step adds 9 x 13 = 117. Going back 117 from the end gives
            // the ball's x in the last step; a change to the list or to these fields must be
            // matched in the test below.
            trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
        }
    }
    return trace;
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSameStepsBitForBit) {
    const std::vector<float> first = Play();
    const std::vector<float> second = Play();
    ASSERT_EQ(first.size(), second.size());
    // Stricter than comparing floats: 0 and -0 count as different here.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The play itself moved: not a trace of bodies at rest.
    EXPECT_NE(first[0], first[first.size() - 13 * 9]);
}

}  // namespace
}  // namespace physics_test
