#include "match/Basket.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/EngineHarness.h"
#include "match/ArenaBuilder.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameStadium.h"

namespace courtrover {
namespace {

// Stands in for the ball's own contact handling: ring and board contacts wobble the basket on the ball's
// side at the contact's speed, and passing the net trigger swings the net.
struct BallContacts : engine::Component {
    GameStadium* stadium = nullptr;
    Ball* ball = nullptr;
    int ringHits = 0, netPasses = 0;
    void OnCollisionEnter(const engine::Collision& collision) override {
        const auto& material = collision.collider->SharedMaterial();
        // Contacts are told apart by the material's name, so a collider without a material cannot
        // be ring or board and is passed over.
        if (!material) return;
        Basket* basket = stadium->BasketForSide(GetTransform().Position().x);
        // Has to be set before RingHit or BoardHit, since both work out the swing from the ball's
        // speed.
        ball->speed = collision.relativeVelocity.Magnitude();
        if (material->name == "Ring") {
            ++ringHits;
            basket->RingHit(*ball);
        } else if (material->name == "Board") {
            basket->BoardHit(*ball);
        }
    }
    void OnTriggerEnter(engine::Collider& other) override {
        const auto& material = other.SharedMaterial();
        if (material && material->name == "BasketNet") {
            ++netPasses;
            stadium->BasketForSide(GetTransform().Position().x)->MoveNet();
        }
    }
};

class Baskets : public testing::Test {
protected:
    void SetUp() override {
        stadium = ArenaBuilder::Build();
        ASSERT_NE(stadium, nullptr);
        // One step before the test body lets the new arena's components run once, so tests start
        // from a settled basket.
        harness.Step();
    }
    // Puts together a ball that physics moves, and points contacts at its counters. A second call
    // redirects contacts to the newer ball.
    engine::Rigidbody& DropBall(engine::Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Ball");
        object.GetTransform().SetPosition(position);
        object.SetTag("Ball");
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.35f);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(0.6f);
        // Continuous detection keeps a fast ball from jumping past the thin ring or the board
        // between two steps.
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
        contacts = &object.AddComponent<BallContacts>();
        contacts->stadium = stadium;
        contacts->ball = &object.AddComponent<Ball>();
        return body;
    }
    // A ball at rest apart from the given speed, for the baskets' own rules.
    Ball& BallAtSpeed(float speed) {
        // Made on first use and then kept for the test, so two hits in one test come from the same
        // ball with a new speed.
        if (!speedBall) speedBall = &engine::SceneObject::Create("SpeedBall").AddComponent<Ball>();
        speedBall->speed = speed;
        return *speedBall;
    }
    Basket& Right() { return *stadium->baskets[1]; }

    testkit::EngineHarness harness;
    GameStadium* stadium = nullptr;
    BallContacts* contacts = nullptr;
    Ball* speedBall = nullptr;
};

TEST_F(Baskets, TheDefaultArenaPlacesRingsAndBoardsOnBothEnds) {
    for (int side = 0; side < 2; ++side) {
        Basket& basket = *stadium->baskets[static_cast<size_t>(side)];
        // Side 0 lies at negative x and side 1 at positive x, so the rings stand at -23.65 and
        // 23.65.
        const float sign = side == 0 ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(basket.ring->Position().x, sign * 23.65f);
        EXPECT_FLOAT_EQ(basket.ring->Position().y, 6.2f);
        // The board's collider is looked for below basketTop: it hangs there so that it tilts
        // together with the wobbling top.
        const auto* board = basket.basketTop->Owner().GetComponentInChildren<engine::Collider>();
        ASSERT_NE(board, nullptr);
        EXPECT_FLOAT_EQ(board->GetTransform().Position().x, sign * 25.0f);
        EXPECT_EQ(board->SharedMaterial()->name, "Board");
    }
}

TEST_F(Baskets, ABallDroppedThroughTheRingSwingsTheNetAndWobblesTheBasket) {
    DropBall({23.65f, 8.5f, 0});
    ASSERT_TRUE(harness.StepUntil([&] { return contacts->netPasses > 0; }, 120));
    EXPECT_EQ(contacts->ringHits, 0) << "a clean drop through the middle touches no ring";
    // The ball's contact comes in the physics step after the baskets moved: the swing shows from the next.
    EXPECT_EQ(Right().amplitude, 0.75f);
    EXPECT_EQ(Right().angle, 1.0367256f);
    EXPECT_EQ(Right().netTimer, 0.1f);

    // Per physics step: the amplitude falls by 0.1, the top tilts by -sin(phase) × amplitude, then the phase
    // moves on by 0.25; the net is pushed up while its timer runs.
    float amplitude = Right().amplitude;
    float angle = Right().angle;
    int pushedSteps = 0;
    for (int step = 0; step < 9; ++step) {
        harness.Step();
        // From 0.75 the amplitude reaches 0.05 after seven steps and 0 in the eighth; the ninth
        // shows that it stays at zero and does not go negative.
        amplitude = std::max(0.0f, amplitude - 0.1f);
        EXPECT_NEAR(Right().amplitude, amplitude, 1e-5f);
        EXPECT_NEAR(Right().Wobble(), std::sin(angle) * amplitude, 1e-5f);
        const float tilt = Right().basketTop->LocalEulerAngles().z;
        // Euler angles may be read back in 0..360, so a tilt of -0.5 degrees can appear as 359.5.
        // Their sines agree, which makes the two comparable.
        EXPECT_NEAR(std::sin(tilt * 3.14159265f / 180.0f), std::sin(-Right().Wobble() * 3.14159265f / 180.0f),
                    1e-4f);
        // Moved on only after the comparison, because the basket tilts with the present phase
        // first and advances it afterwards.
        angle += 0.25f;
        if (Right().net->ExternalAcceleration() == engine::Vector3{0, 1000, 0}) ++pushedSteps;
    }
    // Six steps of 1/60 s make the 0.1 s the net timer was set to; after that the push must be
    // back at zero.
    EXPECT_EQ(pushedSteps, 6) << "the net is pushed for 0.1 s";
    EXPECT_EQ(Right().net->ExternalAcceleration(), engine::Vector3::Zero());
    EXPECT_EQ(stadium->baskets[0]->amplitude, 0.0f) << "the other basket stays still";
}

TEST_F(Baskets, ABallOnTheRimHitsTheRingAndTheTopWobbles) {
    // Set 0.75 off the ring's centre, the ball comes down on the rim instead of through the
    // middle.
    DropBall({23.65f + 0.75f, 8.5f, 0});
    ASSERT_TRUE(harness.StepUntil([&] { return contacts->ringHits > 0; }, 120));
    EXPECT_GT(Right().amplitude, 0.0f);
    EXPECT_LE(Right().amplitude, Right().maxAmplitude);
    harness.StepFrames(3);
    EXPECT_NE(Right().Wobble(), 0.0f);
}

// A basket at rest works out the rotation its top already holds: the top stays unmarked, so the colliders
// below it keep their shapes. A wobbling top is written on every step.
TEST_F(Baskets, OnlyAWobblingTopIsWritten) {
    engine::Transform& top = *Right().basketTop;
    harness.StepFrames(3);
    // Equal rotations alone would prove little, since writing the same value again would still
    // mark the transform as changed. The stamp shows whether it was written at all.
    const uint64_t atRest = engine::Transform::ChangeStamp();
    const engine::Quaternion still = top.LocalRotation();
    harness.StepFrames(5);
    EXPECT_TRUE(top.UnchangedSince(atRest)) << "a top at rest is left alone";
    EXPECT_EQ(top.LocalRotation(), still);

    // At speed 4 the amplitude starts at 1 and loses 0.1 per step, so the top is still wobbling in
    // all four steps below.
    Right().BoardHit(BallAtSpeed(4));
    for (int step = 0; step < 4; ++step) {
        const uint64_t before = engine::Transform::ChangeStamp();
        engine::Vector3 expected = top.LocalEulerAngles();
        harness.Step();
        EXPECT_FALSE(top.UnchangedSince(before)) << "step " << step;
        // Only z comes from the wobble; x and y must stay as they were read before the step. The
        // angle is negated, as the top tilts against the sign of Wobble.
        expected.z = -Right().Wobble();
        EXPECT_EQ(top.LocalRotation(), engine::Quaternion::Euler(expected).Normalized()) << "step " << step;
    }
}

TEST_F(Baskets, HitsFollowTheirAmplitudeRules) {
    Basket& basket = Right();
    basket.RingHit(BallAtSpeed(8));
    EXPECT_EQ(basket.amplitude, 3.0f);  // 6, held at the maximum
    EXPECT_EQ(basket.angle, 0.0f);

    basket.amplitude = 2;
    basket.angle = 1.2f;
    // A weak hit on a basket that is already swinging adds a little instead of starting over: 2
    // becomes 2.1 and the phase stays at 1.2.
    basket.RingHit(BallAtSpeed(1));
    EXPECT_FLOAT_EQ(basket.amplitude, 2.1f);
    EXPECT_EQ(basket.angle, 1.2f);

    // Clears the swing left by the ring hits, so the board hit starts from rest.
    basket.Reset();
    basket.BoardHit(BallAtSpeed(4));
    EXPECT_EQ(basket.amplitude, 1.0f);
    // The board starts the phase at pi and a strong ring hit at 0. The sine is zero at both, so
    // the top starts without a jump, but it then swings in opposite directions.
    EXPECT_FLOAT_EQ(basket.angle, 3.14159265f);
}

TEST_F(Baskets, HangingHoldsTheTopBentAndDecaysOnceLetGo) {
    Basket& basket = Right();
    for (int frame = 0; frame < 30; ++frame) {
        // Called again before each step: the hold lasts only while it is renewed, or the usual
        // decay would eat into the amplitude.
        basket.HangingOnRing();
        harness.Step();
    }
    EXPECT_EQ(basket.amplitude, Game::DUNKHANGAMP);
    // At a quarter of the circle the sine is 1, so the top is bent by the full amplitude of 9
    // degrees.
    EXPECT_FLOAT_EQ(basket.angle, 1.5707964f);
    EXPECT_NEAR(basket.Wobble(), 9.0f, 1e-4f);

    basket.LetGoRing();
    harness.Step();
    // The first step after letting go takes the usual 0.1 off: 9 becomes 8.9.
    EXPECT_FLOAT_EQ(basket.amplitude, 8.9f);
}

TEST_F(Baskets, AssigningTheBallMakesItTheNetsOnlyCollider) {
    engine::Rigidbody& ball = DropBall({0, 3, 0});
    auto* sphere = ball.Owner().GetComponent<engine::SphereCollider>();
    // Assigned twice on purpose: the second call must replace the entry, not add another, so the
    // net still has one collider.
    Right().AssignBall(*contacts->ball);
    Right().AssignBall(*contacts->ball);
    ASSERT_EQ(Right().net->SphereColliders().size(), 1u);
    EXPECT_EQ(Right().net->SphereColliders()[0].first.Get(), sphere);
}

}  // namespace
}  // namespace courtrover
