#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// What the player lacks for a price: the currency, the amount asked and the amount missing (negative when
// the balance covers it).
struct InsufficientFunds {
    std::string currency;
    int32_t amountRequired = 0;
    int32_t amountMissing = 0;
};
ENGINE_RECORD(InsufficientFunds, currency, amountRequired, amountMissing);

}  // namespace courtrover
