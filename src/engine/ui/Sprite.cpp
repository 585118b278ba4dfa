/*
 * Builds shared sprites from a texture and copies them member by member, so a clone shares its
 * texture with the original.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    // The name is read before the texture pointer is moved from, which leaves it empty.
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero or a negative scale falls back to 100, keeping the stored scale positive.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    const Rect whole =
        texture ? Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                : Rect{};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Clone() const {
    return std::make_shared<Sprite>(*this);
}

}  // namespace engine
