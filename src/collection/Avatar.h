#pragma once

#include <memory>
#include <optional>

#include "collection/Rarity.h"

namespace engine {
class Sprite;
}

namespace courtrover {

class AvatarDefinition;

// A profile picture the player may own or buy: its catalog definition and, once loaded, its picture.
class Avatar {
public:
    Avatar() = default;
    explicit Avatar(AvatarDefinition* definition) : avatarDefinition(definition) {}
    virtual ~Avatar() = default;

    AvatarDefinition* avatarDefinition = nullptr;
    // Kept here by the screens that loaded it, for the next one that shows the avatar.
    std::shared_ptr<engine::Sprite> sprite;
    // The player has not looked at it since it became his to choose.
    bool isNew = false;
    bool isOwning = false;

    // The rarity its configuration names; none without a definition or a readable rarity.
    std::optional<Rarity> GetRarity() const;
};

}  // namespace courtrover
