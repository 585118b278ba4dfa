#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"

namespace engine {

class Material;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
// What happens to the object once a stopped system's last particle has gone.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10 };
// Billboards are squares facing the camera; stretched billboards are drawn along the particle's flight.
enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1 };

// A value drawn anew for each particle between two constants; a constant when both are equal.
struct MinMaxValue {
    float min = 0;
    float max = 0;

    constexpr MinMaxValue() = default;
    constexpr MinMaxValue(float constant) : min(constant), max(constant) {}
    constexpr MinMaxValue(float min, float max) : min(min), max(max) {}

    float Draw(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour drawn anew for each particle as a random blend of two colours; a constant when both are equal
// (no draw is made then).
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color min, Color max) : min(min), max(max) {}

    Color Draw(RandomGenerator& random) const {
        return min == max ? min : Color::Lerp(min, max, random.Value());
    }
};

// Particles simulated on the CPU: emitted over time, over distance and in bursts from a shape, moving under
// gravity and dying at the end of their lifetime. Drawing them is the backend's business.
//
// A system plays (emitting for its duration, again and again when it loops), is paused (everything holds),
// or is stopped. Stopping with StopEmitting ends the emission and lets the particles live out; the system
// counts as playing until the last one has gone, then it is stopped and its stop action runs. Systems
// advance at the draw phase by the frame time (unscaled when asked) times their simulation speed. Each
// system draws its randomness from a generator of its own, seeded once from the engine's generator (or from
// its fixed seed at every start), so that particles never shift the game's own draws.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float rotation = 0;  // degrees
        float startLifetime = 0;
        float remainingLifetime = 0;
        float startSize = 1;
        Color startColor = Color::White();
        uint32_t randomSeed = 0;

        // 0 when born, 1 when dying.
        float NormalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
    };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMaxValue startDelay = 0;
        MinMaxValue startLifetime = 5;
        MinMaxValue startSpeed = 5;
        MinMaxValue startSize = 1;
        MinMaxValue startRotation = 0;
        MinMaxColor startColor = Color::White();
        float gravityModifier = 0;
        int maxParticles = 1000;
        float simulationSpeed = 1;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    struct Burst {
        float time = 0;
        int count = 30;
        // 0 repeats for as long as the cycle lasts.
        int cycleCount = 1;
        float repeatInterval = 0.01f;
        float probability = 1;
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxValue rateOverTime = 10;
        // Particles per unit the object moves.
        MinMaxValue rateOverDistance = 0;
        std::vector<Burst> bursts;
    };

    // Particles start inside the shape, flying outwards (sphere, hemisphere, circle) or along the object's
    // forward axis (cone, box); without a shape, from the centre along the forward axis. The scale stretches
    // the shape along each axis (a 0 flattens it), without turning the directions; the position moves the
    // stretched shape away from the object's origin.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;
        // The cone's half opening, in degrees.
        float angle = 25;
        Vector3 boxSize = Vector3::One();
        Vector3 scale = Vector3::One();
        Vector3 position = Vector3::Zero();
    };

    // Scales the start size by a curve over the particle's normalised age, times the multiplier.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Constant(0, 1, 1);
        float sizeMultiplier = 1;
    };

    // Tints the start colour by a gradient over the particle's normalised age.
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };

    // How the particles are drawn: in the material's colour and texture (plain white without one), as
    // squares of their size facing the camera, or stretched along their flight: as wide as their size and
    // as long as lengthScale sizes plus velocityScale times their speed (a particle at rest as a square).
    struct RendererModule {
        std::shared_ptr<Material> material;
        ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
        float lengthScale = 2;
        float velocityScale = 0;
    };

    MainModule& Main() { return main_; }
    const MainModule& Main() const { return main_; }
    EmissionModule& Emission() { return emission_; }
    ShapeModule& Shape() { return shape_; }
    SizeOverLifetimeModule& SizeOverLifetime() { return sizeOverLifetime_; }
    ColorOverLifetimeModule& ColorOverLifetime() { return colorOverLifetime_; }
    RendererModule& Renderer() { return renderer_; }
    const RendererModule& Renderer() const { return renderer_; }

    bool UseAutoRandomSeed() const { return useAutoRandomSeed_; }
    void SetUseAutoRandomSeed(bool automatic) { useAutoRandomSeed_ = automatic; }
    uint32_t RandomSeed() const { return randomSeed_; }
    void SetRandomSeed(uint32_t seed) { randomSeed_ = seed; }

    // With children, the systems on the child objects follow as well.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, whatever the state.
    void Emit(int count);
    // Fast-forwards by the given seconds (from the start with restart) and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsEmitting() const { return state_ == State::Playing && emitting_; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    // Has particles or will make more.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(time_); }

    // Copies the live particles (at most max, all with -1) and answers how many.
    int GetParticles(std::vector<Particle>& out, int max = -1) const;
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

    // The stop action Callback raises this.
    Event<ParticleSystem>& StoppedEvent() { return stopped_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    enum class State { Stopped, Playing, Paused };

    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Restart();
    void Finish();
    // One step of the draw phase.
    void AdvanceFrame();
    void Advance(double seconds);
    void AgeParticles(float seconds);
    void EmitOverTime(double seconds);
    void EmitWindow(double from, double to);
    void Spawn(int count);
    void SpawnOne();
    void ShapePoint(Vector3& position, Vector3& direction);
    Vector3 RandomDirection();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    SizeOverLifetimeModule sizeOverLifetime_;
    ColorOverLifetimeModule colorOverLifetime_;
    RendererModule renderer_;
    bool useAutoRandomSeed_ = true;
    uint32_t randomSeed_ = 0;
    RandomGenerator random_;

    State state_ = State::Stopped;
    bool emitting_ = false;
    double time_ = 0;
    double delayRemaining_ = 0;
    double timeAccumulator_ = 0;
    double distanceAccumulator_ = 0;
    Vector3 lastPosition_;
    std::vector<Particle> particles_;
    Event<ParticleSystem> stopped_;
};

}  // namespace engine
