#pragma once

#include <cstdint>
#include <string>

namespace courtrover {

// What the player lacked for a purchase.
struct InsufficientFunds {
    // The currency code.
    std::string currency;
    int32_t amountRequired = 0;
    int32_t amountMissing = 0;
};

}  // namespace courtrover
