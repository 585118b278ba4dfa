#pragma once

#include "CardPackFunctions.h"

namespace courtrover::backend {

inline constexpr const char* kCardPackRedeem = "CardPackRedeem";

// "CardPackRedeem": opens a pack the player holds and may open now, and grants its prizes once.
FunctionReply RedeemCardPack(FunctionCall& call, const CardPackServices& services);

}  // namespace courtrover::backend
