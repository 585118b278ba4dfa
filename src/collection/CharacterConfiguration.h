#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection/PlayerRole.h"
#include "collection/Rarity.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// One level of a character's upgrade table.
struct CharacterUpgradeConfiguration {
    // Cards consumed and coins paid to reach this level from the one before.
    int32_t Cards = 0;
    int32_t Price = 0;
    int32_t XP = 0;
    // Speed, Agility, Jumping, Passing, ShootingInside, ShootingOutside.
    std::vector<int32_t> Attributes;

    int32_t Total() const;
    float Average() const { return static_cast<float>(Total()) / 6.0f; }
};
ENGINE_RECORD(CharacterUpgradeConfiguration, Cards, Price, XP, Attributes);

// The catalogue values of one player character.
struct CharacterConfiguration {
    int32_t Nr = 0;
    // The shop's legendary daily deal sells a player only from a store item naming his tier.
    int32_t Tier = 0;
    std::string Rarity;
    PlayerRole RoleDefault = PlayerRole::Bench;
    // Metres.
    double Height = 0;
    std::vector<CharacterUpgradeConfiguration> Upgrades;

    int32_t UpgradeLevelsMax() const { return static_cast<int32_t>(Upgrades.size()); }
    // The rarity the text names; nothing for another text.
    std::optional<courtrover::Rarity> GetRarity() const {
        return engine::EnumFromName<courtrover::Rarity>(Rarity);
    }
};
ENGINE_RECORD(CharacterConfiguration, Nr, Tier, Rarity, RoleDefault, Height, Upgrades);

}  // namespace courtrover
