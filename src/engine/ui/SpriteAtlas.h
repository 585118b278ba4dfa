#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

// A named set of sprites packed together. Like the atlases the game was designed on, it hands out copies:
// each GetSprite returns a new sprite named after the original with "(Clone)", which the caller owns.
class SpriteAtlas {
public:
    std::string name;

    // A sprite with the name of one already held replaces it.
    void Add(std::shared_ptr<Sprite> sprite);
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // A copy of the sprite of that name, or nothing.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    // Copies of every sprite, in the order added.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // Whether the sprite (or a copy of it) comes from this atlas.
    bool CanBindTo(const Sprite& sprite) const;

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
