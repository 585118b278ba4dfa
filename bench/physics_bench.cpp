// Cost of one physics step of a match: the ball in flight, ten characters as capsules shoving about, and the
// arena (floor, two rings, two boards, the fences). Target: at most 20 us per step. The benchmark reports its
// mean against the target.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TorusCollider.h"

namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;

constexpr float kStep = 1.0f / 60.0f;

// The scene objects hang off the engine, so the raw ball and character pointers stay valid only as
// long as the Court does.
struct Court {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    Rigidbody* ball = nullptr;
    std::vector<Rigidbody*> characters;

    Court() {
        engine::EngineOptions options;
        // Nothing here advances this clock: simulated time moves only by the kStep handed to
        // Simulate.
        options.clock = clock;
        options.seed = 1;
        engine = std::make_unique<engine::Engine>(std::move(options));
        auto bouncy = std::make_shared<engine::PhysicMaterial>("Floor");
        bouncy->bounciness = 0.7f;
        SceneObject::Create("Floor").AddComponent<engine::PlaneCollider>().SetSharedMaterial(bouncy);
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& ring = SceneObject::Create("Ring");
            ring.GetTransform().SetPosition({23.65f * side, 6.2f, 0});
            auto& torus = ring.AddComponent<engine::TorusCollider>();
            torus.SetMajorRadius(0.75f);
            torus.SetMinorRadius(0.02f);
            Box("Board", {25 * side, 6.6f, 0}, {0.05f, 1.2f, 1.8f});
        }
        // With a height of 1 and centres at 0.5, the fences stand on the floor's y = 0, and their
        // lengths of 60 and 34 meet at the corners (±30, ±17).
        Box("FenceNorth", {0, 0.5f, 17}, {60, 1, 0.2f});
        Box("FenceSouth", {0, 0.5f, -17}, {60, 1, 0.2f});
        Box("FenceEast", {30, 0.5f, 0}, {0.2f, 1, 34});
        Box("FenceWest", {-30, 0.5f, 0}, {0.2f, 1, 34});

        SceneObject& ballObject = SceneObject::Create("Ball");
        ballObject.AddComponent<engine::SphereCollider>().SetRadius(0.35f);
        ball = &ballObject.AddComponent<Rigidbody>();
        ball->SetMass(0.6f);
        ball->SetMaxAngularVelocity(20);
        // At launch the ball covers about 10.3 / 60 = 0.17 per step, over three times the board's
        // thickness of 0.05, the kind of motion continuous detection is meant for.
        ball->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
        for (int i = 0; i < 10; ++i) {
            SceneObject& character = SceneObject::Create("Character");
            auto& capsule = character.AddComponent<engine::CapsuleCollider>();
            // Raises the capsule above the object's origin, so that Reset can place the characters
            // at y = 0.
            capsule.SetCenter({0, 1, 0});
            capsule.SetRadius(0.45f);
            Rigidbody& body = character.AddComponent<Rigidbody>();
            body.SetMass(80);
            // Keeps the capsules upright: a shove can move them but not tip them over.
            body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
            characters.push_back(&body);
        }
        // Must come last, as it moves the ball and every character created above.
        Reset();
    }

    static void Box(const char* name, Vector3 at, Vector3 size) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    // A shot on its way to the ring, and the players converging on the paint in pairs.
    void Reset() {
        // Under gravity of 9.81 without drag, the ball needs 5.65 / 5.6 = 1.01 s to reach the
        // ring's x of 23.65, arriving near y = 6.2 and z = 0, the ring's centre.
        ball->SetPosition({18, 2.5f, 0.5f});
        ball->SetVelocity({5.6f, 8.6f, -0.5f});
        ball->SetAngularVelocity({0, 0, -12});
        for (size_t i = 0; i < characters.size(); ++i) {
            const float f = static_cast<float>(i);
            // Two rows of five, by integer division: i = 7 stands at x = 17.2, z = -1.8.
            characters[i]->SetPosition({14 + (i % 5) * 1.6f, 0, -3 + (i / 5) * 1.2f});
            // Even indices run towards +x and odd ones towards -x, while the rows approach each
            // other in z. Neighbours 2 and 3, 1.6 apart, close at 1.2 + 1.3 = 2.5.
            characters[i]->SetVelocity({(i % 2 ? -1.0f : 1.0f) * (1 + 0.1f * f), 0, i / 5 ? -0.8f : 0.8f});
        }
    }

    engine::PhysicsWorld& World() { return engine->Service<engine::PhysicsWorld>(); }
};

void BM_OneStepOfAMatch(benchmark::State& state) {
    Court court;
    engine::PhysicsWorld& world = court.World();
    // Untimed warm-up that is not followed by a reset, so the first timed step is the play's
    // eleventh.
    for (int i = 0; i < 10; ++i)
        world.Simulate(kStep);
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        // Every two seconds the play starts over, outside the timing.
        if (++steps % 120 == 0) court.Reset();
        // The library's own timer spans the whole loop body, resets included; only this inner
        // timing feeds the mean held against the target.
        const auto start = std::chrono::steady_clock::now();
        world.Simulate(kStep);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    constexpr double kTarget = 20e-6;
    state.counters["mean_us"] = mean * 1e6;
    state.counters["target_us"] = kTarget * 1e6;
    // A missed target only shows as 0 here; the run does not fail.
    state.counters["within_target"] = mean <= kTarget ? 1 : 0;
}
BENCHMARK(BM_OneStepOfAMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
