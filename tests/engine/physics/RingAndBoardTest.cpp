#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::CollisionDetectionMode;
using engine::Physics;
using engine::Rigidbody;

constexpr Vector3 kRingCenter{23.65f, 6.2f, 0};
constexpr float kRingRadius = 0.75f;
constexpr float kTube = 0.02f;
constexpr float kBallRadius = 0.35f;
constexpr float kBoardFront = 25 - 0.025f;

// A basket end of the court: the floor, the ring and the board behind it.
class Basket : public PhysicsTest {
protected:
    void SetUp() override {
        Floor(Material("Floor", 0.6f));
        Ring(kRingCenter, kRingRadius, kTube).SetSharedMaterial(Material("BasketRing", 0.5f));
        Box("Board", {25, 6.6f, 0}, {0.05f, 1.2f, 1.8f}).SetSharedMaterial(Material("BasketBoard", 0.6f));
    }

    Rigidbody& LaunchBall(Vector3 from, Vector3 velocity, CollisionDetectionMode mode) {
        Rigidbody& ball = Ball(from, kBallRadius, mode);
        ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(Material("Ball", 0.8f));
        ball.SetVelocity(velocity);
        return ball;
    }

    static float DistanceToTubeCore(Vector3 p) {
        const Vector3 offset = p - kRingCenter;
        const float across = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        return std::sqrt((across - kRingRadius) * (across - kRingRadius) + offset.y * offset.y);
    }
};

enum class Outcome { PassedThrough, RestsOnRim, BouncedOff };

TEST_F(Basket, DroppedBallsPassThroughRestOnTheRimOrBounceOffButNeverCrossTheTube) {
    const std::vector<float> heights{0.5f, 2, 5, 10, 20, 40};  // up to about 28 m/s at the ring
    const std::vector<float> offsets{0, 0.2f, 0.39f, 0.5f, 0.6f, 0.7f, 0.75f, 0.8f, 0.9f, 1.05f, 1.3f};
    const std::vector<Vector3> directions{{-1, 0, 0}, {0, 0, 1}, {0.6f, 0, -0.8f}};
    int passed = 0;
    int bounced = 0;
    for (float height : heights) {
        for (float offset : offsets) {
            for (Vector3 direction : directions) {
                const Vector3 start = kRingCenter + direction * offset + Vector3{0, height, 0};
                Rigidbody& ball =
                    LaunchBall(start, Vector3::Zero(), CollisionDetectionMode::ContinuousDynamic);
                float nearest = DistanceToTubeCore(start);
                bool through = false;
                Vector3 last = start;
                for (int step = 0; step < 240; ++step) {
                    harness.Step();
                    const Vector3 p = ball.GetTransform().Position();
                    nearest = std::min(nearest, DistanceToTubeCore(p));
                    const float across = std::hypot(p.x - kRingCenter.x, p.z - kRingCenter.z);
                    if (last.y > kRingCenter.y && p.y <= kRingCenter.y && across < kRingRadius)
                        through = true;
                    last = p;
                }
                SCOPED_TRACE(testing::Message() << "height " << height << " offset " << offset
                                                << " direction " << direction.x << "," << direction.z);
                EXPECT_GE(nearest, kBallRadius + kTube - 0.005f) << "the ball went into the tube";
                const Vector3 end = ball.GetTransform().Position();
                const Outcome outcome = through ? Outcome::PassedThrough
                                        : end.y > kRingCenter.y && ball.Velocity().Magnitude() < 0.5f
                                            ? Outcome::RestsOnRim
                                            : Outcome::BouncedOff;
                if (outcome == Outcome::BouncedOff) {
                    // Off the ring means outside its opening, on the floor or still bouncing.
                    EXPECT_GE(std::hypot(end.x - kRingCenter.x, end.z - kRingCenter.z),
                              kRingRadius - kBallRadius);
                }
                if (offset <= 0.2f) {
                    EXPECT_EQ(outcome, Outcome::PassedThrough) << "a clean drop goes through";
                }
                if (offset >= 1.3f) {
                    EXPECT_GT(nearest, kBallRadius + kTube) << "a wide drop never touches the ring";
                    EXPECT_EQ(outcome, Outcome::BouncedOff);
                }
                passed += outcome == Outcome::PassedThrough;
                bounced += outcome == Outcome::BouncedOff;
                engine::DestroyImmediate(ball.Owner());
            }
        }
    }
    EXPECT_GT(passed, 0);
    EXPECT_GT(bounced, 0);
}

// Straight shots at 30 m/s from in front of the board at points of its face; some meet the ring first.
std::vector<std::pair<Vector3, Vector3>> ShotsAtTheBoard() {
    std::vector<std::pair<Vector3, Vector3>> shots;
    for (float x : {16.0f, 20.0f, 23.0f, 24.0f}) {
        for (float y : {3.0f, 6.5f, 9.0f}) {
            for (float z : {-3.0f, 0.0f, 2.0f}) {
                for (float targetY : {6.4f, 6.8f}) {
                    for (float targetZ : {-0.5f, 0.0f, 0.5f}) {
                        const Vector3 from{x, y, z};
                        const Vector3 target{kBoardFront, targetY, targetZ};
                        shots.emplace_back(from, (target - from).Normalized() * 30.0f);
                    }
                }
            }
        }
    }
    return shots;
}

// Flies a shot for half a second; whether the ball's centre ever crossed the board's middle through its face
// (a ball deflected by the ring may pass beside or below the board, which is no fault).
bool CrossesTheBoard(testkit::EngineHarness& harness, Rigidbody& ball, Vector3 from) {
    Vector3 last = from;
    for (int step = 0; step < 30; ++step) {
        harness.Step();
        const Vector3 p = ball.GetTransform().Position();
        if (last.x < 25 && p.x >= 25) {
            const float t = (25 - last.x) / (p.x - last.x);
            const Vector3 at = last + (p - last) * t;
            if (std::abs(at.y - 6.6f) < 0.6f && std::abs(at.z) < 0.9f) return true;
        }
        last = p;
    }
    return false;
}

TEST_F(Basket, ShotsAt30MetresPerSecondNeverPassThroughTheBoard) {
    Physics::SetGravity(Vector3::Zero());
    int inFront = 0;
    const auto shots = ShotsAtTheBoard();
    for (const auto& [from, velocity] : shots) {
        Rigidbody& ball = LaunchBall(from, velocity, CollisionDetectionMode::ContinuousDynamic);
        SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y << "," << from.z << " velocity "
                                        << velocity.x << "," << velocity.y << "," << velocity.z);
        EXPECT_FALSE(CrossesTheBoard(harness, ball, from));
        inFront += ball.GetTransform().Position().x < kBoardFront;
        engine::DestroyImmediate(ball.Owner());
    }
    // Most shots hit the board itself and come back.
    EXPECT_GT(inFront, static_cast<int>(shots.size()) * 3 / 4);
}

// The same shots without the sweep go through the thin board, which is what the sweep is for.
TEST_F(Basket, DiscreteBallsAt30MetresPerSecondCanPassThroughTheBoard) {
    Physics::SetGravity(Vector3::Zero());
    int through = 0;
    for (const auto& [from, velocity] : ShotsAtTheBoard()) {
        Rigidbody& ball = LaunchBall(from, velocity, CollisionDetectionMode::Discrete);
        through += CrossesTheBoard(harness, ball, from);
        engine::DestroyImmediate(ball.Owner());
    }
    EXPECT_GT(through, 0);
}

// A ball that comes to lie in the crease between the back of the ring and the board touches both: each
// bounce off one sends it into the other, and it must still roll off rather than hang there.
TEST_F(Basket, ABallWedgedBetweenTheRingAndTheBoardRollsOff) {
    const float x = kBoardFront - kBallRadius;
    const float across = x - (kRingCenter.x + kRingRadius);
    const float y =
        kRingCenter.y + std::sqrt((kBallRadius + kTube) * (kBallRadius + kTube) - across * across);
    Rigidbody& ball =
        LaunchBall({x, y + 0.001f, -0.03f}, Vector3::Zero(), CollisionDetectionMode::ContinuousDynamic);
    Vector3 previous = ball.GetTransform().Position();
    float travelled = 0;
    for (int step = 0; step < 180; ++step) {
        harness.Step();
        const Vector3 p = ball.GetTransform().Position();
        travelled += (p - previous).Magnitude();
        previous = p;
    }
    EXPECT_LT(previous.y, kRingCenter.y) << "the ball still lies on the ring";
    EXPECT_GT(travelled, 1.0f);
    EXPECT_GE(DistanceToTubeCore(previous), kBallRadius + kTube - 0.005f) << "the ball went into the tube";
}

}  // namespace
}  // namespace physics_test
