#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
class Transform;
}  // namespace engine

namespace courtrover {

// Fades its object's sound with the distance to the main camera or to a target: full volume at the near
// distance or closer, silent at the far distance or beyond.
class GameEngineAudioSourceDistance : public engine::Component {
public:
    float volume = 1.0f;
    bool useMainCameraAsTarget = false;
    // Without a target the distance is taken to the world origin.
    engine::Ref<engine::Transform> target;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace courtrover
