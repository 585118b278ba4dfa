#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/Rarity.h"

namespace courtrover {

// One prize of a card pack, as the back end made it.
struct CardPackContent {
    std::string Type;
    std::string SubType;
    std::string SuperType;
    std::string ItemID;
    std::string Currency;
    int32_t Amount = 1;
    bool IsBonus = false;
    bool IsCurrencyExchangeDisabled = false;
    bool DisableRedeem = false;
    // Set while opening when the prize was exchanged as a duplicate.
    bool IsRepeated = false;
    bool ShowAsNew = false;

    CardPackContent() = default;
    CardPackContent(std::string type, std::string itemID, int32_t amount = 1)
        : Type(std::move(type)), ItemID(std::move(itemID)), Amount(amount) {}

    // The rarity of the prize's item as the collection gives it, Common when it gives none; resolved once
    // and kept.
    courtrover::Rarity Rarity() const;
    // A prize of a kind that names an item needs its ItemID.
    bool IsValid() const;
    // Whether this client can show the prize. A pack inside a pack can be opened but not displayed.
    bool IsAvailable(bool displayMode) const;
    bool IsClothType() const { return Type == "Cloth"; }

private:
    // Not part of the wire record.
    mutable std::optional<courtrover::Rarity> resolvedRarity_;
};
ENGINE_RECORD(CardPackContent, Type, SubType, SuperType, ItemID, Currency, Amount, IsBonus,
              IsCurrencyExchangeDisabled, DisableRedeem, IsRepeated, ShowAsNew);

}  // namespace courtrover
