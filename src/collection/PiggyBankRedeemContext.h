#pragma once

#include <cstdint>

namespace courtrover {

// Where a piggy bank was redeemed: its last-chance popup or the shop.
enum class PiggyBankRedeemContext : int32_t { LastChance = 0, Shop = 1 };

}  // namespace courtrover
