#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

// Draws a flat picture in the world, tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    // The picture, by name, and the texture it comes from.
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    const std::shared_ptr<Texture2D>& SpriteTexture() const { return spriteTexture_; }
    void SetSpriteTexture(std::shared_ptr<Texture2D> texture) { spriteTexture_ = std::move(texture); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

private:
    std::string spriteName_;
    std::shared_ptr<Texture2D> spriteTexture_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
