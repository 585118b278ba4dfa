#pragma once

#include <vector>

#include "collection/Promotion.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The active promotions, in the back end's order, which is also their rotation order.
struct Promotions {
    std::vector<Promotion> PromotionsActive;
};
ENGINE_RECORD(Promotions, PromotionsActive);

}  // namespace courtrover
