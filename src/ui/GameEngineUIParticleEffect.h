#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

// One particle of the interface's own particle effect: an interface object moved, turned and scaled every
// frame. Amounts are per frame at 60 frames a second.
class GameEngineUIParticle {
public:
    engine::Ref<engine::SceneObject> gameObject;
    // z stays 0.
    engine::Vector3 speed;
    // Euler degrees turned every frame, whatever the frame time.
    engine::Vector3 rotation;
    // Change of the vertical speed.
    float gravity = 0;
    engine::Vector2 scaleChange;
    bool destroyOnZeroScale = false;
    // Below this world height the object is destroyed.
    float destroyPositionY = -1;

    // One step of dt seconds.
    void Tick(float dt);
};

// A small particle engine for interface objects: copies of a template thrown out and falling. No screen of
// the game uses it.
class GameEngineUIParticleEffect : public engine::Component {
public:
    std::vector<GameEngineUIParticle> activeParticles;
    const engine::Template* templateParticle = nullptr;

    // cntParticles copies of the template under the parent (keeping their local placement), each with a
    // speed, rotation and gravity drawn uniformly from the ranges.
    void createCustomEffect(int cntParticles, engine::Transform& parent, float minSpeedX, float maxSpeedX,
                            float minSpeedY, float maxSpeedY, float minRotationX, float maxRotationX,
                            float minRotationY, float maxRotationY, float minRotationZ, float maxRotationZ,
                            float minGravity, float maxGravity, float scaleChangeX, float scaleChangeY);
    // Thrown out in every direction at up to 1.5, spinning about z and falling, shrinking across and growing
    // upwards.
    void createExplodeAndFallDownEffect(int cntParticles, engine::Transform& parent);

    // Advances every particle whose object exists, then drops the last one of the pass whose object is
    // gone: at most one particle leaves the list a frame.
    void Update() override;
};

}  // namespace courtrover
