#pragma once

#include <cstddef>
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
    // Editor display switch; not part of the value.
    bool configurationShow = false;

    int32_t Speed() const { return At(0); }
    int32_t Agility() const { return At(1); }
    int32_t Jumping() const { return At(2); }
    int32_t Passing() const { return At(3); }
    int32_t ShootingInside() const { return At(4); }
    int32_t ShootingOutside() const { return At(5); }
    void SetSpeed(int32_t value) { Set(0, value); }
    void SetAgility(int32_t value) { Set(1, value); }
    void SetJumping(int32_t value) { Set(2, value); }
    void SetPassing(int32_t value) { Set(3, value); }
    void SetShootingInside(int32_t value) { Set(4, value); }
    void SetShootingOutside(int32_t value) { Set(5, value); }

    int32_t Total() const;
    float Average() const { return static_cast<float>(Total()) / 6.0f; }

    bool operator==(const CharacterUpgradeConfiguration& other) const {
        return Cards == other.Cards && Price == other.Price && XP == other.XP &&
               Attributes == other.Attributes;
    }

private:
    int32_t At(size_t index) const { return index < Attributes.size() ? Attributes[index] : 0; }
    void Set(size_t index, int32_t value) {
        if (Attributes.size() <= index) Attributes.resize(kAttributeCount);
        Attributes[index] = value;
    }
    static constexpr size_t kAttributeCount = 6;
};
// The table is built on the device: a level's attributes never travel.
ENGINE_RECORD(CharacterUpgradeConfiguration, Cards, Price, XP);

// The catalogue values of one player character: his fixed data and the lists his upgrade table is built from.
struct CharacterConfiguration {
    static constexpr size_t ATTRIBUTE_AMOUNT = 6;

    int32_t Nr = 0;
    // The shop's legendary daily deal sells a player only from a store item naming his tier.
    int32_t Tier = 0;
    std::string Rarity;
    PlayerRole RoleDefault = PlayerRole::Bench;
    // Which card packs may hold the character; the back end's to read.
    std::optional<std::string> Distribution;
    // Read through the item's eligibility record.
    std::optional<std::string> MinVersion;
    std::optional<std::string> Name;
    // Metres.
    double Height = 0;
    // The base attributes, in the order of a level's.
    std::optional<std::vector<int32_t>> Attributes;
    // Per level: the cards and coins going up to it cost, and the experience it gives.
    std::optional<std::vector<int32_t>> Cards;
    std::optional<std::vector<int32_t>> Price;
    std::optional<std::vector<int32_t>> XP;
    // What every non-zero base attribute gains a level.
    int32_t StatsInc = 0;
    // Built from the lists above by BuildUpgrades; never read nor written.
    std::vector<CharacterUpgradeConfiguration> Upgrades;

    // One table entry per entry of Cards (none without Cards), each base attribute that is not 0 raised by
    // StatsInc a level.
    void BuildUpgrades();
    // The base attributes raised by upgradeValue into the entries of upgradeAttributes whose base is not 0;
    // the others are left as they are.
    void SetUpgradeAttributes(std::vector<int32_t>& upgradeAttributes, int32_t upgradeValue) const;
    // Without Cards there is no table; with them Price and XP have one entry a level and there are six
    // base attributes. A table is never built from lists that break this.
    bool HasConsistentLists() const;

    int32_t UpgradeLevelsMax() const { return static_cast<int32_t>(Upgrades.size()); }
    int32_t GetMaximumUpgradeLevel() const { return UpgradeLevelsMax(); }
    // The rarity the text names; nothing for another text.
    std::optional<courtrover::Rarity> GetRarity() const {
        return engine::EnumFromName<courtrover::Rarity>(Rarity);
    }

    // Every stored field; the built table follows from them.
    bool operator==(const CharacterConfiguration& other) const;
    size_t GetHashCode() const;
    std::string ToString() const;
};
ENGINE_RECORD(CharacterConfiguration, Nr, Tier, Rarity, RoleDefault, Distribution, MinVersion, Name, Height,
              Attributes, Cards, Price, XP, StatsInc);

}  // namespace courtrover
