#pragma once

#include <string>

#include "EconomyContent.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// The game's economic server functions: "ShopPurchase", "GrantItem", "PurchaseRequest", "PurchaseResult"
// and "ProcessPendingPurchaseFailed".
void RegisterEconomyFunctions(FunctionRegistry& functions, const EconomyContent& content);

// A handler whose reply is stored with the call's changes under (player, "ExecuteID", "Iteration"): every
// send of one call gets the first reply back, and what it charged or granted happens once.
FunctionHandler ReplayedByExecuteId(std::string functionName, FunctionHandler handler);

}  // namespace courtrover::backend
