#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioMixer;
class AudioMixerSnapshot;
class Material;
}  // namespace engine

namespace courtrover {

// A prop that sways about the angles it starts with, along a sine over the unscaled time.
class WavingProp : public engine::Component {
public:
    // Degrees: where on the sine the prop starts.
    int32_t startAngle = 0;
    // Its own local angles, each made positive.
    engine::Vector3 org;
    // The start angle in radians, and how far along the sine it has gone since.
    float start = 0;
    float ang = 0;

    void Start() override;
};

// A palm that sways every axis by its distance in degrees.
class PalmWave : public WavingProp {
public:
    // Degrees per axis at the sine's peak.
    engine::Vector3 distance;
    float speedFactor = 1;

    void Update() override;
};

// A flag that flutters about its z axis, up to 2 degrees, eight radians a second.
class FlagWave : public WavingProp {
public:
    static constexpr float kSpeed = 8;

    void Update() override;
};

// A marker that spins about the world's up axis and bobs around its height.
class Marker : public engine::Component {
public:
    float initialY = 0;
    float heightPingPong = 0;
    float animationHeight = 0.5f;
    // Degrees a second.
    float speed = 360;

    void Start() override;
    void Update() override;
};

// An area whose mixer snapshot (with reverb) holds while something stands in it; its own mesh is hidden.
class MoodArea : public engine::Component {
public:
    static constexpr float kTransitionSeconds = 0.5f;

    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerSnapshot> audioSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> defaultSnapshot;
    // Not read.
    float startDB = -5;
    bool isMoodActive = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ReverbDone();
};

// Hands a water surface's wave settings to its material.
class WaterLevelProperties : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    float waveFactor = 1;
    float waveBendSpeed = 1;
    float waveBendHeight = 0.2f;

    void Start() override;
};

}  // namespace courtrover
