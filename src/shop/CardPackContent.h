#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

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

    // A prize of a kind that names an item needs its ItemID.
    bool IsValid() const {
        if (!ItemID.empty()) return true;
        return Type != "Player" && Type != "Cloth" && Type != "Avatar" && Type != "Season" &&
               Type != "Formation";
    }
};
ENGINE_RECORD(CardPackContent, Type, SubType, SuperType, ItemID, Currency, Amount, IsBonus,
              IsCurrencyExchangeDisabled, DisableRedeem, IsRepeated, ShowAsNew);

}  // namespace courtrover
