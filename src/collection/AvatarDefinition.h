#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/ItemDefinition.h"

namespace courtrover {

// What an avatar's catalog custom data says of it.
struct AvatarConfiguration {
    std::optional<std::string> Rarity;
    std::optional<std::string> Group;
    std::string Name;
    std::string URL;
};
ENGINE_RECORD(AvatarConfiguration, Rarity, Group, Name, URL);

// A profile picture the player can own; made from the catalog.
class AvatarDefinition : public ItemDefinition {
public:
    AvatarConfiguration avatarConfiguration;

    // The base, then the custom data (when not blank) as the configuration.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
};
ENGINE_RECORD(AvatarDefinition, avatarConfiguration);

}  // namespace courtrover
