/*
 * Makes a coloured sprite from the drawn rounded shape by tinting a copy of its pixels and keeping
 * its geometry and border.
 */
#include "shop/screens/DrawnLooks.h"

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

std::shared_ptr<engine::Sprite> DrawnRoundedLook(engine::Color color, const std::string& name, float radius,
                                                 float rim) {
    const std::shared_ptr<engine::Sprite> shape = PlaceholderArt::Rounded(radius, rim);
    // The copy keeps the tint off the shape's own texture, which other holders may share.
    auto texture = std::make_shared<engine::Texture2D>(*shape->texture);
    std::vector<engine::Color> pixels = texture->GetPixels();
    // A channel of 0.5 tinted with 0.8 becomes 0.4; alpha stays the shape's.
    for (engine::Color& pixel : pixels)
        pixel = {pixel.r * color.r, pixel.g * color.g, pixel.b * color.b, pixel.a};
    texture->SetPixels(pixels);
    texture->Apply();
    auto look =
        engine::Sprite::Create(texture, shape->rect, shape->pivot, shape->pixelsPerUnit, shape->border);
    look->name = name;
    return look;
}

}  // namespace courtrover
