#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace courtrover {

// Scrolls the texture of an interface image (the shine on price buttons) through a copy of its material of
// its own, so that other images with the same material stay still.
class GameEngineSpriteAnimatedUV : public engine::Component {
public:
    // The direction of the scrolling, and texture units per second along it.
    engine::Vector2 uv;
    float speed = 1;
    // Found on the same object when not set.
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> material;

    // Gives the image a fresh copy of its material, which restarts the scrolling.
    void ApplyMaterial();

    void Start() override;
    void Update() override;
};

}  // namespace courtrover
