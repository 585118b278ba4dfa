/*
 * Drives particle systems through simulated time and compares their counts, states and particle
 * values with numbers worked out by hand. MakeSystem gives a silent system with a known rate and
 * lifetime; a test adjusts its modules, starts it with Play or Emit, and lets the harness advance
 * the engine. Counts follow from rate × time, less the particles older than their lifetime. Where
 * values are random, the tests check bounds and spread over many particles instead of single
 * results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "kit/EngineHarness.h"

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;
using engine::SceneObject;
using engine::Vector3;

namespace {

class Particles : public testing::Test {
protected:
    // Ten particles a second that live one second, looping over two-second cycles, not yet playing.
    ParticleSystem& MakeSystem(const char* name = "Sparks") {
        // The scope lasts until the function returns and holds back the awakening of the new
        // component, so playOnAwake can be switched off in time. Without it a system plays as soon
        // as it is added, as the Rain system in the last test does.
        engine::Engine::ConstructionScope building;
        auto& system = SceneObject::Create(name).AddComponent<ParticleSystem>();
        system.Main().playOnAwake = false;
        system.Main().duration = 2;
        system.Main().startLifetime = 1;
        system.Emission().rateOverTime = 10;
        return system;
    }

    // A member of the fixture, so it exists before the test body runs and outlives the references
    // to systems used there.
    testkit::EngineHarness harness;
};

TEST_F(Particles, TheCountFollowsTheRateAndTheLifetime) {
    ParticleSystem& system = MakeSystem();
    harness.Step();
    EXPECT_EQ(system.ParticleCount(), 0) << "not playing on awake";
    system.Play();
    // 10 a second for 0.5 seconds makes 5, and none is old enough to die.
    harness.Advance(0.5f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // After 2 seconds 20 have been born, and the 10 from the first second have died.
    harness.Advance(1.5f);
    EXPECT_EQ(system.ParticleCount(), 10) << "as many die as are born once the first have lived a second";
    EXPECT_TRUE(system.IsEmitting());
    // Brings the time to 5 seconds, past the ends of the cycles at 2 and 4.
    harness.Advance(3);
    EXPECT_EQ(system.ParticleCount(), 10) << "a looping system keeps going";
}

TEST_F(Particles, ANonLoopingSystemEndsAfterItsLastParticle) {
    ParticleSystem& system = MakeSystem();
    system.Main().loop = false;
    // Asks for the stopped event when the system ends. The count below must be exactly one, so the
    // event may not repeat in the frames after the end.
    system.Main().stopAction = engine::ParticleSystemStopAction::Callback;
    int stopped = 0;
    system.StoppedEvent().Subscribe([&] { ++stopped; });
    system.Play();
    // Emission ends with the duration of 2 seconds, but the particles born in the second second
    // are still alive, and the system counts as playing until they are gone.
    harness.Advance(2);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying()) << "its particles still live";
    EXPECT_EQ(system.ParticleCount(), 10);
    // Slightly more than one lifetime, so that even the particle born last has died.
    harness.Advance(1.1f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(stopped, 1);
}

TEST_F(Particles, StoppingEndsTheEmissionOrClearsAtOnce) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    // One second leaves 10 particles with ages spread from 0 to 1. Half a second after the stop,
    // those born in the first half have died and 5 remain.
    harness.Advance(1);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    harness.Advance(0.5f);
    EXPECT_EQ(system.ParticleCount(), 5) << "the younger half lives on";
    // Now 1.1 seconds have passed since the stop, longer than the lifetime of 1.
    harness.Advance(0.6f);
    EXPECT_TRUE(system.IsStopped());

    system.Play();
    harness.Advance(0.5f);
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, PauseHoldsEverything) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    harness.Advance(0.5f);
    system.Pause();
    const float time = system.Time();
    // Twice the lifetime: if pausing let particles age, all 5 would be gone.
    harness.Advance(2);
    EXPECT_TRUE(system.IsPaused());
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_FLOAT_EQ(system.Time(), time);
    system.Play();
    // Play resumes and does not restart: the 5 held particles and 5 new ones make 10.
    harness.Advance(0.5f);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(Particles, BurstsEmitTheMaximumCapsAndEmitWorksInAnyState) {
    ParticleSystem& system = MakeSystem();
    // Without the steady rate, whatever is counted comes from the bursts.
    system.Emission().rateOverTime = 0;
    // 30 particles at 0.5 seconds, in 2 rounds 0.25 seconds apart, so the second round falls at
    // 0.75.
    system.Emission().bursts = {{0.5f, 30, 2, 0.25f, 1}};
    system.Main().maxParticles = 50;
    system.Play();
    harness.Advance(0.4f);
    EXPECT_EQ(system.ParticleCount(), 0);
    harness.Advance(0.2f);
    EXPECT_EQ(system.ParticleCount(), 30);
    // The time is now 0.85. Two rounds would make 60, but maxParticles leaves room for only 20 of
    // the second.
    harness.Advance(0.25f);
    EXPECT_EQ(system.ParticleCount(), 50) << "the second burst is cut at the maximum";

    ParticleSystem& confetti = MakeSystem("Confetti");
    // Emit adds particles without starting the system, which still reports itself stopped while
    // they age and die.
    confetti.Emit(3);
    EXPECT_EQ(confetti.ParticleCount(), 3);
    EXPECT_TRUE(confetti.IsStopped());
    harness.Advance(1.1f);
    EXPECT_EQ(confetti.ParticleCount(), 0) << "emitted particles live their lifetime";
}

TEST_F(Particles, ScaledTimeAndSimulationSpeedDriveTheSystem) {
    ParticleSystem& scaled = MakeSystem("Scaled");
    ParticleSystem& unscaled = MakeSystem("Unscaled");
    ParticleSystem& fast = MakeSystem("Fast");
    unscaled.Main().useUnscaledTime = true;
    fast.Main().simulationSpeed = 2;
    scaled.Play();
    unscaled.Play();
    fast.Play();
    harness.Advance(0.2f);
    // 0.2 seconds at double speed count as 0.4, and 10 a second makes 4.
    EXPECT_EQ(fast.ParticleCount(), 4);
    engine::Time::SetTimeScale(0);
    // With the time scale at zero, the scaled system keeps its 2 from the first 0.2 seconds, while
    // the unscaled one reaches 0.5 seconds and 5 particles.
    harness.Advance(0.3f);
    EXPECT_EQ(scaled.ParticleCount(), 2);
    EXPECT_EQ(unscaled.ParticleCount(), 5);
}

TEST_F(Particles, ParticlesMoveFromTheShapeAndFallUnderGravity) {
    ParticleSystem& system = MakeSystem();
    // With the shape off, a particle starts at the object's position and leaves along its forward
    // axis, so its path can be worked out.
    system.Shape().enabled = false;
    system.Main().startSpeed = 2;
    system.Main().gravityModifier = 1;
    system.Main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.GetTransform().SetPosition({0, 10, 0});
    // A quarter turn about y points the forward axis along +x. At speed 2 the particle is at x = 1
    // after half a second.
    system.GetTransform().SetEulerAngles({0, 90, 0});
    system.Emit(1);
    harness.Advance(0.5f);
    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(system.GetParticles(particles), 1);
    EXPECT_NEAR(particles[0].position.x, 1, 1e-3) << "along the object's forward axis";
    // Free fall covers 0.5 × 9.81 × 0.5² = 1.23 in this time. The exact drop depends on the size
    // of the time steps, so the test asks only for more than 1.
    EXPECT_LT(particles[0].position.y, 10 - 1);
    EXPECT_NEAR(particles[0].velocity.y, -9.81f * 0.5f, 1e-3);
}

TEST_F(Particles, SizeAndColourFollowTheLifetimeCurves) {
    ParticleSystem& system = MakeSystem();
    system.Main().startSize = 2;
    system.SizeOverLifetime().enabled = true;
    system.SizeOverLifetime().size = engine::AnimationCurve::Linear(0, 1, 1, 0);
    system.ColorOverLifetime().enabled = true;
    system.ColorOverLifetime().color =
        engine::Gradient::Between(engine::Color::White(), engine::Color::Clear());
    system.Emit(1);
    harness.Advance(0.5f);
    std::vector<ParticleSystem::Particle> particles;
    system.GetParticles(particles);
    // Halfway through the life the curve gives 0.5, and the start size of 2 makes that 1. The
    // alpha runs from 1 to 0 in the same way and stands at 0.5.
    EXPECT_NEAR(system.CurrentSize(particles[0]), 1, 0.02f);
    EXPECT_NEAR(system.CurrentColor(particles[0]).a, 0.5f, 0.02f);
}

TEST_F(Particles, AStartColourBetweenTwoColoursBlendsThemAnewForEachParticle) {
    ParticleSystem& system = MakeSystem();
    const engine::Color from(0, 0, 0, 1);
    const engine::Color to(1, 0.5f, 0.2f, 1);
    system.Main().startColor = engine::MinMaxColor(from, to);
    system.Emit(50);
    std::vector<ParticleSystem::Particle> particles;
    system.GetParticles(particles);
    ASSERT_EQ(particles.size(), 50u);
    float lowest = 1;
    float highest = 0;
    for (const ParticleSystem::Particle& particle : particles) {
        // Red runs from 0 to 1 between the two colours, so it is the blend share itself. At 0.4,
        // green must be 0.2 and blue 0.08; channels drawn separately would break this.
        const float share = particle.startColor.r;
        // Every channel at the same share of the way from one colour to the other.
        EXPECT_NEAR(particle.startColor.g, 0.5f * share, 1e-6f);
        EXPECT_NEAR(particle.startColor.b, 0.2f * share, 1e-6f);
        EXPECT_EQ(particle.startColor.a, 1);
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
    }
    // Shows that the shares differ between particles. With evenly spread shares, the chance that
    // all 50 miss the lowest quarter is 0.75 to the power 50, below one in a million.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST_F(Particles, TheShapeScaleStretchesWhereParticlesStartAndTheMultiplierTheirSize) {
    ParticleSystem& system = MakeSystem();
    system.Main().startSpeed = 0;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Box;
    // The unit box reaches 0.5 to either side, so these scales give x within ±100 and y within
    // ±50, and the zero flattens z.
    system.Shape().scale = {200, 100, 0};
    system.SizeOverLifetime().enabled = true;
    system.SizeOverLifetime().sizeMultiplier = 3;
    system.Emit(200);
    std::vector<ParticleSystem::Particle> particles;
    system.GetParticles(particles);
    float widest = 0, highest = 0;
    for (const auto& particle : particles) {
        EXPECT_LE(std::abs(particle.position.x), 100);
        EXPECT_LE(std::abs(particle.position.y), 50);
        EXPECT_EQ(particle.position.z, 0) << "flattened onto the plane";
        widest = std::max(widest, std::abs(particle.position.x));
        highest = std::max(highest, std::abs(particle.position.y));
    }
    // Staying inside the bounds is not enough, since unscaled particles would too; some must come
    // near the edge.
    EXPECT_GT(widest, 90) << "the unit box stretched 200 across";
    EXPECT_GT(highest, 45);
    // The size curve was left alone, so the multiplier of 3 acts on the default start size.
    EXPECT_FLOAT_EQ(system.CurrentSize(particles[0]), 3);
}

TEST_F(Particles, TheShapePositionMovesTheStretchedShape) {
    ParticleSystem& system = MakeSystem();
    system.Main().startSpeed = 0;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Box;
    system.Shape().scale = {20, 10, 0};
    // Added after the scaling: x lies in 5 ± 10 and y in -3 ± 5. Were the offset scaled as well, z
    // would be -25 × 0 = 0.
    system.Shape().position = {5, -3, -25};
    system.Emit(100);
    std::vector<ParticleSystem::Particle> particles;
    system.GetParticles(particles);
    ASSERT_EQ(particles.size(), 100u);
    for (const auto& particle : particles) {
        EXPECT_LE(std::abs(particle.position.x - 5), 10);
        EXPECT_LE(std::abs(particle.position.y + 3), 5);
        EXPECT_EQ(particle.position.z, -25) << "the offset is not scaled";
    }
}

TEST_F(Particles, ChildSystemsFollowAndSwitchingOffClears) {
    ParticleSystem& parent = MakeSystem("Parent");
    ParticleSystem& child = MakeSystem("Child");
    // The link between the transforms is what makes the child follow: Play on the parent starts
    // it, and switching off the parent's object clears and stops it.
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    harness.Advance(0.5f);
    parent.Owner().SetActive(false);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_TRUE(child.IsStopped());
}

TEST_F(Particles, PlayOnAwakeStartsWhenSwitchedOnAndSimulateFastForwards) {
    auto& system = SceneObject::Create("Rain").AddComponent<ParticleSystem>();
    EXPECT_TRUE(system.IsPlaying());
    ParticleSystem& other = MakeSystem();
    // Runs half a second inside the call, with no help from the harness, and leaves the system
    // paused at that point with its 5 particles.
    other.Simulate(0.5f);
    EXPECT_EQ(other.ParticleCount(), 5);
    EXPECT_TRUE(other.IsPaused());
}

}  // namespace
