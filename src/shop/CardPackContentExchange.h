#pragma once

#include <cstdint>
#include <string>

namespace courtrover {

// The currency a duplicate prize is exchanged for.
struct CardPackContentExchange {
    enum class Currency : int32_t { CN = 0, GM = 1 };

    Currency CurrencyType = Currency::CN;
    int32_t Amount = 0;

    // The name analytics record the exchange under.
    std::string GetAnalyticsName() const {
        switch (CurrencyType) {
            case Currency::CN:
                return "Coins";
            case Currency::GM:
                return "Gems";
        }
        return "";
    }
};

}  // namespace courtrover
