#pragma once

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "PiggyBankContent.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

struct PiggyBankServices {
    const PiggyBankContent& banks;
    const EconomyContent& economy;
    const CardPackContent& packs;
    // The rank table that says who collects points.
    const TeamContent& teams;
    const StatisticSettings& statistics;
    GameDraws& draws;
};

// The player's piggy bank lives in his read-only "PiggyBank", made at his first "PlayerLogin" (registered
// before) from the first bank of the content. "CardPackRedeem" (registered before) adds the opened pack's
// `PackPoints` while the player collects points and the bank is not full ("UpdatePiggyBank"); a full bank
// waits its `ExpireHours` to be broken, then is a last chance. "PiggyBankRedeem" {"Rewards": "Normal",
// "Reduced" or "Iap"} breaks a bank bought in the store (an open purchase), or a full one for its
// price off the stored balance (short: InsufficientFunds, nothing changes): the rewards become packs held
// for "CardPackRedeem" and listed in the next bank's "CardPacks". "PiggyBankForfeit" gives up an expired full
// bank for the next one. "PiggyBankPurchase" {"ItemInstanceId"} takes the player's validated, unspent
// instance of the full bank's tier product and opens the purchase ({"IsSuccess"}). "PiggyBankSimulate"
// {"Action": "Complete" or "Expire"} is for test accounts. Each answers once per "ExecuteID".
void RegisterPiggyBankFunctions(FunctionRegistry& functions, const PiggyBankServices& services);

}  // namespace courtrover::backend
