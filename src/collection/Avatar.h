#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Unlocked by a rank-up the player saw happen; the avatar popup marks it.
    bool isNew = false;
    bool isOwning = false;

    // A definition with a picture address, not paid in videos where the build shows none, and eligible as
    // a catalog item.
    bool IsEligible() const;
    // The rarity its configuration names; none without a definition or a readable rarity.
    std::optional<Rarity> GetRarity() const;
    // The rank that unlocks it; 0 for none.
    int32_t LockedRank() const;
};

// The avatars of one tab of the avatar popup.
struct AvatarGroup {
    std::string Name;
    std::vector<std::shared_ptr<Avatar>> Avatars;
    bool IsEligible() const { return !Avatars.empty(); }
};

}  // namespace courtrover
