/*
 * Keeps sprites in a list searched by name and hands out renamed clones, so callers can change
 * what they get without touching the held ones.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/Sprite.h"

namespace engine {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

std::shared_ptr<Sprite> CopyOf(const Sprite& original) {
    auto copy = original.Clone();
    copy->name += kCloneSuffix;
    return copy;
}
}  // namespace

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    // A replacement takes the old sprite's slot, so the order of GetSprites stays the same.
    for (auto& held : sprites_) {
        if (held->name == sprite->name) {
            held = std::move(sprite);
            return;
        }
    }
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& held : sprites_) {
        if (held->name == spriteName) return CopyOf(*held);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> copies;
    copies.reserve(sprites_.size());
    for (const auto& held : sprites_)
        copies.push_back(CopyOf(*held));
    return copies;
}

bool SpriteAtlas::CanBindTo(const Sprite& sprite) const {
    std::string_view wanted = sprite.name;
    // A copy named "coin(Clone)" is looked up as "coin", undoing what CopyOf appended.
    if (wanted.ends_with(kCloneSuffix)) wanted.remove_suffix(kCloneSuffix.size());
    for (const auto& held : sprites_) {
        // The name alone isn't enough, since sprites cut from different textures can share one.
        if (held->name == wanted && held->texture == sprite.texture) return true;
    }
    return false;
}

}  // namespace engine
