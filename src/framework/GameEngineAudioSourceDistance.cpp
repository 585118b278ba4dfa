/*
 * Sets the volume of its object's audio source anew on every update from a distance in world
 * space. Start looks up the source and the main camera once and Update works with what it found;
 * without a source it does nothing.
 */
#include "framework/GameEngineAudioSourceDistance.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/GameEngineMath.h"

namespace courtrover {

void GameEngineAudioSourceDistance::Start() {
    audioSource_ = Owner().GetComponent<engine::AudioSource>();
    mainCamera_ = engine::Camera::Main();
    // The distance is applied here, so the source itself must not fade with it a second time.
    if (audioSource_) audioSource_->SetSpatialBlend(0.0f);
}

void GameEngineAudioSourceDistance::Update() {
    if (!audioSource_) return;
    engine::Vector3 to = engine::Vector3::Zero();
    if (useMainCameraAsTarget) {
        if (mainCamera_) to = mainCamera_->GetTransform().Position();
    } else if (target) {
        to = target->Position();
    }
    const float distance = engine::Vector3::Distance(GetTransform().Position(), to);
    // Equal bounds leave no range to scale over and give silence: with both left at their default
    // 0, the sound is silent at any distance.
    const float factor = minDistance == maxDistance ? 0.0f
                                                    : GameEngineMath::ScaleValueInvertedWithSourceClamped(
                                                          distance, minDistance, maxDistance, 1.0f, 0.0f);
    audioSource_->SetVolume(std::clamp(factor * volume, 0.0f, 1.0f));
}

}  // namespace courtrover
