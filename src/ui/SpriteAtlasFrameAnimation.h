#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace courtrover {

// Plays the frames of a sprite atlas on an interface image: the sprites named prefix + nrStart to
// prefix + nrEnd, fps frames a second, round and round. Each frame shown is a copy the atlas hands out and
// this component owns.
class SpriteAtlasFrameAnimation : public engine::Component {
public:
    // Found on the same object when not set.
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    std::string spritePrefix;
    int nrStart = 0;
    int nrEnd = 0;
    int fps = 30;
    float lifeTime = 0;
    int animationIndex = -1;
    int cntFrames = 0;
    // The sprite shown is a copy owned here.
    bool clonedSprite = false;

    // Plays copies of the pictures in turn, named prefix + 0, prefix + 1, ...; each call makes a new atlas,
    // so that a template makes it once and its copies share it.
    static std::shared_ptr<engine::SpriteAtlas> Frames(
        const std::string& prefix, const std::vector<std::shared_ptr<engine::Sprite>>& pictures);
    void Play(std::shared_ptr<engine::SpriteAtlas> frames, const std::string& prefix, int framesPerSecond);

    void SetColor(engine::Color color);
    void SetScale(engine::Vector3 scale);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseOwnedSprite();
};

}  // namespace courtrover
