#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A price: an amount of one currency (its code).
struct CurrencyPrice {
    std::string Currency;
    int32_t Amount = 0;
};
ENGINE_RECORD(CurrencyPrice, Currency, Amount);

}  // namespace courtrover
