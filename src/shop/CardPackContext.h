#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// Where a card pack came from, for the back-end calls on it and for analytics.
struct CardPackContext {
    std::string Source;
    std::string PriceCurrency;
    int32_t PriceAmount = 0;
    std::string EventUID;
    std::string ItemID;
    std::string PredefinedState;
};
ENGINE_RECORD(CardPackContext, Source, PriceCurrency, PriceAmount, EventUID, ItemID, PredefinedState);

}  // namespace courtrover
