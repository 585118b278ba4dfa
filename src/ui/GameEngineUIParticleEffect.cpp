/*
 * Moves and retires interface particles. The create calls copy the template once per particle and
 * append an entry with randomly drawn motion to activeParticles, and Update then ticks the entries
 * frame by frame. Tick destroys the scene object when the particle is done but has no access to
 * the list, so the entry stays until a later Update finds its handle empty and removes it.
 */
#include "ui/GameEngineUIParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace courtrover {

void GameEngineUIParticle::Tick(float dt) {
    engine::SceneObject* object = gameObject.Get();
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    // Checked before moving, so a particle that crosses the limit in this step is destroyed in the
    // next one.
    if (transform.Position().y < destroyPositionY) {
        engine::Destroy(*object);
        return;
    }
    // Converts seconds to frames at 60 a second: a dt of 1/30 s gives 2, so without gravity a
    // speed of 3 moves the object 6 units.
    const float frames = 60 * dt;
    speed.y += gravity * frames;
    transform.SetPosition(transform.Position() + speed * frames);
    transform.Rotate(rotation);
    engine::Vector3 scale = transform.LocalScale();
    scale.x += scaleChange.x * frames;
    scale.y += scaleChange.y * frames;
    // One axis at or below zero is enough to end the particle; without the flag the scale goes on
    // below zero and mirrors the object.
    if (destroyOnZeroScale && (scale.x <= 0 || scale.y <= 0)) {
        engine::Destroy(*object);
        return;
    }
    transform.SetLocalScale(scale);
}

void GameEngineUIParticleEffect::createCustomEffect(int cntParticles, engine::Transform& parent,
                                                    float minSpeedX, float maxSpeedX, float minSpeedY,
                                                    float maxSpeedY, float minRotationX, float maxRotationX,
                                                    float minRotationY, float maxRotationY,
                                                    float minRotationZ, float maxRotationZ, float minGravity,
                                                    float maxGravity, float scaleChangeX,
                                                    float scaleChangeY) {
    // Without a template nothing is created and the list stays as it is.
    if (!templateParticle) return;
    for (int i = 0; i < cntParticles; ++i) {
        GameEngineUIParticle particle;
        particle.gameObject = &engine::Instantiate(*templateParticle, &parent);
        particle.speed = {engine::Random::Range(minSpeedX, maxSpeedX),
                          engine::Random::Range(minSpeedY, maxSpeedY), 0};
        particle.rotation = {engine::Random::Range(minRotationX, maxRotationX),
                             engine::Random::Range(minRotationY, maxRotationY),
                             engine::Random::Range(minRotationZ, maxRotationZ)};
        particle.gravity = engine::Random::Range(minGravity, maxGravity);
        particle.scaleChange = {scaleChangeX, scaleChangeY};
        activeParticles.push_back(particle);
    }
}

void GameEngineUIParticleEffect::createExplodeAndFallDownEffect(int cntParticles, engine::Transform& parent) {
    createCustomEffect(cntParticles, parent, -1.5f, 1.5f, -1.5f, 1.5f, 0, 0, 0, 0, -10, 10, -120, -80, -2, 1);
}

void GameEngineUIParticleEffect::Update() {
    const float dt = engine::Time::DeltaTime();
    // -1 means nothing to remove. With objects gone at 1 and 4 this ends as 4, and entry 1 waits
    // for a later frame.
    int gone = -1;
    for (size_t i = 0; i < activeParticles.size(); ++i) {
        GameEngineUIParticle& particle = activeParticles[i];
        if (particle.gameObject) {
            particle.Tick(dt);
        } else {
            gone = static_cast<int>(i);
        }
    }
    // Erased after the loop, since erasing inside it would shift the entries still to be ticked.
    if (gone >= 0) activeParticles.erase(activeParticles.begin() + gone);
}

}  // namespace courtrover
