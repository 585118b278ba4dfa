#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/RagdollJoint.h"

namespace physics_test {
namespace {

using engine::RagdollJoint;
using engine::Rigidbody;
using engine::SceneObject;

// A small figure: pelvis, spine and head up a chain, two legs below; each part a ball body in the rig's
// hierarchy, linked to its parent part by a ball joint at the point between them.
struct Figure {
    struct Part {
        Rigidbody* body;
        RagdollJoint* joint;  // to the parent part; none for the pelvis
    };
    std::vector<Part> parts;

    Figure(Vector3 at) {
        Rigidbody& pelvis = Add("Pelvis", nullptr, at, {0, 0, 0});
        Rigidbody& spine = Add("Spine", &pelvis, at + Vector3{0, 0.4f, 0}, {0, -0.2f, 0});
        Add("Head", &spine, at + Vector3{0, 0.8f, 0}, {0, -0.2f, 0});
        Add("LeftLeg", &pelvis, at + Vector3{-0.15f, -0.5f, 0}, {0, 0.25f, 0});
        Add("RightLeg", &pelvis, at + Vector3{0.15f, -0.5f, 0}, {0, 0.25f, 0});
    }

    Rigidbody& Add(const char* name, Rigidbody* parent, Vector3 position, Vector3 anchor) {
        SceneObject& object = SceneObject::Create(name);
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetMass(10);
        RagdollJoint* joint = nullptr;
        if (parent) {
            joint = &object.AddComponent<RagdollJoint>();
            joint->SetConnectedBody(parent);
            joint->SetAnchor(anchor);
        }
        parts.push_back({&body, joint});
        return body;
    }

    Rigidbody& Pelvis() const { return *parts[0].body; }

    // How far apart the two ends of the loosest link are.
    float WorstLink() const {
        float worst = 0;
        for (const Part& part : parts) {
            if (!part.joint) continue;
            const Rigidbody& other = *part.joint->ConnectedBody();
            const Vector3 own = part.body->Position() + part.body->Rotation() * part.joint->Anchor();
            const Vector3 theirs = other.Position() + other.Rotation() * part.joint->ConnectedAnchor();
            worst = std::max(worst, Vector3::Distance(own, theirs));
        }
        return worst;
    }

    void SetKinematic(bool kinematic) {
        for (const Part& part : parts) {
            part.body->SetVelocity(Vector3::Zero());
            part.body->SetAngularVelocity(Vector3::Zero());
            part.body->SetIsKinematic(kinematic);
        }
    }
};

// The knock-down flings the pelvis up and along at a great speed; the limbs are dragged along.
TEST_F(PhysicsTest, AFlungRagdollComesDownToTheFloorInOnePiece) {
    Floor();
    Figure figure({0, 3, 0});
    figure.Pelvis().SetVelocity({0, 120, 25});
    float worst = 0;
    for (int i = 0; i < 420; ++i) {
        harness.Step();
        worst = std::max(worst, figure.WorstLink());
    }
    EXPECT_LT(worst, 0.05f) << "even while yanked and when it lands";
    EXPECT_LT(figure.WorstLink(), 0.005f);
    for (const Figure::Part& part : figure.parts) {
        EXPECT_GT(part.body->Position().y, 0.15f - 0.01f) << part.body->Owner().Name();
        EXPECT_LT(part.body->Position().y, 0.6f) << part.body->Owner().Name() << " lies on the floor";
    }
    EXPECT_GT(figure.Pelvis().Position().z, 5) << "flung, it landed ahead";
}

TEST_F(PhysicsTest, AKinematicPelvisHoldsItsLimbsAndAnimatedBodiesFollowTheirBones) {
    Figure figure({0, 3, 0});
    figure.SetKinematic(true);
    // Animated: the rig moves and every body goes along without falling.
    for (int i = 1; i <= 30; ++i) {
        figure.Pelvis().GetTransform().SetPosition({i * 0.05f, 3, 0});
        harness.Step();
    }
    EXPECT_TRUE(engine::testing::Near(figure.parts[2].body->Position(), {1.5f, 3.8f, 0}, 1e-4f));
    EXPECT_EQ(figure.parts[2].body->Velocity(), Vector3::Zero());

    // The limbs go limp and hang from the pelvis, which stays where the animation left it.
    for (size_t i = 1; i < figure.parts.size(); ++i)
        figure.parts[i].body->SetIsKinematic(false);
    figure.parts[2].body->AddForce({0, 0, 1}, engine::ForceMode::VelocityChange);
    harness.Advance(3);
    EXPECT_TRUE(engine::testing::Near(figure.Pelvis().Position(), {1.5f, 3, 0}));
    EXPECT_LT(figure.WorstLink(), 0.03f);
    EXPECT_LT(figure.parts[2].body->Position().y, 3) << "the head dropped below the pelvis";

    // Back to animation: still, kinematic, where the rig is.
    figure.SetKinematic(true);
    const Vector3 head = figure.parts[2].body->Position();
    harness.Advance(1);
    EXPECT_TRUE(engine::testing::Near(figure.parts[2].body->Position(), head, 1e-4f));
}

TEST_F(PhysicsTest, ARodLinkKeepsItsLengthAsABodySwingsFromAFixedPoint) {
    SceneObject& bob = SceneObject::Create("Bob");
    bob.GetTransform().SetPosition({1, 5, 0});
    bob.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    Rigidbody& body = bob.AddComponent<Rigidbody>();
    RagdollJoint& rod = bob.AddComponent<RagdollJoint>();
    rod.SetAutoConfigureConnectedAnchor(false);
    rod.SetConnectedAnchor({0, 5, 0});  // in the world: no connected body
    rod.SetDistance(-1);                // measured: 1
    float lowest = 5;
    for (int i = 0; i < 180; ++i) {
        harness.Step();
        EXPECT_NEAR(Vector3::Distance(body.Position(), {0, 5, 0}), 1, 0.01f) << i;
        lowest = std::min(lowest, body.Position().y);
    }
    EXPECT_FLOAT_EQ(rod.Distance(), 1);
    EXPECT_NEAR(lowest, 4, 0.02f) << "it swung through the bottom";
}

}  // namespace
}  // namespace physics_test
