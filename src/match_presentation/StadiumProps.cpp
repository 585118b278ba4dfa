/*
 * Small components that animate stadium props, blend sound or set up water. The swaying props
 * share WavingProp::Start, which must run before their Update because it stores the rest angles
 * and the phase that Update builds on. Marker does the same with its starting height, while
 * MoodArea reacts to triggers and finishes its work through a delayed call.
 */
#include "match_presentation/StadiumProps.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace courtrover {

namespace {

constexpr const char* kReverbDone = "ReverbDone";
constexpr const char* kReverbLevel = "reverbLevel";

float Positive(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

// The local Euler angles, each in [0, 360).
engine::Vector3 PositiveAngles(const engine::Transform& transform) {
    const engine::Vector3 angles = transform.LocalEulerAngles();
    return {Positive(angles.x), Positive(angles.y), Positive(angles.z)};
}

}  // namespace

void WavingProp::Start() {
    org = PositiveAngles(GetTransform());
    start = static_cast<float>(startAngle) * engine::Mathf::Deg2Rad;
}

void PalmWave::Update() {
    ang += engine::Time::UnscaledDeltaTime() * speedFactor;
    const float a = std::sin(start + ang);
    // Worked out afresh from org, so errors do not build up. With a z distance of 5 and a start
    // angle of 90, the sway begins near org.z + 5.
    GetTransform().SetLocalEulerAngles(org + distance * a);
}

void FlagWave::Update() {
    ang += engine::Time::UnscaledDeltaTime() * kSpeed;
    // The + 1 shifts the sine to 0 to 2, so z runs from org.z to org.z + 2.
    GetTransform().SetLocalEulerAngles({org.x, org.y, org.z + std::sin(start + ang) + 1});
}

void Marker::Start() {
    initialY = GetTransform().Position().y;
}

void Marker::Update() {
    engine::Transform& transform = GetTransform();
    transform.RotateAround(transform.Position(), engine::Vector3::Up(), speed * engine::Time::DeltaTime());
    heightPingPong = engine::Mathf::PingPong(engine::Time::ScaledTime(), animationHeight);
    engine::Vector3 position = transform.Position();
    // Bobs evenly about the start: with a height of 0.5, at time 0.6 PingPong gives 0.4 and y is
    // initialY + 0.15.
    position.y = initialY + heightPingPong - animationHeight / 2;
    transform.SetPosition(position);
}

void MoodArea::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (audioMixer) defaultSnapshot = audioMixer->FindSnapshot("Default");
    BindInvoke(kReverbDone, [this] { ReverbDone(); });
}

void MoodArea::OnTriggerEnter(engine::Collider& /*other*/) {
    if (isMoodActive) return;
    isMoodActive = true;
    // Stops a mute still pending from a recent exit, which would cut the reverb during this visit.
    CancelInvoke(kReverbDone);
    if (audioMixer) audioMixer->SetFloat(kReverbLevel, 0);
    if (audioSnapshot) audioSnapshot->TransitionTo(kTransitionSeconds);
}

void MoodArea::OnTriggerExit(engine::Collider& /*other*/) {
    if (!isMoodActive) return;
    // Delayed by the blend time, so the reverb is not cut while the snapshots are still changing.
    Invoke(kReverbDone, kTransitionSeconds);
    isMoodActive = false;
    if (defaultSnapshot) defaultSnapshot->TransitionTo(kTransitionSeconds);
}

void MoodArea::ReverbDone() {
    if (audioMixer) audioMixer->SetFloat(kReverbLevel, -80);
}

void WaterLevelProperties::Start() {
    if (!material) return;
    // Written once at start, so later changes to these fields do not reach the material.
    material->SetFloat("_WaveFactor", waveFactor);
    material->SetFloat("_WaveBendSpeed", waveBendSpeed);
    material->SetFloat("_WaveBendHeight", waveBendHeight);
}

}  // namespace courtrover
