#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class Avatar;
class AvatarDefinition;

// The avatars the catalog offers.
class AvatarManager : public GameEngineSingleton<AvatarManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The catalog's avatar definitions, in registry order.
    std::vector<AvatarDefinition*> avatars;
    // One avatar per definition, in the same order.
    std::vector<std::shared_ptr<Avatar>> avatarList;

    // The avatar lists built from the item registry's avatar definitions.
    void OnCatalogItemsReceived();
    // The avatar of that catalog item, or nothing.
    std::shared_ptr<Avatar> GetAvatarWithItemID(const std::string& itemID) const;
    // The avatar at the modulo's remainder of the avatar count; nothing without avatars.
    std::shared_ptr<Avatar> GetAvatarWithModulo(int32_t modulo) const;
    // Some avatar is new to the player.
    bool HasNewAvatarsAvailable() const;
};

}  // namespace courtrover
