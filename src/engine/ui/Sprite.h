#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// A picture cut from a texture: its rect in texture pixels, its pivot (normalised, 0..1 of the rect), its
// nine-slice border in pixels (left, bottom, right, top) and how many pixels make one world unit.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100;

    // A sprite over the given rect of the texture; without a texture the rect stays as given.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vector4 border = {});
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    // An independent copy (same texture).
    std::shared_ptr<Sprite> Clone() const;
    Vector2 Size() const { return rect.Size(); }
};

}  // namespace engine
