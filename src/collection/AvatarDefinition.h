#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ItemDefinition.h"
#include "collection/Rarity.h"

namespace courtrover {

// One prize of the pack an avatar's purchase may come with; carried for the back end, not read here.
struct AvatarConfigurationCardPackContent {
    std::string Type;
    int32_t Amount = 0;
    int32_t Rarity = 0;
    std::string ItemID;
};
ENGINE_RECORD(AvatarConfigurationCardPackContent, Type, Amount, Rarity, ItemID);

struct AvatarConfigurationCardPack {
    std::string Type;
    std::vector<AvatarConfigurationCardPackContent> Content;
};
ENGINE_RECORD(AvatarConfigurationCardPack, Type, Content);

// What an avatar's catalog custom data says of it.
struct AvatarConfiguration {
    std::string Name;
    std::optional<std::string> Group;
    // The player's rank that unlocks it; 0 for none.
    int32_t Locked = 0;
    std::optional<std::string> Rarity;
    std::string MinVersion;
    // Before it (a date-time; device-local when it names no zone) the avatar is not offered.
    std::string MinDate;
    // The avatar list's order, lowest first.
    int32_t Priority = 0;
    std::optional<std::string> Distribution;
    std::string URL;
    std::optional<AvatarConfigurationCardPack> CardPack;

    // Lock, order and pack do not make two avatars different.
    bool operator==(const AvatarConfiguration& other) const {
        return Name == other.Name && Group == other.Group && Rarity == other.Rarity &&
               MinVersion == other.MinVersion && MinDate == other.MinDate &&
               Distribution == other.Distribution && URL == other.URL;
    }
    // Of the fields equality compares; the text shows lock and order too.
    size_t GetHashCode() const;
    std::string ToString() const;
};
ENGINE_RECORD(AvatarConfiguration, Name, Group, Locked, Rarity, MinVersion, MinDate, Priority, Distribution,
              URL, CardPack);

// A profile picture the player can own; made from the catalog.
class AvatarDefinition : public ItemDefinition {
public:
    AvatarConfiguration avatarConfiguration;

    // The base, then the custom data (when not blank) as the configuration.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
    // The base's equality, an equal configuration and the same price in the same currency.
    bool Equals(const GameEngineItemDefinition* other) const override;
    int32_t GetHashCode() const override;
    std::string ToString() const;
    // The resource path of the card frame of the rarity given, else of the configured one: under
    // "AvatarCard/", or "EquipmentCard/" for a cloth card; an unknown rarity takes Common's.
    std::string GetRaritySprite(std::optional<Rarity> rarity = std::nullopt, bool clothCard = false) const;
};
ENGINE_RECORD(AvatarDefinition, avatarConfiguration);

}  // namespace courtrover
