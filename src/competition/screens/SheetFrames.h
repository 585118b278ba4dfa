#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace courtrover {

// Shows the sprite sheet's frame of that index (the sprite named name + index) when it is a new one the
// sheet holds; -1 is none. Answers whether it showed a new frame; `shown` keeps the last one.
inline bool ShowSheetFrame(engine::Image* image, const engine::SpriteAtlas* atlas, const char* name,
                           int32_t index, int32_t& shown) {
    if (!image || index == -1 || index == shown || !atlas || index > atlas->SpriteCount()) return false;
    image->SetSprite(atlas->GetSprite(name + std::to_string(index)));
    shown = index;
    return true;
}

}  // namespace courtrover
