/*
 * Moves particles through their lives: a step ages and moves the living ones, emits new ones, then
 * checks whether the system has run out. AdvanceFrame and Simulate both feed Advance, which calls
 * AgeParticles, EmitOverTime and, once emission has ended and no particle is left, Finish.
 * EmitOverTime cuts the step into windows within the cycle; the counts it works out go through
 * Spawn to SpawnOne, which asks ShapePoint for a start. The pair state_ and emitting_ steers this:
 * Playing with emitting_ false is a system letting its last particles live out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Fast-forwarding steps at most this far at a time, so that emission spreads over the span as in play.
constexpr double kSimulationStep = 1.0 / 60.0;
// The shortest cycle a system runs, so that a zero duration cannot spin the emission loop.
constexpr double kMinimumDuration = 0.05;
// Slack for rounding in sums of many small steps, used for times and for the emission
// accumulators.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// With children, no separate call is made for this system, so the search has to return it along
// with those below.
template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Awake() {
    random_.InitState(Random::Generator().NextUInt());
}

// Starts only this system, not its children. The position is noted first, so that a move made
// while switched off does not count as distance travelled.
void ParticleSystem::OnEnable() {
    RenderSystem::Current().Add(*this);
    lastPosition_ = GetTransform().Position();
    if (main_.playOnAwake && state_ == State::Stopped) PlaySelf();
}

// Resets the fields itself instead of calling Finish, so the stop action does not run.
void ParticleSystem::OnDisable() {
    RenderSystem::Current().Remove(*this);
    // A system switched off is gone from view; it starts afresh when switched on again.
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
    time_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
    switch (state_) {
        case State::Stopped:
            Restart();
            break;
        case State::Paused:
            state_ = State::Playing;
            break;
        // A one-shot system whose cycle has ended has time_ at its duration, so Play does not
        // revive it before its last particle has gone.
        case State::Playing:
            // A system that was stopping resumes its emission where its cycle stands.
            if (!emitting_ && time_ < main_.duration) emitting_ = true;
            break;
    }
}

// Leaves living particles alone; Simulate clears them first. The seed is set before the delay is
// drawn, so that a fixed seed repeats the delay too. Without one, the generator simply runs on.
void ParticleSystem::Restart() {
    if (!useAutoRandomSeed_) random_.InitState(randomSeed_);
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0;
    timeAccumulator_ = 0;
    distanceAccumulator_ = 0;
    delayRemaining_ = main_.startDelay.Draw(random_);
    lastPosition_ = GetTransform().Position();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Keeps the stop action from running a second time.
    if (state_ == State::Stopped) return;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        Finish();
    } else {
        // A paused system must play again, or its remaining particles would never age and it would
        // never finish.
        state_ = State::Playing;
        if (particles_.empty()) Finish();
    }
}

// The state is settled before the stop action runs, so that a StoppedEvent handler finds the
// system stopped and can call Play on it.
void ParticleSystem::Finish() {
    state_ = State::Stopped;
    emitting_ = false;
    time_ = 0;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            Owner().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(Owner());
            break;
        case ParticleSystemStopAction::Callback:
            stopped_.Raise();
            break;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state_ == State::Playing) system.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

// The seconds are used as given, without simulationSpeed. Finish may stop a system on the way, so
// the loop watches the state, and only a system still playing ends up paused. For 0.05f the loop
// makes three steps; the float's tiny excess is under kTimeEpsilon and adds no fourth.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.particles_.clear();
            system.Restart();
        } else if (system.state_ != State::Playing) {
            system.state_ = State::Playing;
        }
        for (double left = seconds; left > kTimeEpsilon && system.state_ == State::Playing;) {
            const double step = std::min(left, kSimulationStep);
            system.Advance(step);
            left -= step;
        }
        if (system.state_ == State::Playing) system.state_ = State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (withChildren) {
        for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
            if (system->IsAlive(false)) return true;
        }
        return false;
    }
    // A paused system counts as alive even when empty, and so does one still waiting out its start
    // delay, as it is already emitting.
    return !particles_.empty() || IsEmitting() || IsPaused();
}

// Replaces what out held. Particles are stored in order of birth, so a limit keeps the oldest.
int ParticleSystem::GetParticles(std::vector<Particle>& out, int max) const {
    const size_t count = max < 0 ? particles_.size() : std::min(particles_.size(), static_cast<size_t>(max));
    out.assign(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(count);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime_.enabled) return particle.startSize;
    return particle.startSize * sizeOverLifetime_.size.Evaluate(particle.NormalizedAge()) *
           sizeOverLifetime_.sizeMultiplier;
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime_.enabled) return particle.startColor;
    return particle.startColor * colorOverLifetime_.color.Evaluate(particle.NormalizedAge());
}

void ParticleSystem::AdvanceFrame() {
    const float frame = main_.useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (state_ == State::Paused) return;
    Advance(static_cast<double>(frame) * main_.simulationSpeed);
}

// Ageing comes before emission, so that newborn particles keep their full lifetime in the step
// that makes them. A stopped system still ages its particles, which lets those from Emit move and
// die. lastPosition_ is updated only after emission has measured the move.
void ParticleSystem::Advance(double seconds) {
    if (state_ == State::Paused || seconds <= 0) return;
    AgeParticles(static_cast<float>(seconds));
    if (state_ == State::Playing && emitting_) EmitOverTime(seconds);
    lastPosition_ = GetTransform().Position();
    if (state_ == State::Playing && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::AgeParticles(float seconds) {
    Vector3 gravity{0, -kGravity * main_.gravityModifier * seconds, 0};
    // Local particles keep their velocity in the object's frame, so the world's downward pull is
    // turned into that frame.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    std::erase_if(particles_, [seconds](Particle& particle) {
        particle.remainingLifetime -= seconds;
        return particle.remainingLifetime <= kTimeEpsilon;
    });
    // Gravity changes the velocity before the move uses it: from rest, with a modifier of 1 and a
    // step of 0.1 s, the speed becomes 0.981 down and the drop 0.0981.
    for (Particle& particle : particles_) {
        particle.velocity += gravity;
        particle.position += particle.velocity * seconds;
    }
}

void ParticleSystem::EmitOverTime(double seconds) {
    // A step that outlasts the delay emits for its remainder only: 0.1 s with 0.04 s of delay left
    // gives 0.06 s of emission.
    if (delayRemaining_ > 0) {
        const double waited = std::min(seconds, delayRemaining_);
        delayRemaining_ -= waited;
        seconds -= waited;
    }
    if (emission_.enabled && seconds > 0) {
        const float moved = Vector3::Distance(GetTransform().Position(), lastPosition_);
        // Fractions carry over: at 2 per unit, a move of 0.3 gives 0.6 and no particle, the next
        // makes 1.2, which emits one and keeps 0.2.
        distanceAccumulator_ += static_cast<double>(moved) * emission_.rateOverDistance.Draw(random_);
        const int byDistance = static_cast<int>(std::floor(distanceAccumulator_ + kTimeEpsilon));
        distanceAccumulator_ -= byDistance;
        Spawn(byDistance);
    }
    const double duration = std::max(kMinimumDuration, static_cast<double>(main_.duration));
    // A step over the end of a looping cycle is split, so that bursts at the start of the next one
    // are met: from 4.9 with 0.3 s left and a duration of 5, the windows are 4.9 to 5 and 0 to
    // 0.2. Without looping, the rest of the step is dropped.
    while (seconds > 0 && emitting_) {
        const double step = std::min(seconds, duration - time_);
        EmitWindow(time_, time_ + step);
        time_ += step;
        seconds -= step;
        if (time_ + kTimeEpsilon < duration) continue;
        if (main_.loop) {
            time_ = 0;
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
}

// Covers from up to but not including to, so a burst on the border of two windows fires once, in
// the later one. With emission disabled nothing spawns, yet the caller still moves the cycle on.
void ParticleSystem::EmitWindow(double from, double to) {
    if (!emission_.enabled) return;
    timeAccumulator_ += emission_.rateOverTime.Draw(random_) * (to - from);
    // At 10 per second, six steps of 1/60 s should add up to 1; the slack keeps a sum just below
    // it from emitting a step late.
    const int byTime = static_cast<int>(std::floor(timeAccumulator_ + kTimeEpsilon));
    timeAccumulator_ -= byTime;
    Spawn(byTime);
    const double duration = std::max(kMinimumDuration, static_cast<double>(main_.duration));
    for (const Burst& burst : emission_.bursts) {
        const double interval = std::max(0.0001, static_cast<double>(burst.repeatInterval));
        // Repeats are counted from the burst's first each time: with time 1, interval 0.5 and 3
        // cycles, the window 1.4 to 1.6 skips 1, fires at 1.5 and breaks at 2. The breaks also end
        // a burst with cycleCount 0.
        for (int cycle = 0; burst.cycleCount == 0 || cycle < burst.cycleCount; ++cycle) {
            const double at = burst.time + cycle * interval;
            if (at >= duration || at >= to) break;
            if (at < from) continue;
            if (burst.probability >= 1 || random_.Value() < burst.probability) Spawn(burst.count);
        }
    }
}

// Particles over the limit are lost, not postponed: with 990 alive and a limit of 1000, a burst of
// 30 makes 10.
void ParticleSystem::Spawn(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i)
        SpawnOne();
}

// The order of the draws decides what a fixed seed looks like, so moving one changes such effects.
// A lifetime of 0 or less makes no particle.
void ParticleSystem::SpawnOne() {
    Particle particle;
    particle.startLifetime = main_.startLifetime.Draw(random_);
    if (particle.startLifetime <= 0) return;
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main_.startSize.Draw(random_);
    particle.rotation = main_.startRotation.Draw(random_);
    particle.startColor = main_.startColor.Draw(random_);
    particle.randomSeed = random_.NextUInt();
    Vector3 position, direction;
    ShapePoint(position, direction);
    const float speed = main_.startSpeed.Draw(random_);
    // World particles are placed once, at birth, and do not follow the object afterwards; local
    // ones stay relative to it.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(position);
        particle.velocity = transform.TransformDirection(direction) * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    particles_.push_back(particle);
}

// An even z and an even angle spread directions evenly over the sphere. The ring is the radius at
// that height, 0.8 for z = 0.6; the max keeps rounding from giving the root a negative number.
Vector3 ParticleSystem::RandomDirection() {
    const float z = random_.Range(-1.0f, 1.0f);
    const float angle = random_.Range(0.0f, 2 * Mathf::PI);
    const float ring = Mathf::Sqrt(std::max(0.0f, 1 - z * z));
    return {ring * Mathf::Cos(angle), ring * Mathf::Sin(angle), z};
}

void ParticleSystem::ShapePoint(Vector3& position, Vector3& direction) {
    position = Vector3::Zero();
    direction = Vector3::Forward();
    // Without a shape, its position offset is not applied either.
    if (!shape_.enabled) return;
    switch (shape_.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            direction = RandomDirection();
            if (shape_.shapeType == ParticleSystemShapeType::Hemisphere)
                direction.z = Mathf::Abs(direction.z);
            // Evenly through the volume: the radius grows with the cube root.
            position = direction * (shape_.radius * std::cbrt(random_.Value()));
            break;
        }
        case ParticleSystemShapeType::Circle:
        case ParticleSystemShapeType::Cone: {
            const float angle = random_.Range(0.0f, 2 * Mathf::PI);
            // The square root spreads points evenly over the disc: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the area.
            const float reach = Mathf::Sqrt(random_.Value());
            const Vector2 onDisc{reach * Mathf::Cos(angle), reach * Mathf::Sin(angle)};
            position = Vector3(onDisc * shape_.radius);
            if (shape_.shapeType == ParticleSystemShapeType::Circle) {
                direction = Vector3(onDisc).Normalized();
                // The exact centre has no outward direction, so one is chosen.
                if (direction == Vector3::Zero()) direction = Vector3::Right();
            } else {
                // The tilt grows from none at the centre to the full angle at the rim; at 45
                // degrees a rim point flies equally outwards and forwards. The clamp stays short
                // of 90, where the tangent has no bound.
                const float spread = Mathf::Tan(Mathf::Clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                direction = Vector3(onDisc.x * spread, onDisc.y * spread, 1).Normalized();
            }
            break;
        }
        case ParticleSystemShapeType::Box:
            position = {random_.Range(-0.5f, 0.5f) * shape_.boxSize.x,
                        random_.Range(-0.5f, 0.5f) * shape_.boxSize.y,
                        random_.Range(-0.5f, 0.5f) * shape_.boxSize.z};
            break;
    }
    position = Vector3::Scale(position, shape_.scale) + shape_.position;
}

}  // namespace engine
