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
};
ENGINE_RECORD(CardPackContent, Type, SubType, SuperType, ItemID, Currency, Amount, IsBonus,
              IsCurrencyExchangeDisabled, DisableRedeem, IsRepeated, ShowAsNew);

}  // namespace courtrover
