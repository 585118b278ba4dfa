#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "ui/Layout.h"

namespace engine {
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class SpriteAtlasFrameAnimation;

// A shower of confetti: a particle system whose live particles are drawn as frame-animated pictures, at most
// maxConfettiInstances of them, each placed, tinted and sized as its particle.
class ConfettiEffect : public engine::Component {
public:
    // A burst of `pieces` small cards thrown up and out from the middle that fall back, in gold and the
    // accent colour; it waits to be played. Its pieces' template is registered on first use.
    static layout::Node Layout(std::string name, int pieces);

    // Where the pictures are made.
    engine::Ref<engine::Transform> emitter;
    engine::Ref<engine::ParticleSystem> particleSystem;
    int maxConfettiInstances = 20;
    int cntConfettiInstances = 0;
    bool started = false;
    // Once the system stops, the effect's object goes too.
    bool autoDestroy = false;
    // The picture template; its root carries a SpriteAtlasFrameAnimation.
    const engine::Template* frameAnimation = nullptr;

    void Play(engine::Vector3 position, bool autoDetroy);
    void Play(bool autoDestroy);
    // Destroys the pictures and ends the effect.
    void Stop();

    void Update() override;

private:
    std::vector<engine::ParticleSystem::Particle> particles_;
    std::vector<engine::Ref<SpriteAtlasFrameAnimation>> pictures_;
};

}  // namespace courtrover
