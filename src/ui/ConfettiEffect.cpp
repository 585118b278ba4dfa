/*
 * Draws a particle system's particles as animated pictures. Play starts the system and clears the
 * bookkeeping; each Update reads the live particles, adds pictures until there is one for each,
 * and copies place, colour and size from particle to picture by index. Once the system has
 * stopped, Update clears everything through Stop and, if asked to, destroys the effect.
 */
#include "ui/ConfettiEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineMisc.h"
#include "ui/SpriteAtlasFrameAnimation.h"

namespace courtrover {

void ConfettiEffect::Play(engine::Vector3 position, bool autoDetroy) {
    if (particleSystem) particleSystem->GetTransform().SetPosition(position);
    Play(autoDetroy);
}

void ConfettiEffect::Play(bool destroyWhenDone) {
    autoDestroy = destroyWhenDone;
    cntConfettiInstances = 0;
    // Sizes the buffer that GetParticles fills; a negative maximum counts as 0.
    particles_.assign(static_cast<size_t>(std::max(maxConfettiInstances, 0)), {});
    pictures_.clear();
    if (particleSystem) particleSystem->Play();
    started = true;
}

void ConfettiEffect::Stop() {
    if (emitter) GameEngineMisc::DestroyChildObjects(*emitter, false, false);
    started = false;
    cntConfettiInstances = 0;
    particles_.clear();
    pictures_.clear();
}

void ConfettiEffect::Update() {
    if (!started) return;
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system || system->IsStopped()) {
        Stop();
        if (autoDestroy) {
            GetTransform().SetParent(nullptr);
            engine::Destroy(Owner());
        }
        return;
    }
    const int live = system->GetParticles(particles_, maxConfettiInstances);
    while (cntConfettiInstances < live && frameAnimation && emitter) {
        engine::SceneObject& picture = engine::Instantiate(*frameAnimation, emitter.Get());
        // An entry is added even when the copy lacks the component, so the list's indices keep
        // matching cntConfettiInstances; the loop below skips such an entry.
        pictures_.emplace_back(picture.GetComponent<SpriteAtlasFrameAnimation>());
        ++cntConfettiInstances;
    }
    const engine::Transform& systemTransform = system->GetTransform();
    const engine::Vector3 origin = systemTransform.Position();
    const float scale = systemTransform.LocalScale().x;
    for (int i = 0; i < live && i < static_cast<int>(pictures_.size()); ++i) {
        SpriteAtlasFrameAnimation* picture = pictures_[static_cast<size_t>(i)].Get();
        if (!picture) continue;
        const engine::ParticleSystem::Particle& particle = particles_[static_cast<size_t>(i)];
        // Particle positions are taken relative to the system: with the origin at (100, 0) and a
        // scale of 2, a particle at (10, 5) is drawn at (120, 10). Only the x scale is used, so
        // the system is expected to be scaled evenly.
        picture->GetTransform().SetPosition(origin + particle.position * scale);
        picture->SetColor(engine::Color(engine::Color32(system->CurrentColor(particle))));
        const float size = system->CurrentSize(particle);
        picture->SetScale({size, size, 1});
    }
}

}  // namespace courtrover
