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

    // The same origin: the same item, event and source; what was paid does not count.
    bool Equals(const CardPackContext* other) const {
        if (!other) return false;
        if (other == this) return true;
        return ItemID == other->ItemID && EventUID == other->EventUID && Source == other->Source;
    }
};
ENGINE_RECORD(CardPackContext, Source, PriceCurrency, PriceAmount, EventUID, ItemID, PredefinedState);

}  // namespace courtrover
